// Shows one set of graphics while its object's toggle is on and another while
// it is off.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

#include <vector>

namespace pf {
class Graphic;
}

class SettingToggle : public pf::Component {
public:
    std::vector<pf::Handle<pf::Graphic>> OnGraphicArray;
    std::vector<pf::Handle<pf::Graphic>> OffGraphicArray;

    void OnWake() override;

private:
    void OnToggle(bool on);
};
