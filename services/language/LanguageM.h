// Interface text by key, for every screen: the localization store's text of
// the key in the language in force (the key itself when the store lacks it).
#pragma once

#include <string>
#include <string_view>

class LanguageM {
public:
    static std::string GetTextValue(std::string_view p_key);

    // Any label with SetText(std::string); a missing label is skipped.
    template <class Label> static void SetTextLabel(std::string_view p_key, Label* p_label) {
        if (p_label) p_label->SetText(GetTextValue(p_key));
    }
};
