/*
 * Looks a key up in the current store, first as given and then with line breaks escaped, and
 * formats the text found. If both lookups fail, or there is no store, the key itself comes back
 * marked with "out_".
 */
#include "services/language/SmartString.h"

#include "platform/localization/Localization.h"
#include "platform/log/EngineLog.h"

std::string SmartString::FormatArgs(std::string_view p_key, std::span<const pf::FormatArg> p_args) {
    pf::LocalizationStore* store = pf::Localization::Current();
    if (store && store->HasKey(p_key)) return pf::FormatComposite(store->GetText(p_key), p_args);

    // The table writes a line break inside a key as the two characters \ and n.
    if (store && p_key.find('\n') != std::string_view::npos) {
        // The buffer is shared by all calls, so it's emptied first. A three-character key of a,
        // line break, b becomes the four characters a\nb.
        m_TempString.clear();
        for (char c : p_key) {
            if (c == '\n')
                m_TempString += "\\n";
            else
                m_TempString.push_back(c);
        }
        if (store->HasKey(m_TempString)) return pf::FormatComposite(store->GetText(m_TempString), p_args);
    }

    pf::EngineLog::Error(pf::FormatComposite("Localization Null : {0}", {p_key}));
    return "out_" + std::string(p_key);
}
