/*
 * Checks the component that holds a tween's settings as plain fields and builds the tween from
 * them. The fields are set first; then CreateTween, Play or, with autoPlay, the next frame turns
 * them into a running tween. The tests cover reuse of the one tween, replaying a kept tween, and a
 * fade that lacks its colour access.
 */
#include "platform/log/EngineLog.h"
#include "platform/tween/TweenDescription.h"

#include "TweenFixture.h"

#include <string>
#include <vector>

namespace {

TEST_F(TweenTest, DescriptionCreatesItsTweenOnceAndPlaysIt) {
    auto& obj = engine.CreateObject("card");
    obj.GetTransform().SetLocalPosition({0, 50, 0});
    auto& d = obj.Add<pf::TweenDescription>();
    d.motion = pf::TweenDescription::Motion::LocalMove;
    d.endValue = {0, 1000, 0};
    d.duration = 0.5f;
    d.delay = 0.25f;
    d.from = true;
    d.relative = true;
    pf::TweenHandle first = d.CreateTween();
    EXPECT_EQ(d.CreateTween(), first) << "only one tween per description";
    // A relative end of 1000 on a start of 50 gives 1050. The from flag swaps the direction, so
    // the object jumps there at once, even before the delay, and travels back to 50.
    EXPECT_EQ(obj.GetTransform().LocalPosition(), (pf::Vector3{0, 1050, 0}));
    // The delay and duration add up to 0.75 s, so 0.8 s covers the whole run.
    Seconds(0.8f);
    EXPECT_EQ(obj.GetTransform().LocalPosition(), (pf::Vector3{0, 50, 0}));
    EXPECT_FALSE(d.HasTween());
}

TEST_F(TweenTest, DescriptionWithAutoPlayStartsByItselfAndReplaysWhenKept) {
    auto& obj = engine.CreateObject("star");
    auto& d = obj.Add<pf::TweenDescription>();
    d.motion = pf::TweenDescription::Motion::Scale;
    d.endValue = {2, 2, 2};
    d.duration = 0.5f;
    d.autoPlay = true;
    d.autoKill = false;
    int completed = 0;
    Frames(1); // starts
    ASSERT_TRUE(d.HasTween());
    d.CurrentTween().Get()->OnComplete([&] { ++completed; });
    Seconds(0.6f);
    EXPECT_EQ(obj.GetTransform().LocalScale(), (pf::Vector3{2, 2, 2}));
    EXPECT_EQ(completed, 1);
    obj.GetTransform().SetLocalScale(pf::Vector3::One());
    d.Play();
    Seconds(0.6f);
    EXPECT_EQ(completed, 2);
}

TEST_F(TweenTest, DescriptionFadeNeedsAColourTarget) {
    std::vector<std::string> lines;
    auto previous =
        pf::EngineLog::SetSink([&](pf::LogLevel, std::string_view text) { lines.emplace_back(text); });
    auto& obj = engine.CreateObject("label");
    auto& d = obj.Add<pf::TweenDescription>();
    d.motion = pf::TweenDescription::Motion::Fade;
    EXPECT_FALSE(d.CreateTween());
    // The old sink goes back before the fatal assertion, which could leave the test while the sink
    // still refers to the local vector.
    pf::EngineLog::SetSink(previous);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("label"), std::string::npos);

    pf::Color c = pf::Color::White();
    d.getColor = [&] { return c; };
    d.setColor = [&](const pf::Color& v) { c = v; };
    d.colorTarget = pf::TweenTarget::Of(obj);
    d.endColor = pf::Color::Clear();
    d.duration = 0.2f;
    d.Play();
    Seconds(0.3f);
    // The fade takes only the alpha from endColor, so red, green and blue stay at 1.
    EXPECT_EQ(c, (pf::Color{1, 1, 1, 0}));
}

} // namespace
