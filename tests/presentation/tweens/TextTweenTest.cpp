/*
 * Plays the floating score texts on a real engine in fixed frames and checks what they show after
 * known spans of game time. The fixture builds a spawner whose first frame makes a ring of five
 * hidden copies. RunBmText then takes the next copy, and the tests step the clock and read its
 * transform, text, colour and active flag. The last two tests use engines of their own, one for
 * chained moves and one for a manager that shows a rising count.
 */
#include "platform/core/Engine.h"
#include "platform/log/EngineLog.h"
#include "platform/render/TextMesh.h"
#include "platform/tween/TweenEngine.h"
#include "presentation/TweenSequence.h"
#include "presentation/csBillboardQuardY.h"
#include "presentation/csBillboardQuardZ.h"
#include "presentation/csBmTextTweener.h"
#include "presentation/csFadeTextMesh.h"
#include "presentation/csQuadTweenManager.h"
#include "presentation/csTweenMoveUP.h"
#include "presentation/csTweenMoveX.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A power of two, so a float holds it exactly and whole numbers of frames add up without rounding:
// 32 frames are exactly 0.5 s. The exact comparisons at the end of a motion lean on this.
constexpr float kFrame = 1.f / 64.f;
const pf::Color kPlus{0.f, 1.f, 0.f, 1.f};
const pf::Color kMinus{1.f, 0.f, 0.f, 1.f};

// The score text template: a text mesh with its fade, both motions and both billboards.
pf::SceneObject& MakeScoreText(pf::Engine& e, pf::Transform* parent) {
    pf::SceneObject& o = e.CreateObject("ScoreText", parent);
    // A scale other than 1 shows that growth is measured from the template: the tests below expect
    // 2 or 4 at the end, not 1.
    o.GetTransform().SetLocalScale({2.f, 2.f, 2.f});
    // Grey differs from both kPlus and kMinus, so a colour check can tell the template's own
    // colour from one set by a run.
    o.Add<pf::TextMesh>().SetTextColor({0.5f, 0.5f, 0.5f, 1.f});
    o.Add<csFadeTextMesh>();
    o.Add<csTweenMoveUP>();
    o.Add<csTweenMoveX>();
    o.Add<csBillboardQuardY>();
    o.Add<csBillboardQuardZ>();
    return o;
}

class TextTweenTest : public ::testing::Test {
protected:
    pf::Engine engine{3};
    pf::SceneObject& spawner = engine.CreateObject("BmText");
    // Must stay below engine and spawner: members are initialised in order of declaration, and
    // MakeSpawner uses both.
    csBmTextTweener& bm = MakeSpawner();

    csBmTextTweener& MakeSpawner() {
        spawner.GetTransform().SetPosition({1.f, 2.f, 3.f});
        engine.RegisterTemplate("ScoreText", MakeScoreText);
        csBmTextTweener& c = spawner.Add<csBmTextTweener>();
        // The fields are filled before the first frame because the copies are made when the
        // component starts. Position (1, 2, 3) plus this offset gives the (1, 3, 3) that the tests
        // expect.
        c.TextGo = engine.GetTemplate("ScoreText");
        c.Offset = {0.f, 1.f, 0.f};
        c.coPlus = kPlus;
        c.coMinus = kMinus;
        engine.Frame(kFrame); // starts: five copies
        return c;
    }
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so a quotient just under a whole number does not
        // lose one: 0.75 s gives 48 frames.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i)
            engine.Frame(kFrame);
    }
    pf::SceneObject& Copy(int i) { return *bm.m_ListGo.at(i).Get(); }
    pf::TextMesh& Mesh(int i) { return *Copy(i).Get<pf::TextMesh>(); }
};

TEST_F(TextTweenTest, StartSpawnsFiveHiddenCopiesAtTheOffsetPoint) {
    ASSERT_EQ(bm.m_ListGo.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Copy(i).Name(), "Text(Spawn)" + std::to_string(i));
        EXPECT_FALSE(Copy(i).ActiveSelf());
        EXPECT_EQ(Copy(i).GetTransform().Position(), (pf::Vector3{1.f, 3.f, 3.f}));
        // Each copy took its text and the text's own colour when it woke.
        EXPECT_EQ(Copy(i).Get<csFadeTextMesh>()->coText, (pf::Color{0.5f, 0.5f, 0.5f, 1.f}));
    }
    // A repeated call must leave the existing ring alone rather than add five more.
    bm.SpawnInit10WithCheck();
    EXPECT_EQ(bm.m_ListGo.size(), 5u) << "copies exist already";
}

TEST_F(TextTweenTest, ANegativeNumberRisesGrowsAndFadesThenSwitchesOff) {
    bm.RunBmText(-7);
    pf::SceneObject& c = Copy(0);
    EXPECT_TRUE(c.ActiveSelf());
    EXPECT_EQ(bm.Index, 1);
    EXPECT_TRUE(c.Get<csTweenMoveUP>()->IsEnabled());
    EXPECT_TRUE(c.Get<csBillboardQuardY>()->IsEnabled());
    EXPECT_FALSE(c.Get<csTweenMoveX>()->IsEnabled());
    EXPECT_FALSE(c.Get<csBillboardQuardZ>()->IsEnabled());
    EXPECT_EQ(Mesh(0).Text(), "-7");
    EXPECT_EQ(Mesh(0).TextColor(), kMinus);
    // The text starts at a hundredth of the template's scale of 2 and has grown back by 0.5 s.
    EXPECT_EQ(c.GetTransform().LocalScale(), (pf::Vector3{0.02f, 0.02f, 0.02f}));

    Run(0.5f);
    EXPECT_EQ(Mesh(0).TextColor().a, 1.f) << "the fade waits fTimeDelay";
    EXPECT_NEAR(c.GetTransform().LocalPosition().y, 3.f + 1.7f * 0.5f, 1e-4f);
    EXPECT_EQ(c.GetTransform().LocalScale(), (pf::Vector3{2.f, 2.f, 2.f})) << "grown back in fTimeDelay";
    // The fade fills the second half of the one-second run, so at 0.75 s alpha is halfway down
    // while red keeps its value.
    Run(0.25f);
    EXPECT_NEAR(Mesh(0).TextColor().a, 0.5f, 1e-4f);
    EXPECT_EQ(Mesh(0).TextColor().r, 1.f);
    Run(0.25f);
    EXPECT_FALSE(c.ActiveSelf());
    EXPECT_NEAR(c.GetTransform().LocalPosition().y, 3.f + 1.7f, 1e-4f);
    EXPECT_EQ(c.GetTransform().LocalPosition().x, 1.f);
}

TEST_F(TextTweenTest, TwoDimensionalModeSlidesAGrowingPositiveNumber) {
    // Set before the call, since the call picks which motion and which billboard are switched on.
    bm.Mode2D = true;
    bm.RunBmText(12);
    pf::SceneObject& c = Copy(0);
    EXPECT_TRUE(c.Get<csTweenMoveX>()->IsEnabled());
    EXPECT_TRUE(c.Get<csBillboardQuardZ>()->IsEnabled());
    EXPECT_FALSE(c.Get<csTweenMoveUP>()->IsEnabled());
    EXPECT_FALSE(c.Get<csBillboardQuardY>()->IsEnabled());
    EXPECT_EQ(Mesh(0).Text(), "+12");
    EXPECT_EQ(Mesh(0).TextColor(), kPlus);
    EXPECT_EQ(Mesh(0).CharacterSize(), 1.7f * 0.1551319f);
    Run(0.5f);
    // Here the text grows to twice the template's scale instead of returning to it.
    EXPECT_EQ(c.GetTransform().LocalScale(), (pf::Vector3{4.f, 4.f, 4.f}));
    Run(0.5f);
    EXPECT_FALSE(c.ActiveSelf());
    EXPECT_NEAR(c.GetTransform().LocalPosition().x, 1.f + 2.5f, 1e-4f);
    EXPECT_EQ(c.GetTransform().LocalPosition().y, 3.f);
}

TEST_F(TextTweenTest, ZeroShowsNothing) {
    bm.RunBmText(0);
    // Zeros inside an array must not use up a copy either, so Index stays where it was.
    bm.RunBmText(std::vector<int>{0, 0});
    EXPECT_EQ(bm.Index, 0);
    EXPECT_FALSE(Copy(0).ActiveSelf());
}

TEST_F(TextTweenTest, AnArrayShowsEachNonZeroEntryLaterByItsPlace) {
    // The delay follows the place in the array, but the copy follows the count of non-zero
    // entries: -4 is entry 2, so it waits 0.8 s, yet it gets copy 1.
    bm.RunBmText(std::vector<int>{3, 0, -4});
    EXPECT_EQ(bm.Index, 2) << "copies are taken at once";
    engine.Frame(kFrame); // the first delayed call (of 0 s) runs in the next update
    EXPECT_TRUE(Copy(0).ActiveSelf());
    EXPECT_EQ(Mesh(0).Text(), "+3");
    EXPECT_EQ(Mesh(0).CharacterSize(), 1.f) << "no size change for arrays";
    // With the frame above this makes 49 frames, about 0.77 s; the four frames of the next run
    // bring it to 53, about 0.83 s, just past the delay.
    Run(0.75f);
    EXPECT_FALSE(Copy(1).ActiveSelf()) << "entry 2 comes 0.8 s later";
    Run(1.f / 16.f);
    EXPECT_TRUE(Copy(1).ActiveSelf());
    EXPECT_EQ(Mesh(1).Text(), "-4");
}

TEST_F(TextTweenTest, TheRingWrapsAndAReusedCopyIsNotSwitchedOffByItsEarlierRun) {
    for (int i = 1; i <= 5; ++i)
        bm.RunBmText(i);
    EXPECT_EQ(bm.Index, 0);
    Run(0.5f);
    bm.RunBmText(6); // copy 0 again, mid-way through its first run
    EXPECT_EQ(Mesh(0).Text(), "+6");
    EXPECT_EQ(bm.Index, 1);
    // Now 1 s after the first five calls: copy 1 has finished, while copy 0 is 0.5 s into its new
    // run and has not begun to fade.
    Run(0.5f);
    EXPECT_TRUE(Copy(0).ActiveSelf()) << "the first run's end belongs to a run that was replaced";
    EXPECT_FALSE(Copy(1).ActiveSelf());
    EXPECT_EQ(Mesh(0).TextColor().a, 1.f);
    Run(0.5f);
    EXPECT_FALSE(Copy(0).ActiveSelf());
}

TEST_F(TextTweenTest, APausedGameHoldsTheTexts) {
    bm.RunBmText(5);
    Run(0.25f);
    const pf::Vector3 at = Copy(0).GetTransform().LocalPosition();
    engine.Clock().SetTimeScale(0.f);
    // These 128 frames add no game time, so the 0.25 s already played plus 0.75 s later still
    // makes one full run.
    Run(2.f);
    EXPECT_EQ(Copy(0).GetTransform().LocalPosition(), at);
    EXPECT_TRUE(Copy(0).ActiveSelf());
    engine.Clock().SetTimeScale(1.f);
    Run(0.75f);
    EXPECT_FALSE(Copy(0).ActiveSelf());
}

TEST_F(TextTweenTest, DestroyingTheSpawnerRemovesItsCopies) {
    // Taken by value first, because the component that owns the list goes away with the spawner.
    std::vector<pf::Handle<pf::SceneObject>> copies = bm.m_ListGo;
    engine.Destroy(spawner);
    engine.Frame(kFrame);
    engine.Frame(kFrame);
    for (const auto& c : copies)
        EXPECT_FALSE(c);
}

TEST_F(TextTweenTest, TestModeShowsANumberEveryFrame) {
    bm.bRun = true;
    engine.Frame(kFrame);
    engine.Frame(kFrame);
    bm.bRun = false;
    // Two frames draw two numbers, and a drawn 0 takes no copy, hence a range instead of a fixed
    // index.
    EXPECT_GE(bm.Index, 1);
    EXPECT_LE(bm.Index, 2) << "a drawn 0 shows nothing";
}

TEST(TweenSequenceTest, MovesStepByStepEachStartedByTheEndOfTheLast) {
    pf::Engine engine{1};
    pf::Transform& t = engine.CreateObject("mover").GetTransform();
    TweenSequence::MoveLocalX(t, {1.f, 3.f, 2.f}, {0.25f, 0.25f, 0.5f});
    // The steps end after 16, 32 and 64 frames. A step that began a frame late would miss its
    // exact target here.
    for (int i = 0; i < 16; ++i)
        engine.Frame(kFrame);
    EXPECT_EQ(t.LocalPosition().x, 1.f);
    for (int i = 0; i < 16; ++i)
        engine.Frame(kFrame);
    EXPECT_EQ(t.LocalPosition().x, 3.f);
    for (int i = 0; i < 32; ++i)
        engine.Frame(kFrame);
    EXPECT_EQ(t.LocalPosition().x, 2.f);
    EXPECT_EQ(engine.Module<pf::TweenEngine>().ActiveCount(), 0u);

    std::vector<std::string> logged;
    auto previous = pf::EngineLog::SetSink([&](pf::LogLevel, std::string_view l) { logged.emplace_back(l); });
    // Two points with one duration: the call logs the mismatch and starts no tween. The old sink
    // is put back before the checks, as this one refers to a local vector.
    TweenSequence::Move(t, {{1, 1, 1}, {2, 2, 2}}, {1.f});
    pf::EngineLog::SetSink(previous);
    EXPECT_EQ(logged, std::vector<std::string>{"xs and times are not same length!"});
    EXPECT_EQ(engine.Module<pf::TweenEngine>().ActiveCount(), 0u);
}

TEST(QuadTweenManagerTest, WhileOnItShowsARisingCountOnTheTextsInTurn) {
    pf::Engine engine{1};
    csQuadTweenManager& m = engine.CreateObject("quads").Add<csQuadTweenManager>();
    for (int i = 0; i < 5; ++i)
        m.goQuad.push_back(&MakeScoreText(engine, nullptr));
    m.coPlus = kPlus;
    m.Begin = true;
    engine.Frame(kFrame);
    EXPECT_EQ(m.score, 1);
    EXPECT_EQ(m.goQuad[0]->Get<pf::TextMesh>()->Text(), "+1");
    // Together with the first frame's text, this brackets the interval: no change after 22 more
    // frames (0.34 s), the next number by 24 (0.375 s).
    for (int i = 0; i < 22; ++i)
        engine.Frame(kFrame); // 0.34 s
    EXPECT_EQ(m.score, 1);
    engine.Frame(kFrame);
    engine.Frame(kFrame);
    EXPECT_EQ(m.score, 2);
    EXPECT_EQ(m.goQuad[1]->Get<pf::TextMesh>()->Text(), "+2");
    m.Begin = false;
    m.End = true;
    for (int i = 0; i < 64; ++i)
        engine.Frame(kFrame);
    EXPECT_EQ(m.score, 2);
}

} // namespace
