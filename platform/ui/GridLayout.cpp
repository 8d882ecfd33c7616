/*
 * Arranges active children into equal cells. GridSize turns a child count into columns and rows,
 * and both the preferred sizes and Layout rely on it, so measuring and placing agree. Layout
 * numbers the children in order, maps each number to a cell, mirrors it for the start corner and
 * writes the size and position.
 */
#include "platform/ui/GridLayout.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace pf {

void GridLayout::SetConstraint(Constraint c, int count) {
    m_Constraint = c;
    // At least 1, because GridSize divides by it.
    m_ConstraintCount = std::max(count, 1);
}

// Must count by the same test that Layout uses, or child numbers could run past the grid.
int GridLayout::ActiveChildCount() const {
    int n = 0;
    for (const Transform* t : GetTransform().Children())
        if (t->Object().ActiveSelf() && dynamic_cast<const RectTransform*>(t)) ++n;
    return n;
}

void GridLayout::GridSize(int count, int& columns, int& rows) const {
    columns = rows = 1;
    if (count <= 0) {
        columns = rows = 0;
        return;
    }
    if (m_Constraint == Constraint::FixedColumnCount) {
        columns = m_ConstraintCount;
        // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
        rows = (count + columns - 1) / columns;
    } else if (m_Constraint == Constraint::FixedRowCount) {
        rows = m_ConstraintCount;
        columns = (count + rows - 1) / rows;
    } else {
        const auto* rt = dynamic_cast<const RectTransform*>(&GetTransform());
        const Vector2 size = rt ? rt->Size() : Vector2();
        const auto fit = [](float space, float cell, float spacing) {
            const float step = cell + spacing;
            // A row of n cells has n - 1 gaps, so one spacing is added before dividing: width 320
            // with cells of 100 and spacing 10 gives 330 / 110 = 3. The small extra keeps rounding
            // from losing a cell that just fits.
            return step > 0.f ? std::max(1, static_cast<int>(std::floor((space + spacing + 0.001f) / step)))
                              : 1;
        };
        if (m_StartAxis == Axis::Horizontal) {
            columns =
                std::min(count, fit(size.x - m_Padding.left - m_Padding.right, m_CellSize.x, m_Spacing.x));
            rows = (count + columns - 1) / columns;
        } else {
            rows = std::min(count, fit(size.y - m_Padding.top - m_Padding.bottom, m_CellSize.y, m_Spacing.y));
            columns = (count + rows - 1) / rows;
        }
    }
}

int GridLayout::Columns() const {
    int c, r;
    GridSize(ActiveChildCount(), c, r);
    return c;
}

int GridLayout::Rows() const {
    int c, r;
    GridSize(ActiveChildCount(), c, r);
    return r;
}

float GridLayout::PreferredWidth() const {
    const int c = Columns();
    return m_Padding.left + m_Padding.right + c * m_CellSize.x + std::max(c - 1, 0) * m_Spacing.x;
}

float GridLayout::PreferredHeight() const {
    const int r = Rows();
    return m_Padding.top + m_Padding.bottom + r * m_CellSize.y + std::max(r - 1, 0) * m_Spacing.y;
}

void GridLayout::Layout() {
    const int count = ActiveChildCount();
    int columns, rows;
    GridSize(count, columns, rows);
    if (count == 0) return;
    const bool right = m_StartCorner == Corner::UpperRight || m_StartCorner == Corner::LowerRight;
    const bool bottom = m_StartCorner == Corner::LowerLeft || m_StartCorner == Corner::LowerRight;
    int i = 0;
    for (Transform* t : GetTransform().Children()) {
        auto* rt = dynamic_cast<RectTransform*>(t);
        if (!rt || !t->Object().ActiveSelf()) continue;
        // Filling across 3 columns, child 4 lands in column 1, row 1; filling down divides by the
        // rows instead.
        int col = m_StartAxis == Axis::Horizontal ? i % columns : i / rows;
        int row = m_StartAxis == Axis::Horizontal ? i / columns : i % rows;
        if (right) col = columns - 1 - col;
        if (bottom) row = rows - 1 - row;
        // Skipped children take no number and so leave no hole.
        ++i;
        // Cells hang from the top-left corner of the grid's rectangle.
        if (rt->AnchorMin() != Vector2{0, 1} || rt->AnchorMax() != Vector2{0, 1})
            rt->SetAnchors({0, 1}, {0, 1});
        rt->SetSizeDelta(m_CellSize);
        const Vector2 pivot = rt->Pivot();
        const float x = m_Padding.left + col * (m_CellSize.x + m_Spacing.x) + pivot.x * m_CellSize.x;
        // Pivot y counts from the bottom but rows from the top, hence 1 - pivot.y. Without
        // padding, row 1 with height 100, spacing 10 and a centred pivot gives 110 + 50 = 160,
        // written as -160.
        const float y = m_Padding.top + row * (m_CellSize.y + m_Spacing.y) + (1.f - pivot.y) * m_CellSize.y;
        const Vector2 target{x, -y};
        if (rt->AnchoredPosition() != target) rt->SetAnchoredPosition(target);
    }
}

} // namespace pf
