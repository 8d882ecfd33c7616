// Shakes a transform's local position or local rotation about its rest pose:
// the value it had when the shake began. The shake visits a run of random
// offsets (vibrato per second; each turns away from the opposite of the last
// by at most `randomness` degrees), optionally fading out, drawn from the
// engine's seeded random source so a run repeats exactly. It ends on the rest
// pose, and a kill puts the target back there too.
#pragma once

#include "platform/core/Transform.h"
#include "platform/math/Random.h"
#include "platform/tween/Tween.h"

#include <vector>

namespace pf {

struct ShakeSettings {
    Vector3 strength{1.0f, 1.0f, 1.0f}; // per axis: local units, or degrees for rotation
    int vibrato = 10;
    float randomness = 90.0f; // degrees, 0..180
    bool fadeOut = true;
};

class ShakeTween final : public Tween {
public:
    enum class Channel { Position, Rotation };

    ShakeTween(Transform& transform, Channel channel, float duration, const ShakeSettings& settings,
               Random& random);

    const Vector3& RestPosition() const { return m_RestPosition; }
    const Quaternion& RestRotation() const { return m_RestRotation; }

protected:
    void Capture() override;
    void Apply(float e, int increment) override;
    void OnKilled() override;

private:
    void BuildOffsets();
    void Restore();

    Transform* m_Transform;
    Channel m_Channel;
    ShakeSettings m_Settings;
    Random& m_Random;
    Vector3 m_RestPosition;
    Quaternion m_RestRotation;
    std::vector<Vector3> m_Offsets; // ends with the rest pose (zero)
};

} // namespace pf
