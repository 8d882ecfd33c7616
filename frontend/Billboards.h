// Camera-facing geometry in a sprite batch: ribbons through a list of points
// (trails and lines) and square particles.
#pragma once

#include "frontend/SpriteBatch.h"

#include <vector>

namespace fe {

struct RibbonPoint {
    pf::Vector3 position;
    float width = 0.1f;
    pf::Color color = pf::Color::White();
};

// A strip through the points, turned towards the eye at each point; texture u
// runs 0..1 along it. A loop closes back to the first point.
void AddRibbon(SpriteBatch& batch, const std::vector<RibbonPoint>& points, const pf::Vector3& eye, bool loop);

// A square of side `size` about centre in the plane of the camera's right and up axes.
void AddBillboard(SpriteBatch& batch, const pf::Vector3& centre, float size, const pf::Vector3& right,
                  const pf::Vector3& up, const pf::Color& color);

} // namespace fe
