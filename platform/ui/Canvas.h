// The root of a tree of interface elements. A root canvas covers the screen:
// its rectangle is the screen size divided by its scale factor, placed so that
// world space below it is screen pixels (origin bottom-left, y up). Canvases
// draw and take pointer hits in sort order (higher on top); a nested canvas
// draws with its parent's tree unless it overrides the sorting.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

namespace pf {

class RectTransform;

class Canvas : public Component {
public:
    enum class ScaleMode {
        ConstantPixelSize,  // scale factor as set
        ScaleWithScreenSize // fits the reference resolution, matching width or height
    };

    int SortOrder() const { return m_SortOrder; }
    void SetSortOrder(int order) { m_SortOrder = order; }
    bool OverrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool on) { m_OverrideSorting = on; }

    void SetScaleFactor(float factor);
    // match 0 fits the width, 1 the height, between them a log blend.
    void SetReferenceResolution(const Vector2& resolution, float match);
    float ScaleFactor() const { return m_AppliedScale; }

    bool IsRoot() const;
    // The canvas whose sort order this one draws with.
    const Canvas& SortingCanvas() const;
    RectTransform* Rect() const;

    // Fits a root canvas to the screen; the UI system calls it when the screen changes.
    void ApplyScreen(const Vector2& screenSize);

    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    int m_SortOrder = 0;
    bool m_OverrideSorting = false;
    ScaleMode m_ScaleMode = ScaleMode::ConstantPixelSize;
    float m_ScaleFactor = 1.f;
    Vector2 m_ReferenceResolution{800.f, 600.f};
    float m_Match = 0.f;
    float m_AppliedScale = 1.f;
};

} // namespace pf
