/*
 * Filters incoming text, stores it as UTF-8 and mirrors it into the text component and
 * placeholder. SetText and Insert pass each code point through the limit and Accepts, then hand
 * the result to Apply, which stores, redraws and notifies in that order. Focus is requested from
 * the UI system, while Activate and Deactivate change the focus flag.
 */
#include "platform/ui/InputField.h"

#include "platform/core/Engine.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace pf {
namespace {

// Limits and password stars count code points, not bytes: "é" takes two bytes in UTF-8 but counts
// as one.
std::size_t CodePoints(std::string_view s) {
    return DecodeUtf8(s).size();
}

bool IsAsciiAlnum(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

} // namespace

void InputField::SetCharacterLimit(int limit) {
    // A negative limit becomes 0, which means no limit.
    m_CharacterLimit = limit < 0 ? 0 : limit;
    if (m_CharacterLimit > 0 && CodePoints(m_Text) > static_cast<std::size_t>(m_CharacterLimit)) {
        const std::u32string cps = DecodeUtf8(m_Text);
        std::string cut;
        for (int i = 0; i < m_CharacterLimit; ++i)
            AppendUtf8(cut, cps[static_cast<std::size_t>(i)]);
        Apply(cut, true);
    }
}

void InputField::SetTextComponent(Text* text) {
    m_TextComponent = text;
    Show();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    m_Placeholder = placeholder;
    Show();
}

// Position is the number of code points already accepted, so a minus passes only as the first one.
// For DecimalNumber, "-1.5" is accepted, but a second point after it is refused. Control
// characters below 0x20 are refused for every content type, except a newline in a multi-line
// field.
bool InputField::Accepts(char32_t c, const std::string& before, std::size_t position) const {
    if (c < 0x20 && !(c == U'\n' && m_LineType == LineType::MultiLine)) return false;
    switch (m_ContentType) {
    case ContentType::IntegerNumber:
        return (c >= U'0' && c <= U'9') || (c == U'-' && position == 0);
    case ContentType::DecimalNumber:
        return (c >= U'0' && c <= U'9') || (c == U'-' && position == 0) ||
               (c == U'.' && before.find('.') == std::string::npos);
    case ContentType::Alphanumeric:
        return IsAsciiAlnum(c);
    default:
        return true;
    }
}

void InputField::SetText(std::string_view text) {
    std::string accepted;
    std::size_t n = 0;
    for (char32_t c : DecodeUtf8(text)) {
        if (m_CharacterLimit > 0 && n >= static_cast<std::size_t>(m_CharacterLimit)) break;
        // Refused characters do not use up the limit: with IntegerNumber and a limit of 3,
        // "a12b34" gives "123".
        if (!Accepts(c, accepted, n)) continue;
        AppendUtf8(accepted, c);
        ++n;
    }
    Apply(accepted, true);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    Apply(std::string(text), false);
}

void InputField::Apply(std::string next, bool notify) {
    // Unchanged text stops here, so setting the same value again raises no event.
    if (next == m_Text) return;
    m_Text = std::move(next);
    // The display is brought up to date before listeners run.
    Show();
    if (notify) m_OnValueChanged.Invoke(m_Text);
}

void InputField::Show() {
    if (Text* t = m_TextComponent.Get()) {
        if (m_ContentType == ContentType::Password)
            t->SetText(std::string(CodePoints(m_Text), '*'));
        else
            t->SetText(m_Text);
    }
    if (Graphic* p = m_Placeholder.Get()) p->SetEnabled(m_Text.empty());
}

// Adds typed text at the end of the current text. In a single-line field a line break submits, and
// whatever follows it in the input is dropped.
void InputField::Insert(std::string_view utf8) {
    if (!m_Focused || !IsInteractable()) return;
    std::string next = m_Text;
    std::size_t n = CodePoints(m_Text);
    bool submit = false;
    for (char32_t c : DecodeUtf8(utf8)) {
        // Tested before the limit, so a full field can still be submitted.
        if ((c == U'\n' || c == U'\r') && m_LineType == LineType::SingleLine) {
            submit = true;
            break;
        }
        if (m_CharacterLimit > 0 && n >= static_cast<std::size_t>(m_CharacterLimit)) break;
        if (!Accepts(c, next, n)) continue;
        AppendUtf8(next, c);
        ++n;
    }
    // The text typed before the line break is stored and announced before focus is given up.
    Apply(std::move(next), true);
    if (submit) GetEngine().Module<UiSystem>().Focus(nullptr);
}

void InputField::DeleteBack() {
    if (!m_Focused || m_Text.empty()) return;
    // Decoding first removes a whole code point; dropping one byte could leave broken UTF-8.
    std::u32string cps = DecodeUtf8(m_Text);
    cps.pop_back();
    std::string next;
    for (char32_t c : cps)
        AppendUtf8(next, c);
    Apply(std::move(next), true);
}

void InputField::Activate() {
    m_Focused = true;
}

void InputField::Deactivate() {
    if (!m_Focused) return;
    // Cleared before the event, so listeners see the field as unfocused and a nested call returns
    // early without a second end-edit event.
    m_Focused = false;
    m_OnEndEdit.Invoke(m_Text);
}

void InputField::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) GetEngine().Module<UiSystem>().Focus(this);
}

void InputField::OnDisabled() {
    Selectable::OnDisabled();
    if (m_Focused) GetEngine().Module<UiSystem>().Focus(nullptr);
}

} // namespace pf
