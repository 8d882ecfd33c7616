/*
 * Switches between tabs by index: OnStart and AddTab number the tabs and hook their buttons, and a
 * click ends in SelectTabIndexAt, which updates windows, buttons and the stored indices together.
 */
#include "ui/TabWindow.h"

#include "foundation/Debug.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void TabWindow::OnStart() {
    for (std::size_t i = 0; i < m_TabItem.size(); ++i) {
        m_TabItem[i].m_TabIndex = static_cast<int>(i);
        Listen(i);
    }
    // Direct, so windows and buttons are set even if this index is already current.
    SelectTabIndexAt(TabIndex, true);
}

void TabWindow::Listen(std::size_t index) {
    if (pf::Button* b = m_TabItem[index].TabBTN.Get()) {
        // The handler captures the index, not the item, because AddTab can reallocate m_TabItem.
        const int tab = static_cast<int>(index);
        b->OnClick() += pf::Delegate<void()>::Lambda(this, [this, tab] { SelectTabIndexAt(tab); });
    }
}

void TabWindow::SetButtonLabel(const TabItemData& tab) {
    if (pf::Button* b = tab.TabBTN.Get())
        if (pf::Text* label = b->Object().GetInChildren<pf::Text>()) label->SetText(tab.TabButtonLabel);
}

void TabWindow::SelectTabIndexAt(int p_index, bool p_directFlag) {
    if (p_index < 0 || p_index >= static_cast<int>(m_TabItem.size()))
        Debug::LogError(" TabIndex OverSize :  ", p_index);
    if (!p_directFlag && p_index == m_CurrentItem) return;
    for (std::size_t i = 0; i < m_TabItem.size(); ++i) {
        const bool selected = static_cast<int>(i) == p_index;
        if (pf::SceneObject* w = m_TabItem[i].TabWindowPanel.Get()) w->SetActive(selected);
        if (pf::Button* b = m_TabItem[i].TabBTN.Get()) b->SetInteractable(!selected);
    }
    // Going from tab 0 to tab 2 leaves m_PrevItem at 0 and both m_CurrentItem and TabIndex at 2.
    m_PrevItem = m_CurrentItem;
    m_CurrentItem = p_index;
    TabIndex = p_index;
}

void TabWindow::AddTab(TabItemData p_item) {
    p_item.m_TabIndex = static_cast<int>(m_TabItem.size());
    // The new window and button keep their state until the next selection.
    m_TabItem.push_back(std::move(p_item));
    SetButtonLabel(m_TabItem.back());
    Listen(m_TabItem.size() - 1);
}

void TabWindow::OnCloseEvent() {
    GetEngine().Destroy(Object());
}
