// Moves a transform along a path that starts where the transform stands when
// the tween begins and runs through the given points, at an even speed along
// its length; optionally turns it to face along the path. Relative: the points
// are offsets from that start. Incremental loops shift the path by its span.
#pragma once

#include "platform/core/Transform.h"
#include "platform/tween/CurvePath.h"
#include "platform/tween/Tween.h"

#include <vector>

namespace pf {

struct PathSettings {
    PathKind kind = PathKind::CatmullRom;
    bool local = false;        // local position (and rotation) instead of world
    bool orientToPath = false; // face along the direction of travel
};

class PathTween final : public Tween {
public:
    PathTween(Transform& transform, std::vector<Vector3> points, float duration,
              const PathSettings& settings);

    // Valid once the tween has begun.
    const CurvePath& GetPath() const { return m_Path; }

protected:
    void Capture() override;
    void Apply(float e, int increment) override;

private:
    Transform* m_Transform;
    std::vector<Vector3> m_Points;
    PathSettings m_Settings;
    CurvePath m_Path;
    Vector3 m_Span; // end minus start
};

} // namespace pf
