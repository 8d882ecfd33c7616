/*
 * Runs the count tween on a real label and judges it by the text shown after each frame. A count
 * takes its start from the label's present text, so a test sets the text, starts the count and
 * then lets Run advance the frames and collect what was shown. At its default length a count is
 * over within half a second, and the usual run of 0.6 s outlasts it. The shown texts are parsed
 * back into numbers where a test checks order or range along the way.
 */
#include "CountFixture.h"

#include "platform/tween/TweenEngine.h"
#include "presentation/CountNumberText.h"

#include <algorithm>
#include <climits>

namespace {

// Every shown text read back as a number (money format allowed).
std::vector<int> Numbers(const std::vector<std::string>& shown) {
    std::vector<int> out;
    for (const std::string& s : shown) {
        std::optional<int> v = ParseCountNumber(s);
        EXPECT_TRUE(v) << '"' << s << '"';
        // The expectation above does not stop the loop, so an unreadable text still adds an entry
        // and the numbers stay in line with the frames.
        out.push_back(v.value_or(INT_MIN));
    }
    return out;
}

TEST_F(CountTest, AddCountInMoneyFormatCountsFromTheShownAmountAndEndsOnTheLastValue) {
    count.useMoneyFormat = true;
    text.SetText("1,000");
    count.tweenIntAdd(250, 1250);
    const std::vector<std::string> shown = Run(0.6f);
    EXPECT_EQ(shown.back(), "1,250");
    const std::vector<int> values = Numbers(shown);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_GT(values.front(), 1000);
    // Run(0.6f) makes 38 frames, so this is index 12, the text after 13 frames or about 0.2 s.
    EXPECT_LT(values[values.size() / 3], 1250) << "the count takes m_Time, it does not jump";
    for (const std::string& s : shown) {
        // The shown values lie between 1000 and 1250, four digits, so the comma belongs at index
        // 1.
        if (ParseCountNumber(s).value_or(0) >= 1000) {
            EXPECT_EQ(s.find(','), 1u) << s;
        }
    }
}

// The second call must neither restart the count nor move its target of 100. It only swaps the
// value written at the end, so the text jumps from near 100 straight to 999.
TEST_F(CountTest, AddCountWhileOneRunsOnlyTakesTheNewLastValueWhichTheEndShows) {
    text.SetText("0");
    count.tweenIntAdd(100, 100);
    Run(0.1f);
    pf::TweenHandle first = count.TweenDesc();
    count.tweenIntAdd(900, 999);
    EXPECT_EQ(count.m_LastVal, 999);
    EXPECT_TRUE(count.TweenDesc() == first) << "no second count started";
    const std::vector<int> values = Numbers(Run(0.5f));
    // Whatever precedes the first 999 came from the running count, so the entry just before it
    // shows how far that count got.
    const auto end = std::find(values.begin(), values.end(), 999);
    ASSERT_NE(end, values.end());
    EXPECT_LE(*(end - 1), 100) << "the count still runs to 100";
    EXPECT_GE(*(end - 1), 95);
    EXPECT_TRUE(std::is_sorted(values.begin(), end));
    EXPECT_EQ(text.GetText(), "999");
}

TEST_F(CountTest, CountsAboveTheSingleFloatRangeShowEveryIntegerExactly) {
    // Above 2^24 a single float holds only even numbers; an exact count shows odd ones too.
    text.SetText("20000000");
    // One second is 64 frames for 40 integers, less than one per frame on average, which gives odd
    // values the chance to appear.
    count.m_Time = 1.f;
    count.tweenInt(20000040);
    const std::vector<int> values = Numbers(Run(1.f));
    EXPECT_EQ(values.back(), 20000040);
    EXPECT_TRUE(std::any_of(values.begin(), values.end(), [](int v) { return v % 2 != 0; }));
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));

    count.useMoneyFormat = true;
    text.SetText("2,147,483,600");
    // The target is only 10 below the largest int, so this also covers large money amounts near
    // the limit.
    count.tweenIntAdd(37, 2147483637);
    Run(1.f);
    EXPECT_EQ(text.GetText(), "2,147,483,637");
}

TEST_F(CountTest, PercentAndPlusCountsKeepTheirSign) {
    text.SetText("0%");
    count.tweenIntAddPercent(80);
    std::vector<std::string> shown = Run(0.6f);
    EXPECT_EQ(shown.back(), "80%");
    for (const std::string& s : shown)
        EXPECT_EQ(s.back(), '%') << s;

    text.SetText("+0");
    count.tweenIntAddPlus(52);
    shown = Run(0.6f);
    EXPECT_EQ(shown.back(), "+52");
    for (const std::string& s : shown)
        EXPECT_EQ(s.front(), '+') << s;
}

// Another tween on the same object is enough to block both kinds. The first call leaves no count
// behind that could write over the "5%" set after it, and the handle stays empty.
TEST_F(CountTest, PercentAndPlusCountsRefuseToStartWhileAnotherTweenRunsOnTheObject) {
    engine.Module<pf::TweenEngine>().Scale(label.GetTransform(), 2.f, 1.f); // a pop tween on the label
    text.SetText("+0");
    count.tweenIntAddPlus(52);
    text.SetText("5%");
    count.tweenIntAddPercent(80);
    Run(0.6f);
    EXPECT_EQ(text.GetText(), "5%");
    EXPECT_FALSE(count.TweenDesc());
}

TEST_F(CountTest, ANewCountReplacesTheRunningOne) {
    text.SetText("0");
    count.tweenIntAdd(1000, 1000);
    // Six frames in, the first count still has most of its way to go, so its end would fall inside
    // the next run if it were not stopped.
    Run(0.1f);
    count.tweenInt(-50);
    Run(0.6f);
    EXPECT_EQ(text.GetText(), "-50") << "the replaced count's end must not write over the new one";
}

TEST_F(CountTest, ACallerCompletionOnTheHandleRunsAtTheEnd) {
    text.SetText("0");
    count.tweenIntAdd(10, 10);
    int done = 0;
    // The handler is added to a count already under way; when it runs, the label must already show
    // the final number.
    count.TweenDesc().Get()->OnComplete([&] {
        ++done;
        EXPECT_EQ(text.GetText(), "10");
    });
    Run(0.6f);
    EXPECT_EQ(done, 1);
}

TEST_F(CountTest, DelayHoldsTheCountAndTheTimeScaleDecidesUnlessIgnored) {
    count.m_Delay = 0.25f;
    text.SetText("0");
    count.tweenInt(100);
    // Sixteen frames of 1/64 s use up the delay exactly, and the text has not moved yet.
    EXPECT_EQ(Run(0.25f).back(), "0");
    EXPECT_EQ(Run(0.5f).back(), "100");

    engine.Clock().SetTimeScale(0.f); // paused
    count.m_Delay = 0.f;
    count.tweenInt(200);
    EXPECT_EQ(Run(1.f).back(), "100") << "a paused game holds a game-time count";
    count.ISTimeScaleIgnore = true;
    // The count is started again after the flag is set, so the test does not depend on a held
    // count noticing the change.
    count.tweenInt(200);
    EXPECT_EQ(Run(0.5f).back(), "200");
}

TEST_F(CountTest, GaugeCountRedrawsEachStepAndSignalsTheEndOnceAtZero) {
    text.SetText("37");
    std::vector<int> gauge;
    int ends = 0;
    count.onGaugeValue = [&](int v) { gauge.push_back(v); };
    count.onGaugeEnd = [&] {
        ++ends;
        // The check is already set when the end handler runs, and starting a gauge count clears
        // it, as the next lines show.
        EXPECT_TRUE(count.gaugeCheck);
    };
    count.tweenGauge(0);
    EXPECT_FALSE(count.gaugeCheck);
    const std::vector<std::string> shown = Run(0.75f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(shown.back(), "0");
    ASSERT_GE(gauge.size(), 3u);
    // Sorted when read backwards means the gauge never rises on its way down.
    EXPECT_TRUE(std::is_sorted(gauge.rbegin(), gauge.rend()));
    // The first step at 0 hands 0 once more; steps after it hand 0 again without a new end.
    const auto firstZero = std::find(gauge.begin(), gauge.end(), 0);
    ASSERT_NE(firstZero, gauge.end());
    ASSERT_NE(firstZero + 1, gauge.end());
    EXPECT_EQ(*(firstZero + 1), 0);
    // The first value at or below zero is exactly 0, so the count does not pass below it before
    // the end is signalled.
    EXPECT_EQ(std::count_if(gauge.begin(), firstZero, [](int v) { return v <= 0; }), 0);

    // A second run starts with the check cleared.
    text.SetText("3");
    // One more end, not two: clearing the check lets the new run signal again, but still only
    // once.
    count.tweenGauge(0);
    Run(0.75f);
    EXPECT_EQ(ends, 2);
}

// With money format on, tweenGauge still counts the text down to 0 but calls neither gauge
// handler; one shared counter catches both.
TEST_F(CountTest, GaugeCountInMoneyFormatIsAPlainCount) {
    count.useMoneyFormat = true;
    text.SetText("1,200");
    int calls = 0;
    count.onGaugeValue = [&](int) { ++calls; };
    count.onGaugeEnd = [&] { ++calls; };
    count.tweenGauge(0);
    Run(0.6f);
    EXPECT_EQ(text.GetText(), "0");
    EXPECT_EQ(calls, 0);
}

TEST_F(CountTest, RealCountWritesTheFloatText) {
    text.SetText("0.5");
    // Only the first value reaches the text; the 99 is not shown at the end.
    count.tweenFloat(2.5f, 99.f);
    Run(0.5f);
    EXPECT_EQ(text.GetText(), "2.5");
}

TEST_F(CountTest, ATextWithoutANumberIsLoggedAndLeftAlone) {
    // The last text is a number, but not a whole one, so the integer counts refuse it like the
    // others.
    const char* texts[] = {"abc", "", "1.5"};
    for (const char* t : texts) {
        logged.clear();
        text.SetText(t);
        count.tweenIntAdd(5, 5);
        count.tweenInt(5);
        count.tweenGauge(0);
        Run(0.6f);
        EXPECT_EQ(text.GetText(), t);
        // Three starts, one log line for each; the list is cleared per text so the lines do not
        // add up.
        EXPECT_EQ(logged.size(), 3u) << t;
    }
    text.SetText("120"); // the plus count needs a "+"
    logged.clear();
    count.tweenIntAddPlus(5);
    Run(0.6f);
    EXPECT_EQ(text.GetText(), "120");
    EXPECT_EQ(logged.size(), 1u);
}

TEST_F(CountTest, ResetsWriteAtOnceAndTheOwnTextIsTakenWhenNoneIsLinked) {
    // No text is linked until the first write, which then takes the one on the counter's own
    // object and keeps it.
    EXPECT_FALSE(count.TextUI);
    count.ResetIntVal(42);
    EXPECT_EQ(text.GetText(), "42");
    EXPECT_TRUE(count.TextUI == &text);
    count.ResetPercentVal(7);
    EXPECT_EQ(text.GetText(), "7%");

    // A linked text on another object is the one counted.
    pf::Text& other = engine.CreateObject("other").Add<pf::Text>();
    other.SetText("0");
    // An explicit link outweighs the own text, which must keep its "7%" while the other one
    // counts.
    count.TextUI = &other;
    count.tweenInt(9);
    Run(0.6f);
    EXPECT_EQ(other.GetText(), "9");
    EXPECT_EQ(text.GetText(), "7%");
}

TEST_F(CountTest, EnablingClearsTheLastValueAndTheTestRunCountsToOneHundred) {
    // A marker value that must not survive enabling. With the test run on, the last value ends at
    // 100, which alone would not prove the clearing; the second enabling, without it, shows the 0.
    count.m_LastVal = 77;
    label.SetActive(false);
    count.m_TestRun = true;
    text.SetText("0");
    label.SetActive(true);
    EXPECT_EQ(count.m_LastVal, 100);
    Run(0.6f);
    EXPECT_EQ(text.GetText(), "100");

    count.m_TestRun = false;
    label.SetActive(false);
    label.SetActive(true);
    EXPECT_EQ(count.m_LastVal, 0);
}

TEST_F(CountTest, DestroyingTheCounterStopsItsCount) {
    text.SetText("0");
    count.tweenInt(100);
    Run(0.1f);
    engine.Destroy(count); // at the end of the next frame
    // Exactly one frame, which lets the destruction happen before the text is noted.
    Run(kFrame);
    const std::string at = text.GetText();
    // Long enough for the count to have reached 100 had it still been running.
    Run(0.6f);
    EXPECT_EQ(text.GetText(), at);
}

} // namespace
