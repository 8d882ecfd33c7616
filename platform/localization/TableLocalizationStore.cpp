/*
 * Answers text lookups from a loaded table and tracks the language in force. The language is held
 * twice, as a column index for lookups and as a code for callers, and SetLanguage changes both
 * together. An unknown code leaves the current language as it was.
 */
#include "platform/localization/TableLocalizationStore.h"

#include "platform/localization/CultureMatch.h"
#include "platform/log/EngineLog.h"

namespace pf {

TableLocalizationStore::TableLocalizationStore(LocalizationTable table, EnvironmentLookup env)
    : m_Table(std::move(table)), m_Env(std::move(env)) {
    // With no columns the code stays empty and the index stays 0, so GetText returns the keys
    // themselves.
    if (!m_Table.Languages().empty()) m_Current = m_Table.Languages().front();
}

bool TableLocalizationStore::SetLanguage(std::string_view code) {
    const std::optional<std::size_t> index = m_Table.LanguageIndex(code);
    if (!index) {
        EngineLog::Warning("Localization store has no language \"" + std::string(code) + "\"");
        return false;
    }
    m_CurrentIndex = *index;
    m_Current = m_Table.Languages()[*index];
    // Runs after both fields are set, so a listener that calls GetText already reads the new
    // column. It also fires when the same language is set again.
    LanguageChanged.Invoke();
    return true;
}

std::string TableLocalizationStore::GetText(std::string_view key) const {
    const std::string* text = m_Table.Find(key, m_CurrentIndex);
    if (text && text->empty()) text = m_Table.Find(key, 0);
    // Covers both a missing key and a key whose first column is empty too.
    if (!text || text->empty()) return std::string(key);
    return *text;
}

std::optional<DeviceCulture> TableLocalizationStore::SupportedDeviceCulture() const {
    const std::optional<DeviceLocale> locale = ReadDeviceLocale(m_Env);
    if (!locale) return std::nullopt;
    const std::optional<std::size_t> index = MatchCulture(locale->name, m_Table.Languages());
    if (!index) return std::nullopt;
    return DeviceCulture{m_Table.Languages()[*index], locale->name};
}

std::string SourceAssetsDirectory() {
    return std::string(PELLIMOR_SOURCE_DIR) + "/assets";
}

std::unique_ptr<TableLocalizationStore> LoadLocalizationStore(const std::string& assetsDirectory) {
    return std::make_unique<TableLocalizationStore>(
        LocalizationTable::FromFile(assetsDirectory + "/" + kLocalizationTableAsset));
}

} // namespace pf
