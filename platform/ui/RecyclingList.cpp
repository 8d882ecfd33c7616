/*
 * Shows a long list with few cells by moving them between a map of shown cells, keyed by item
 * index, and a list of free ones. SetItemCount sizes the content, then Update works out the
 * visible range, frees cells outside it and places a cell for each index inside it. OnLateFrame
 * repeats this when the scroll position has changed, and FillCell lets the derived class write the
 * item.
 */
#include "platform/ui/RecyclingList.h"

#include "platform/core/Engine.h"
#include "platform/log/EngineLog.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace pf {

ScrollView* RecyclingList::View() const {
    if (ScrollView* v = m_View.Get()) return v;
    return Object().Get<ScrollView>();
}

void RecyclingList::SetItemCount(int count) {
    m_Count = std::max(count, 0);
    ScrollView* view = View();
    RectTransform* content = view ? view->Content() : nullptr;
    if (!content) {
        EngineLog::Warning("Recycling list " + Object().Name() + " has no scroll content");
        return;
    }
    // The content hangs from the top of the viewport and is as tall as its items.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    // Spacing lies only between items: three cells of 100 with spacing 10 and padding of 5 at each
    // end need 330.
    const float height =
        m_PadTop + m_PadBottom + m_Count * m_CellHeight + std::max(m_Count - 1, 0) * m_Spacing;
    // Both vertical anchors are at 1, so this delta is the full height; the width delta is kept.
    content->SetSizeDelta({content->SizeDelta().x, height});
    Update(true);
}

void RecyclingList::Reload() {
    Update(true);
}

SceneObject* RecyclingList::CellAt(int index) const {
    auto it = m_Shown.find(index);
    return it == m_Shown.end() ? nullptr : it->second.Get();
}

void RecyclingList::VisibleRange(int& first, int& last) const {
    first = 0;
    // First 0 and last -1 form the empty range, for which Update frees the shown cells and places
    // none.
    last = -1;
    ScrollView* view = View();
    RectTransform* content = view ? view->Content() : nullptr;
    RectTransform* port = view ? view->Viewport() : nullptr;
    if (!content || !port || m_Count == 0) return;
    const float step = m_CellHeight + m_Spacing;
    if (step <= 0.f) return;
    const float scrolled = content->AnchoredPosition().y; // how far the top has moved up
    const float viewHeight = port->GetRect().height;
    // One extra row on each side. With cells of 100, spacing 10, no padding, a scroll of 250 and a
    // view height of 400, the rows in view are 2 to 5 and the range is 1 to 6, before clamping to
    // the item count.
    first = static_cast<int>(std::floor((scrolled - m_PadTop) / step)) - 1;
    last = static_cast<int>(std::floor((scrolled + viewHeight - m_PadTop) / step)) + 1;
    first = std::clamp(first, 0, m_Count - 1);
    last = std::clamp(last, 0, m_Count - 1);
}

void RecyclingList::Update(bool refillAll) {
    ScrollView* view = View();
    RectTransform* content = view ? view->Content() : nullptr;
    if (!content) return;
    int first, last;
    VisibleRange(first, last);
    m_First = first;
    m_Last = last;
    // Remembered so that OnLateFrame can tell when the content has moved.
    m_LastScroll = content->AnchoredPosition().y;

    for (auto it = m_Shown.begin(); it != m_Shown.end();) {
        SceneObject* cell = it->second.Get();
        // A cell whose object is gone leaves the map without joining the free list, so its index
        // gets a new cell below.
        if (!cell || it->first < first || it->first > last) {
            if (cell) {
                cell->SetActive(false);
                m_Free.push_back(it->second);
            }
            it = m_Shown.erase(it);
        } else {
            ++it;
        }
    }
    // Free cells may have been destroyed while waiting; the loop below uses them without a null
    // check.
    std::erase_if(m_Free, [](const Handle<SceneObject>& h) { return !h; });

    for (int i = first; i <= last; ++i) {
        SceneObject* cell = CellAt(i);
        const bool fresh = !cell;
        if (!cell) {
            if (!m_Free.empty()) {
                cell = m_Free.back().Get();
                m_Free.pop_back();
            } else {
                cell = m_Template.Copy(GetEngine(), content);
                if (!cell) return;
            }
            m_Shown[i] = Handle<SceneObject>(cell);
        }
        if (auto* rt = dynamic_cast<RectTransform*>(&cell->GetTransform())) {
            rt->SetAnchors({0, 1}, {1, 1});
            rt->SetPivot({0.5f, 1});
            rt->SetSizeDelta({0, m_CellHeight});
            // Measured from the content's top with y pointing up, so later rows are more negative:
            // with padding 5, height 100 and spacing 10, row 2 sits at -225.
            rt->SetAnchoredPosition({0, -(m_PadTop + i * (m_CellHeight + m_Spacing))});
        }
        if (!cell->ActiveSelf()) cell->SetActive(true);
        // Cells that stay in view during a scroll keep their content; a full refill rewrites them
        // too.
        if (fresh || refillAll) FillCell(*cell, i);
    }
}

void RecyclingList::OnLateFrame() {
    ScrollView* view = View();
    RectTransform* content = view ? view->Content() : nullptr;
    if (content && content->AnchoredPosition().y != m_LastScroll) Update(false);
}

} // namespace pf
