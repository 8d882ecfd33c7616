// A points text with a leading "+" meant to pop at a goal area. No code calls
// it: only its start step runs, which hides the text and keeps the pop size
// and the text's colour.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace pf {
class Text;
}

class csPostPoint : public pf::Component {
public:
    pf::Handle<pf::Text> m_PointText; // own text when not linked
    pf::Vector3 m_PopSize;
    pf::Color m_TextColor = pf::Color::White();

    void OnStart() override;
};
