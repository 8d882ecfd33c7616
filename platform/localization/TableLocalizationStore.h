// The local localization store: a LocalizationTable (assets/localization/
// texts.csv at start) and the device culture read from the environment. The
// first column's language is in force until the game switches.
#pragma once

#include "platform/localization/DeviceLocale.h"
#include "platform/localization/LocalizationStore.h"
#include "platform/localization/LocalizationTable.h"

#include <memory>
#include <string>

namespace pf {

class TableLocalizationStore : public LocalizationStore {
public:
    explicit TableLocalizationStore(LocalizationTable table, EnvironmentLookup env = SystemEnvironment);

    const std::vector<std::string>& Languages() const override { return m_Table.Languages(); }
    const std::string& CurrentLanguage() const override { return m_Current; }
    bool SetLanguage(std::string_view code) override;
    bool HasKey(std::string_view key) const override { return m_Table.HasKey(key); }
    // An empty cell falls back to the first column's text, then to the key.
    std::string GetText(std::string_view key) const override;
    std::optional<DeviceCulture> SupportedDeviceCulture() const override;

    const LocalizationTable& Table() const { return m_Table; }

private:
    LocalizationTable m_Table;
    EnvironmentLookup m_Env;
    std::string m_Current;
    std::size_t m_CurrentIndex = 0;
};

// Path of the table under an assets folder, and the folder of this source tree.
inline constexpr const char* kLocalizationTableAsset = "localization/texts.csv";
std::string SourceAssetsDirectory();
std::unique_ptr<TableLocalizationStore> LoadLocalizationStore(const std::string& assetsDirectory);

} // namespace pf
