// Places the active child rectangles of its object in a grid of equal cells,
// row by row or column by column from a start corner, inside a padding. It
// lays out when switched on and again each frame (so rows added or switched
// on or off move into place by the next frame), or at once through Layout().
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

namespace pf {

class GridLayout : public Component {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    Vector2 CellSize() const { return m_CellSize; }
    void SetCellSize(const Vector2& s) { m_CellSize = s; }
    Vector2 Spacing() const { return m_Spacing; }
    void SetSpacing(const Vector2& s) { m_Spacing = s; }
    const Padding& GetPadding() const { return m_Padding; }
    void SetPadding(const Padding& p) { m_Padding = p; }
    void SetStartCorner(Corner c) { m_StartCorner = c; }
    void SetStartAxis(Axis a) { m_StartAxis = a; }
    void SetConstraint(Constraint c, int count);

    // The grid's columns and rows for the present children.
    int Columns() const;
    int Rows() const;
    // The size the children need, padding included.
    float PreferredWidth() const;
    float PreferredHeight() const;

    void Layout();

    void OnEnabled() override { Layout(); }
    void OnLateFrame() override { Layout(); }

private:
    int ActiveChildCount() const;
    void GridSize(int count, int& columns, int& rows) const;

    Vector2 m_CellSize{100.f, 100.f};
    Vector2 m_Spacing;
    Padding m_Padding;
    Corner m_StartCorner = Corner::UpperLeft;
    Axis m_StartAxis = Axis::Horizontal;
    Constraint m_Constraint = Constraint::Flexible;
    int m_ConstraintCount = 2;
};

} // namespace pf
