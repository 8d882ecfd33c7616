/*
 * Creates the main scene's interface objects and connects them to the screen-flow controller.
 * BuildRootCanvas makes the canvas, BuildPanels fills it and collects the pointers in a
 * MainGamePanels, and LinkPanels copies those pointers into the controller. Panels are siblings
 * under the canvas, so the order in which they are created is the order in which they are drawn.
 * The slot arrays are indexed by eUI value, which ties kSlotNames, the loop in BuildPanels and
 * LinkPanels together.
 */
#include "scene/main/MainGamePanels.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scene/main/EmptyPanel.h"
#include "scene/main/UiBuild.h"
#include "screens/PlayingPanel_Com.h"
#include "screens/ScrollPagePanelUI_Com.h"
#include "screens/cs321Ok.h"
#include "ui/LoadingCircle.h"
#include "ui/csMessagePanel.h"
#include "ui/csUIControl.h"
#include "ui/eUI.h"

#include <memory>
#include <string>

namespace scene {
namespace {

using namespace ui_build;

// Panel object names by slot; empty for the two slots the table never fills.
constexpr std::array<const char*, kSlotCount> kSlotNames{"FirstUI",
                                                         "TopBarPanelUI",
                                                         "PlayingPanelUI",
                                                         "BonusMissionPanelUI",
                                                         "BonusMissionResultPanelUI",
                                                         "PausePanelUI",
                                                         "3210PanelUI",
                                                         "OptionPanelUI",
                                                         "ScrollPagePanelUI",
                                                         "MissionBeginPanelUI",
                                                         "MissionFailPanelUI",
                                                         "MissionSuccessPanel",
                                                         "ExtraPanelUI",
                                                         "BottomPanelUI",
                                                         "",
                                                         "",
                                                         "BuyGoldPanelUI",
                                                         "FreeGoldPanelUI",
                                                         "QuitPanelUI"};

// Turns a slot into its array index. The names in kSlotNames must therefore stand in the order of
// the eUI values, or a panel lands in another screen's slot.
std::size_t Slot(eUI slot) {
    return static_cast<std::size_t>(slot);
}

// The panel is already inactive when it is returned, so the components a caller adds arrive on a
// hidden object.
pf::SceneObject& HiddenPanel(pf::Engine& engine, const std::string& name, pf::Transform* parent) {
    pf::SceneObject& o = FullScreen(engine, name, parent);
    o.SetActive(false);
    return o;
}

} // namespace

pf::Canvas& BuildRootCanvas(pf::Engine& engine) {
    // The canvas object is given a RectTransform in place of the default transform, since the
    // interface rectangles below it are laid out against their parent's rectangle.
    pf::SceneObject& o = engine.CreateObject("Canvas", nullptr, std::make_unique<pf::RectTransform>());
    pf::Canvas& canvas = o.Add<pf::Canvas>();
    // With width fitting, a 1440 x 2880 screen has a scale of 1440 / 1080 = 1.333, which leaves a
    // layout area of 1080 x 2160 units: the width stays fixed and the extra height goes to the
    // layout.
    canvas.SetReferenceResolution(kReferenceResolution,
                                  0.f); // fits the width, as portrait screens vary in height
    canvas.SetSortOrder(0);
    return canvas;
}

MainGamePanels BuildPanels(pf::Engine& engine, pf::SceneObject& canvasObject) {
    MainGamePanels p;
    p.canvas = &canvasObject;
    pf::Transform* canvas = &canvasObject.GetTransform();

    // --- title: shown at start, until the start button opens the lobby ---
    {
        p.title = &FullScreen(engine, "Start_Panel", canvas);
        p.startButton =
            &MakeButton(engine, "StartButton", &p.title->GetTransform(), {520.f, 140.f}, {0.f, -560.f}, 52);
        // Finds the label by the name of the child that MakeButton creates, so renaming the button
        // above means changing this string too.
        p.startLabel =
            p.startButton->Object().GetTransform().Find("StartButtonLabel")->Object().Get<pf::Text>();
    }

    // --- the slot panels, hidden until the flow shows them ---
    for (std::size_t i = 0; i < kSlotNames.size(); ++i) {
        // Skipped slots, 14 and 15, keep null in both arrays, while each other slot gets an object
        // and a component.
        if (*kSlotNames[i] == '\0') continue;
        pf::SceneObject& panel = HiddenPanel(engine, kSlotNames[i], canvas);
        p.slots[i] = &panel;
        // Slots with a real screen keep it twice: typed, for the links that need its members, and
        // as a plain component in the slot table. A screen that replaces an EmptyPanel needs its
        // own branch here.
        if (i == Slot(eUI::_PlayingUI)) {
            p.playing = &panel.Add<PlayingPanel_Com>();
            p.slotComponents[i] = p.playing;
        } else if (i == Slot(eUI::_ScrollPage)) {
            p.stageMap = &panel.Add<ScrollPagePanelUI_Com>();
            p.slotComponents[i] = p.stageMap;
        } else if (i == Slot(eUI::_3210)) {
            p.startSignal = &panel.Add<cs321Ok>();
            p.slotComponents[i] = p.startSignal;
        } else {
            p.slotComponents[i] = &panel.Add<EmptyPanel>();
        }
    }
    // An alias for the component already in the success slot, not a second panel; it must follow
    // the loop that fills the slot.
    p.successPanel = p.slotComponents[Slot(eUI::_MissionSuccess)];

    // --- daily gift: outside the table, the controller switches it off when it wakes ---
    p.dailyGift = &FullScreen(engine, "DailyGiftPanelUI", canvas).Add<EmptyPanel>();

    // --- the yes/no message panel ---
    {
        // Made after the slot panels and the daily gift, so the message covers them when shown.
        pf::SceneObject& o = HiddenPanel(engine, "MessagePanel", canvas);
        csMessagePanel& message = o.Add<csMessagePanel>();
        pf::SceneObject& box = MakeRect(engine, "MessageBoxBG", &o.GetTransform(), {900.f, 520.f});
        box.Add<pf::Image>().SetColor({0.96f, 0.96f, 0.93f, 1.f});
        pf::Transform* b = &box.GetTransform();
        message.Title = &MakeLabel(engine, "Title", b, {840.f, 70.f}, {0.f, 190.f}, 44);
        message.Comment = &MakeLabel(engine, "Comment", b, {840.f, 220.f}, {0.f, 30.f}, 38);
        for (pf::Text* t : {message.Title.Get(), message.Comment.Get()})
            t->SetColor({0.1f, 0.1f, 0.1f, 1.f});
        // Yes stands on the right and No on the left. Their centres are 380 apart and each is 300
        // wide, which leaves a gap of 80.
        message.BtnYes = &MakeButton(engine, "BtnYes", b, {300.f, 110.f}, {190.f, -180.f}, 40);
        message.BtnNo = &MakeButton(engine, "BtnNo", b, {300.f, 110.f}, {-190.f, -180.f}, 40);
        p.message = &message;
    }
    return p;
}

LoadingCircle& BuildLoadingCircle(pf::Engine& engine, pf::SceneObject& canvas) {
    pf::SceneObject& o = MakeRect(engine, "LoadingCircle", &canvas.GetTransform(), {120.f, 120.f});
    o.Add<pf::Image>();
    LoadingCircle& circle = o.Add<LoadingCircle>();
    // The spinner is linked to the rectangle of its own object.
    circle.rect = &RectOf(o);
    o.SetActive(false); // shown while a server request runs
    return circle;
}

// Must run before the controller wakes, because that is when it fills its slot table from these
// fields.
void LinkPanels(csUIControl& ui, const MainGamePanels& p) {
    ui.Start_Panel = p.title;
    ui.Startbtnlabel = p.startLabel;
    ui.csMessage = p.message;
    ui.DailyGiftPanelUICom = p.dailyGift;
    ui.cs321 = p.startSignal;
    ui._MissionSuccessCom = p.successPanel;

    // Most fields take the slot's component, but _FirstUI, _3210 and _MissionSuccess take the
    // panel object. The start signal and the success panel are thus linked both ways, with their
    // components in cs321 and _MissionSuccessCom above.
    const auto& c = p.slotComponents;
    ui._FirstUI = p.slots[Slot(eUI::_FirstUI)];
    ui._TopBarUI = c[Slot(eUI::_TopBarUI)];
    ui._PlayingUI = c[Slot(eUI::_PlayingUI)];
    ui._MinigameUI = c[Slot(eUI::_MinigameUI)];
    ui._PlayingMinigameResult = c[Slot(eUI::_PlayingMinigameResult)];
    ui._Pause = c[Slot(eUI::_Pause)];
    ui._3210 = p.slots[Slot(eUI::_3210)];
    ui._Option = c[Slot(eUI::_Option)];
    ui._ScrollPage = c[Slot(eUI::_ScrollPage)];
    ui._MissionBegin = c[Slot(eUI::_MissionBegin)];
    ui._MissionFail = c[Slot(eUI::_MissionFail)];
    ui._MissionSuccess = p.slots[Slot(eUI::_MissionSuccess)];
    ui.ExtraPanelUICom = c[Slot(eUI::ExtraPanelUI)];
    ui.BottomPanelUICom = c[Slot(eUI::BottomPanelUI)];
    ui.BuyGoldPanelUICom = c[Slot(eUI::BuyGoldPanelUI)];
    ui.FreeGoldPanelUICom = c[Slot(eUI::FreeGoldPanelUI)];
    ui.QuitPanelUICom = c[Slot(eUI::QuitPanelUI)];

    // The handler is added to the click event, not set in place of others, so link a given set of
    // panels only once.
    if (p.startButton)
        p.startButton->OnClick() += pf::Delegate<void()>::Bind(&ui, &csUIControl::OnClickStartBtn);
}

} // namespace scene
