// A one-line (or multi-line) text entry. A click focuses it; typed text goes
// to the focused field through the UI system; pressing elsewhere or submitting
// ends the edit and raises the end-edit event. Characters the content type does
// not accept and characters past the limit are dropped.
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/ui/Selectable.h"

#include <string>
#include <string_view>

namespace pf {

class Graphic;
class Text;

class InputField : public Selectable, public PointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };
    enum class LineType { SingleLine, MultiLine };

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    int CharacterLimit() const { return m_CharacterLimit; }
    void SetCharacterLimit(int limit);
    ContentType GetContentType() const { return m_ContentType; }
    void SetContentType(ContentType t) { m_ContentType = t; }
    LineType GetLineType() const { return m_LineType; }
    void SetLineType(LineType t) { m_LineType = t; }

    void SetTextComponent(Text* text);
    void SetPlaceholder(Graphic* placeholder);

    bool IsFocused() const { return m_Focused; }
    Event<const std::string&>& OnValueChanged() { return m_OnValueChanged; }
    Event<const std::string&>& OnEndEdit() { return m_OnEndEdit; }

    // --- from the UI system ---
    void Activate();
    void Deactivate();
    void Insert(std::string_view utf8);
    void DeleteBack();

    void OnPointerClick(PointerEventData& e) override;
    void OnDisabled() override;

private:
    bool Accepts(char32_t c, const std::string& before, std::size_t position) const;
    void Apply(std::string next, bool notify);
    void Show();

    std::string m_Text;
    int m_CharacterLimit = 0; // 0: none
    ContentType m_ContentType = ContentType::Standard;
    LineType m_LineType = LineType::SingleLine;
    Handle<Text> m_TextComponent;
    Handle<Graphic> m_Placeholder;
    bool m_Focused = false;
    Event<const std::string&> m_OnValueChanged;
    Event<const std::string&> m_OnEndEdit;
};

} // namespace pf
