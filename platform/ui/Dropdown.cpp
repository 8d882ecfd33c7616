/*
 * Keeps a chosen index within an option list and builds the open list anew each time it is shown.
 * Show creates a blocker under the root canvas and a list under this object; a row's toggle calls
 * Set and then Hide, which destroys both. Apart from ClearOptions, value changes go through Set,
 * which clamps, updates the caption and only then notifies. The handle to the list doubles as the
 * open state.
 */
#include "platform/ui/Dropdown.h"

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <algorithm>
#include <memory>

namespace pf {
namespace {

constexpr int kListSortOrder = 30000;

SceneObject& MakeRectObject(Engine& engine, const std::string& name, Transform* parent) {
    return engine.CreateObject(name, parent, std::make_unique<RectTransform>());
}

} // namespace

void Dropdown::SetOptions(std::vector<Option> options) {
    m_Options = std::move(options);
    // A shorter list can lower the value and raise the event: value 4 with three new options
    // becomes 2.
    Set(m_Value, true);
    // Set returns early when the index is unchanged, yet the option at that index may have a new
    // text or image.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts)
        m_Options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    m_Options.clear();
    // Written directly rather than through Set, so clearing raises no change event.
    m_Value = 0;
    RefreshShownValue();
}

void Dropdown::SetCaptionText(Text* t) {
    m_CaptionText = t;
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* i) {
    m_CaptionImage = i;
    RefreshShownValue();
}

void Dropdown::Set(int v, bool notify) {
    const int last = static_cast<int>(m_Options.size()) - 1;
    // std::clamp needs its low bound not above its high one, so an empty list, where last is -1,
    // is handled apart and gives 0.
    const int next = last < 0 ? 0 : std::clamp(v, 0, last);
    if (next == m_Value) return;
    m_Value = next;
    RefreshShownValue();
    if (notify) m_OnValueChanged.Invoke(m_Value);
}

void Dropdown::RefreshShownValue() {
    const Option* shown = m_Value < static_cast<int>(m_Options.size())
                              ? &m_Options[static_cast<std::size_t>(m_Value)]
                              : nullptr;
    if (Text* t = m_CaptionText.Get()) t->SetText(shown ? shown->text : std::string());
    if (Image* i = m_CaptionImage.Get()) {
        i->SetSprite(shown ? shown->image : nullptr);
        i->SetEnabled(shown && shown->image);
    }
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) Show();
}

void Dropdown::Show() {
    if (IsExpanded() || !IsInteractable()) return;
    Canvas* canvas = Object().GetInParent<Canvas>();
    // Climbs to the root canvas, whose rectangle covers the screen, so that the blocker can
    // stretch over all of it.
    while (canvas && !canvas->IsRoot())
        canvas = canvas->GetTransform().Parent()->Object().GetInParent<Canvas>();
    if (!canvas) return;
    Engine& engine = GetEngine();

    SceneObject& blocker = MakeRectObject(engine, "Blocker", &canvas->GetTransform());
    auto& brt = static_cast<RectTransform&>(blocker.GetTransform());
    brt.SetAnchors({0, 0}, {1, 1});
    brt.SetSizeDelta({0, 0});
    brt.SetAnchoredPosition({0, 0});
    auto& bc = blocker.Add<Canvas>();
    bc.SetOverrideSorting(true);
    // One below the list, so the rows are hit before the blocker.
    bc.SetSortOrder(kListSortOrder - 1);
    blocker.Add<Image>().SetColor(Color::Clear());
    blocker.Add<Button>().OnClick() += Delegate<void()>::Lambda(this, [this] { Hide(); });
    m_Blocker = &blocker;

    SceneObject& list = MakeRectObject(engine, "Dropdown List", &GetTransform());
    auto& lrt = static_cast<RectTransform&>(list.GetTransform());
    // Anchored along this control's bottom edge with its pivot at the top, the list hangs below at
    // the same width. Three options of height 40 make it 120 tall, and row 2 starts 80 below its
    // top.
    lrt.SetAnchors({0, 0}, {1, 0});
    lrt.SetPivot({0.5f, 1});
    lrt.SetSizeDelta({0, m_ItemHeight * static_cast<float>(m_Options.size())});
    lrt.SetAnchoredPosition({0, 0});
    auto& lc = list.Add<Canvas>();
    lc.SetOverrideSorting(true);
    lc.SetSortOrder(kListSortOrder);
    list.Add<Image>();
    m_List = &list;

    for (std::size_t i = 0; i < m_Options.size(); ++i) {
        SceneObject& item = MakeRectObject(engine, "Item " + std::to_string(i) + ": " + m_Options[i].text,
                                           &list.GetTransform());
        auto& irt = static_cast<RectTransform&>(item.GetTransform());
        irt.SetAnchors({0, 1}, {1, 1});
        irt.SetPivot({0.5f, 1});
        irt.SetSizeDelta({0, m_ItemHeight});
        irt.SetAnchoredPosition({0, -m_ItemHeight * static_cast<float>(i)});
        item.Add<Image>();
        SceneObject& label = MakeRectObject(engine, "Item Label", &item.GetTransform());
        auto& labelRect = static_cast<RectTransform&>(label.GetTransform());
        labelRect.SetAnchors({0, 0}, {1, 1});
        labelRect.SetSizeDelta({0, 0});
        labelRect.SetAnchoredPosition({0, 0});
        auto& text = label.Add<Text>();
        text.SetText(m_Options[i].text);
        text.SetRaycastTarget(false);
        auto& toggle = item.Add<Toggle>();
        // Set before the handler is added, so marking the current row cannot pick it.
        toggle.SetIsOnWithoutNotify(static_cast<int>(i) == m_Value);
        const int index = static_cast<int>(i);
        // The toggle's new state is ignored: picking the current row changes no value but still
        // closes the list.
        toggle.OnValueChanged() += Delegate<void(bool)>::Lambda(this, [this, index](bool) {
            Set(index, true);
            Hide();
        });
    }
}

void Dropdown::Hide() {
    if (SceneObject* list = m_List.Get()) GetEngine().Destroy(*list);
    if (SceneObject* blocker = m_Blocker.Get()) GetEngine().Destroy(*blocker);
    // Cleared here so that IsExpanded turns false at once and Show can build a new list.
    m_List.Reset();
    m_Blocker.Reset();
}

void Dropdown::OnDisabled() {
    Selectable::OnDisabled();
    Hide();
}

} // namespace pf
