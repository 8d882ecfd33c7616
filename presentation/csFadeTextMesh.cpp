/*
 * Shows a text at full opacity, then lets a tween lower its alpha to 0. OnWake finds the mesh and
 * takes its colour; a caller may change coText and sText after that, but before Run, which reads
 * both.
 */
#include "presentation/csFadeTextMesh.h"

#include "platform/core/Engine.h"
#include "platform/render/TextMesh.h"
#include "platform/tween/TweenEngine.h"

void csFadeTextMesh::OnWake() {
    txThis = Object().Get<pf::TextMesh>();
    if (pf::TextMesh* text = txThis.Get()) coText = text->TextColor();
}

void csFadeTextMesh::Run() {
    pf::TextMesh* text = txThis.Get();
    if (!text) return;
    // The fade keeps this copy, so changing coText later does not recolour a running fade.
    const pf::Color base = coText;
    text->SetTextColor({base.r, base.g, base.b, 1.f});
    text->SetText(sText);
    // A copy reused before its last fade ended must not be faded by both.
    m_Fade.Kill();
    m_Fade = GetEngine()
                 .Module<pf::TweenEngine>()
                 .Value<float>(
                     1.f, 0.f, fTimeFade,
                     [this, base](const float& a) {
                         if (pf::TextMesh* t = txThis.Get()) t->SetTextColor({base.r, base.g, base.b, a});
                     },
                     pf::TweenTarget::Of(*this))
                 .SetEase(pf::Ease::Linear)
                 .SetDelay(fTimeDelay);
}

void csFadeTextMesh::OnDisabled() {
    GetEngine().Module<pf::TweenEngine>().Kill(&Object());
}
