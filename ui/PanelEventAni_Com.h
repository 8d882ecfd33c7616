// A panel's own pop-in and pop-out around the scale it had when first used;
// it never switches the panel on or off.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Ease.h"

namespace pf {
class RectTransform;
}

class PanelEventAni_Com : public pf::Component {
public:
    float m_DurationSec = 0.4f;
    float m_ScaleSizeMulti = 1.3f;
    pf::Ease m_EaseType = pf::Ease::OutBounce;
    float m_MinScaleSizeMulti = 0.5f;
    float m_MaxScaleSizeMulti = 1.f;
    bool m_ISInitSetting = false;
    pf::Handle<pf::RectTransform> m_ThisRectTrans;
    pf::Vector3 m_InitPanelUIScale = pf::Vector3::One();

    void ShowPanelUIAnimation();
    void HidePanelUIAnimation();

private:
    void InitSetting();
};
