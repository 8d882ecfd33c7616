// A vertical list over a scroll view that makes only the cells in view (plus
// one above and below) and refills them as they scroll into view. Items run
// top to bottom, each a cell of the same height. A typed controller holds the
// items; a typed cell component fills a cell from its item.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"

#include <map>
#include <vector>

namespace pf {

class ScrollView;

class RecyclingList : public Component {
public:
    // The scroll view of the same object unless set.
    void SetScrollView(ScrollView* view) { m_View = view; }
    ScrollView* View() const;
    void SetCellTemplate(Template t) { m_Template = std::move(t); }
    void SetCellHeight(float h) { m_CellHeight = h; }
    float CellHeight() const { return m_CellHeight; }
    void SetSpacing(float s) { m_Spacing = s; }
    void SetPadding(float top, float bottom) {
        m_PadTop = top;
        m_PadBottom = bottom;
    }

    int ItemCount() const { return m_Count; }
    // Sizes the content for `count` items and refills the cells in view.
    void SetItemCount(int count);
    // Refills every cell in view (after the items changed or the content moved).
    void Reload();

    // The cell showing item `index`, when it is in view.
    SceneObject* CellAt(int index) const;
    int FirstShown() const { return m_First; }
    int LastShown() const { return m_Last; }

    void OnLateFrame() override;

protected:
    // Fills a cell with item `index`.
    virtual void FillCell(SceneObject& cell, int index) = 0;

private:
    void Update(bool refillAll);
    void VisibleRange(int& first, int& last) const;

    Handle<ScrollView> m_View;
    Template m_Template;
    float m_CellHeight = 100.f;
    float m_Spacing = 0.f;
    float m_PadTop = 0.f, m_PadBottom = 0.f;
    int m_Count = 0;
    int m_First = 0, m_Last = -1;
    float m_LastScroll = 0.f;
    std::map<int, Handle<SceneObject>> m_Shown;
    std::vector<Handle<SceneObject>> m_Free;
};

// One cell of a list of Item.
template <class Item> class RecyclingCell : public Component {
public:
    virtual void UpdateContent(const Item& item) = 0;
    int Index() const { return m_Index; }

private:
    template <class> friend class RecyclingController;
    int m_Index = -1;
};

// The list with its items.
template <class Item> class RecyclingController : public RecyclingList {
public:
    void SetData(std::vector<Item> items) {
        m_Items = std::move(items);
        SetItemCount(static_cast<int>(m_Items.size()));
    }
    const std::vector<Item>& Data() const { return m_Items; }

protected:
    void FillCell(SceneObject& cell, int index) override {
        if (index < 0 || index >= static_cast<int>(m_Items.size())) return;
        if (auto* c = cell.GetInChildren<RecyclingCell<Item>>(true)) {
            c->m_Index = index;
            c->UpdateContent(m_Items[static_cast<std::size_t>(index)]);
        }
    }

private:
    std::vector<Item> m_Items;
};

} // namespace pf
