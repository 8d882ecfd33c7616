/*
 * Builds one animator controller from short lists of keys written as offsets from rest. The
 * helpers produce the key lists, Build adds the rig's resting positions and turns them into
 * tracks, and MakeWallManController wires each clip to a state and a trigger. State and trigger
 * names both come from EnumToName, as WallActor's do, so the two sides match without a separate
 * table.
 */
#include "play/WallManClips.h"

#include "foundation/EnumNames.h"
#include "platform/math/Quaternion.h"
#include "platform/render/AnimationClip.h"
#include "play/E_WallDefanceAniType.h"

#include <memory>
#include <vector>

namespace {

using pf::Vector3;

// One key of a motion: how far each part is moved from rest, and the body's tilt
// about the man's forward axis (degrees).
struct Key {
    float time;
    Vector3 body, head, shoes;
    float tilt = 0.f;
};

// The same offset for all three parts, so the man moves as one rigid piece.
Key All(float t, const Vector3& offset) {
    return {t, offset, offset, offset, 0.f};
}

// `keys` must not be empty and its last key must be the latest, since that key's time becomes the
// clip length. Tracks hold absolute local positions: a body offset of 0.45 on the default rig
// becomes y = 1.225. Only the body gets the tilt.
pf::AnimationClipPtr Build(const std::string& name, bool loop, const std::vector<Key>& keys,
                           const WallManRig& rig) {
    auto clip = std::make_shared<pf::AnimationClip>(name, keys.back().time, loop);
    std::vector<pf::AnimationClip::VectorKey> body, head, shoes;
    std::vector<pf::AnimationClip::RotationKey> tilt;
    for (const Key& k : keys) {
        body.push_back({k.time, rig.body + k.body});
        head.push_back({k.time, rig.head + k.head});
        shoes.push_back({k.time, rig.shoes + k.shoes});
        tilt.push_back({k.time, pf::Quaternion::Euler(0.f, 0.f, k.tilt)});
    }
    clip->AddPositionTrack(rig.bodyPath, std::move(body));
    clip->AddPositionTrack(rig.headPath, std::move(head));
    clip->AddPositionTrack(rig.shoesPath, std::move(shoes));
    clip->AddRotationTrack(rig.bodyPath, std::move(tilt));
    return clip;
}

// Jump(0.45, 0.3, 0.3) peaks at 0.3 s, lands at 0.6 s and stays at rest until 0.8 s.
std::vector<Key> Jump(float height, float up, float down) {
    const Vector3 top{0.f, height, 0.f};
    return {All(0.f, {}), All(up, top), All(up + down, {}), All(up + down + 0.2f, {})};
}

std::vector<Key> Step(float side) {
    const Vector3 aside{0.25f * side, 0.f, 0.f};
    return {All(0.f, {}), All(0.25f, aside), All(0.5f, aside), All(0.75f, {})};
}

std::vector<Key> LeanKeys(float side) {
    const Key rest = All(0.f, {});
    // The tilt is opposite in sign to `side` because a negative turn about z tips the top towards
    // +x. The head moves farther than the body to follow that tilt, while the shoes stay planted.
    Key lean{0.25f, {0.05f * side, -0.02f, 0.f}, {0.2f * side, -0.04f, 0.f}, {}, -12.f * side};
    Key held = lean;
    held.time = 0.55f;
    Key back = rest;
    back.time = 0.8f;
    return {rest, lean, held, back};
}

std::vector<Key> Duck() {
    const Key rest = All(0.f, {});
    const Key down{0.2f, {0.f, -0.12f, 0.f}, {0.f, -0.2f, 0.05f}, {}, 0.f};
    Key held = down;
    held.time = 0.6f;
    Key back = rest;
    back.time = 0.8f;
    return {rest, down, held, back};
}

} // namespace

pf::AnimatorControllerPtr MakeWallManController(const WallManRig& rig) {
    using E = E_WallDefanceAniType;
    auto controller = std::make_shared<pf::AnimatorController>();
    auto name = [](E kind) { return EnumToName(kind); };
    const std::string standing = name(E::Standing);
    // Breathing on the spot.
    controller->AddState(
        {standing,
         Build(standing, true,
               {All(0.f, {}), {1.f, {0.f, -0.015f, 0.f}, {0.f, -0.02f, 0.f}, {}, 0.f}, All(2.f, {})}, rig),
         1.f,
         {}});
    controller->SetDefaultState(standing);
    const std::vector<std::pair<E, std::vector<Key>>> reactions{
        {E::Jump01, Jump(kWallJump01Height, 0.3f, 0.3f)},
        {E::Jump02, Jump(kWallJump02Height, 0.35f, 0.35f)},
        {E::Defance01, Jump(0.15f, 0.2f, 0.2f)},
        {E::Defance02, Duck()},
        {E::Defance03, Step(+1.f)},
        {E::Defance04, Step(-1.f)},
        {E::Defance05, LeanKeys(+1.f)},
        {E::Defance06, LeanKeys(-1.f)},
    };
    // The motions begin and end at the rest pose, so the return to standing starts from the pose
    // that the breathing loop opens with.
    for (const auto& [kind, keys] : reactions) {
        const std::string n = name(kind);
        controller->AddState({n, Build(n, false, keys, rig), 1.f, standing});
        controller->AddTransition({{}, n, n});
    }
    return controller;
}
