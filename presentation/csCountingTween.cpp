/*
 * Animates the number in a text. Each count parses its start from the text as it stands, so it
 * goes on from what is shown, and a text that does not parse is logged and left alone. Integer
 * counts go through StartCount, while tweenFloat tweens the real value itself. Both keep their
 * tween in m_TweenDesc, so a new count replaces the running one.
 */
#include "presentation/csCountingTween.h"

#include "foundation/csUtil.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/format/JsonNumbers.h"
#include "platform/log/EngineLog.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/Text.h"
#include "presentation/CountNumberText.h"
#include "services/sound/NewSoundManager.h"

#include <optional>

namespace {

void RefuseText(const std::string& what, const pf::Text& label) {
    pf::EngineLog::Warning("csCountingTween: " + what + " on a text that holds no number: \"" +
                           label.GetText() + "\"; the count is not started");
}

} // namespace

// Keeps the found text in TextUI. Write uses that handle without searching, so callers go through
// Label first.
pf::Text* csCountingTween::Label() {
    if (!TextUI) TextUI = Object().Get<pf::Text>();
    pf::Text* label = TextUI.Get();
    if (!label) pf::EngineLog::Warning("csCountingTween on " + Object().Name() + ": no text to count on");
    return label;
}

void csCountingTween::Write(const std::string& text) {
    if (pf::Text* label = TextUI.Get()) label->SetText(text);
}

std::string csCountingTween::Show(int value, Shape shape) const {
    // With useMoneyFormat off, 42 becomes "42%" as Percent and "+42" as Plus.
    const std::string number = useMoneyFormat ? csUtil::convertMoneyFormat(value) : std::to_string(value);
    switch (shape) {
    case Shape::Percent:
        return number + "%";
    case Shape::Plus:
        return "+" + number;
    case Shape::Plain:
        break;
    }
    return number;
}

// Only the add, percent and plus counts give up when this is true; tweenInt, tweenGauge and
// tweenFloat start anyway and replace the running count.
bool csCountingTween::OtherTweenRuns() const {
    return GetEngine().Module<pf::TweenEngine>().IsTweening(&Object(), true);
}

// Tweens the progress from 0 to 1 instead of the number, since a float holds every integer exactly
// only up to 16,777,216. CountStepValue gets both integer ends and the progress at each step.
pf::Tween& csCountingTween::StartCount(int from, int to, float delay, Shape shape,
                                       std::function<void(int)> onValue) {
    // One count at a time per field: the old one would keep writing the same text.
    m_TweenDesc.Kill();
    // Fixed for the whole count, whereas Show reads useMoneyFormat again at each step.
    const bool rounded = useMoneyFormat;
    pf::Tween& tween = GetEngine().Module<pf::TweenEngine>().Value<float>(
        0.f, 1.f, m_Time,
        [this, from, to, shape, rounded, onValue = std::move(onValue)](const float& e) {
            const int value = CountStepValue(from, to, e, rounded);
            Write(Show(value, shape));
            if (onValue) onValue(value);
        },
        pf::TweenTarget::Of(*this));
    tween.SetDelay(delay).SetRealTime(ISTimeScaleIgnore);
    m_TweenDesc = tween;
    return tween;
}

// The amount and the final number are separate: a text of 100 with iVal 50 and p_lastval 160
// counts to 150, then shows 160.
void csCountingTween::tweenIntAdd(int iVal, int p_lastval) {
    pf::Text* label = Label();
    m_LastVal = p_lastval;
    if (!label || OtherTweenRuns()) return;
    const std::optional<int> from = ParseCountNumber(label->GetText());
    if (!from) return RefuseText("add count", *label);
    // The end shows m_LastVal as it stands then: a refused call may have changed it.
    StartCount(*from, SaturatingAdd(*from, iVal), m_Delay, Shape::Plain).OnComplete([this] {
        Write(Show(m_LastVal, Shape::Plain));
    });
}

void csCountingTween::tweenInt(int iVal) {
    pf::Text* label = Label();
    if (!label) return;
    const std::optional<int> from = ParseCountNumber(label->GetText());
    if (!from) return RefuseText("count", *label);
    StartCount(*from, iVal, m_Delay, Shape::Plain);
}

// iVal is the end of the count, not an amount to add: "40%" with 75 counts up to "75%".
void csCountingTween::tweenIntAddPercent(int iVal) {
    pf::Text* label = Label();
    if (!label || OtherTweenRuns()) return;
    const std::optional<int> from = ParseCountNumber(PercentNumberPiece(label->GetText()));
    if (!from) return RefuseText("percent count", *label);
    StartCount(*from, iVal, m_Delay, Shape::Percent);
}

void csCountingTween::tweenIntAddPlus(int iVal) {
    pf::Text* label = Label();
    if (!label || OtherTweenRuns()) return;
    const std::optional<std::string_view> piece = PlusNumberPiece(label->GetText());
    // A text without a plus piece ends up as no number and is refused in the same way as one that
    // does not parse.
    const std::optional<int> from = piece ? ParseCountNumber(*piece) : std::nullopt;
    if (!from) return RefuseText("plus count", *label);
    StartCount(*from, iVal, m_Delay, Shape::Plus);
}

void csCountingTween::tweenGauge(int iVal) {
    pf::Text* label = Label();
    // Lets the end step run once more for the new count.
    gaugeCheck = false;
    if (!label) return;
    const std::optional<int> from = ParseCountNumber(label->GetText());
    if (!from) return RefuseText("gauge count", *label);
    // With money format the gauge is a plain count: no sound, and neither gauge callback is
    // called.
    if (useMoneyFormat) {
        StartCount(*from, iVal, m_Delay, Shape::Plain);
        return;
    }
    if (NewSoundManager* sound = NewSoundManager::share.Get()) sound->OnScoreAddSound(*from);
    StartCount(*from, iVal, m_Delay, Shape::Plain, [this](int value) {
        if (onGaugeValue) onGaugeValue(value);
        // The first value at or below 0 is reported as it is, then as 0, and then the end step
        // runs. Later steps still reach onGaugeValue but cannot repeat the end.
        if (gaugeCheck || value > 0) return;
        if (onGaugeValue) onGaugeValue(0);
        gaugeCheck = true;
        if (onGaugeEnd) onGaugeEnd();
    });
}

void csCountingTween::tweenFloat(float fVal, float /*fTime*/) {
    pf::Text* label = Label();
    if (!label) return;
    const std::optional<float> from = ParseCountReal(label->GetText());
    if (!from) return RefuseText("real count", *label);
    // This count bypasses StartCount, so it has to stop the previous one itself.
    m_TweenDesc.Kill();
    pf::Tween& tween = GetEngine().Module<pf::TweenEngine>().Value<float>(
        *from, fVal, m_Time, [this](const float& v) { Write(pf::FormatSingle(v)); },
        pf::TweenTarget::Of(*this));
    tween.SetRealTime(ISTimeScaleIgnore);
    m_TweenDesc = tween;
}

void csCountingTween::ResetIntVal(int p_val) {
    // Does not stop a running count, whose next step writes over this value.
    if (Label()) Write(std::to_string(p_val));
}

void csCountingTween::ResetPercentVal(int p_val) {
    if (Label()) Write(std::to_string(p_val) + "%");
}

void csCountingTween::OnEnabled() {
    m_LastVal = 0;
    if (m_TestRun) tweenIntAdd(GetEngine().Rand().Range(1, 120), 100);
}
