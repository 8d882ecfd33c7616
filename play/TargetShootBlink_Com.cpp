/*
 * Shows an overlay with the picture for the requested ring colour and pulses its tint by editing
 * the renderer's shared material. Starting always ends the earlier tween first, then either hides
 * the object or restores the first colour and starts an endless tint. Stopping kills the tween and
 * deactivates the object.
 */
#include "play/TargetShootBlink_Com.h"

#include "foundation/ShortcutExtensions.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/TweenEngine.h"
#include "play/targets/RingPlan.h"

void TargetShootBlink_Com::InitSettingBlink() {
    // Runs once, because the colour must be read before the first tint; a later read could capture
    // a half-blinked colour.
    if (m_ISInit) return;
    if (pf::Renderer* r = LinkMeshRenderer.Get()) m_LinkMaterial = r->SharedMaterial();
    if (m_LinkMaterial) m_InitMaterialColor = m_LinkMaterial->MainColor();
    m_ISInit = true;
}

void TargetShootBlink_Com::StartTargetColorBlinkDuration(eColorInMission colortype, float scale) {
    InitSettingBlink();
    m_BlinkTween.Kill();
    const targets::BlinkLook look = targets::BlinkFor(static_cast<int>(colortype));
    if (!look.shown) {
        ShortcutExtensions::SetActiveSelf(&Object(), false);
        return;
    }
    ShortcutExtensions::SetActiveSelf(&Object(), true);
    const pf::MaterialPtr m = m_LinkMaterial;
    if (!m) return;
    m->SetMainTextureScale({scale, scale});
    // A killed tween leaves the colour wherever it was, so the starting colour is put back before
    // the new tween reads it.
    m->SetMainColor(m_InitMaterialColor);
    switch (look.picture) {
    case targets::BlinkPicture::YellowOnly:
        m->SetMainTexture(YellowOnlyTexture);
        break;
    case targets::BlinkPicture::RedOnly:
        m->SetMainTexture(RedOnlyTexture);
        break;
    case targets::BlinkPicture::BlueOnly:
        m->SetMainTexture(BlueOnlyTexture);
        break;
    case targets::BlinkPicture::Alpha:
        m->SetMainTexture(AlphaTexture);
        break;
    }
    // The lambdas hold their own MaterialPtr, which keeps the material alive while the tween runs.
    // A loop count of -1 repeats until Kill().
    m_BlinkTween = GetEngine()
                       .Module<pf::TweenEngine>()
                       .Tint(
                           pf::TweenTarget::Of(*this), [m] { return m->MainColor(); },
                           [m](const pf::Color& c) { m->SetMainColor(c); }, ToColor, BlinkDurationSec)
                       .SetEase(BlinkEaseType)
                       .SetLoops(-1, pf::LoopMode::Yoyo);
}

void TargetShootBlink_Com::StopTargetColorBlink() {
    m_BlinkTween.Kill();
    ShortcutExtensions::SetActiveSelf(&Object(), false);
}

void TargetShootBlink_Com::SetLinkTargetUpdateMoveVal(const pf::Vector2& offset) {
    // Offsets are ignored while the overlay is hidden.
    if (!Object().ActiveInHierarchy()) return;
    InitSettingBlink();
    if (m_LinkMaterial) m_LinkMaterial->SetMainTextureOffset(offset);
}
