/*
 * Builds key-frame tracks and samples them onto a transform hierarchy. The Add methods sort their
 * keys and split them into parallel arrays of times and values, so one index serves both. Apply()
 * then asks Locate() for an index and fraction per track and blends that key with the next.
 * Locate() relies on the sorted times, and Apply() on tracks having at least one key.
 */
#include "platform/render/AnimationClip.h"

#include "platform/core/Transform.h"

#include <algorithm>

namespace pf {
namespace {

// The key interval holding time t: (index of the earlier key, fraction towards the next).
std::pair<std::size_t, float> Locate(const std::vector<float>& times, float t) {
    if (times.size() < 2 || t <= times.front()) return {0, 0.f};
    if (t >= times.back()) return {times.size() - 1, 0.f};
    // Here t lies strictly between the first and last times, so both i and i + 1 are valid. For
    // times 0, 1, 3 and t = 2, upper_bound finds index 2, so i is 1 and the fraction is 0.5. When
    // two inner keys share a time, the later one is used at that time.
    const auto it = std::upper_bound(times.begin(), times.end(), t);
    const std::size_t i = static_cast<std::size_t>(it - times.begin()) - 1;
    const float span = times[i + 1] - times[i];
    return {i, span > 0.f ? (t - times[i]) / span : 0.f};
}

template <class Key> void SortKeys(std::vector<Key>& keys) {
    // Stable, so keys with equal times keep the order they were given in, which lets a pair of
    // them make a sudden jump.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

} // namespace

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : m_Name(std::move(name)), m_Length(length > 0.f ? length : 0.f), m_Loop(loop) {}

// The returned reference holds only until the next track is added, since the vector may
// reallocate.
AnimationClip::Track& AnimationClip::NewTrack(std::string path, Property property) {
    m_Tracks.push_back({std::move(path), property, {}, {}, {}});
    return m_Tracks.back();
}

AnimationClip& AnimationClip::AddPositionTrack(std::string path, std::vector<VectorKey> keys) {
    // A track without keys is never stored; Apply() would otherwise compute size() - 1 on an empty
    // array.
    if (keys.empty()) return *this;
    SortKeys(keys);
    Track& t = NewTrack(std::move(path), Property::Position);
    for (const auto& k : keys) {
        t.times.push_back(k.time);
        t.vectors.push_back(k.value);
    }
    return *this;
}

AnimationClip& AnimationClip::AddScaleTrack(std::string path, std::vector<VectorKey> keys) {
    if (keys.empty()) return *this;
    SortKeys(keys);
    Track& t = NewTrack(std::move(path), Property::Scale);
    for (const auto& k : keys) {
        t.times.push_back(k.time);
        t.vectors.push_back(k.value);
    }
    return *this;
}

AnimationClip& AnimationClip::AddRotationTrack(std::string path, std::vector<RotationKey> keys) {
    if (keys.empty()) return *this;
    SortKeys(keys);
    Track& t = NewTrack(std::move(path), Property::Rotation);
    for (const auto& k : keys) {
        t.times.push_back(k.time);
        t.rotations.push_back(k.value);
    }
    return *this;
}

AnimationClip& AnimationClip::AddEulerTrack(std::string path, std::vector<VectorKey> keys) {
    std::vector<RotationKey> rotations;
    rotations.reserve(keys.size());
    for (const auto& k : keys)
        rotations.push_back({k.time, Quaternion::Euler(k.value)});
    return AddRotationTrack(std::move(path), std::move(rotations));
}

void AnimationClip::Apply(Transform& root, float time) const {
    for (const Track& track : m_Tracks) {
        Transform* target = track.path.empty() ? &root : root.Find(track.path);
        if (!target) continue;
        const auto [i, f] = Locate(track.times, time);
        // On the last key there is no next one, so j falls back to i and the blend returns that
        // key's value.
        const std::size_t j = std::min(i + 1, track.times.size() - 1);
        switch (track.property) {
        case Property::Position:
            target->SetLocalPosition(LerpUnclamped(track.vectors[i], track.vectors[j], f));
            break;
        case Property::Scale:
            target->SetLocalScale(LerpUnclamped(track.vectors[i], track.vectors[j], f));
            break;
        case Property::Rotation:
            target->SetLocalRotation(Slerp(track.rotations[i], track.rotations[j], f));
            break;
        }
    }
}

} // namespace pf
