/*
 * Checks the localization store that serves texts from a table, and the engine module that owns
 * it. A store gets its table and an environment lookup, starts in a language, and raises an event
 * on each accepted switch. Lookups go to the current language and fall back from there. The last
 * test ties the store's availability to the life of an engine.
 */
#include "platform/localization/TableLocalizationStore.h"

#include "LogCapture.h"
#include "platform/core/Engine.h"
#include "platform/localization/Localization.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The key "gap" has text in the first column alone, which is what the fallback test needs. Loading
// it logs the empty cells, so the tests set up a LogCapture first.
pf::LocalizationTable SmallTable() {
    return pf::LocalizationTable::FromCsv("key,en,ko,pt-PT\n"
                                          "hello,Hello,안녕,Olá\n"
                                          "gap,English only,,\n",
                                          "test");
}

pf::EnvironmentLookup Lang(std::string value) {
    return [value](const char* name) -> std::optional<std::string> {
        if (std::string(name) == "LANG") return value;
        return std::nullopt;
    };
}

} // namespace

TEST(TableLocalizationStore, SwitchRaisesTheEventInsideTheCall) {
    LogCapture log;
    // "C" names no culture, so the device has no say in the starting language.
    pf::TableLocalizationStore store(SmallTable(), Lang("C"));
    EXPECT_EQ(store.CurrentLanguage(), "en");

    std::vector<std::string> seen;
    // The handler reads a text from the store itself, so the values it saves prove that the new
    // language is already in force when the event is raised.
    store.LanguageChanged += pf::Delegate<void()>::Lambda([&] { seen.push_back(store.GetText("hello")); });

    EXPECT_TRUE(store.SetLanguage("ko"));
    EXPECT_TRUE(store.SetLanguage("ko")); // the same code again still notifies
    // Switching needs an exact code; unlike the matching of device cultures, it doesn't reduce
    // ko-KR to ko. A refused code raises no event and leaves the language as it was.
    EXPECT_FALSE(store.SetLanguage("ko-KR"));
    EXPECT_FALSE(store.SetLanguage("xx"));
    EXPECT_EQ(store.CurrentLanguage(), "ko");
    EXPECT_EQ(seen, (std::vector<std::string>{"안녕", "안녕"}));
    EXPECT_TRUE(log.Contains("no language \"xx\""));
}

TEST(TableLocalizationStore, LookupsFallBackSafely) {
    LogCapture log;
    pf::TableLocalizationStore store(SmallTable(), Lang("C"));
    store.SetLanguage("pt-PT");
    EXPECT_EQ(store.GetText("hello"), "Olá");
    EXPECT_EQ(store.GetText("gap"), "English only"); // empty cell: the first column
    EXPECT_EQ(store.GetText("unknown key"), "unknown key");
    EXPECT_TRUE(store.HasKey("gap"));
    EXPECT_FALSE(store.HasKey("unknown key"));

    // With no columns there is nothing to fall back on, so the key itself is returned as the text.
    pf::TableLocalizationStore empty(pf::LocalizationTable{}, Lang("C"));
    EXPECT_EQ(empty.CurrentLanguage(), "");
    EXPECT_EQ(empty.GetText("hello"), "hello");
    EXPECT_FALSE(empty.SetLanguage("en"));
}

TEST(TableLocalizationStore, DeviceCultureIsSupportedOnlyWhenALanguageMatches) {
    LogCapture log;
    struct Case {
        const char* lang;
        const char* code; // "" = not supported
    };
    const Case cases[] = {
        {"ko_KR.UTF-8", "ko"}, {"pt_BR", "pt-PT"}, {"en_GB", "en"}, {"ja_JP", ""}, {"C", ""}};
    for (const Case& c : cases) {
        pf::TableLocalizationStore store(SmallTable(), Lang(c.lang));
        const std::optional<pf::DeviceCulture> culture = store.SupportedDeviceCulture();
        if (*c.code == '\0') {
            EXPECT_FALSE(culture.has_value()) << c.lang;
        } else {
            ASSERT_TRUE(culture.has_value()) << c.lang;
            EXPECT_EQ(culture->code, c.code);
            // The name keeps the environment's spelling, such as pt_BR, while the code is the
            // store's own, pt-PT.
            EXPECT_EQ(culture->name, c.lang);
        }
    }
}

TEST(Localization, EachEngineHasItsStoreLoadedFromTheAssets) {
    LogCapture log;
    EXPECT_EQ(pf::Localization::Current(), nullptr);
    {
        pf::Engine engine;
        pf::LocalizationStore* store = pf::Localization::Current();
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->Languages().size(), 14u);
        EXPECT_EQ(store->CurrentLanguage(), "en");
        EXPECT_TRUE(store->HasKey("U_확인"));

        auto own = std::make_unique<pf::TableLocalizationStore>(SmallTable(), Lang("C"));
        // The plain pointer has to be taken before the move, which leaves own empty.
        pf::LocalizationStore* raw = own.get();
        engine.Module<pf::Localization>().SetStore(std::move(own));
        EXPECT_EQ(pf::Localization::Current(), raw);
    }
    // The engine has ended with the block above, and no store is current any more, so code that
    // may run outside an engine must expect null.
    EXPECT_EQ(pf::Localization::Current(), nullptr);
}
