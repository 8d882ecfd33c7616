/*
 * Keeps the screen panels in a table indexed by eUI and switches them on and off, some with a
 * scale animation. OnWake fills the table; activeUIOnly, activeUIAdd and inactiveUI then work
 * through SlotObject and the show and hide helpers. OnAppPause freezes play when the app is
 * paused, with separate paths for adverts and reviews. The yes/no panel runs whatever actYes and
 * actNo hold at the moment of the click. The queries at the end read the hub through hooks and
 * fall back to fixed values.
 */
#include "ui/csUIControl.h"

#include "foundation/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/language/LanguageM.h"
#include "services/sound/NewSoundManager.h"
#include "ui/PanelEventAniManager_Com.h"
#include "ui/csMessagePanel.h"
#include "ui/csUIControlValues.h"

namespace {

pf::SceneObject* ObjectOf(const pf::Handle<pf::Component>& c) {
    return c ? &c->Object() : nullptr;
}

// Slots run from 0 to kSlotCount - 1; anything else becomes -1, which callers treat as no slot.
int SlotIndex(eUI slot) {
    const int i = static_cast<int>(slot);
    return i >= 0 && i < csUIControl::kSlotCount ? i : -1;
}

} // namespace

// ---------------------------------------------------------------- life

void csUIControl::OnWake() {
    // Order matters: SlotObject uses the integer value of an eUI slot as the position in this
    // list, so the two must line up. The two nulls fill positions 14 and 15 and keep the gold and
    // quit panels at 16 to 18.
    const std::array<pf::SceneObject*, kSlotCount> filled{_FirstUI.Get(),
                                                          ObjectOf(_TopBarUI),
                                                          ObjectOf(_PlayingUI),
                                                          ObjectOf(_MinigameUI),
                                                          ObjectOf(_PlayingMinigameResult),
                                                          ObjectOf(_Pause),
                                                          _3210.Get(),
                                                          ObjectOf(_Option),
                                                          ObjectOf(_ScrollPage),
                                                          ObjectOf(_MissionBegin),
                                                          ObjectOf(_MissionFail),
                                                          _MissionSuccess.Get(),
                                                          ObjectOf(ExtraPanelUICom),
                                                          ObjectOf(BottomPanelUICom),
                                                          nullptr,
                                                          nullptr,
                                                          ObjectOf(BuyGoldPanelUICom),
                                                          ObjectOf(FreeGoldPanelUICom),
                                                          ObjectOf(QuitPanelUICom)};
    for (int i = 0; i < kSlotCount; ++i)
        allUI[static_cast<std::size_t>(i)] = filled[static_cast<std::size_t>(i)];
    // The gift panel is not in the table, so the slot methods cannot hide it; it is switched off
    // here.
    if (pf::SceneObject* gift = ObjectOf(DailyGiftPanelUICom)) gift->SetActive(false);
    Run(hooks.initMissionTableLoad);
}

void csUIControl::OnStart() {
    if (pf::Text* label = Startbtnlabel.Get()) label->SetText(LanguageM::GetTextValue("게임시작"));
    Run(hooks.startAnalyticsCheck);
    if (NewSoundManager* sound = NewSoundManager::share.Get()) {
        sound->init();
        sound->SetStopCurrentBackGroundSound();
    }
    Run(hooks.showBanner);
}

void csUIControl::OnAppPause(bool paused) {
    pf::FrameClock& clock = GetEngine().Clock();
    NewSoundManager* sound = NewSoundManager::share.Get();
    if (paused) {
        // While an advert is showing only the sound is muted, and CheckIsShowAd stays set for the
        // resume branch below.
        if (CheckIsShowAd) {
            if (sound) sound->turnOffSoundTemporary();
            return;
        }
        const bool review = hooks.isReview && hooks.isReview();
        const bool shop = hooks.isSkillShopOpen && hooks.isSkillShopOpen();
        const pf::SceneObject* playing = SlotObject(eUI::_PlayingUI);
        // The automatic pause applies only while the playing panel is really visible and neither a
        // review nor the skill shop is open.
        if (review || shop || !playing || !playing->ActiveInHierarchy()) return;
        if (const pf::SceneObject* success = SlotObject(eUI::_MissionSuccess);
            success && success->ActiveInHierarchy())
            Run(hooks.markSuccessPanelActive);
        if (const pf::SceneObject* fail = SlotObject(eUI::_MissionFail); fail && fail->ActiveInHierarchy())
            Run(hooks.markFailPanelActive);
        clock.SetTimeScale(0.f);
        Run(hooks.unRegistBackEventPlayingPanelComUI);
        selectBackFromPlaying();
        return;
    }
    if (CheckIsShowAd) {
        if (sound) sound->recoverSoundState();
        // Cleared before the completion hook, so a flag set again from inside that hook survives.
        CheckIsShowAd = false;
        clock.SetTimeScale(1.f);
        Run(hooks.playCallbackInterstisial);
        return;
    }
    // A resume with neither advert nor review leaves the time scale untouched.
    if (hooks.isReview && hooks.isReview()) {
        Run(hooks.clearReview);
        clock.SetTimeScale(1.f);
    }
}

// ---------------------------------------------------------------- the table

pf::SceneObject* csUIControl::SlotObject(eUI p_ui) const {
    const int i = SlotIndex(p_ui);
    return i < 0 ? nullptr : allUI[static_cast<std::size_t>(i)].Get();
}

void csUIControl::activeUIOnly(eUI p_ui) {
    const int shown = SlotIndex(p_ui);
    // Checked before the loop, or an empty slot would hide the other panels and show nothing.
    if (shown < 0 || !SlotObject(p_ui)) {
        Debug::LogError("activeUIOnly empty slot : {0}", shown);
        return;
    }
    for (int i = 0; i < kSlotCount; ++i) {
        const eUI slot = static_cast<eUI>(i);
        pf::SceneObject* o = SlotObject(slot);
        if (i == shown) {
            if (o && !o->ActiveSelf()) o->SetActive(true);
            ShowTweenAniPanelUIUpdate(slot);
        } else if (!HideTweenAniPanelUIUpdate(slot) && o && o->ActiveSelf()) {
            // Reached only when the hide helper left the panel to the caller. With animation on,
            // moving from _Pause to _PlayingUI lets _Pause shrink and switch itself off later,
            // while _TopBarUI goes off here at once.
            o->SetActive(false);
        }
    }
    if (p_ui == eUI::_TopBarUI) Run(hooks.setVisibleTopBarPanelUICom);
}

// Shows a panel over whatever is already open; the other slots stay as they are.
void csUIControl::activeUIAdd(eUI p_ui) {
    pf::SceneObject* o = SlotObject(p_ui);
    if (!o) return;
    if (!o->ActiveSelf()) o->SetActive(true);
    ShowTweenAniPanelUIUpdate(p_ui);
    if (p_ui == eUI::_TopBarUI) Run(hooks.setVisibleTopBarPanelUICom);
}

void csUIControl::inactiveUI(eUI p_ui) {
    pf::SceneObject* o = SlotObject(p_ui);
    if (!HideTweenAniPanelUIUpdate(p_ui) && o && o->ActiveSelf()) o->SetActive(false);
}

void csUIControl::PopPanel(pf::SceneObject& panel) {
    // Without the animation manager the panel simply stays at its current scale.
    if (PanelEventAniManager_Com* ani = PanelEventAniManager_Com::GetI())
        ani->SetScaleAnimation(&panel.GetTransform(), m_InitMinSize.x, 1.f, m_DurationSec, nullptr,
                               m_EaseType, true);
}

void csUIControl::ShrinkPanel(pf::SceneObject& panel) {
    PanelEventAniManager_Com* ani = PanelEventAniManager_Com::GetI();
    if (!ani) {
        panel.SetActive(false); // nothing to animate it: off at once
        return;
    }
    // The callback runs when the animation ends, so it holds a handle and checks it in case the
    // object is gone by then.
    pf::Handle<pf::SceneObject> target(&panel);
    ani->SetScaleAnimation(
        &panel.GetTransform(), 1.f, m_InitMinSize.x, m_DurationSec,
        [target] {
            if (pf::SceneObject* o = target.Get()) o->SetActive(false);
        },
        m_EaseType, true);
}

bool csUIControl::ShowTweenAniPanelUIUpdate(eUI p_ui) {
    // The banner follows the panel even with animation off, hence these lines come before the
    // m_ISTweenAnimationUI test.
    if (p_ui == eUI::_PlayingUI) Run(hooks.showBanner);
    if (p_ui == eUI::_MissionFail || p_ui == eUI::_MissionSuccess) Run(hooks.hideBanner);
    if (!m_ISTweenAnimationUI) return false;
    pf::SceneObject* o = SlotObject(p_ui);
    switch (p_ui) {
    case eUI::_MissionBegin:
        if (o) {
            o->SetActive(true);
            PopPanel(*o);
        }
        return true;
    case eUI::_PlayingUI:
        // Counts as handled, though nothing is animated.
        return true;
    case eUI::_Pause:
    case eUI::_MissionFail:
    case eUI::_MissionSuccess:
    case eUI::BuyGoldPanelUI:
    case eUI::FreeGoldPanelUI:
    case eUI::QuitPanelUI:
        if (o) PopPanel(*o);
        return true;
    default:
        return false;
    }
}

bool csUIControl::HideTweenAniPanelUIUpdate(eUI p_ui) {
    pf::SceneObject* o = SlotObject(p_ui);
    // True means nothing is left for the caller to switch off, which includes a missing or
    // inactive panel.
    if (!o || !o->ActiveSelf()) return true;
    if (!m_ISTweenAnimationUI) return false;
    switch (p_ui) {
    case eUI::_MissionBegin:
    case eUI::_Pause:
    case eUI::_MissionFail:
    case eUI::_MissionSuccess:
        // The panel stays active until its shrink ends. The gold, free gold and quit panels pop in
        // but are not listed here, so they close at once.
        ShrinkPanel(*o);
        return true;
    default:
        return false;
    }
}

// ---------------------------------------------------------------- small operations

bool csUIControl::isActiveStartPanel() const {
    const pf::SceneObject* title = Start_Panel.Get();
    return title && title->ActiveSelf();
}

void csUIControl::ChangeToCameraMain() {
    Run(hooks.allCompleteFlashing);
    if (pf::SceneObject* cam = _MainCam.Get()) cam->SetActive(true);
}

void csUIControl::OffMainCamera() {
    if (pf::SceneObject* cam = _MainCam.Get()) cam->SetActive(false);
}

void csUIControl::ChangeToCameraRoom() {
    // Going to the room only turns the main camera off; no other camera is switched here.
    OffMainCamera();
}

void csUIControl::SetPlayBGMSound(E_BGMType p_type, bool) {
    if (NewSoundManager* sound = NewSoundManager::share.Get()) sound->SetPlayBackGround(p_type);
}

void csUIControl::SetPlayDirectBGMSound(E_BGMType p_type, int) {
    SetPlayBGMSound(p_type, false);
}

bool csUIControl::AddMobLoad() const {
    // An unset hook counts as not ready.
    return hooks.isInterstitialReady && hooks.isInterstitialReady();
}

// ---------------------------------------------------------------- yes/no panel

void csUIControl::Start_YesListenerButton() {
    // The listener reads actYes at click time, so the action may be set after the listener is
    // added, as selectQuit does. Each call adds one more listener until Destroy_YesListenerButton
    // clears them.
    if (csMessagePanel* panel = csMessage.Get())
        if (pf::Button* yes = panel->BtnYes.Get())
            yes->OnClick() += pf::Delegate<void()>::Lambda(this, [this] { Run(actYes); });
}

void csUIControl::Start_NoListenerButton() {
    if (csMessagePanel* panel = csMessage.Get())
        if (pf::Button* no = panel->BtnNo.Get())
            no->OnClick() += pf::Delegate<void()>::Lambda(this, [this] { Run(actNo); });
}

void csUIControl::clickYesButton() {
    Run(actYes);
}
void csUIControl::clickNoButton() {
    Run(actNo);
}

void csUIControl::Destroy_YesListenerButton() {
    if (csMessagePanel* panel = csMessage.Get())
        if (pf::Button* yes = panel->BtnYes.Get()) yes->OnClick().Clear();
}

void csUIControl::Destroy_NoListenerButton() {
    if (csMessagePanel* panel = csMessage.Get())
        if (pf::Button* no = panel->BtnNo.Get()) no->OnClick().Clear();
}

void csUIControl::selectQuit() {
    Start_YesListenerButton();
    Start_NoListenerButton();
    actYes = [this] { GetEngine().RequestQuit(); };
    // An empty action replaces any earlier one, so No does nothing here.
    actNo = [] {};
    if (csMessagePanel* panel = csMessage.Get())
        panel->setComment(hooks.exitMessage ? hooks.exitMessage() : "");
}

void csUIControl::selectResetChallenge() {
    if (csMessagePanel* panel = csMessage.Get()) panel->setComment("TourReset?");
    // Both assignments replace older actions; without them, Yes could still run the quit request
    // set by selectQuit.
    actYes = [] {};
    actNo = [] {};
    Start_YesListenerButton();
    Start_NoListenerButton();
}

// ---------------------------------------------------------------- hub queries

int csUIControl::Mode() const {
    return hooks.currentMode ? hooks.currentMode() : ui_values::kModeMission;
}
int csUIControl::MissionMode() const {
    // The fallback 0 matches none of the mission modes, which start at 1.
    return hooks.currentMissionGameModeType ? hooks.currentMissionGameModeType() : 0;
}
int csUIControl::LevelIndex() const {
    return hooks.curLevelIndex ? hooks.curLevelIndex() : 0;
}
int csUIControl::RowCount() const {
    return hooks.missionRowCount ? hooks.missionRowCount() : 1000;
}
