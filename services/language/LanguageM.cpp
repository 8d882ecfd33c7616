/*
 * Asks the current localization store for the text, or returns the key without one.
 */
#include "services/language/LanguageM.h"

#include "platform/localization/Localization.h"

std::string LanguageM::GetTextValue(std::string_view p_key) {
    pf::LocalizationStore* store = pf::Localization::Current();
    return store ? store->GetText(p_key) : std::string(p_key);
}
