/*
 * Exercises the list of back-key handlers that BackKeyEventManager keeps. ScreenStub objects add
 * delegates bound to an object and a method, a press runs the newest one, and a handler normally
 * takes its own entry out while it runs. Every test builds its own Back scene, in which the stubs
 * append their names to one shared log, so the log shows both who was called and in what order.
 * Presses come from a direct OnBackKeyUp call, from an injected key source, or from the input
 * module polled during a frame.
 */
#include "UiFrameworkScene.h"

#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using uiframe::Scene;
using BackFN = BackKeyEventManager::BackCallFN;

// A screen that follows the back-key pattern, with an optional sub-view that
// pushes its own handler on top.
struct ScreenStub : pf::Component {
    // Points at the log of the owning Back scene. The handlers write through it unchecked, so a
    // stub has to be made with Back::Screen, which sets it.
    std::string* log = nullptr;
    std::string name;
    std::vector<int> args;
    bool subViewOpen = false;

    void RegistBackEvent_Screen() {
        BackKeyEventManager::GetI()->AddBackCallFN(BackFN::Bind(this, &ScreenStub::_On_CallBackEvent_Screen));
    }
    void UnRegistBackEvent_Screen() {
        // The delegate is built afresh here. Removal compares object and method, so the one passed
        // at registration need not be kept.
        BackKeyEventManager::GetI()->RemoveBackCallFN(
            BackFN::Bind(this, &ScreenStub::_On_CallBackEvent_Screen));
    }
    void _On_CallBackEvent_Screen(int n) {
        args.push_back(n);
        *log += name + " ";
        // Runs while the manager is still inside the call to this handler, so the list must
        // tolerate removal during a call. Without it the next press would land here again instead
        // of reaching the screen below.
        UnRegistBackEvent_Screen();
    }
    void OpenSubView() {
        subViewOpen = true;
        BackKeyEventManager::GetI()->AddBackCallFN(
            BackFN::Bind(this, &ScreenStub::_On_CallBackEvent_SubView));
    }
    void _On_CallBackEvent_SubView(int) {
        *log += name + "/sub ";
        subViewOpen = false;
        BackKeyEventManager::GetI()->RemoveBackCallFN(
            BackFN::Bind(this, &ScreenStub::_On_CallBackEvent_SubView));
    }
    // Does not remove itself when it runs.
    void _On_Sticky(int n) {
        args.push_back(n);
        *log += name + "! ";
    }
};

struct Back : Scene {
    std::string log;
    ScreenStub& Screen(const std::string& name) {
        auto& s = engine.CreateObject(name).Add<ScreenStub>();
        s.log = &log;
        s.name = name;
        return s;
    }
};

TEST(BackKey, TheInnermostViewClosesFirst) {
    Back b;
    ScreenStub& options = b.Screen("options");
    ScreenStub& shop = b.Screen("shop");
    shop.RegistBackEvent_Screen();
    options.RegistBackEvent_Screen();
    options.OpenSubView();
    MessageBox* dialog = ModalTopCanvas::OKMessageBoxShow("Reset?", "t", {}, "OK");
    ASSERT_TRUE(dialog);
    // From the bottom up: shop, options, the options sub-view, and the entry the dialog added for
    // itself when it was shown.
    ASSERT_EQ(b.back->BackEventList().size(), 4u);

    b.back->OnBackKeyUp();
    EXPECT_TRUE(b.modal->m_DefaultModalBox.empty()); // the dialog went first (with Cancel)
    // The dialog's handler is not a stub, so the first press leaves the log untouched; a name here
    // would mean the press went past the dialog.
    EXPECT_EQ(b.log, "");
    b.back->OnBackKeyUp();
    b.back->OnBackKeyUp();
    b.back->OnBackKeyUp();
    EXPECT_EQ(b.log, "options/sub options shop ");
    EXPECT_TRUE(b.back->BackEventList().empty());
}

TEST(BackKey, TheNewestHandlerGetsTheCountAndStaysUntilItsScreenRemovesIt) {
    Back b;
    ScreenStub& a = b.Screen("a");
    ScreenStub& s = b.Screen("b");
    a.RegistBackEvent_Screen();
    b.back->AddBackCallFN(BackFN::Bind(&s, &ScreenStub::_On_Sticky));
    b.back->OnBackKeyUp();
    b.back->OnBackKeyUp();
    EXPECT_EQ(b.log, "b! b! ");
    // The count is 2 both times: a's entry and the sticky one are both still listed at the second
    // press. Had the manager dropped the handler by itself, a would have been called next.
    EXPECT_EQ(s.args, (std::vector<int>{2, 2}));
}

TEST(BackKey, HandlersAreKnownByObjectAndMethod) {
    Back b;
    ScreenStub& a = b.Screen("a");
    ScreenStub& other = b.Screen("other");
    a.RegistBackEvent_Screen();
    a.RegistBackEvent_Screen(); // refused: the same (object, method)
    EXPECT_EQ(b.back->BackEventList().size(), 1u);
    EXPECT_TRUE(b.back->ISSameCallBackFN(BackFN::Bind(&a, &ScreenStub::_On_CallBackEvent_Screen)));
    EXPECT_FALSE(b.back->ISSameCallBackFN(BackFN::Bind(&other, &ScreenStub::_On_CallBackEvent_Screen)));
    EXPECT_FALSE(b.back->ISSameCallBackFN(BackFN::Bind(&a, &ScreenStub::_On_Sticky)));
    // Removing another object's or another method's handler leaves it.
    b.back->RemoveBackCallFN(BackFN::Bind(&other, &ScreenStub::_On_CallBackEvent_Screen));
    b.back->RemoveBackCallFN(BackFN::Bind(&a, &ScreenStub::_On_Sticky));
    EXPECT_EQ(b.back->BackEventList().size(), 1u);
    a.UnRegistBackEvent_Screen(); // a fresh delegate of the same method removes it
    EXPECT_TRUE(b.back->BackEventList().empty());
}

TEST(BackKey, WithNoHandlerTheTitleAsksToQuitAndElsewhereGoesBackToTheTitle) {
    Back b;
    b.engine.Frame(uiframe::kFrame);
    b.back->OnBackKeyUp();
    EXPECT_TRUE(b.panels[18]->ActiveSelf()); // the quit panel

    Back lobby;
    lobby.engine.Frame(uiframe::kFrame);
    // With the title hidden and two lobby panels open, the press has to take the second route,
    // back to the title instead of to the quit panel.
    lobby.titlePanel->SetActive(false);
    lobby.ui->activeUIOnly(eUI::_ScrollPage);
    lobby.ui->activeUIAdd(eUI::_TopBarUI);
    lobby.back->OnBackKeyUp();
    EXPECT_TRUE(lobby.titlePanel->ActiveSelf());
    // The scroll page (slot 8) and the top bar (slot 1) are both off again.
    EXPECT_EQ(lobby.Slots(), "00000000000000--000");
}

TEST(BackKey, NothingHappensWhileTheKeyIsBlocked) {
    struct Case {
        const char* why;
        std::function<void(Back&)> block;
    };
    const std::vector<Case> cases = {
        {"switched off", [](Back& b) { b.back->SetISBackKeyEvent(false); }},
        {"success panel tweening", [](Back& b) { b.ui->hooks.isSuccessPanelTweening = [] { return true; }; }},
        {"ball in flight", [](Back& b) { b.ui->hooks.isBallInFlight = [] { return true; }; }},
        {"a loading box is up",
         [](Back& b) { ModalTopCanvas::TopLoadingBoxInfinity("Opening the saved game", true, {}); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Back b;
        ScreenStub& screen = b.Screen("screen");
        screen.RegistBackEvent_Screen();
        // Blocking comes after registration, so a handler is waiting that a press would otherwise
        // run and remove. The size of 1 below also shows that the loading box adds no handler of
        // its own.
        c.block(b);
        b.back->OnBackKeyUp();
        EXPECT_EQ(b.log, "");
        EXPECT_EQ(b.back->BackEventList().size(), 1u);
    }
}

TEST(BackKey, AHandlerOfADestroyedScreenDoesNotSwallowTheKey) {
    Back b;
    ScreenStub& below = b.Screen("below");
    ScreenStub& gone = b.Screen("gone");
    below.RegistBackEvent_Screen();
    gone.RegistBackEvent_Screen();
    // The screen goes without unregistering, so its entry was the newest one. The same single
    // press must pass over it and reach the screen below.
    b.engine.DestroyNow(gone.Object());
    b.back->OnBackKeyUp();
    EXPECT_EQ(b.log, "below ");
}

TEST(BackKey, TheFramePollReadsTheKeySource) {
    Back b;
    ScreenStub& screen = b.Screen("screen");
    screen.RegistBackEvent_Screen();
    bool up = false;
    // The exchange hands out true once and resets the flag, so one release is read as one press
    // however often the source is polled.
    b.back->SetBackKeySource([&] { return std::exchange(up, false); });
    b.engine.Frame(uiframe::kFrame);
    EXPECT_EQ(b.log, "");
    up = true;
    b.engine.Frame(uiframe::kFrame);
    EXPECT_EQ(b.log, "screen ");
}

TEST(BackKey, TheInputModulesBackKeyIsPolledOnRelease) {
    Back b;
    ScreenStub& screen = b.Screen("screen");
    screen.RegistBackEvent_Screen();
    auto& input = b.engine.Module<pf::Input>();
    input.InjectKey(pf::Key::Back, true);
    // The held key needs a frame of its own, so that the poll sees it down before it sees it
    // released.
    b.engine.Frame(uiframe::kFrame);
    EXPECT_EQ(b.log, ""); // down is not enough
    input.InjectKey(pf::Key::Back, false);
    b.engine.Frame(uiframe::kFrame);
    EXPECT_EQ(b.log, "screen ");
}

TEST(BackKey, TheManagerIsFoundOnceAndKeptAcrossScenes) {
    Back b;
    BackKeyEventManager* found = BackKeyEventManager::GetI();
    ASSERT_EQ(found, b.back);
    EXPECT_EQ(found->Object().Name(), "(DontSingleton) BackKeyEventManager");
    // No scene change is made here; what is checked is that the object sits in the persistent
    // scene, which is what carries it over one.
    EXPECT_TRUE(found->Object().GetScene()->IsPersistent());
}

} // namespace
