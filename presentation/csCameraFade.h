// The full-screen fade overlay, reached through the hub's `_UICam`: a colour
// drawn over everything in the immediate-mode GUI pass and faded between clear
// and opaque on game time. While a fade runs the interface takes no input; a
// fade to clear gives input back once the overlay is fully transparent, a fade
// to black keeps it off until a later fade to clear.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/render/Texture.h"

namespace pf {
class UiSystem;
}

class csCameraFade : public pf::Component {
public:
    struct GuiStyle {
        pf::TexturePtr normalBackground;
    };

    GuiStyle m_BackgroundStyle;
    pf::TexturePtr m_FadeTexture;
    pf::Color m_CurrentScreenOverlayColor{1.f, 1.f, 1.f, 0.f};
    pf::Color m_TargetScreenOverlayColor{1.f, 1.f, 1.f, 1.f};
    pf::Color m_DeltaColor{0.f, 0.f, 0.f, 0.f};
    int m_FadeGUIDepth = -1000;
    pf::UiSystem* EventEnable = nullptr; // the interface's input switch; the engine's when not linked
    bool fadeCheck = true;

    void OnWake() override;
    void OnGui() override;

    // From clear black to opaque black, then the hub picks the coming stage's stadium.
    void gotoBlackFull(float fTime);
    void gotoBlackEmpty(float fTime);
    void gotoWhiteFull(float fTime);
    void gotoWhiteEmpty(float fTime);
    void StartFade(const pf::Color& c, float duration);
    void SetScreenOverlayColor(const pf::Color& c);

private:
    void SetInput(bool on);
};
