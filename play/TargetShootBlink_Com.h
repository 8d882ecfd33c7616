// The blink overlay of the ring target: a quad of the same size and place as
// the ring that shows only the ring a stage asks for (or the whole picture
// when any ring will do) and blinks its colour back and forth. The ring
// target starts and stops it and hands it the ring's texture offset.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"
#include "play/eColorInMission.h"

class TargetShootBlink_Com : public pf::Component {
public:
    pf::Handle<pf::Renderer> LinkMeshRenderer;
    pf::TexturePtr YellowOnlyTexture, RedOnlyTexture, BlueOnlyTexture, AlphaTexture;
    float BlinkDurationSec = 0.5f;
    pf::Color ToColor = pf::Color::White();
    pf::Ease BlinkEaseType = pf::Ease::Linear;

    pf::MaterialPtr m_LinkMaterial;
    pf::Color m_InitMaterialColor = pf::Color::White();
    pf::TweenHandle m_BlinkTween;
    bool m_ISInit = false;

    void InitSettingBlink();
    void StartTargetColorBlinkDuration(eColorInMission colortype, float scale);
    void StopTargetColorBlink();
    void SetLinkTargetUpdateMoveVal(const pf::Vector2& offset);
    void StopBlinkTweenAni() { m_BlinkTween.Kill(); }
};
