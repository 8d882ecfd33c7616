// Reading back what the front end drew: a PNG screenshot decoded, and pixel
// lookups by screen point (origin bottom-left, as cameras project).
#pragma once

#include "SystemLibraries.h"

#include "frontend/FrontEnd.h"
#include "platform/core/Engine.h"
#include "platform/math/Color.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace pixels {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba; // rows from the top

    // The pixel under a screen point (y up).
    pf::Color32 At(float sx, float sy) const {
        const int x = static_cast<int>(std::floor(sx));
        const int row = height - 1 - static_cast<int>(std::floor(sy));
        if (x < 0 || x >= width || row < 0 || row >= height) return {0, 0, 0, 0};
        const std::size_t i =
            (static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
            4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
};

inline bool Near(const pf::Color32& a, const pf::Color& b, int tolerance = 12) {
    const pf::Color32 c = b.ToColor32();
    return std::abs(a.r - c.r) <= tolerance && std::abs(a.g - c.g) <= tolerance &&
           std::abs(a.b - c.b) <= tolerance;
}

// Whether a pixel within `radius` of the screen point has the colour.
inline bool NearPoint(const Picture& p, float sx, float sy, const pf::Color& color, int radius = 1) {
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (Near(p.At(sx + static_cast<float>(dx), sy + static_cast<float>(dy)), color)) return true;
    return false;
}

inline std::string Describe(const pf::Color32& c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// Saves a screenshot through the front end and decodes the file.
inline Picture Screenshot(const fe::FrontEnd& frontEnd, const std::string& name) {
    const std::string path = testing::TempDir() + name;
    Picture p;
    if (!frontEnd.SaveScreenshot(path)) return p;
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    const pf::TexturePtr t = pf::Texture::Decode(path, bytes);
    if (!t) return p;
    p.width = t->Width();
    p.height = t->Height();
    p.rgba = t->Pixels();
    return p;
}

inline Picture Read(const fe::FrontEnd& frontEnd) {
    return {frontEnd.Width(), frontEnd.Height(), frontEnd.ReadPixels()};
}

inline int DistinctColours(const Picture& p, int cap = 64) {
    std::vector<std::uint32_t> seen;
    for (std::size_t i = 0; i + 3 < p.rgba.size() && static_cast<int>(seen.size()) < cap; i += 4 * 7) {
        const std::uint32_t v = p.rgba[i] | (p.rgba[i + 1] << 8) | (p.rgba[i + 2] << 16);
        if (std::find(seen.begin(), seen.end(), v) == seen.end()) seen.push_back(v);
    }
    return static_cast<int>(seen.size());
}

// A front end on the offscreen driver at the default portrait size, silent.
inline std::unique_ptr<fe::FrontEnd> Offscreen(pf::Engine& engine, int width = 540, int height = 960) {
    fe::FrontEndSettings s;
    s.width = width;
    s.height = height;
    s.offscreen = true;
    s.sound = false;
    auto frontEnd = fe::FrontEnd::Open(engine, s);
    PinLoadedLibraries();
    return frontEnd;
}

} // namespace pixels

namespace pixels {

// Whether `object` is what the picture shows at `world`: draws one frame with
// the game stopped, then one with the object switched off, and compares the
// pixels at the projection of `world` and at `away` (which must not change).
// Works for any material and lighting, so the real match can be checked
// the same way as a flat test stage.
struct Presence {
    bool changedAtPoint = false;
    bool changedAway = false;
};

inline Presence ObjectShowsAt(pf::Engine& engine, const fe::FrontEnd& frontEnd, const pf::Camera& camera,
                              pf::SceneObject& object, const pf::Vector3& world, const pf::Vector3& away) {
    const float scale = engine.Clock().TimeScale();
    engine.Clock().SetTimeScale(0.f);
    engine.Frame(1.f / 45.f);
    const Picture with = Read(frontEnd);
    object.SetActive(false);
    engine.Frame(1.f / 45.f);
    const Picture without = Read(frontEnd);
    object.SetActive(true);
    engine.Clock().SetTimeScale(scale);
    const pf::Vector3 p = camera.WorldToScreenPoint(world);
    const pf::Vector3 q = camera.WorldToScreenPoint(away);
    auto differs = [&](const pf::Vector3& s) {
        const pf::Color32 a = with.At(s.x, s.y), b = without.At(s.x, s.y);
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
    };
    return {differs(p), differs(q)};
}

} // namespace pixels
