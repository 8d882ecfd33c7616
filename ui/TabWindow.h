// Tabs: one window per tab, shown only for the selected tab, whose button is
// the only one that cannot be clicked.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Template.h"

#include <string>
#include <vector>

namespace pf {
class Button;
class RectTransform;
class SceneObject;
} // namespace pf

struct TabItemData {
    pf::Handle<pf::SceneObject> TabWindowPanel;
    pf::Handle<pf::Button> TabBTN;
    std::string TabButtonLabel = "Tab00";
    int m_TabIndex = -1;
};

class TabWindow : public pf::Component {
public:
    std::vector<TabItemData> m_TabItem;
    pf::Handle<pf::Button> CloseBTN;
    int TabIndex = 0;
    pf::Template GuideTabButton;
    pf::Template GuideTabWindow;
    pf::Handle<pf::RectTransform> ParentTabButton;
    pf::Handle<pf::RectTransform> ParentTabWindow;
    int m_CurrentItem = -1;
    int m_PrevItem = -1;

    void SelectTabIndexAt(int p_index, bool p_directFlag = false);
    void AddTab(TabItemData p_item);
    void OnCloseEvent();

    void OnStart() override;

private:
    void Listen(std::size_t index);
    void SetButtonLabel(const TabItemData& tab);
};
