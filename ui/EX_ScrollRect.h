// The toolkit's scroll view, with a flexible width for layouts that read one.
#pragma once

#include "platform/ui/ScrollView.h"

class EX_ScrollRect : public pf::ScrollView {
public:
    float FlexibleWidth() const { return m_FlexibleWidth; }
    void SetFlexibleWidth(float width) { m_FlexibleWidth = width; }

private:
    float m_FlexibleWidth = -1.f;
};
