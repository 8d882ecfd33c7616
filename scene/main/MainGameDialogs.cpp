/*
 * Builds the dialog service in three steps: it registers a builder function for each dialog
 * template, stacks the full-screen layers and dimmers under one ModalTopCanvas, then fetches the
 * templates back by name and hands them to that component. The three message templates share one
 * builder and differ only in name, while the loading box has its own. Component links are filled
 * in after each Add, so the code counts on the caller's wake batch to hold back waking until they
 * are set.
 */
#include "scene/main/MainGameDialogs.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scene/main/UiBuild.h"
#include "ui/LoadingBox.h"
#include "ui/MessageBox.h"
#include "ui/ModalTopCanvas.h"

namespace scene {
namespace {

using namespace ui_build;

const pf::Color kDimmer{0.f, 0.f, 0.f, 0.6f};
const pf::Color kBoxBackground{0.96f, 0.96f, 0.93f, 1.f};

// A message dialog: title at the top, message in the middle, the three buttons
// along the bottom edge (the dialog places them by its button set) and the
// corner button, which the dialog shows only for some sets.
pf::SceneObject& MessageBoxTemplate(pf::Engine& engine, pf::Transform* parent, const std::string& name) {
    // The parent comes from whoever instantiates the template; the rest of the layout is fixed
    // here, so a change shows in all three message dialogs.
    pf::SceneObject& root = MakeRect(engine, name, parent, {450.f, 260.f});
    root.Add<pf::Image>().SetColor(kBoxBackground);
    MessageBox& box = root.Add<MessageBox>();
    pf::Transform* t = &root.GetTransform();

    // The offset of -30 is meant from the top edge, which is why the anchors are moved to y = 1
    // right after; the corner button below does the same with the top right corner.
    pf::Text& title = MakeLabel(engine, "Title", t, {410.f, 40.f}, {0.f, -30.f}, 28);
    RectOf(title.Object()).SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
    title.SetColor({0.1f, 0.1f, 0.1f, 1.f});
    box.Title = &title;

    pf::Text& message = MakeLabel(engine, "Message", t, {410.f, 100.f}, {0.f, 10.f}, 25);
    message.SetColor({0.15f, 0.15f, 0.15f, 1.f});
    box.Message = &message;

    // All three buttons get the same spot, 45 above the middle of the bottom edge, and overlap
    // until the dialog spreads them out. Their size comes from the dialog's own BTNDefaultSize, so
    // the field and the built buttons agree.
    const auto bottomButton = [&](const std::string& buttonName) {
        pf::Button& b = MakeButton(engine, buttonName, t, box.BTNDefaultSize, {0.f, 45.f}, 24);
        RectOf(b.Object()).SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
        return &b;
    };
    box.OKButtonType = bottomButton("FirstButton");
    box.CancelButtonType = bottomButton("SecondButton");
    box.IgnorButtonType = bottomButton("ThirdButton");

    pf::Button& corner = MakeButton(engine, "CloseXButton", t, {50.f, 50.f}, {-30.f, -30.f}, 24);
    RectOf(corner.Object()).SetAnchors({1.f, 1.f}, {1.f, 1.f});
    box.CloseXBTN = &corner;
    // Reads the first button's rectangle, so OKButtonType must be set before this line.
    box.GuideButtonRect = &RectOf(box.OKButtonType->Object());
    return root;
}

// A loading box: a message over a band, a waiting picture and the seconds left.
pf::SceneObject& LoadingBoxTemplate(pf::Engine& engine, pf::Transform* parent) {
    pf::SceneObject& root = MakeRect(engine, "LoadingBox", parent, {360.f, 180.f});
    // Alpha 0 makes the root's own image invisible; the dark backing comes from the band alone.
    root.Add<pf::Image>().SetColor({0.f, 0.f, 0.f, 0.f});
    LoadingBox& box = root.Add<LoadingBox>();
    pf::Transform* t = &root.GetTransform();

    pf::SceneObject& band = MakeRect(engine, "MessageBG", t, {360.f, 80.f}, {0.f, 20.f});
    band.Add<pf::Image>().SetColor({0.f, 0.f, 0.f, 0.7f});
    box.MessageBG = &band;
    box.Message =
        &MakeLabel(engine, "Message", &band.GetTransform(), {340.f, 70.f}, {}, box.m_MessageFontSize);

    // Has the same centre and height as the band and is made after it, so it is drawn over the
    // band and its message.
    pf::SceneObject& picture = MakeRect(engine, "WaitingBGImg", t, {80.f, 80.f}, {0.f, 20.f});
    picture.Add<pf::Image>();
    box.WaitingBGImg = &picture;
    // The picture object is linked twice: whole as WaitingBGImg, and through its Image as
    // LoadingPrograss.
    box.LoadingPrograss = picture.Get<pf::Image>();

    box.SecText = &MakeLabel(engine, "SecText", t, {120.f, 40.f}, {0.f, -50.f}, 28);
    return root;
}

} // namespace

ModalTopCanvas& BuildDialogService(pf::Engine& engine, pf::Transform& canvas) {
    // Registration has to come before the GetTemplate calls at the end, which look the templates
    // up by these same names.
    engine.RegisterTemplate(kDefaultMessageBoxTemplate,
                            [](pf::Engine& e, pf::Transform* p) -> pf::SceneObject& {
                                return MessageBoxTemplate(e, p, kDefaultMessageBoxTemplate);
                            });
    engine.RegisterTemplate(kBGMessageBoxTemplate, [](pf::Engine& e, pf::Transform* p) -> pf::SceneObject& {
        return MessageBoxTemplate(e, p, kBGMessageBoxTemplate);
    });
    engine.RegisterTemplate(kTopMessageBoxTemplate, [](pf::Engine& e, pf::Transform* p) -> pf::SceneObject& {
        return MessageBoxTemplate(e, p, kTopMessageBoxTemplate);
    });
    engine.RegisterTemplate(kLoadingBoxTemplate, [](pf::Engine& e, pf::Transform* p) -> pf::SceneObject& {
        return LoadingBoxTemplate(e, p);
    });

    // Layers in drawing order: default, BG dimmer, BG, top dimmer, top.
    pf::SceneObject& o = FullScreen(engine, "ModalTopCanvas", &canvas);
    ModalTopCanvas& modal = o.Add<ModalTopCanvas>();
    pf::Transform* t = &o.GetTransform();
    // Creation order decides what covers what. The BG dimmer sits between the default and BG
    // layers, so it darkens default dialogs but not BG ones; the top dimmer darkens both.
    modal.ParentDefaultMessageBox = &RectOf(FullScreen(engine, "DefaultMessageBoxLayer", t));
    pf::Button& bgDimmer = MakeDimmer(engine, "MessageBGDimmer", t, kDimmer);
    // Switched off by hand here, unlike the top dimmer, so the screen does not start out darkened.
    bgDimmer.Object().SetActive(false);
    modal.MessageBGDimmerBTN = &bgDimmer;
    modal.ParentBGMessageBox = &RectOf(FullScreen(engine, "BGMessageBoxLayer", t));
    modal.TopDimmerBTN = &MakeDimmer(engine, "TopDimmer", t, kDimmer); // off at wake, on with a top dialog
    modal.ParentTopMessageBox = &RectOf(FullScreen(engine, "TopMessageBoxLayer", t));

    modal.DefaultMessageBox = engine.GetTemplate(kDefaultMessageBoxTemplate);
    modal.BGModalMessageBox = engine.GetTemplate(kBGMessageBoxTemplate);
    modal.TopModalMessageBox = engine.GetTemplate(kTopMessageBoxTemplate);
    modal.LoadingModalBox = engine.GetTemplate(kLoadingBoxTemplate);
    // ModalMessageBox and ParentMessageBox stay empty: no factory copies them.
    return modal;
}

} // namespace scene
