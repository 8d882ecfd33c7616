/*
 * Keeps the chosen interface language as an E_ContryType and carries it to the font library, the
 * localization store and the mission line. The type doubles as the index into kLanguageCodes, so
 * bounds are tested with InTable before indexing. Device lookup ends in GetLang2ISOTOEContryType,
 * which always yields a type inside the table. The mission line reads m_CurrentContryType, so it
 * follows the last SetChangeLanguage call, even one whose type had no code.
 */
#include "services/language/PellimorLanguageManager.h"

#include "platform/localization/CultureMatch.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Font.h"
#include "services/language/GetAndroidDeviceLanguage.h"
#include "services/language/LanguageM.h"
#include "services/language/MissionObjectiveLine.h"

namespace {

bool InTable(E_ContryType type) {
    const int v = static_cast<int>(type);
    return v >= 0 && v < static_cast<int>(PellimorLanguageManager::kLanguageCodes.size());
}

} // namespace

void PellimorLanguageManager::OnWake() {
    if (pf::LocalizationStore* store = pf::Localization::Current())
        store->LanguageChanged += pf::Delegate<void()>::Bind(this, &PellimorLanguageManager::OnLocalizeEvent);
}

void PellimorLanguageManager::SetChangeLanguage(E_ContryType p_type, bool p_direct) {
    // p_direct forces the switch to run again for the type already in force, for instance to
    // repeat the store's change event.
    if (p_type == m_CurrentContryType && !p_direct) return;
    m_CurrentContryType = p_type;
    // The type is already stored here, so after an out-of-table value the mission line falls back
    // to the sentence built from numbers.
    if (!InTable(p_type)) {
        Debug::LogError("Change Lange OverType : {0}", static_cast<int>(p_type));
        return;
    }
    // Han characters take their regional forms from the language; switch the
    // face before the change event, so labels lay out with the right one.
    pf::FontLibrary::SetCjkRegion(CjkRegionFor(p_type));
    // With no store the type and the font region have still changed; just the text tables stay as
    // they were.
    if (pf::LocalizationStore* store = pf::Localization::Current())
        store->SetLanguage(kLanguageCodes[static_cast<std::size_t>(p_type)]);
}

const char* PellimorLanguageManager::CjkRegionFor(E_ContryType p_type) {
    switch (p_type) {
    case E_ContryType::Japan:
        return "JP";
    case E_ContryType::Chinese:
        return "SC";
    case E_ContryType::Chinese_chs:
        return "TC";
    default:
        return "KR";
    }
}

E_ContryType PellimorLanguageManager::GetDeviceDefaultLanguage() {
    const std::string androidLanguage = GetAndroidDeviceLanguage::GetLanguage();
    Debug::Log(" SetDeviceDefaultLanguage : {0}", androidLanguage);
    // English stands when there is no store or the store supports none of the device's cultures.
    // The Android string above is logged but takes no part in the choice.
    E_ContryType type = E_ContryType::English;
    pf::LocalizationStore* store = pf::Localization::Current();
    if (const std::optional<pf::DeviceCulture> culture =
            store ? store->SupportedDeviceCulture() : std::nullopt) {
        Debug::Log(" SetDeviceDefaultLanguage Val : {0}, {1}", culture->name, culture->code);
        type = GetLang2ISOTOEContryType(culture->code);
    }
    Debug::Log(" SetDeviceDefaultLanguage langType : {0}", static_cast<int>(type));
    return type;
}

E_ContryType PellimorLanguageManager::GetLang2ISOTOEContryType(std::string_view p_code) {
    // The position found is the enum value: "ja" sits at index 2 and returns type 2.
    for (std::size_t i = 0; i < kLanguageCodes.size(); ++i)
        if (kLanguageCodes[i] == p_code) return static_cast<E_ContryType>(i);
    // A device names its culture its own way ("ko_KR.UTF-8", "pt-BR"); an exact
    // compare alone would send nearly every device to English.
    static const std::array<std::string, 14> codes = [] {
        // Built once, on the first inexact code. The order of kLanguageCodes is kept so that a
        // match index casts straight back to a type: "pt-BR" matches "pt-PT" at index 11.
        std::array<std::string, 14> out;
        for (std::size_t i = 0; i < kLanguageCodes.size(); ++i)
            out[i] = std::string(kLanguageCodes[i]);
        return out;
    }();
    if (const std::optional<std::size_t> match = pf::MatchCulture(p_code, codes))
        return static_cast<E_ContryType>(*match);
    Debug::LogError("OvetContryType : {0}", p_code);
    return E_ContryType::English;
}

std::string PellimorLanguageManager::GetEContryTypeToLang2ISO(E_ContryType p_type) {
    if (!InTable(p_type)) {
        Debug::LogError("Change Lange OverType : {0}", static_cast<int>(p_type));
        return "en";
    }
    return std::string(kLanguageCodes[static_cast<std::size_t>(p_type)]);
}

std::string
PellimorLanguageManager::GetCurrentMissionOutStringString(std::span<const int> p_mission, bool p_editor,
                                                          int p_currentGameMode,
                                                          std::span<const std::string> p_curLang) {
    if (p_currentGameMode == kMissionModeMultimode) return {};
    // Text columns differ from enum values for the first two languages: Korean is type 1 but
    // column 0, English type 0 but column 1.
    const int column = MissionTextColumnOf(m_CurrentContryType);
    if (column < 0 || static_cast<std::size_t>(column) >= p_curLang.size()) {
        Debug::LogError("Lange Over Type : {0}", static_cast<int>(m_CurrentContryType));
        return GetCurrentMissionOutStringEN(p_mission, p_editor);
    }
    return p_curLang[static_cast<std::size_t>(column)];
}

std::string PellimorLanguageManager::GetCurrentMissionOutStringEN(std::span<const int> p_mission,
                                                                  bool p_editor) {
    // The builder is a member reused between calls; the caller receives a copy, so the next build
    // can't change it.
    BuildMissionObjectiveLineEN(
        p_mission, [](std::string_view key) { return LanguageM::GetTextValue(key); }, m_MissionBuilderString);
    return m_MissionBuilderString;
}
