// A named animation authored in code: key-frame tracks of local position,
// rotation or scale on transforms named by path below the animated object
// ("" is the object itself, "Body/ArmL" a grandchild). Values between keys are
// interpolated linearly (rotations along the shorter arc); before the first and
// after the last key a track holds its end value. Clips are shared and never
// change once built.
#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace pf {

class Transform;

class AnimationClip {
public:
    enum class Property { Position, Rotation, Scale };
    struct VectorKey {
        float time;
        Vector3 value;
    };
    struct RotationKey {
        float time;
        Quaternion value;
    };

    AnimationClip(std::string name, float length, bool loop);

    const std::string& Name() const { return m_Name; }
    float Length() const { return m_Length; }
    bool Loops() const { return m_Loop; }

    // Keys may come in any order; they are sorted by time.
    AnimationClip& AddPositionTrack(std::string path, std::vector<VectorKey> keys);
    AnimationClip& AddScaleTrack(std::string path, std::vector<VectorKey> keys);
    AnimationClip& AddRotationTrack(std::string path, std::vector<RotationKey> keys);
    // Rotation keys given as Euler angles in degrees.
    AnimationClip& AddEulerTrack(std::string path, std::vector<VectorKey> keys);

    // Puts the pose at `time` seconds on root and the transforms below it;
    // tracks whose path names no transform are skipped.
    void Apply(Transform& root, float time) const;
    int TrackCount() const { return static_cast<int>(m_Tracks.size()); }

private:
    struct Track {
        std::string path;
        Property property;
        std::vector<float> times;
        std::vector<Vector3> vectors;      // position and scale
        std::vector<Quaternion> rotations; // rotation
    };
    Track& NewTrack(std::string path, Property property);

    std::string m_Name;
    float m_Length;
    bool m_Loop;
    std::vector<Track> m_Tracks;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

} // namespace pf
