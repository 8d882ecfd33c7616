// A small main scene for the interface framework tests: a canvas with the
// dialog service (three layers, dimmers, message and loading templates), the
// back-key manager, the pop-tween manager and a screen-flow controller whose
// panels are plain objects.
#pragma once

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "ui/BackKeyEventManager.h"
#include "ui/ModalTopCanvas.h"
#include "ui/PanelEventAniManager_Com.h"
#include "ui/csUIControl.h"

#include <memory>
#include <string>

namespace uiframe {

// The simulated frame step, in seconds, at 60 frames per second.
constexpr float kFrame = 1.f / 60.f;

// An empty component that gives a panel object something a component handle can point at; the
// constructor of Scene fetches it back with Get and stores it in the controller's slots.
struct PanelStub : pf::Component {};

// The cast is unchecked, so pass only objects that were created with a RectTransform, as MakeRect
// does; with another transform type the behaviour is undefined.
inline pf::RectTransform& Rect(pf::SceneObject& o) {
    return static_cast<pf::RectTransform&>(o.GetTransform());
}

// The RectTransform is handed over at creation, which is what makes the cast in Rect valid for the
// returned object.
inline pf::SceneObject& MakeRect(pf::Engine& e, const std::string& name, pf::Transform* parent,
                                 pf::Vector2 size = {0, 0}, pf::Vector2 pos = {}) {
    auto& o = e.CreateObject(name, parent, std::make_unique<pf::RectTransform>());
    Rect(o).SetSizeDelta(size);
    Rect(o).SetAnchoredPosition(pos);
    return o;
}

inline pf::SceneObject& FullScreen(pf::Engine& e, const std::string& name, pf::Transform* parent) {
    auto& o = MakeRect(e, name, parent);
    Rect(o).SetAnchors({0, 0}, {1, 1});
    // Size and position are written after the anchors, so the final offsets are zero whatever
    // changing the anchors did to them, and the rectangle matches its parent.
    Rect(o).SetSizeDelta({0, 0});
    Rect(o).SetAnchoredPosition({0, 0});
    return o;
}

// Builds a 120 by 50 image with a text child and puts the button on the image object. The child is
// named after the button plus "Label", so a click by the plain name still means the button.
inline pf::Button& MakeButton(pf::Engine& e, const std::string& name, pf::Transform* parent,
                              pf::Vector2 pos) {
    auto& o = MakeRect(e, name, parent, {120, 50}, pos);
    o.Add<pf::Image>();
    auto& label = MakeRect(e, name + "Label", &o.GetTransform(), {100, 40});
    // The text lies over the image; as a raycast target it could take the press meant for the
    // button.
    label.Add<pf::Text>().SetRaycastTarget(false);
    return o.Add<pf::Button>();
}

// A message dialog template; its buttons are named "<prefix>First" and so on.
inline pf::SceneObject& MakeMessageBox(pf::Engine& e, pf::Transform* parent, const std::string& prefix) {
    auto& root = MakeRect(e, prefix + "Dialog", parent, {450, 200});
    root.Add<pf::Image>();
    auto& box = root.Add<MessageBox>();
    auto& title = MakeRect(e, prefix + "Title", &root.GetTransform(), {400, 30}, {0, 70});
    box.Title = &title.Add<pf::Text>();
    auto& msg = MakeRect(e, prefix + "Message", &root.GetTransform(), {400, 60});
    auto& msgText = msg.Add<pf::Text>();
    msgText.SetFontSize(25);
    box.Message = &msgText;
    // First, Second and Third stand for OK, Cancel and Ignor, so "BGFirst" is the OK button of the
    // BG template. The three share one position, and nothing here spreads them out; do not click
    // them by coordinates on the strength of this layout.
    box.OKButtonType = &MakeButton(e, prefix + "First", &root.GetTransform(), {0, -70});
    box.CancelButtonType = &MakeButton(e, prefix + "Second", &root.GetTransform(), {0, -70});
    box.IgnorButtonType = &MakeButton(e, prefix + "Third", &root.GetTransform(), {0, -70});
    box.CloseXBTN = &MakeButton(e, prefix + "Corner", &root.GetTransform(), {200, 80});
    return root;
}

// Message and SecText receive the Text components, while MessageBG and WaitingBGImg receive plain
// scene objects.
inline pf::SceneObject& MakeLoadingBox(pf::Engine& e, pf::Transform* parent) {
    auto& root = MakeRect(e, "LoadingDialog", parent, {300, 150});
    root.Add<pf::Image>();
    auto& box = root.Add<LoadingBox>();
    auto& msg = MakeRect(e, "LoadingMessage", &root.GetTransform(), {280, 40});
    box.Message = &msg.Add<pf::Text>();
    auto& sec = MakeRect(e, "LoadingSec", &root.GetTransform(), {60, 40}, {0, -40});
    box.SecText = &sec.Add<pf::Text>();
    box.MessageBG = &MakeRect(e, "LoadingBG", &root.GetTransform(), {290, 60});
    box.WaitingBGImg = &MakeRect(e, "LoadingPicture", &root.GetTransform(), {60, 60});
    return root;
}

// Declares the engine first, so it is constructed before the objects made in it and destroyed
// after the other members. Those are bare pointers into the engine and hold good only while their
// objects exist.
struct Scene {
    pf::Engine engine;
    pf::SceneObject* canvas = nullptr;
    ModalTopCanvas* modal = nullptr;
    BackKeyEventManager* back = nullptr;
    csUIControl* ui = nullptr;
    pf::SceneObject* titlePanel = nullptr;
    // Indexed by the controller's slot number; slots 14 and 15 stay null, so check before
    // dereferencing.
    std::array<pf::SceneObject*, csUIControl::kSlotCount> panels{};

    Scene() {
        // On this screen the centre is (360, 640), the point tests press to hit a widget placed at
        // the middle of the canvas.
        engine.Module<pf::UiSystem>().SetScreenSize({720, 1280});
        // The batch needs a name: an unnamed temporary would be destroyed at the end of this
        // statement, before the first object is created. As a local it spans the rest of the
        // constructor, including the wiring of the fields.
        pf::Engine::WakeBatch batch(engine);
        canvas = &engine.CreateObject("Canvas", nullptr, std::make_unique<pf::RectTransform>());
        canvas->Add<pf::Canvas>();
        engine.CreateObject("PanelAni").Add<PanelEventAniManager_Com>();
        back = &engine.CreateObject("BackKey").Add<BackKeyEventManager>();

        // Panels first, dialogs over them.
        titlePanel = &FullScreen(engine, "Title", &canvas->GetTransform());
        for (int i = 0; i < csUIControl::kSlotCount; ++i) {
            // These two slots get no panel. The component table below holds null at the same two
            // places, which keeps its loop from dereferencing a missing panel.
            if (i == 14 || i == 15) continue;
            auto& p = FullScreen(engine, "Panel" + std::to_string(i), &canvas->GetTransform());
            p.Add<PanelStub>();
            p.SetActive(false);
            panels[static_cast<std::size_t>(i)] = &p;
        }
        // Creation order sets the sibling order: default layer, BG dimmer, BG layer, top dimmer,
        // top layer. Each dimmer so lies over the layers made before it and under the layer it
        // belongs to. Moving one of these blocks changes what covers what.
        auto& modalObject = FullScreen(engine, "ModalTopCanvas", &canvas->GetTransform());
        modal = &modalObject.Add<ModalTopCanvas>();
        auto* defaultParent = &FullScreen(engine, "DefaultLayer", &modalObject.GetTransform());
        auto& bgDimmer = FullScreen(engine, "BGDimmer", &modalObject.GetTransform());
        bgDimmer.Add<pf::Image>();
        modal->MessageBGDimmerBTN = &bgDimmer.Add<pf::Button>();
        bgDimmer.SetActive(false);
        auto* bgParent = &FullScreen(engine, "BGLayer", &modalObject.GetTransform());
        auto& topDimmer = FullScreen(engine, "TopDimmer", &modalObject.GetTransform());
        topDimmer.Add<pf::Image>();
        modal->TopDimmerBTN = &topDimmer.Add<pf::Button>();
        auto* topParent = &FullScreen(engine, "TopLayer", &modalObject.GetTransform());
        modal->ParentDefaultMessageBox = &Rect(*defaultParent);
        modal->ParentBGMessageBox = &Rect(*bgParent);
        modal->ParentTopMessageBox = &Rect(*topParent);
        const auto messageTemplate = [](const std::string& prefix) {
            // The prefix is captured by value because the template is stored and run later, when
            // the argument of messageTemplate no longer exists.
            return pf::Template{prefix, [prefix](pf::Engine& e, pf::Transform* p) -> pf::SceneObject& {
                                    return MakeMessageBox(e, p, prefix);
                                }};
        };
        modal->DefaultMessageBox = messageTemplate("Default");
        modal->BGModalMessageBox = messageTemplate("BG");
        modal->TopModalMessageBox = messageTemplate("Top");
        modal->LoadingModalBox = {"Loading", [](pf::Engine& e, pf::Transform* p) -> pf::SceneObject& {
                                      return MakeLoadingBox(e, p);
                                  }};

        ui = &engine.CreateObject("UIControl").Add<csUIControl>();
        ui->Start_Panel = titlePanel;
        ui->_FirstUI = panels[0];
        ui->_3210 = panels[6];
        ui->_MissionSuccess = panels[11];
        // Position in this table is the slot number, so it needs kSlotCount entries in slot order.
        // Null at 0, 6 and 11 marks slots assigned as scene objects just above; null at 14 and 15
        // marks slots without a panel.
        pf::Handle<pf::Component>* components[] = {nullptr,
                                                   &ui->_TopBarUI,
                                                   &ui->_PlayingUI,
                                                   &ui->_MinigameUI,
                                                   &ui->_PlayingMinigameResult,
                                                   &ui->_Pause,
                                                   nullptr,
                                                   &ui->_Option,
                                                   &ui->_ScrollPage,
                                                   &ui->_MissionBegin,
                                                   &ui->_MissionFail,
                                                   nullptr,
                                                   &ui->ExtraPanelUICom,
                                                   &ui->BottomPanelUICom,
                                                   nullptr,
                                                   nullptr,
                                                   &ui->BuyGoldPanelUICom,
                                                   &ui->FreeGoldPanelUICom,
                                                   &ui->QuitPanelUICom};
        for (int i = 0; i < csUIControl::kSlotCount; ++i)
            if (components[i]) *components[i] = panels[static_cast<std::size_t>(i)]->Get<PanelStub>();
    }

    void Frames(float seconds) {
        // Rounds to the nearest frame count: 0.2 seconds is 12 frames even if the division yields
        // 11.9999, which plain truncation would turn into 11.
        for (int n = static_cast<int>(seconds / kFrame + 0.5f); n > 0; --n)
            engine.Frame(kFrame);
    }
    // Active slots as a string of 19 '0'/'1' (empty slots read '-').
    std::string Slots() const {
        // Character i belongs to slot i, so with every panel off the result is
        // 00000000000000--000. It reads the panel's own switch, not whether its parents are on.
        std::string s;
        for (int i = 0; i < csUIControl::kSlotCount; ++i) {
            const pf::SceneObject* p = panels[static_cast<std::size_t>(i)];
            s += !p ? '-' : p->ActiveSelf() ? '1' : '0';
        }
        return s;
    }
    bool Click(const std::string& name) { return engine.Module<pf::UiSystem>().Click(name); }
};

} // namespace uiframe
