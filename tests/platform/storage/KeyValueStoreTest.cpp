// Behaviour every key-value store shares, run against the memory and the SQLite
// store; the SQLite store is reopened before each check so writes must have
// reached the file.
#include "StorageTestSupport.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "platform/storage/SqliteKeyValueStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

namespace pf {
namespace {

using namespace std::string_literals;

enum class StoreKind { Memory, Sqlite };

// Runs each test once per StoreKind. A test can call Reopen between writing and reading, and
// TearDown also fails it if an error was logged on the way.
class KeyValueStoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        Reopen();
        ASSERT_NE(m_store, nullptr);
    }
    void TearDown() override {
        EXPECT_FALSE(m_log.Has("error", "")) << ::testing::PrintToString(m_log.Lines());
    }

    // The memory store stays as it is; the SQLite one is closed and read back from its file.
    void Reopen() {
        if (GetParam() == StoreKind::Memory) {
            // Made once and then kept: a new memory store would be empty and lose what the test
            // has just written.
            if (!m_store) m_store = std::make_unique<MemoryKeyValueStore>();
            return;
        }
        // The old store must be closed first. The assignment alone would open the new one while
        // the old was still alive, because its right side is evaluated before the old pointer is
        // released.
        m_store.reset();
        m_store = SqliteKeyValueStore::Open(m_dir / "kv.db");
        ASSERT_NE(m_store, nullptr);
    }

    // Members are destroyed in reverse order, so the store goes first, while the log capture and
    // the folder object still exist.
    test::TempDir m_dir;
    test::LogCapture m_log;
    std::unique_ptr<KeyValueStore> m_store;
};

TEST_P(KeyValueStoreTest, RoundTripsStringsAndInts) {
    // The s suffix keeps the full length; built from a plain literal, the string would stop at the
    // NUL.
    const std::string awkward = "\xed\x95\x9c\xea\xb5\xad\0tail\"'"s; // Korean, an embedded NUL, quotes
    const struct {
        std::string key;
        std::string value;
    } strings[] = {{"PlayerInfoData", R"({"Gold":"500","Name":"Player"})"},
                   {"empty", ""},
                   {"awkward", awkward},
                   {"x'); DROP TABLE kv; --", "still a plain key"},
                   {"", "empty key"},
                   {"long", std::string(100000, 'z')}};
    for (const auto& entry : strings)
        m_store->SetString(entry.key, entry.value);
    // A default string_view has a null data pointer. It must be stored as an empty text, not as a
    // missing value.
    m_store->SetString("null view", std::string_view());
    const struct {
        std::string key;
        int value;
    } ints[] = {{"DailyGiftLast", 20240611}, {"zero", 0}, {"min", INT_MIN}, {"max", INT_MAX}, {"neg", -1}};
    for (const auto& entry : ints)
        m_store->SetInt(entry.key, entry.value);

    Reopen();
    for (const auto& entry : strings) {
        EXPECT_TRUE(m_store->HasKey(entry.key)) << entry.key;
        // Compared inside EXPECT_TRUE so that a failure doesn't print the 100000-character value.
        EXPECT_TRUE(m_store->GetString(entry.key, "fallback") == entry.value) << entry.key;
    }
    EXPECT_TRUE(m_store->HasKey("null view"));
    EXPECT_EQ(m_store->GetString("null view", "fallback"), "");
    for (const auto& entry : ints) {
        EXPECT_TRUE(m_store->HasKey(entry.key)) << entry.key;
        // 12345 is none of the stored numbers, so a fallback can't pass for a hit.
        EXPECT_EQ(m_store->GetInt(entry.key, 12345), entry.value) << entry.key;
    }
}

TEST_P(KeyValueStoreTest, WrongTypeOrMissingKeyGivesTheFallback) {
    m_store->SetString("text", "42"); // a number in text is still a text
    m_store->SetInt("number", 42);
    // A key holds one value of one type: the second write replaces the first, and reading the old
    // type then gives the fallback.
    m_store->SetInt("retyped", 7);
    m_store->SetString("retyped", "now text");
    m_store->SetString("back to int", "x");
    m_store->SetInt("back to int", 9);

    Reopen();
    // No conversion takes place: the text "42" gives -5 here, not 42.
    EXPECT_EQ(m_store->GetInt("text", -5), -5);
    EXPECT_EQ(m_store->GetString("text"), "42");
    EXPECT_EQ(m_store->GetString("number", "fb"), "fb");
    EXPECT_EQ(m_store->GetInt("number"), 42);
    EXPECT_EQ(m_store->GetInt("retyped", -5), -5);
    EXPECT_EQ(m_store->GetString("retyped"), "now text");
    EXPECT_EQ(m_store->GetString("back to int", "fb"), "fb");
    EXPECT_EQ(m_store->GetInt("back to int"), 9);
    EXPECT_EQ(m_store->GetInt("missing", 3), 3);
    EXPECT_EQ(m_store->GetString("missing", "fb"), "fb");
    // Without an explicit fallback, a missing key reads as 0 or an empty string.
    EXPECT_EQ(m_store->GetInt("missing"), 0);
    EXPECT_EQ(m_store->GetString("missing"), "");
    EXPECT_FALSE(m_store->HasKey("missing"));
    EXPECT_FALSE(m_store->HasKey("Text")); // keys are case-sensitive
}

TEST_P(KeyValueStoreTest, DeleteKeyAndDeleteAll) {
    m_store->SetInt("Sk_FireShoot", 3);
    m_store->SetInt("Sk_BigBall", 3);
    m_store->SetString("OptionD", "{}");

    m_store->DeleteKey("Sk_FireShoot");
    // Deleting an absent key does nothing; an error line would fail the test in TearDown.
    m_store->DeleteKey("never-there");
    Reopen();
    EXPECT_FALSE(m_store->HasKey("Sk_FireShoot"));
    EXPECT_EQ(m_store->GetInt("Sk_FireShoot", -1), -1);
    EXPECT_TRUE(m_store->HasKey("Sk_BigBall"));
    EXPECT_TRUE(m_store->HasKey("OptionD"));

    m_store->DeleteAll();
    Reopen();
    EXPECT_FALSE(m_store->HasKey("Sk_BigBall"));
    EXPECT_FALSE(m_store->HasKey("OptionD"));

    m_store->SetInt("Sk_BigBall", 1); // usable again after a reset
    // The other checks reopen without Flush, so writes must not depend on it; calling it must
    // still work for both stores.
    m_store->Flush();
    Reopen();
    EXPECT_EQ(m_store->GetInt("Sk_BigBall"), 1);
}

INSTANTIATE_TEST_SUITE_P(Stores, KeyValueStoreTest, ::testing::Values(StoreKind::Memory, StoreKind::Sqlite),
                         [](const ::testing::TestParamInfo<StoreKind>& info) {
                             // Becomes the end of the test name, as in "/Memory", in place of a
                             // bare index.
                             return info.param == StoreKind::Memory ? "Memory" : "Sqlite";
                         });

} // namespace
} // namespace pf
