/*
 * Builds the defensive wall for a turn and makes it react once when the ball comes close.
 * setWall() moves men between the pool _bodiesEditor and the chosen _bodies, places them and sets
 * the depth at which they react. While m_ISUpdateBallPosAni is set, OnFrame() compares the ball
 * with that depth and starts either the defence animations or the fire effects. Kit, number and
 * transparency changes are written to the renderers' shared materials.
 */
#include "play/Wall.h"

#include "foundation/Debug.h"
#include "foundation/EnumNames.h"
#include "foundation/ShortcutExtensions.h"
#include "platform/core/Engine.h"
#include "platform/render/TextureLibrary.h"
#include "play/BallTarget.h"
#include "play/GoalDetermine.h"
#include "play/Shoot.h"
#include "play/WallLayout.h"
#include "play/csMission.h"
#include "play/csStatic.h"
#include "screens/PlayingPanel_Com.h"

#include <string>

namespace {
constexpr float kMaxReactionDelay = 0.3f;
constexpr int kMultiModeMaxMen = 4;
} // namespace

void Wall::OnWake() {
    share = this;
    _bodies.clear();
    _isWall = false;
    SetActiveWall(false);
}

void Wall::OnStart() {
    // Handles already set are kept; only empty ones are filled from the shared objects.
    if (!m_BallTarget)
        if (BallTarget* aim = BallTarget::share.Get()) m_BallTarget = aim->_ballTarget;
    if (!m_Ball)
        if (Shoot* shoot = Shoot::share.Get()) m_Ball = &shoot->GetTransform();
    Shoot::EventShoot += pf::Delegate<void()>::Bind(this, &Wall::EventShoot);
    GoalDetermine::EventFinishShoot += GoalEvent::Bind(this, &Wall::FinishEventShoot);
}

void Wall::SetActiveWall(bool on) {
    for (auto* list : {&_bodies, &_bodiesEditor})
        for (auto& man : *list)
            ShortcutExtensions::SetActiveSelf(man.Get(), on);
}

// Multimode draws a random count bounded by kMultiModeMaxMen, other stages use the mission's
// WallCount, and no mission means no men. The caller still limits the result to the men available.
int Wall::RequestedMen(pf::Random& random) const {
    csStatic* hub = csStatic::instance.Get();
    csMission* mis = hub ? hub->mis.Get() : nullptr;
    const MissionRowValues* row = mis ? mis->curMission : nullptr;
    if (row && (*row)[eMisCSV::ModeGame] == static_cast<int>(eModeInMission::multimode))
        return random.Range(0, kMultiModeMaxMen + 1);
    return mis ? mis->WallCount : 0;
}

void Wall::setWall(const pf::Vector3& b) {
    if (!_isWall) {
        SetActiveWall(false);
        return;
    }
    GetTransform().SetRotation(WallRotation(b));
    const float theta = WallAngle(b);

    // Last turn's men go back to the pool before the draw. Otherwise they could not be picked
    // again and the pool would shrink from turn to turn.
    for (auto& man : _bodies)
        _bodiesEditor.push_back(man);
    _bodies.clear();
    for (auto& man : _bodiesEditor)
        ShortcutExtensions::SetActiveSelf(man.Get(), false);

    pf::Random& random = GetEngine().Rand();
    const int n = ClampWallCount(RequestedMen(random), static_cast<int>(_bodiesEditor.size()));
    // The indices are applied to a shrinking pool, so each must count against what is left: after
    // index 1 is taken, the man formerly at 2 sits at 1. The handle is copied before erase()
    // because erasing invalidates the iterator.
    for (int i : DrawWallMen(n, static_cast<int>(_bodiesEditor.size()), random)) {
        const auto at = _bodiesEditor.begin() + i;
        _bodies.push_back(*at);
        _bodiesEditor.erase(at);
    }

    pf::Transform* post = WallUsesLeftPost(theta) ? _poleLeft.Get() : _poleRight.Get();
    // Without a post object, the point on z = 0 straight ahead of the ball stands in for it.
    const pf::Vector3 nearPost = post ? post->Position() : pf::Vector3{b.x, 0.f, 0.f};
    csStatic* hub = csStatic::instance.Get();
    csMission* mis = hub ? hub->mis.Get() : nullptr;
    const bool randomWidth = mis && mis->curMission && (*mis->curMission)[eMisCSV::WallRandomWidth] == 1;
    const std::vector<pf::Vector3> spots =
        WallSpots(b, nearPost, static_cast<int>(_bodies.size()), randomWidth, random);
    // Needs one spot for each chosen man, which is why WallSpots() is given the size of _bodies.
    for (std::size_t k = 0; k < _bodies.size(); ++k)
        if (pf::SceneObject* man = _bodies[k].Get()) {
            man->GetTransform().SetPosition(spots[k]);
            man->SetActive(true);
        }
    AllEffectsOff();
    // The first man that still exists sets the reaction depth for the whole wall. With no men, the
    // earlier depth stays and the actors are not reset.
    for (auto& handle : _bodies)
        if (pf::SceneObject* man = handle.Get()) {
            ResetAllActorAnimation(man->GetTransform().Position());
            break;
        }
}

// The wall flag alone is not enough, since a turn may have drawn no men; at least one must be
// active.
bool Wall::Stands() const {
    if (!_isWall) return false;
    for (const auto& man : _bodies)
        if (const pf::SceneObject* m = man.Get(); m && m->ActiveInHierarchy()) return true;
    return false;
}

void Wall::ResetAllActorAnimation(const pf::Vector3& manPosition) {
    for (auto& actor : WallActorList)
        if (WallActor* a = actor.Get()) a->ResetWallActor();
    // The line lies on the lower-z side of the man, the side the ball comes from, so the reaction
    // starts before contact.
    m_BallMoveDepthVal = manPosition.z - kWallReactionDepth;
}

void Wall::OnFrame() {
    if (m_ISUpdateBallPosAni) UpdateActorAni();
}

bool Wall::FireShotArmed() const {
    csStatic* hub = csStatic::instance.Get();
    PlayingPanel_Com* panel = hub ? hub->PlayingPanel() : nullptr;
    return panel && panel->m_IsFireShoot;
}

void Wall::UpdateActorAni() {
    pf::Transform* ball = m_Ball.Get();
    if (!ball) return;
    const float z = ball->Position().z;
    // Leaves the flag set, so the check repeats next frame until the ball reaches the line.
    if (z < m_BallMoveDepthVal) return;
    if (FireShotArmed()) {
        SetFireBallAni(z);
    } else {
        pf::Random& random = GetEngine().Rand();
        // Each active man draws his own animation and a delay of up to 0.3 s, so the wall does not
        // move as one.
        for (auto& handle : WallActorList) {
            WallActor* actor = handle.Get();
            if (!actor || !actor->Object().ActiveInHierarchy()) continue;
            const auto kind = static_cast<E_WallDefanceAniType>(random.Range(1, 9));
            actor->SetWallActorAnimation(kind, random.Range(0.f, kMaxReactionDelay));
        }
    }
    // Makes the reaction happen once per arming, even when SetFireBallAni() returned early.
    m_ISUpdateBallPosAni = false;
}

void Wall::SetFireBallAni(float ballZ) {
    // A wall that does not stand this turn does not burn either.
    if (!Stands() || m_BallMoveDepthVal > ballZ + kWallReactionDepth) return;
    SetTextureFireOn();
    Debug::Log("파이어슛때");
    for (auto& e : FireWallEffect)
        ShortcutExtensions::SetActiveSelf(e.Get(), true);
    // Flames are matched to actors by index, so the shorter list sets the limit, and an inactive
    // man gets no flame.
    for (std::size_t i = 0; i < WallActorList.size() && i < FireWallEffects.size(); ++i)
        if (WallActor* actor = WallActorList[i].Get(); actor && actor->Object().ActiveInHierarchy())
            ShortcutExtensions::SetActiveSelf(FireWallEffects[i].Get(), true);
}

// Only the colliders change: the men stay visible while the ball can pass through them.
void Wall::SetWallColState(bool on) {
    for (auto* list : {&MemWallCols, &MemWallHeadCols})
        for (auto& col : *list)
            if (pf::BoxCollider* c = col.Get()) c->SetEnabled(on);
}

// Only the first renderer is touched; others that use the same shared material change with it.
void Wall::SetFirstTexture(std::vector<pf::Handle<pf::Renderer>>& list, const pf::TexturePtr& texture) {
    if (list.empty()) return;
    if (pf::Renderer* r = list.front().Get())
        if (pf::MaterialPtr m = r->SharedMaterial()) m->SetMainTexture(texture);
}

void Wall::SetKitColour(float grey) {
    // The grey value also goes into alpha, so 0.5 gives half alpha as well as mid grey.
    const pf::Color c{grey, grey, grey, grey};
    for (auto* list : {&_rdShoes, &_rdCloth, &_rdSkin})
        if (!list->empty())
            if (pf::Renderer* r = list->front().Get())
                if (pf::MaterialPtr m = r->SharedMaterial()) m->SetMainColor(c);
}

void Wall::AllEffectsOff() {
    for (auto* list : {&FireWallEffect, &FireWallEffects})
        for (auto& e : *list)
            ShortcutExtensions::SetActiveSelf(e.Get(), false);
}

void Wall::ResetEffecets() {
    AllEffectsOff();
    SetTextureFireOff();
}

void Wall::setWallAlpha(bool front) {
    const float alpha = front ? 1.f : 0.4f;
    for (auto& handle : _renderers) {
        pf::Renderer* r = handle.Get();
        if (!r) continue;
        const std::vector<pf::MaterialPtr>& materials = r->SharedMaterials();
        // Slot 2 also changes shader, because lowering alpha has no visible effect with an opaque
        // one. Alpha itself is written to the first three slots, 1 in front and 0.4 otherwise.
        if (materials.size() > 2 && materials[2])
            materials[2]->SetShader(front ? "Diffuse" : "Transparent/Diffuse");
        for (std::size_t i = 0; i < materials.size() && i < 3; ++i)
            if (materials[i]) {
                pf::Color c = materials[i]->MainColor();
                c.a = alpha;
                materials[i]->SetMainColor(c);
            }
    }
}

void Wall::setWallUniform(Country country) {
    pf::TextureLibrary& textures = GetEngine().Module<pf::TextureLibrary>();
    pf::Random& random = GetEngine().Rand();
    // The country's enum name is part of the texture path, so renaming an enum value also requires
    // renaming its texture.
    const pf::TexturePtr kit = textures.Load("Uniform/UniformFootball_" + EnumToName(country));
    for (auto& handle : _renderers) {
        pf::Renderer* r = handle.Get();
        if (!r) continue;
        const std::vector<pf::MaterialPtr>& materials = r->SharedMaterials();
        if (materials.size() > 2 && materials[2]) materials[2]->SetMainTexture(kit);
        // Drawn anew for each renderer, while the kit is loaded once for the team. The number goes
        // into slots 0 and 1 and the kit into slot 2.
        const pf::TexturePtr number = textures.Load("Numbers/number" + std::to_string(random.Range(2, 22)));
        for (std::size_t i = 0; i < materials.size() && i < 2; ++i)
            if (materials[i]) materials[i]->SetMainTexture(number);
    }
}
