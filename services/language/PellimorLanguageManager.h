// The language service: maps the interface languages to the localization
// store's codes and back, switches the store's language, finds the device's
// default language and builds the mission objective line. One per scene,
// found through GetI.
#pragma once

#include "data/E_ContryType.h"
#include "foundation/Singleton_Mono.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

class PellimorLanguageManager : public Singleton_Mono<PellimorLanguageManager> {
public:
    // The store's code of each language, in E_ContryType order.
    static constexpr std::array<std::string_view, 14> kLanguageCodes = {
        "en",    "ko",    "ja",    "zh-CN", "zh-CHS", "fr", "de-DE",
        "ru-RU", "th-TH", "vi-VN", "it-IT", "pt-PT",  "es", "id-ID"};

    void OnWake() override;
    void OnStart() override {}
    void LoadLanguageData() {}

    // Switches the store to the type's language unless it is the one in force
    // and p_direct is false. The store raises its language-changed event
    // before this returns. A type outside English..Indonesia is kept as the
    // current type but leaves the store's language as it is.
    void SetChangeLanguage(E_ContryType p_type, bool p_direct);
    // Regional forms of the Han face for a language ("KR" unless Japanese or Chinese).
    static const char* CjkRegionFor(E_ContryType p_type);

    // The language the device asks for: the store's supported device culture,
    // else English.
    E_ContryType GetDeviceDefaultLanguage();

    // Code to type: an exact code first, then the device-culture match
    // ("ko_KR.UTF-8" is Korea, "pt-BR" Portugal); anything else is English.
    static E_ContryType GetLang2ISOTOEContryType(std::string_view p_code);
    // Type to code; "en" outside the table.
    static std::string GetEContryTypeToLang2ISO(E_ContryType p_type);

    // The objective line of a mission row. The mission holder supplies its
    // current game mode and the current row's 14 texts (Korean first).
    std::string GetCurrentMissionOutStringString(std::span<const int> p_mission, bool p_editor,
                                                 int p_currentGameMode,
                                                 std::span<const std::string> p_curLang);
    std::string GetCurrentMissionOutStringEN(std::span<const int> p_mission, bool p_editor);

    const std::string& CurrentLocalizeCode() const { return m_CurrentLocalizeCode; }
    E_ContryType CurrentContryType() const { return m_CurrentContryType; }

private:
    void OnLocalizeEvent() {}

    std::string m_CurrentLocalizeCode = "en";
    E_ContryType m_CurrentContryType = E_ContryType::Max;
    std::string m_MissionBuilderString;
};
