/*
 * Checks the mapping between language codes and types, switching through the manager, and the
 * mission text that follows from it. Most tests add a manager to a fresh LanguageWorld, switch by
 * type, and read the store's language and its count of change signals. The manager keeps a type of
 * its own, which may be out of range while the store stays on its last valid language. Mission
 * text then falls back from the language's column to the built sentence. The last test reads the
 * locale from real process variables, which it sets and restores.
 */
#include "services/language/PellimorLanguageManager.h"

#include "LanguageTestSupport.h"
#include "services/language/GetAndroidDeviceLanguage.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The manager belongs to the world's engine, so the reference must not be used after the world is
// gone.
PellimorLanguageManager& AddManager(LanguageWorld& world) {
    return world.engine.CreateObject("PellimorLanguageManager").Add<PellimorLanguageManager>();
}

} // namespace

TEST(PellimorLanguageManager, CodesMapToTypesBothWays) {
    // The order is that of the enum, so the index is the type's value. The two Chinese codes
    // belong to different types, 3 and 4.
    const char* codes[] = {"en",    "ko",    "ja",    "zh-CN", "zh-CHS", "fr", "de-DE",
                           "ru-RU", "th-TH", "vi-VN", "it-IT", "pt-PT",  "es", "id-ID"};
    for (int i = 0; i < 14; ++i) {
        const auto type = static_cast<E_ContryType>(i);
        EXPECT_EQ(PellimorLanguageManager::GetEContryTypeToLang2ISO(type), codes[i]);
        EXPECT_EQ(PellimorLanguageManager::GetLang2ISOTOEContryType(codes[i]), type) << codes[i];
    }
    // Numbers outside the 14 languages give the English code and never index past the end.
    for (int outside : {14, 15, -1})
        EXPECT_EQ(PellimorLanguageManager::GetEContryTypeToLang2ISO(static_cast<E_ContryType>(outside)),
                  "en");
}

TEST(PellimorLanguageManager, DeviceCulturesMatchByLanguageThenRegion) {
    struct Case {
        const char* code;
        E_ContryType expected;
    };
    // Hyphen or underscore, letter case and an encoding suffix make no difference. A region
    // without an entry of its own falls back to its language, as pt-BR does to Portugal, while for
    // Chinese the region decides between two types. Unknown, empty and malformed codes end up as
    // English.
    const Case cases[] = {
        {"ru", E_ContryType::Russian},        {"vi", E_ContryType::Vietnamese},
        {"ko_KR.UTF-8", E_ContryType::Korea}, {"pt-BR", E_ContryType::Portugal},
        {"pt_BR", E_ContryType::Portugal},    {"es_MX", E_ContryType::Spanish},
        {"zh_CN", E_ContryType::Chinese},     {"zh-chs", E_ContryType::Chinese_chs},
        {"ja_JP.eucJP", E_ContryType::Japan}, {"en_AU", E_ContryType::English},
        {"nl_NL", E_ContryType::English},     {"", E_ContryType::English},
        {"garbage!", E_ContryType::English},  {"C", E_ContryType::English},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PellimorLanguageManager::GetLang2ISOTOEContryType(c.code), c.expected) << c.code;
}

TEST(PellimorLanguageManager, SwitchWithoutDirectSkipsTheLanguageInForce) {
    LanguageWorld world;
    PellimorLanguageManager& lang = AddManager(world);
    EXPECT_EQ(PellimorLanguageManager::GetI(), &lang);
    // Max means that no language has been chosen yet, so the first switch is not mistaken for a
    // repeat.
    EXPECT_EQ(lang.CurrentContryType(), E_ContryType::Max);

    lang.SetChangeLanguage(E_ContryType::Korea, false);
    // The repeat without the direct flag is skipped, so the count stays at 1.
    lang.SetChangeLanguage(E_ContryType::Korea, false);
    EXPECT_EQ(world.changes, 1);
    EXPECT_EQ(world.store->CurrentLanguage(), "ko");
    EXPECT_EQ(lang.CurrentContryType(), E_ContryType::Korea);

    // With the direct flag the same language is set again and signalled, so listeners refresh and
    // the count reaches 2.
    lang.SetChangeLanguage(E_ContryType::Korea, true);
    EXPECT_EQ(world.changes, 2);

    lang.SetChangeLanguage(E_ContryType::Thai, false);
    EXPECT_EQ(world.store->CurrentLanguage(), "th-TH");
    EXPECT_EQ(world.changes, 3);
}

TEST(PellimorLanguageManager, LabelsRefreshInsideTheSwitch) {
    LanguageWorld world;
    PellimorLanguageManager& lang = AddManager(world);
    std::string label;
    // The listener reads the text while the signal is running. The store must therefore already
    // answer in the new language when it signals, or labels would refresh with the old text.
    world.store->LanguageChanged +=
        pf::Delegate<void()>::Lambda([&] { label = world.store->GetText("U_확인"); });
    lang.SetChangeLanguage(E_ContryType::Chinese_chs, true);
    EXPECT_EQ(label, "確定");
}

TEST(PellimorLanguageManager, OutOfRangeTypeKeepsTheStoreLanguage) {
    LanguageWorld world;
    PellimorLanguageManager& lang = AddManager(world);
    lang.SetChangeLanguage(E_ContryType::Japan, false);
    ASSERT_EQ(world.changes, 1);

    // The manager records the type, but there is no language to hand to the store, so the store
    // stays on Japanese and sends no signal.
    lang.SetChangeLanguage(E_ContryType::Max, false);
    EXPECT_EQ(lang.CurrentContryType(), E_ContryType::Max);
    EXPECT_EQ(world.store->CurrentLanguage(), "ja");
    EXPECT_EQ(world.changes, 1);

    // The direct flag doesn't change this: a negative type is recorded too, and the store keeps
    // its language.
    lang.SetChangeLanguage(static_cast<E_ContryType>(-3), true);
    EXPECT_EQ(static_cast<int>(lang.CurrentContryType()), -3);
    EXPECT_EQ(world.store->CurrentLanguage(), "ja");

    // The objective line falls back to the sentence, in the store's language.
    lang.SetChangeLanguage(E_ContryType::Max, true);
    // Mode 1, 5 shots, post value 4 and 2 goals. The 4 adds no post piece, so the sentence names
    // just the five balls and the two goals.
    const int row[34] = {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 2};
    // There are enough texts for 14 columns, yet none is used, because Max has no column.
    const std::vector<std::string> texts(14, "row text");
    EXPECT_EQ(lang.GetCurrentMissionOutStringString(row, true, 1, texts),
              "EN_5個のボールで 2ゴールを決めよう");
}

TEST(PellimorLanguageManager, MissionLineTakesTheLanguageColumn) {
    LanguageWorld world;
    PellimorLanguageManager& lang = AddManager(world);
    std::vector<std::string> texts;
    // Each text names its own column, so a wrong index shows in the failure message.
    for (int c = 0; c < 14; ++c)
        texts.push_back("column " + std::to_string(c));
    const int row[34] = {};

    // Type 0 (English) reads column 1 and type 1 (Korean) column 0; the others read the column of
    // their own number.
    const int expectedColumn[14] = {1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    for (int t = 0; t < 14; ++t) {
        lang.SetChangeLanguage(static_cast<E_ContryType>(t), false);
        EXPECT_EQ(lang.GetCurrentMissionOutStringString(row, true, 1, texts),
                  "column " + std::to_string(expectedColumn[t]))
            << t;
        EXPECT_EQ(lang.GetCurrentMissionOutStringString(row, true, 5, texts), "") << "multiplayer row";
    }
    // A holder that gives fewer texts than languages: the sentence, not a crash.
    lang.SetChangeLanguage(E_ContryType::Indonesia, false);
    const std::vector<std::string> few(3, "x");
    EXPECT_EQ(lang.GetCurrentMissionOutStringString(row, true, 1, few), " ke sisi gawang,");
}

TEST(PellimorLanguageManager, DeviceDefaultFollowsTheSupportedCulture) {
    struct Case {
        const char* lang;
        E_ContryType expected;
    };
    const Case cases[] = {{"ko_KR.UTF-8", E_ContryType::Korea},   {"pt_BR.UTF-8", E_ContryType::Portugal},
                          {"zh_CN.UTF-8", E_ContryType::Chinese}, {"de_AT", E_ContryType::German},
                          {"nl_NL.UTF-8", E_ContryType::English}, {"C", E_ContryType::English}};
    // Each culture gets a new world because the device locale is handed over when the store is
    // built. No language is switched here, so the answer comes from the device alone.
    for (const Case& c : cases) {
        LanguageWorld world(ShippedTable(), c.lang);
        EXPECT_EQ(AddManager(world).GetDeviceDefaultLanguage(), c.expected) << c.lang;
    }
}

namespace {

// Sets the process locale variables for one test and puts them back.
class ScopedLocaleEnv {
public:
    explicit ScopedLocaleEnv(const char* lang) {
        // LC_ALL and LC_MESSAGES take precedence over LANG by POSIX rules, so they are cleared as
        // well; otherwise a value set on the machine could hide the one under test.
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* old = std::getenv(name);
            // The value is copied before unsetenv, since the pointer from getenv may not survive a
            // change to the environment.
            m_Saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            unsetenv(name);
        }
        // A null argument leaves the three variables unset, which is the case of a device without
        // a locale.
        if (lang) setenv("LANG", lang, 1);
    }
    ~ScopedLocaleEnv() {
        for (const auto& [name, value] : m_Saved) {
            // A variable that was absent before is removed again, because setting it to an empty
            // string would not be the same state.
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_Saved;
};

} // namespace

// Each block ends the life of its ScopedLocaleEnv, so the first locale is undone before the second
// starts. The environment is shared by the whole process, so this must not overlap with other
// threads that read it.
TEST(GetAndroidDeviceLanguage, ReadsTheDeviceLocaleOrNone) {
    {
        ScopedLocaleEnv env("th_TH.UTF-8");
        EXPECT_EQ(GetAndroidDeviceLanguage::GetLanguage(), "th");
        EXPECT_EQ(GetAndroidDeviceLanguage::GetCountry(), "TH");
        EXPECT_EQ(GetAndroidDeviceLanguage::GetISO3Language(), "tha");
    }
    {
        ScopedLocaleEnv env(nullptr);
        EXPECT_EQ(GetAndroidDeviceLanguage::GetLanguage(), "none");
        EXPECT_EQ(GetAndroidDeviceLanguage::GetCountry(), "none");
        EXPECT_EQ(GetAndroidDeviceLanguage::GetISO3Language(), "none");
    }
}
