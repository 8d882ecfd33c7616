// Draws the 3D scene: every running camera in rising depth, each into its
// viewport with its own clear, background and culling mask. Opaque meshes
// first, then blended meshes, trails, lines, text meshes and particles from
// far to near. One fixed sun and an ambient term light the lit materials.
#pragma once

#include "frontend/FogState.h"
#include "frontend/GlyphAtlas.h"
#include "frontend/MeshCache.h"
#include "frontend/MeshShader.h"
#include "frontend/SpriteBatch.h"
#include "frontend/TextureCache.h"
#include "platform/ui/TextShaper.h"

#include <map>
#include <set>
#include <string>

namespace pf {
class Camera;
class Engine;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class TextMesh;
class TrailRenderer;
} // namespace pf

namespace fe {

class SceneRenderer {
public:
    struct Stats {
        int cameras = 0;
        int meshes = 0;  // opaque and blended
        int blended = 0; // everything drawn in the back-to-front pass
        int particles = 0;
    };

    SceneRenderer(TextureCache& textures, SpriteBatch& batch, GlyphAtlas& glyphs);

    // Draws into the bound framebuffer of the given size in pixels.
    void Draw(pf::Engine& engine, int width, int height);
    const Stats& LastStats() const { return m_Stats; }

private:
    struct Blended {
        float distance;
        const pf::Renderer* renderer; // nullptr for a particle system
        const pf::ParticleSystem* particles;
    };
    struct View {
        pf::Matrix4x4 viewProjection;
        pf::Vector3 eye, right, up;
        FogState fog;
    };

    void DrawCamera(const pf::Camera& camera, int width, int height);
    void DrawMesh(const pf::MeshRenderer& renderer, const View& view, bool blendedPass);
    void DrawTrail(const pf::TrailRenderer& trail, const View& view);
    void DrawLine(const pf::LineRenderer& line, const View& view);
    void DrawTextMesh(const pf::TextMesh& text, const View& view);
    void DrawParticles(const pf::ParticleSystem& system, const View& view);
    // Texture and blend of a batched renderer's first material.
    void UseBatchMaterial(const pf::Renderer& renderer, pf::Color& tint);
    const pf::TextLayout& LayoutOf(const pf::TextMesh& text);

    TextureCache& m_Textures;
    SpriteBatch& m_Batch;
    GlyphAtlas& m_Glyphs;
    MeshCache m_Meshes;
    MeshShaders m_Shaders;

    std::vector<const pf::Renderer*> m_Renderers;             // this frame's visible renderers
    std::vector<const pf::ParticleSystem*> m_ParticleSystems; // with live particles
    std::vector<const pf::MeshRenderer*> m_Opaque;            // of the camera being drawn
    std::vector<Blended> m_Blended;
    struct CachedText {
        std::string text;
        int fontSize = 0;
        std::uint64_t generation = 0;
        pf::TextLayout layout;
        bool seen = false;
    };
    std::map<const pf::TextMesh*, CachedText> m_TextLayouts;
    std::set<std::string> m_ModelsWarned;
    Stats m_Stats;
};

} // namespace fe
