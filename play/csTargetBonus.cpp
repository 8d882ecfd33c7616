/*
 * Shows the bonus board and passes its prize to the UI, while values, clock and turned panels are
 * kept by the BonusBoardGame base. Starting a round lays the panels out face down; then
 * BonusTimeUpdate steps the clock and findTarget turns the panel for each goal. Both lead to
 * showResultUI, which hands over a prize only if the base reports one. OnStart has to copy the
 * goal's limits before findTarget can map a ball position to a panel.
 */
#include "play/csTargetBonus.h"

#include "foundation/csUtil.h"
#include "platform/core/Engine.h"
#include "platform/math/Quaternion.h"
#include "platform/tween/TweenEngine.h"
#include "play/GoalDetermine.h"
#include "play/csStatic.h"
#include "presentation/EffectManager.h"
#include "services/sound/NewSoundManager.h"
#include "ui/csUIControl.h"

namespace {

std::size_t At(int i) {
    return static_cast<std::size_t>(i);
}

// Half a turn about the vertical axis; findTarget tweens back to the identity rotation to show the
// value.
const pf::Quaternion kFaceDown = pf::Quaternion::Euler(0.f, 180.f, 0.f);

} // namespace

void csTargetBonus::OnWake() {
    for (int i = 0; i < kPanelCount; ++i) {
        const pf::SceneObject* panel = Panel[At(i)].Get();
        if (!panel) continue;
        // Handles already linked are kept and only empty ones are looked up. The back must be
        // resolved before the sprite, which is searched for beneath it.
        if (!Paneltxt[At(i)]) Paneltxt[At(i)] = panel->GetInChildren<pf::TextMesh>(true);
        if (!PanelBack[At(i)])
            if (pf::Transform* back = panel->GetTransform().Find("Back_Quad"))
                PanelBack[At(i)] = &back->Object();
        if (!m_GoldSpriteImg[At(i)])
            if (const pf::SceneObject* back = PanelBack[At(i)].Get())
                if (pf::Transform* sprite = back->GetTransform().Find("Bonus_Sprite"))
                    m_GoldSpriteImg[At(i)] = &sprite->Object();
    }
}

void csTargetBonus::OnStart() {
    if (const GoalDetermine* judge = GoalDetermine::share.Get()) {
        Top = judge->getTop();
        Bottom = judge->getBottom();
        Right = judge->getRight();
        Left = judge->getLeft();
    }
}

void csTargetBonus::SetTargetTimeMode() {
    SetTimedGame(ClockTicks ? ClockTicks() : 0, GetEngine().Rand());
    ShowPanels();
}

void csTargetBonus::SetOneTargetMachingMode() {
    SetOneByGame(ClockTicks ? ClockTicks() : 0, GetEngine().Rand());
    ShowPanels();
}

void csTargetBonus::init() {
    m_BonusModeType = E_BonusModeType::Max;
    SetTargetTimeMode();
}

void csTargetBonus::ShowPanels() {
    pf::TweenEngine& tweens = GetEngine().Module<pf::TweenEngine>();
    for (int i = 0; i < kPanelCount; ++i) {
        if (pf::SceneObject* sprite = m_GoldSpriteImg[At(i)].Get()) sprite->SetActive(false);
        if (pf::SceneObject* panel = Panel[At(i)].Get()) {
            // A flip still running from the last round would go on turning the panel face up after
            // the reset below, so it is stopped first.
            tweens.Kill(&panel->GetTransform());
            panel->GetTransform().SetLocalRotation(kFaceDown);
        }
        if (pf::TextMesh* text = Paneltxt[At(i)].Get())
            text->SetText(csUtil::convertMoneyFormat(PanelValue(i)));
        if (const pf::SceneObject* back = PanelBack[At(i)].Get())
            if (const pf::Renderer* r = back->Get<pf::Renderer>())
                if (const pf::MaterialPtr m = r->SharedMaterial()) m->SetMainColor(PanelColor(i));
    }
}

void csTargetBonus::BonusTimeUpdate() {
    // Once the round has ended the clock no longer steps, so it cannot report the end again.
    if (timeEnd) return;
    if (ClockStep(GetEngine().Clock().DeltaTime())) showResultUI();
}

int csTargetBonus::findTarget() {
    if (const GoalDetermine* judge = GoalDetermine::share.Get()) Current = judge->getCurrent();
    const int panel = PanelAt(Current, Left, Right, Bottom, Top);
    // A panel pays once. Hitting a turned one returns 0 and clears the last value, with no sound,
    // effect or flip.
    if (PanelOn[At(panel)]) {
        m_LastTargetVal = 0;
        return 0;
    }
    if (EffectManager* effects = EffectManager::GetI()) {
        effects->PlayRandomGoalParticleEffect();
        effects->PlayBonusGoldEffect();
    }
    if (NewSoundManager* sound = NewSoundManager::share.Get()) {
        // A value of exactly 500 already gets the coin-up sound; 499 gets the drop sound.
        if (PanelValue(panel) >= 500)
            sound->OnCoinUpSound();
        else
            sound->OnCoinDropSound();
    }
    const int value = TurnPanel(panel);
    Invoke(kHideBallDelaySec, [this] { hideBall(); });
    // The result check waits for the 0.5 second flip, so the value is seen first; the ball is
    // hidden earlier, after 0.15 seconds. With no panel object there is no flip to wait for, and
    // the check runs at once.
    if (pf::SceneObject* o = Panel[At(panel)].Get()) {
        pf::TweenEngine& tweens = GetEngine().Module<pf::TweenEngine>();
        tweens.Kill(&o->GetTransform());
        tweens.LocalRotate(o->GetTransform(), pf::Quaternion::Identity(), kFlipSec)
            .SetEase(pf::Ease::InOutCubic)
            .OnComplete([this] { showResultUI(); });
    } else {
        showResultUI();
    }
    return value;
}

void csTargetBonus::showResultUI() {
    // Reached from the clock and after every flip. An empty result from EndNow means there is
    // nothing to hand over, and the board stays as it is.
    if (const std::optional<int> prize = EndNow()) HandOver(*prize);
}

void csTargetBonus::MinusCount() {
    // The base name is required: an unqualified call would come back to this method and recurse
    // without end.
    if (const std::optional<int> prize = BonusBoardGame::MinusCount()) HandOver(*prize);
}

void csTargetBonus::HandOver(int prize) {
    const csStatic* hub = csStatic::instance.Get();
    if (csUIControl* ui = hub ? hub->ui.Get() : nullptr) ui->selectPlayMinigameResult(prize);
}

void csTargetBonus::SetBallShown(bool on) {
    // Ball and shadow are tested separately, so one missing renderer does not stop the other from
    // switching.
    if (pf::Renderer* r = BallRenderer.Get()) r->SetEnabled(on);
    if (pf::Renderer* r = BShadowRenderer.Get()) r->SetEnabled(on);
}
