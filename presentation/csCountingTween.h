// Counts the number in an interface text up or down: the result screens' score,
// gold, shot counts and percentage, the success gauge run-up, and player
// numbers of the in-game panel. Values are integers from end to end, so large
// scores and gold amounts show exactly at every step and land on their end.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/tween/TweenHandle.h"

#include <functional>
#include <string>

namespace pf {
class Text;
}

class csCountingTween : public pf::Component {
public:
    pf::Handle<pf::Text> TextUI; // own text when not linked
    float m_Time = 0.5f;
    float m_Delay = 0.f;
    bool useMoneyFormat = false; // thousands separators: 1,500
    bool ISTimeScaleIgnore = false;
    bool m_TestRun = false;
    int m_LastVal = 0; // written when an add count ends
    bool gaugeCheck = false;
    pf::TweenHandle m_TweenDesc;

    // The success gauge run-up: the in-game panel's gauge redraw with the counted
    // value, and the success panel's next step once the count reaches 0. The
    // success panel sets these on its gauge counters.
    std::function<void(int)> onGaugeValue;
    std::function<void()> onGaugeEnd;

    // The last count started; a caller may attach its own completion to it.
    pf::TweenHandle TweenDesc() const { return m_TweenDesc; }

    // Counts from the text's number by iVal; the end shows m_LastVal. While
    // another tween runs on this object only m_LastVal is taken.
    void tweenIntAdd(int iVal, int p_lastval);
    // From the text's number to iVal.
    void tweenInt(int iVal);
    // From the number before "%" to iVal, shown as "{0}%".
    void tweenIntAddPercent(int iVal);
    // From the number after "+" to iVal, shown as "+{0}".
    void tweenIntAddPlus(int iVal);
    // The success gauge count (see onGaugeValue and onGaugeEnd).
    void tweenGauge(int iVal);
    // A real number over m_Time without delay (fTime is not used).
    void tweenFloat(float fVal, float fTime);
    void ResetIntVal(int p_val);
    void ResetPercentVal(int p_val);

    void OnEnabled() override;

private:
    enum class Shape { Plain, Percent, Plus };

    pf::Text* Label();
    void Write(const std::string& text);
    std::string Show(int value, Shape shape) const;
    // Starts the count; onValue sees every step's integer after it is written.
    pf::Tween& StartCount(int from, int to, float delay, Shape shape, std::function<void(int)> onValue = {});
    bool OtherTweenRuns() const;
};
