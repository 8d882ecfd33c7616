/*
 * Checks the dialogs and loading boxes that the static ModalTopCanvas factories open. A test opens
 * a box, answers it by clicking a button object found by name, by the back key or by letting
 * frames pass, and then compares the reported results with the layer lists and dimmers of the
 * canvas. Button names start with the layer they belong to, Default, BG or Top. Closing reports
 * and leaves the layer at once, while the dialog object itself disappears some frames later, so
 * tests run frames before they look for its absence.
 */
#include "UiFrameworkScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using uiframe::Scene;

struct Results {
    std::vector<DialogResult> got;
    // The callback holds a pointer to this object, so a Results must stay in place for as long as
    // a dialog may still report to it.
    DialogCallFN Callback() {
        return DialogCallFN::Lambda([this](DialogResult r) { got.push_back(r); });
    }
};

// Carries the test's Results on a named scene object. The close steps below capture nothing and
// receive only the scene and the box, so a step that opens a second dialog finds the Results this
// way.
struct ResultsHolder : pf::Component {
    Results* results = nullptr;
};

pf::Text* LabelOf(pf::Button* b) {
    return b->Object().GetInChildren<pf::Text>();
}

TEST(Dialogs, OnlyTheNewestOfALayerShowsAndEachReportsWhenItCloses) {
    Scene s;
    Results first, second;
    MessageBox* a =
        ModalTopCanvas::OkCancelMessageBoxShow("Leave?", "Notice", first.Callback(), "OK", "Cancel");
    MessageBox* b =
        ModalTopCanvas::OkCancelMessageBoxShow("Sure?", "Notice", second.Callback(), "Yes!", "No!");
    ASSERT_TRUE(a && b);
    // The older dialog is only hidden. It keeps its place in the layer and its callback stays
    // pending until it is answered itself.
    EXPECT_FALSE(a->Object().ActiveSelf());
    EXPECT_TRUE(b->Object().ActiveSelf());
    EXPECT_EQ(LabelOf(b->OKButtonType.Get())->GetText(), "Yes!");
    EXPECT_EQ(LabelOf(b->CancelButtonType.Get())->GetText(), "No!");
    EXPECT_FALSE(b->IgnorButtonType->Object().ActiveSelf());
    EXPECT_FALSE(b->CloseXBTN->Object().ActiveSelf());

    EXPECT_TRUE(s.Click("DefaultFirst")); // the newest dialog's OK
    EXPECT_EQ(second.got, (std::vector<DialogResult>{DialogResult::OK}));
    EXPECT_TRUE(first.got.empty());
    EXPECT_TRUE(a->Object().ActiveSelf()); // the one below comes back
    s.Frames(0.4f);
    // Both dialogs use the object name DefaultDialog, so after the wait the lookup has to give the
    // older one.
    EXPECT_EQ(s.engine.FindObject("DefaultDialog"), &a->Object()); // the closed one is gone

    EXPECT_TRUE(s.Click("DefaultSecond"));
    EXPECT_EQ(first.got, (std::vector<DialogResult>{DialogResult::Cancel}));
    EXPECT_TRUE(s.modal->m_DefaultModalBox.empty());
}

TEST(Dialogs, BackKeyCornerButtonAndTimeoutAllReportCancel) {
    struct Case {
        const char* how;
        std::function<void(Scene&, MessageBox&)> close;
    };
    const std::vector<Case> cases = {
        {"back key on an OK dialog", [](Scene& s, MessageBox&) { s.back->OnBackKeyUp(); }},
        {"back key on a Yes/No dialog",
         [](Scene& s, MessageBox& b) {
             // Shows the same box again with other buttons and its own finish callback. Showing it
             // again must neither report nor leave an extra back-key entry, since the checks below
             // want exactly one Cancel and an empty list.
             b.Show("q", "t", b.m_FinishCallFN, MessageBoxButtons::YesNo, DialogResult::Cancel, false);
             s.back->OnBackKeyUp();
         }},
        {"corner button of an OK/Cancel dialog",
         [](Scene& s, MessageBox& b) {
             // Ends the first box without a report, so the single Cancel expected below can come
             // only from the second box.
             b.IgnoreCallFNClose();
             Results* r = s.engine.FindObject("Results")->Get<ResultsHolder>()->results;
             MessageBox* two =
                 ModalTopCanvas::OkCancelBGMessageBoxShow("q", "t", r->Callback(), "OK", "Cancel");
             two->CloseXBTN->Object().SetActive(true); // the scene may show it
             EXPECT_TRUE(s.Click("BGCorner"));
         }},
        {"a countdown running out", [](Scene& s, MessageBox& b) {
             b.StartCoroutineDialogBox(2.f);
             // A tenth of a second more than the countdown, so that summing up frame times cannot
             // leave it just short of its end.
             s.Frames(2.1f);
         }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Scene s;
        Results r;
        s.engine.CreateObject("Results").Add<ResultsHolder>().results = &r;
        MessageBox* box = ModalTopCanvas::OKBGMessageBoxShow("Saved", "Notice", r.Callback(), "OK");
        ASSERT_TRUE(box);
        c.close(s, *box);
        EXPECT_EQ(r.got, (std::vector<DialogResult>{DialogResult::Cancel}));
        box->Close(); // a second close reports nothing
        EXPECT_EQ(r.got.size(), 1u);
        EXPECT_TRUE(s.modal->m_BGMessageModalBox.empty());
        EXPECT_TRUE(s.back->BackEventList().empty());
    }
}

TEST(Dialogs, ATimedDialogCountsDownOnItsFirstButton) {
    Scene s;
    Results r;
    MessageBox* box = ModalTopCanvas::BGMessageBoxTimerShow("Reward", 3.f, "Notice", r.Callback(), "OK");
    ASSERT_TRUE(box);
    pf::Text* label = LabelOf(box->OKButtonType.Get());
    // The first label is read before any frame runs, so the factory itself must have written
    // OK(3).
    std::vector<std::string> shown{label->GetText()};
    for (int i = 0; i < 3; ++i) {
        s.Frames(1.f);
        // The label is read only while the dialog is open. Seconds one and two add OK(2) and
        // OK(1); after the third the result is in and nothing is added, which leaves three
        // entries.
        if (r.got.empty()) shown.push_back(label->GetText());
    }
    s.engine.Frame(uiframe::kFrame);
    EXPECT_EQ(shown, (std::vector<std::string>{"OK(3)", "OK(2)", "OK(1)"}));
    EXPECT_EQ(r.got, (std::vector<DialogResult>{DialogResult::Cancel}));
}

// Shorter than a second the countdown ends inside the factory: the dialog
// must still leave its layer and the dimmer.
TEST(Dialogs, UnderASecondATimedDialogClosesAtOnceAndCleanly) {
    Scene s;
    Results r;
    pf::Button* dimmer = s.modal->MessageBGDimmerBTN.Get();
    MessageBox* box = ModalTopCanvas::BGMessageBoxTimerShow("Reward", 0.5f, "Notice", r.Callback(), "OK");
    ASSERT_TRUE(box);
    EXPECT_EQ(r.got, (std::vector<DialogResult>{DialogResult::Cancel}));
    EXPECT_TRUE(s.modal->m_BGMessageModalBox.empty());
    EXPECT_FALSE(dimmer->Object().ActiveSelf());
    EXPECT_TRUE(s.back->BackEventList().empty());
    // The report came inside the factory call, but the object still needs some frames to go away.
    s.Frames(0.5f);
    EXPECT_EQ(s.engine.FindObject("BGDialog", true), nullptr);

    // A dialog opened after it works as usual.
    Results next;
    // If the short-lived dialog had left an entry in the layer, the dimmer would stay on after
    // this one closes.
    ModalTopCanvas::OKBGMessageBoxShow("Next", "Notice", next.Callback(), "OK");
    EXPECT_TRUE(dimmer->Object().ActiveSelf());
    s.Click("BGFirst");
    EXPECT_EQ(next.got, (std::vector<DialogResult>{DialogResult::OK}));
    EXPECT_FALSE(dimmer->Object().ActiveSelf());
}

TEST(Dialogs, UnderASecondALoadingBoxClosesAtOnceAndCleanly) {
    Scene s;
    int calls = 0;
    LoadingBox* box = ModalTopCanvas::TopLoadingBox(
        "Wait", 0.5f, false, LoadingBox::LoadingCallFN::Lambda([&](LoadingBox*) { ++calls; }), true);
    ASSERT_TRUE(box);
    // The box is already finished when the factory returns it. A holder can learn that from
    // ISTimeOver, because the callback has run before the holder even has the pointer.
    EXPECT_TRUE(box->ISTimeOver());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(s.modal->m_TopModalBoxList.empty());
    EXPECT_FALSE(s.modal->TopDimmerBTN->Object().ActiveSelf());
    EXPECT_FALSE(s.modal->m_ISStartTopDimmerBTN);
    box->IgnoreCallFNClose(); // its holder ending it again changes nothing
    EXPECT_EQ(calls, 1);
    s.Frames(0.1f);
    EXPECT_EQ(s.engine.FindObject("LoadingDialog", true), nullptr);
}

TEST(Dialogs, ALoadingBoxCountsDownOrWaitsForItsHolder) {
    Scene s;
    int calls = 0;
    // Both boxes share this counter, so the 1 checked at the end shows that the timed box reported
    // once and the open-ended one never did.
    auto count = LoadingBox::LoadingCallFN::Lambda([&](LoadingBox*) { ++calls; });
    LoadingBox* timed = ModalTopCanvas::TopLoadingBox("Wait", 2.f, false, count, true);
    EXPECT_TRUE(s.modal->TopDimmerBTN->Object().ActiveSelf());
    EXPECT_EQ(timed->SecText->GetText(), "2");
    s.Frames(1.f);
    EXPECT_EQ(timed->SecText->GetText(), "1");
    EXPECT_FALSE(timed->ISTimeOver());
    // Together with the first second this makes 2.05 s, just past the limit of 2 s.
    s.Frames(1.05f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(s.modal->TopDimmerBTN->Object().ActiveSelf());

    LoadingBox* open = ModalTopCanvas::TopLoadingBoxInfinity("Opening", true, count);
    EXPECT_TRUE(open->WaitingBGImg->ActiveSelf());
    EXPECT_FALSE(open->MessageBG->ActiveSelf());
    s.Frames(5.f);
    EXPECT_EQ(s.modal->m_TopModalBoxList.size(), 1u); // never closes by itself
    // Closes the box without running its callback; the list and the dimmer are still brought up to
    // date.
    open->IgnoreCallFNClose();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(s.modal->m_TopModalBoxList.empty());
    EXPECT_FALSE(s.modal->TopDimmerBTN->Object().ActiveSelf());
}

TEST(Dialogs, TheBGDimmerStaysOnUntilTheLastBGDialogCloses) {
    Scene s;
    pf::SceneObject& dimmer = s.modal->MessageBGDimmerBTN->Object();
    MessageBox* a = ModalTopCanvas::OKBGMessageBoxShow("a", "t", {}, "OK");
    MessageBox* b = ModalTopCanvas::OkCancelBGMessageBoxShow("b", "t", {}, "OK", "Cancel");
    EXPECT_TRUE(dimmer.ActiveSelf());
    // One BG dialog is left, so the dimmer has to stay. Switching it off with each close would
    // uncover the game behind a.
    b->DefaultCloseEvent();
    EXPECT_TRUE(dimmer.ActiveSelf());
    a->DefaultCloseEvent();
    EXPECT_FALSE(dimmer.ActiveSelf());
    // Layers are independent: a top dialog does not touch the BG dimmer.
    ModalTopCanvas::OKTopMessageBoxShow("top", "t", {}, "OK");
    EXPECT_FALSE(dimmer.ActiveSelf());
    EXPECT_TRUE(s.modal->TopDimmerBTN->Object().ActiveSelf());
}

TEST(Dialogs, ADuplicateInstanceIdIsRefused) {
    Scene s;
    Results r;
    EXPECT_TRUE(ModalTopCanvas::OKBGMessageBoxInstanceShow("Bought", 3, "Ball", r.Callback(), "OK"));
    // A refusal is a null return, so callers that use ids must check the pointer. Nothing is added
    // to the layer either: the size of 2 at the end stands for ids 3 and 4.
    EXPECT_EQ(ModalTopCanvas::OKBGMessageBoxInstanceShow("Bought", 3, "Ball", r.Callback(), "OK"), nullptr);
    EXPECT_TRUE(ModalTopCanvas::OKBGMessageBoxInstanceShow("Bought", 4, "Ball", r.Callback(), "OK"));
    EXPECT_TRUE(s.modal->ISBGMessageBoxInstance(3));
    EXPECT_FALSE(s.modal->ISBGMessageBoxInstance(-1));
    EXPECT_EQ(s.modal->m_BGMessageModalBox.size(), 2u);
}

TEST(Dialogs, TheQuitDialogDefaultsItsTextsAndQuitsOnOK) {
    for (bool ok : {false, true}) {
        // A quit request is state of the engine, so each answer gets its own scene and one run
        // cannot show in the other.
        Scene s;
        MessageBox* box = ModalTopCanvas::TopQuitGameMessageBoxShow("", "", {}, "OK", "Cancel");
        ASSERT_TRUE(box);
        EXPECT_EQ(box->Message->GetText(), "Quit Game");
        EXPECT_EQ(box->Title->GetText(), "Alert");
        s.Click(ok ? "TopFirst" : "TopSecond");
        EXPECT_EQ(s.engine.QuitRequested(), ok);
    }
}

TEST(Dialogs, ADialogAnsweredWhileTheGameIsPausedStillGoesAway) {
    Scene s;
    // At time scale 0 the game clock stands still. The pop-in and the delayed removal must
    // therefore run on unscaled time, or the scale would not reach 1 and the answered dialog would
    // stay.
    s.engine.Clock().SetTimeScale(0.f);
    ModalTopCanvas::OKMessageBoxShow("Paused", "t", {}, "OK");
    s.Frames(0.4f);
    pf::SceneObject* dialog = s.engine.FindObject("DefaultDialog");
    ASSERT_TRUE(dialog);
    EXPECT_FLOAT_EQ(dialog->GetTransform().LocalScale().x, 1.f); // popped in
    s.Click("DefaultFirst");
    s.Frames(0.4f);
    EXPECT_EQ(s.engine.FindObject("DefaultDialog", true), nullptr);
}

TEST(Dialogs, LabelsPassThroughTheLocalizeHook) {
    Scene s;
    const auto saved = MessageBox::Localize;
    MessageBox::Localize = [](const std::string& t) { return "[" + t + "]"; };
    MessageBox* box = ModalTopCanvas::MessageBoxShow("m", "t", {}, MessageBoxButtons::AbortRetryIgnore);
    // The hook is static and would go on changing labels in later tests. It can be put back at
    // once because the labels are already set when the factory returns.
    MessageBox::Localize = saved;
    // With these three choices Retry takes the OK button, on the right at +125, and Abort takes
    // the Cancel button, on the left at -125.
    EXPECT_EQ(LabelOf(box->OKButtonType.Get())->GetText(), "[Retry]");
    EXPECT_EQ(LabelOf(box->CancelButtonType.Get())->GetText(), "[Abort]");
    EXPECT_EQ(LabelOf(box->IgnorButtonType.Get())->GetText(), "[Ignore]");
    EXPECT_FLOAT_EQ(uiframe::Rect(box->OKButtonType->Object()).AnchoredPosition().x, 125.f);
    EXPECT_FLOAT_EQ(uiframe::Rect(box->CancelButtonType->Object()).AnchoredPosition().x, -125.f);
    EXPECT_EQ(uiframe::Rect(box->OKButtonType->Object()).Size(), (pf::Vector2{131, 57}));
}

TEST(Dialogs, TheDialogFitsItsMessage) {
    Scene s;
    MessageBox* shortBox = ModalTopCanvas::OKMessageBoxShow("Hi", "t", {}, "OK");
    const float shortHeight = uiframe::Rect(shortBox->Object()).Size().y;
    std::string longText;
    // Forty times 14 characters gives 560, enough to wrap over many lines at the fixed width of
    // 450.
    for (int i = 0; i < 40; ++i)
        longText += "gold is short ";
    MessageBox* longBox = ModalTopCanvas::OKMessageBoxShow(longText, "t", {}, "OK");
    const float longHeight = uiframe::Rect(longBox->Object()).Size().y;
    EXPECT_FLOAT_EQ(uiframe::Rect(longBox->Object()).Size().x, 450.f);
    EXPECT_GT(longHeight, shortHeight);
    // The message height adds at most 450 to the default of 175 (200 - 25), so the dialog is no
    // taller than 625.
    EXPECT_LE(longHeight, 450.f + longBox->m_MessageDefaultHeight); // capped
    EXPECT_FLOAT_EQ(longBox->m_MessageDefaultHeight, 200.f - 25.f);
}

} // namespace
