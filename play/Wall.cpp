#include "play/Wall.h"

#include "foundation/Debug.h"
#include "foundation/ShortcutExtensions.h"
#include "platform/core/Engine.h"
#include "platform/math/MathUtil.h"
#include "platform/math/Quaternion.h"
#include "play/csMission.h"
#include "play/csStatic.h"

#include <algorithm>
#include <cmath>

void Wall::OnWake() {
    share = this;
    _bodies.clear();
    _isWall = false;
    SetActiveWall(false);
}

void Wall::SetActiveWall(bool on) {
    for (auto* list : {&_bodies, &_bodiesEditor})
        for (auto& man : *list)
            ShortcutExtensions::SetActiveSelf(man.Get(), on);
}

void Wall::setWall(const pf::Vector3& b) {
    if (!_isWall) {
        SetActiveWall(false);
        return;
    }
    const pf::Vector3 d = pf::Normalized(-b);
    GetTransform().SetRotation(pf::Quaternion::LookRotation(d));
    const float theta = std::atan2(d.z, d.x) * -57.29578f + 90.f;

    for (auto& man : _bodies)
        _bodiesEditor.push_back(man);
    _bodies.clear();
    for (auto& man : _bodiesEditor)
        ShortcutExtensions::SetActiveSelf(man.Get(), false);

    csStatic* hub = csStatic::instance.Get();
    csMission* mis = hub ? hub->mis.Get() : nullptr;
    const MissionRowValues* row = mis ? mis->curMission : nullptr;
    pf::Random& random = GetEngine().Rand();
    const bool multi = row && (*row)[eMisCSV::ModeGame] == static_cast<int>(eModeInMission::multimode);
    const int n = multi ? random.Range(0, 5) : (mis ? mis->WallCount : 0);
    for (int k = 0; k < n && !_bodiesEditor.empty(); ++k) {
        const int limit = std::min(n, static_cast<int>(_bodiesEditor.size()));
        const auto i = static_cast<std::size_t>(random.Range(0, limit));
        _bodies.push_back(_bodiesEditor[i]);
        _bodiesEditor.erase(_bodiesEditor.begin() + static_cast<std::ptrdiff_t>(i));
    }

    pf::Transform* post = theta > 0.f ? _poleLeft.Get() : _poleRight.Get();
    pf::Vector3 p = b;
    if (post) {
        const pf::Vector3 toPost = post->Position() - b;
        if (toPost.z != 0.f) p = b + toPost * (11.f / toPost.z);
    }
    p.z = b.z + 11.f;
    p.y = 0.f;
    const float s = pf::Sign(theta);
    const float m = 0.5f * s;
    p.x -= m;
    const bool randomWidth = row && (*row)[eMisCSV::WallRandomWidth] == 1;
    for (auto& handle : _bodies) {
        pf::SceneObject* man = handle.Get();
        if (!man) continue;
        man->GetTransform().SetPosition(p);
        if (theta > 3.f)
            p.z -= 0.25f * s;
        else if (theta < -3.f)
            p.z += 0.25f * s;
        p.x += m;
        if (randomWidth) {
            Debug::Log("WallRandomWidth ");
            if (random.Range(0, 2) == 1) {
                if (theta > 3.f) {
                    p.x += m + 0.075f;
                    p.z -= 0.25f * s - 0.175f;
                } else if (theta < -3.f) {
                    p.x += m + 0.075f;
                    p.z += 0.25f * s + 0.175f;
                } else {
                    p.x += m + 0.15f;
                }
            }
        }
        man->SetActive(true);
    }
    AllEffectsOff();
    for (auto& handle : _bodies)
        if (pf::SceneObject* man = handle.Get()) {
            ResetAllActorAnimation(man->GetTransform().Position());
            break;
        }
}

void Wall::SetWallColState(bool on) {
    for (auto* list : {&MemWallCols, &MemWallHeadCols})
        for (auto& col : *list)
            if (pf::BoxCollider* c = col.Get()) c->SetEnabled(on);
}

void Wall::SetFirstTexture(std::vector<pf::Handle<pf::Renderer>>& list, const pf::TexturePtr& texture) {
    if (list.empty()) return;
    if (pf::Renderer* r = list.front().Get())
        if (pf::MaterialPtr m = r->SharedMaterial()) m->SetMainTexture(texture);
}

void Wall::SetKitColour(float grey) {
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
