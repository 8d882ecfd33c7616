// The picture of a goal-path gate or authoring point: its colour (the
// renderer's own material) and size, kept at first use, put back at every
// reset and run to a hit colour and size when the ball passes.
#pragma once

#include "platform/core/Handle.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"

namespace goalpath {

pf::Color PictureColor(const pf::Handle<pf::Renderer>& picture);
pf::Vector3 PictureSize(const pf::Handle<pf::Renderer>& picture);
void SetPicture(const pf::Handle<pf::Renderer>& picture, const pf::Color& color, const pf::Vector3& size);
void ShowPicture(const pf::Handle<pf::Renderer>& picture, bool shown);
// Colour to `color` and size to `size` over `seconds`, the size easing out.
void RunPictureHit(const pf::Handle<pf::Renderer>& picture, const pf::Color& color, const pf::Vector3& size,
                   float seconds);

} // namespace goalpath
