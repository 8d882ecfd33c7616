/*
 * Sizes a root canvas to the screen and finds which canvas decides the draw order. Waking and both
 * scale setters end in ApplyScreen, which recomputes the scale and rewrites the whole rectangle,
 * so other edits to a root's rectangle do not survive it. The canvas is registered with the UI
 * system while enabled.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/log/EngineLog.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

#include <cmath>

namespace pf {

RectTransform* Canvas::Rect() const {
    return dynamic_cast<RectTransform*>(&GetTransform());
}

bool Canvas::IsRoot() const {
    const Transform* parent = GetTransform().Parent();
    return !parent || !parent->Object().GetInParent<Canvas>();
}

const Canvas& Canvas::SortingCanvas() const {
    if (IsRoot() || m_OverrideSorting) return *this;
    // IsRoot was false here, so a parent and a canvas above it both exist.
    return GetTransform().Parent()->Object().GetInParent<Canvas>()->SortingCanvas();
}

void Canvas::SetScaleFactor(float factor) {
    m_ScaleMode = ScaleMode::ConstantPixelSize;
    // ApplyScreen divides by the scale, so zero and negative factors become 1.
    m_ScaleFactor = factor > 0.f ? factor : 1.f;
    ApplyScreen(GetEngine().Module<UiSystem>().ScreenSize());
}

void Canvas::SetReferenceResolution(const Vector2& resolution, float match) {
    m_ScaleMode = ScaleMode::ScaleWithScreenSize;
    m_ReferenceResolution = resolution;
    m_Match = Clamp01(match);
    ApplyScreen(GetEngine().Module<UiSystem>().ScreenSize());
}

void Canvas::OnWake() {
    if (!Rect()) EngineLog::Warning("Canvas on " + Object().Name() + " has no interface rectangle");
    ApplyScreen(GetEngine().Module<UiSystem>().ScreenSize());
}

void Canvas::OnEnabled() {
    GetEngine().Module<UiSystem>().RegisterCanvas(*this);
}

void Canvas::OnDisabled() {
    GetEngine().Module<UiSystem>().UnregisterCanvas(*this);
}

void Canvas::ApplyScreen(const Vector2& screen) {
    RectTransform* rt = Rect();
    if (!rt || !IsRoot()) return;
    float scale = m_ScaleFactor;
    if (m_ScaleMode == ScaleMode::ScaleWithScreenSize && m_ReferenceResolution.x > 0.f &&
        m_ReferenceResolution.y > 0.f && screen.x > 0.f && screen.y > 0.f) {
        // Logs give doubling and halving equal weight: a 1600x600 screen against 800x600 has w = 1
        // and h = 0, and a match of 0.5 yields 2^0.5, about 1.41.
        const float w = std::log2(screen.x / m_ReferenceResolution.x);
        const float h = std::log2(screen.y / m_ReferenceResolution.y);
        scale = std::pow(2.f, w + (h - w) * m_Match);
    }
    m_AppliedScale = scale;
    rt->SetAnchors(Vector2::Zero(), Vector2::Zero());
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(screen / scale);
    rt->SetLocalScale({scale, scale, 1.f});
    rt->SetLocalRotation(Quaternion::Identity());
    // With a centred pivot this puts the lower-left corner at the origin: 1920x1080 at scale 2 is
    // a 960x540 rectangle centred on (960, 540).
    rt->SetLocalPosition({screen.x * 0.5f, screen.y * 0.5f, 0.f});
}

} // namespace pf
