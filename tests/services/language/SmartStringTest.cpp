/*
 * Checks formatted and plain text lookup on a small table with English and Korean, including line
 * breaks in keys, missing keys, bad placeholders and a missing engine. The calls take no store, so
 * building a LanguageWorld is enough to make its table the one they use. For an unknown key
 * SmartString returns it with the prefix out_, while LanguageM returns it unchanged.
 */
#include "services/language/SmartString.h"

#include "LanguageTestSupport.h"
#include "services/language/LanguageM.h"

#include <gtest/gtest.h>

namespace {

pf::LocalizationTable Table() {
    // The doubled backslashes put a backslash and an n into the table, not a line break. The pair
    // row uses its arguments in reverse order, and the broken row leaves {1 unclosed.
    return pf::LocalizationTable::FromCsv("key,en,ko\n"
                                          "STAGE {0},STAGE {0},스테이지 {0}\n"
                                          "A\\nB,first\\nsecond {0},첫째\n"
                                          "pair,{1} of {0},{1}/{0}\n"
                                          "broken,{0} and {1 and {2},x\n",
                                          "test");
}

// Has just SetText, which is what SetTextLabel needs from a label.
struct Label {
    void SetText(std::string t) { text = std::move(t); }
    std::string text;
};

} // namespace

TEST(SmartString, FormatsTheTextOfTheLanguageInForce) {
    LanguageWorld world(Table());
    EXPECT_EQ(SmartString::Format("STAGE {0}", 12), "STAGE 12");
    world.store->SetLanguage("ko");
    EXPECT_EQ(SmartString::Format("STAGE {0}", 12), "스테이지 12");
    EXPECT_EQ(SmartString::Format("pair", 3, "x"), "x/3");
}

TEST(SmartString, KeyWithLineBreaksFindsItsWrittenOutForm) {
    LanguageWorld world(Table());
    LogLines log;
    // The real break in the key is matched to the written-out form, but the text found is not
    // converted back: it still holds a backslash and an n.
    EXPECT_EQ(SmartString::Format("A\nB", 7), "first\\nsecond 7");
    EXPECT_TRUE(log.lines.empty());
}

TEST(SmartString, MissingKeyGivesOutPrefixAndOneLogLine) {
    LanguageWorld world(Table());
    LogLines log;
    EXPECT_EQ(SmartString::Format("abc"), "out_abc");
    EXPECT_EQ(SmartString::Format("X\nY", 1), "out_X\nY");
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0], "error: Localization Null : abc");
    // The log names the key as the caller passed it, with its real line break, not the written-out
    // form tried in the table.
    EXPECT_EQ(log.lines[1], "error: Localization Null : X\nY");
}

TEST(SmartString, BadPlaceholdersAndMissingArgumentsNeverThrow) {
    LanguageWorld world(Table());
    // {0} is filled, but from the unclosed brace on the text stays as written, including {2}.
    EXPECT_EQ(SmartString::Format("broken", "a"), "a and {1 and {2}");
    EXPECT_EQ(SmartString::Format("STAGE {0}"), "STAGE {0}");
    // With one argument just {0} is filled, and {1} stays visible.
    EXPECT_EQ(SmartString::Format("pair", 1), "{1} of 1");
}

TEST(LanguageM, PassesTheStoreAnswerThrough) {
    LanguageWorld world(Table());
    EXPECT_EQ(LanguageM::GetTextValue("pair"), "{1} of {0}");
    EXPECT_EQ(LanguageM::GetTextValue("not a key"), "not a key");
    Label label;
    world.store->SetLanguage("ko");
    LanguageM::SetTextLabel("STAGE {0}", &label);
    EXPECT_EQ(label.text, "스테이지 {0}");
    // A null label must be accepted quietly. The cast gives the call a label type, which a bare
    // nullptr would lack.
    LanguageM::SetTextLabel("STAGE {0}", static_cast<Label*>(nullptr));
}

TEST(LanguageM, WithoutAnEngineKeysStandForThemselves) {
    LogLines log;
    EXPECT_EQ(LanguageM::GetTextValue("U_확인"), "U_확인");
    EXPECT_EQ(SmartString::Format("U_확인"), "out_U_확인");
}
