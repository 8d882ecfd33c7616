// Shows a text on a 3D text mesh and fades it out after a pause: the fading
// half of the rising and sliding score texts.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Color.h"
#include "platform/tween/TweenHandle.h"

#include <string>

namespace pf {
class TextMesh;
}

class csFadeTextMesh : public pf::Component {
public:
    pf::Handle<pf::TextMesh> txThis;      // taken when it wakes
    pf::Color coText{0.f, 0.f, 1.f, 1.f}; // the text's own colour once it wakes
    std::string sText = "12";
    float fTimeDelay = 0.5f;
    float fTimeFade = 0.5f;

    // Opaque coText and sText at once, then alpha 1 to 0 over fTimeFade after fTimeDelay.
    void Run();

    void OnWake() override;
    void OnDisabled() override;

private:
    pf::TweenHandle m_Fade;
};
