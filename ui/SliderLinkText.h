// Shows a slider's value in a text: as a number with a unit, or through a
// format of (min, value, max) as chosen.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

#include <string>

namespace pf {
class Slider;
class Text;
} // namespace pf

class SliderLinkText : public pf::Component {
public:
    pf::Handle<pf::Slider> slider;
    pf::Handle<pf::Text> text;
    std::string unit;
    int decimals = 2;
    bool ISStringFormat = false;
    std::string FormatString;
    bool ISMaxValUse = false;
    bool ISMinValUse = false;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnValue(float value);
};
