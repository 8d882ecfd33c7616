/*
 * Fades a one-colour overlay: a goto call sets the starting colour, StartFade sets the target and
 * rate and turns input off, and OnGui advances the colour, draws it and checks for the end. While
 * fadeCheck is true the overlay is idle and OnGui returns at once. After a fade to an opaque
 * colour it stays false, so the overlay goes on being drawn until a later fade clears it.
 */
#include "presentation/csCameraFade.h"

#include "platform/core/Engine.h"
#include "platform/gui/ImmediateGui.h"
#include "platform/ui/UiSystem.h"
#include "play/csStatic.h"
#include "presentation/FadeStep.h"

#include <vector>

void csCameraFade::OnWake() {
    if (!EventEnable) EventEnable = &GetEngine().Module<pf::UiSystem>();
    // Builds the texture for the starting colour, so there is one before the first draw.
    SetScreenOverlayColor(m_CurrentScreenOverlayColor);
}

void csCameraFade::SetInput(bool on) {
    if (EventEnable) EventEnable->SetInputEnabled(on);
}

void csCameraFade::SetScreenOverlayColor(const pf::Color& c) {
    m_CurrentScreenOverlayColor = c;
    const pf::Color32 px = c.ToColor32();
    // The colour lives in a one-pixel texture stretched over the screen, so each change makes a
    // new one; OnGui draws it with a white tint that leaves it unaltered.
    m_FadeTexture = std::make_shared<pf::Texture>("FadeTexture", 1, 1,
                                                  std::vector<std::uint8_t>{px.r, px.g, px.b, px.a}, false);
    m_BackgroundStyle.normalBackground = m_FadeTexture;
}

void csCameraFade::StartFade(const pf::Color& c, float duration) {
    fadeCheck = false;
    SetInput(false);
    if (duration <= 0.f) {
        SetScreenOverlayColor(c);
        return;
    }
    m_TargetScreenOverlayColor = c;
    m_DeltaColor = FadeRate(m_CurrentScreenOverlayColor, c, duration);
}

void csCameraFade::gotoBlackFull(float fTime) {
    // The start must be set first, because StartFade works out the rate from the current colour.
    SetScreenOverlayColor({0.f, 0.f, 0.f, 0.f});
    StartFade({0.f, 0.f, 0.f, 1.f}, fTime);
    if (csStatic* hub = csStatic::instance.Get()) hub->selectStadium1ByRandom();
}

void csCameraFade::gotoBlackEmpty(float fTime) {
    SetScreenOverlayColor({0.f, 0.f, 0.f, 1.f});
    StartFade({0.f, 0.f, 0.f, 0.f}, fTime);
}

void csCameraFade::gotoWhiteFull(float fTime) {
    SetScreenOverlayColor({1.f, 1.f, 1.f, 0.f});
    StartFade({1.f, 1.f, 1.f, 1.f}, fTime);
}

void csCameraFade::gotoWhiteEmpty(float fTime) {
    SetScreenOverlayColor({1.f, 1.f, 1.f, 1.f});
    StartFade({1.f, 1.f, 1.f, 0.f}, fTime);
}

void csCameraFade::OnGui() {
    if (fadeCheck) return;
    pf::Color current = m_CurrentScreenOverlayColor;
    if (AdvanceFade(current, m_TargetScreenOverlayColor, m_DeltaColor, GetEngine().Clock().DeltaTime()))
        SetScreenOverlayColor(current);
    if (m_CurrentScreenOverlayColor.a > 0.f) {
        pf::ImmediateGui& gui = GetEngine().Module<pf::ImmediateGui>();
        const pf::Vector2 screen = gui.ScreenSize();
        gui.DrawTexture({-10.f, -10.f, screen.x + 10.f, screen.y + 10.f}, m_BackgroundStyle.normalBackground,
                        pf::Color::White(), m_FadeGUIDepth);
    }
    // Done once clear and on the target: a pass without game time at the start
    // of a fade to black must not end it before it has begun.
    const bool reached = m_CurrentScreenOverlayColor.a == m_TargetScreenOverlayColor.a;
    if (m_CurrentScreenOverlayColor.a == 0.f && reached && (!EventEnable || !EventEnable->InputEnabled())) {
        // Raising fadeCheck here keeps later passes from switching input on again after other code
        // has turned it off.
        SetInput(true);
        fadeCheck = true;
    }
}
