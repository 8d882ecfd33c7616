// A choice of one option from a list. A click opens the list over everything
// (one row per option, named "Item <i>: <text>", with a blocker behind it that
// closes the list when pressed); picking a row sets the value, shows it in the
// caption and closes the list.
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Sprite.h"

#include <string>
#include <vector>

namespace pf {

class Image;
class Text;

class Dropdown : public Selectable, public PointerClickHandler {
public:
    struct Option {
        std::string text;
        SpriteRef image;
    };

    const std::vector<Option>& Options() const { return m_Options; }
    void SetOptions(std::vector<Option> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    int Value() const { return m_Value; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    Event<int>& OnValueChanged() { return m_OnValueChanged; }

    void SetCaptionText(Text* t);
    void SetCaptionImage(Image* i);
    void SetItemHeight(float h) { m_ItemHeight = h; }
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(m_List); }

    void OnPointerClick(PointerEventData& e) override;
    void OnDisabled() override;

private:
    void Set(int v, bool notify);

    std::vector<Option> m_Options;
    int m_Value = 0;
    float m_ItemHeight = 40.f;
    Handle<Text> m_CaptionText;
    Handle<Image> m_CaptionImage;
    Handle<SceneObject> m_List;
    Handle<SceneObject> m_Blocker;
    Event<int> m_OnValueChanged;
};

} // namespace pf
