// The triangles of an interface image in its rectangle's local space: whole,
// tiled at the sprite's size, or filled in part (horizontal, vertical or
// radial, from the fill origin, clockwise or not). Sliced images draw whole:
// sprites carry no borders.
#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Image.h"

#include <vector>

namespace fe {

struct UiVertex {
    pf::Vector2 position;
    pf::Vector2 uv;
};

struct ImageShape {
    pf::Image::Type type = pf::Image::Type::Simple;
    pf::Image::FillMethod fillMethod = pf::Image::FillMethod::Radial360;
    int fillOrigin = 0;
    bool clockwise = true;
    float fillAmount = 1.f;
    bool preserveAspect = false;
    pf::Vector2 spriteSize; // pixels; zero when there is no sprite
};

// Appends triangles (three vertices each); uv is the sprite's part of its texture.
void BuildImage(const ImageShape& shape, const pf::Rect& rect, const pf::Rect& uv,
                std::vector<UiVertex>& out);

} // namespace fe
