// The goal icon and the goal-area lights of the judge.
#include "play/GoalDetermine.h"

#include "foundation/Debug.h"
#include "platform/core/Engine.h"
#include "platform/tween/TweenEngine.h"
#include "play/E_PostNWallSideType.h"
#include "play/csMission.h"
#include "play/csStatic.h"
#include "screens/PlayingPanel_Com.h"
#include "services/sound/NewSoundManager.h"

namespace {

// Without a hub the answer is false, so the lights behave as in an ordinary game.
bool InBonusGame() {
    const csStatic* hub = csStatic::instance.Get();
    return hub && hub->Mode == eMode::Bonus;
}

void SetOn(const pf::Handle<pf::Renderer>& r, bool on) {
    if (pf::Renderer* p = r.Get()) p->SetEnabled(on);
}

} // namespace

// Reads the tint first so that only its alpha changes and the material keeps its red, green and
// blue.
void GoalDetermine::SetTintAlpha(const pf::MaterialPtr& material, float alpha) {
    if (!material) return;
    pf::Color c = material->GetColor(pf::Material::kTintColor);
    c.a = alpha;
    material->SetColor(pf::Material::kTintColor, c);
}

// None and Normal have no light of their own and give null, as does an unset handle; callers take
// null as nothing to light.
pf::Renderer* GoalDetermine::Highlight(Area area) const {
    switch (area) {
    case Area::Top:
        return _effectTop.Get();
    case Area::Left:
        return _effectLeft.Get();
    case Area::Right:
        return _effectRight.Get();
    case Area::CornerLeft:
        return _effectCornerLeft.Get();
    case Area::CornerRight:
        return _effectCornerRight.Get();
    default:
        return nullptr;
    }
}

// Presents a goal: crowd sound, start position for the score label, centre texture, the growing
// and fading icon, then the area light. Each part is skipped when its object is absent, so a
// missing panel or icon does not stop the light.
void GoalDetermine::setGoalSuccesIcon(Area area, const pf::Vector3& position) {
    if (NewSoundManager* sound = NewSoundManager::share.Get()) sound->OnCrowdGoalSound();
    csStatic* hub = csStatic::instance.Get();
    if (PlayingPanel_Com* panel = hub ? hub->PlayingPanel() : nullptr)
        panel->m_InitAddLabelPosition = position;
    if (_matCenter)
        _matCenter->SetMainTexture(area == Area::None || area == Area::Normal ? _centerNormal
                                                                              : _centerCritical);

    if (pf::SceneObject* icon = _goalIcon.Get()) {
        icon->SetActive(true);
        pf::Transform& t = icon->GetTransform();
        t.SetPosition(position);
        pf::TweenEngine& tweens = GetEngine().Module<pf::TweenEngine>();
        // A scale tween left from an earlier goal would otherwise keep writing over the start
        // scale set next.
        tweens.Kill(&t);
        t.SetLocalScale({0.6f, 0.6f, 1.f});
        // The completion runs about a second later, when the icon may be gone; a handle can be
        // checked then, a raw pointer could not.
        pf::Handle<pf::SceneObject> iconHandle = icon;
        tweens.Scale(t, {0.9f, 0.9f, 1.f}, 1.f)
            .SetEase(pf::Ease::Linear)
            .SetLoops(1)
            .OnComplete([iconHandle] {
                if (pf::SceneObject* o = iconHandle.Get()) o->SetActive(false);
            });
        if (const pf::Renderer* r = icon->Get<pf::Renderer>()) {
            pf::MaterialPtr m = r->SharedMaterial();
            SetTintAlpha(m, 0.2f);
            pf::TweenTarget target = pf::TweenTarget::Of(*icon);
            // Alpha rises from 0.2 to 0.5 in 0.2 s, and the completion starts the fall to 0 in
            // another 0.2 s. Chaining keeps the two from writing alpha at the same time. The icon
            // is thus invisible after about 0.4 s, though its object stays active until the
            // one-second scale tween ends.
            tweens
                .Value<float>(
                    0.2f, 0.5f, 0.2f, [m](const float& a) { SetTintAlpha(m, a); }, target)
                .SetEase(pf::Ease::InCubic)
                .OnComplete([&tweens, m, target] {
                    tweens
                        .Value<float>(
                            0.5f, 0.f, 0.2f, [m](const float& a) { SetTintAlpha(m, a); }, target)
                        .SetEase(pf::Ease::OutCubic);
                });
        }
    }
    flashingHighScoreAreas(area);
}

// Switches on the lights the mission asks for as well as switching off the rest: 0 for the sides,
// 1 for the corners, 2 for the top. Any other number leaves all five as they are.
void GoalDetermine::OffAreaTarget(int kind) {
    switch (kind) {
    case 0:
        SetOn(_effectLeft, true);
        SetOn(_effectRight, true);
        SetOn(_effectCornerLeft, false);
        SetOn(_effectCornerRight, false);
        SetOn(_effectTop, false);
        break;
    case 1:
        SetOn(_effectCornerLeft, true);
        SetOn(_effectCornerRight, true);
        SetOn(_effectLeft, false);
        SetOn(_effectRight, false);
        SetOn(_effectTop, false);
        break;
    case 2:
        SetOn(_effectTop, true);
        SetOn(_effectLeft, false);
        SetOn(_effectRight, false);
        SetOn(_effectCornerLeft, false);
        SetOn(_effectCornerRight, false);
        break;
    default:
        break;
    }
}

// Lights the area at full alpha, then after the delay fades it from about 0.78 to 0. With 0.5 s of
// delay and 1.5 s of fade, completeFlashing follows about 2 s after the goal and decides whether
// the light stays.
void GoalDetermine::flashingHighScoreAreas(Area area) {
    if (InBonusGame()) return;
    pf::Renderer* light = Highlight(area);
    if (!light) return;
    light->SetEnabled(true);
    // The fade writes through this member, not through a captured material, so choosing another
    // light while a fade runs redirects that fade to the new material.
    mat = light->SharedMaterial();
    if (mat) col = mat->GetColor(pf::Material::kTintColor);
    SetTintAlpha(mat, 1.f);
    GetEngine()
        .Module<pf::TweenEngine>()
        .Value<float>(
            kFlashFrom, 0.f, kFlashSec, [this](const float& a) { onUpdateFlashing(a); },
            pf::TweenTarget::Of(Object()))
        .SetDelay(kFlashDelaySec)
        .SetEase(pf::Ease::Linear)
        .OnComplete([this, area] { completeFlashing(area); });
}

// Starts no tween: the light is set to full alpha and stays so until other code changes it.
void GoalDetermine::flashingHighScoreAreasLoop(Area area) {
    if (InBonusGame()) return;
    pf::Renderer* light = Highlight(area);
    if (!light) return;
    light->SetEnabled(true);
    mat = light->SharedMaterial();
    SetTintAlpha(mat, 1.f);
}

void GoalDetermine::onUpdateFlashing(float alpha) {
    col.a = alpha;
    SetTintAlpha(mat, alpha);
}

// The fade has ended at alpha 0, so the light is first brought back to full. It then stays on or
// goes off by the mission's rules.
void GoalDetermine::completeFlashing(Area area) {
    flashingHighScoreAreasLoop(area);
    csStatic* hub = csStatic::instance.Get();
    csMission* mis = hub ? hub->mis.Get() : nullptr;
    const MissionRowValues* row = mis ? mis->curMission : nullptr;
    const bool multi = row && (*row)[eMisCSV::ModeGame] == static_cast<int>(eModeInMission::multimode);
    Debug::Log("여기 : ", static_cast<int>(area));
    // A mission with a positive score entry that is not multimode leaves here with the light still
    // on; the area test below applies to the others.
    if (row && (*row)[eMisCSV::Score] > 0 && !multi) return;
    pf::Renderer* light = Highlight(area);
    if (!light) return;
    const auto kind = static_cast<E_PostNWallSideType>(row ? (*row)[eMisCSV::PostNWallSide]
                                                           : static_cast<int>(E_PostNWallSideType::none));
    // The light stays when the area is one the mission asks for: with wallSide, Left stays lit and
    // Top goes off. The goalPost and `none` kinds keep nothing lit.
    bool keep = false;
    switch (kind) {
    case E_PostNWallSideType::wallTop:
        keep = area == Area::Top;
        break;
    case E_PostNWallSideType::wallSide:
        keep = area == Area::Left || area == Area::Right;
        break;
    case E_PostNWallSideType::wallConer:
        keep = area == Area::CornerLeft || area == Area::CornerRight;
        break;
    default:
        keep = false;
        break;
    }
    light->SetEnabled(keep);
}

void GoalDetermine::AllcompleteFlashing() {
    // No target is given, so this is not limited to the judge's own value tweens. Without it a
    // running fade would still reach completeFlashing, which can switch a light on again.
    GetEngine().Module<pf::TweenEngine>().KillAll(pf::TweenKind::Value);
    for (auto* light : {&_effectTop, &_effectLeft, &_effectRight, &_effectCornerLeft, &_effectCornerRight})
        SetOn(*light, false);
}
