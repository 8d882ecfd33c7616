/*
 * Follows a slider while enabled and writes each new value to a text. Every update goes through
 * OnValue, which either groups the number and adds the unit or fills the format string.
 */
#include "ui/SliderLinkText.h"

#include "platform/core/SceneObject.h"
#include "platform/text/CompositeFormat.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Fixed decimals with thousands separators, as a number format shows it.
std::string NumberFormat(float value, int decimals) {
    // Infinity and NaN have no digits to group, so they skip the formatting.
    if (!std::isfinite(value)) return std::to_string(value);
    decimals = decimals < 0 ? 0 : decimals > 9 ? 9 : decimals;
    // The largest float has 39 whole digits; with sign, point, nine decimals and terminator that
    // is 51 characters.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(value));
    const std::string plain(buf);
    const std::size_t sign = plain[0] == '-' ? 1 : 0;
    std::size_t point = plain.find('.');
    if (point == std::string::npos) point = plain.size();
    std::string out = plain.substr(0, sign);
    for (std::size_t i = sign; i < point; ++i) {
        // Counts digits left before the point: 1234567.5 gets commas at i = 1 and 4, giving
        // 1,234,567.5. The first test prevents a leading comma.
        if (i > sign && (point - i) % 3 == 0) out += ',';
        out += plain[i];
    }
    out += plain.substr(point);
    return out;
}

} // namespace

void SliderLinkText::OnEnabled() {
    if (!slider) slider = Object().Get<pf::Slider>();
    pf::Slider* s = slider.Get();
    if (!s) return;
    const auto handler = pf::Delegate<void(float)>::Bind(this, &SliderLinkText::OnValue);
    // Removed first so that enabling again does not subscribe twice.
    s->OnValueChanged().Remove(handler);
    s->OnValueChanged().Add(handler);
    OnValue(s->Value());
}

void SliderLinkText::OnDisabled() {
    if (pf::Slider* s = slider.Get()) s->OnValueChanged().Clear();
}

void SliderLinkText::OnValue(float value) {
    pf::Text* t = text.Get();
    const pf::Slider* s = slider.Get();
    if (!t || !s) return;
    if (!ISStringFormat) {
        t->SetText(NumberFormat(value, decimals) + " " + unit);
        return;
    }
    const float min = s->MinValue(), max = s->MaxValue();
    // The value's position depends on the flags: second with both, otherwise first. For a 0 to 10
    // slider at 4, the arguments are 0, 4, 10 with both, and 4, 10 with max alone.
    if (ISMaxValUse && ISMinValUse)
        t->SetText(pf::FormatComposite(FormatString, {min, value, max}));
    else if (ISMaxValUse)
        t->SetText(pf::FormatComposite(FormatString, {value, max}));
    else if (ISMinValUse)
        t->SetText(pf::FormatComposite(FormatString, {value, min}));
    else
        t->SetText(pf::FormatComposite(FormatString, {value}));
}
