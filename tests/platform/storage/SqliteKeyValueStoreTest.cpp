// The SQLite store on disk: persistence, broken databases moved aside, and the
// memory fallback when no database can be had at all.
#include "platform/storage/SqliteKeyValueStore.h"
#include "StorageTestSupport.h"
#include "platform/storage/OpenKeyValueStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pf {
namespace {

// Runs SQL over a connection of its own, going round the store, so that tests can plant rows and
// tables of their own choosing. sqlite3_open creates a missing file, which the ForeignTable case
// relies on. The store should be closed by then.
void Execute(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // `error` stays null on success, and sqlite3_free accepts null.
    sqlite3_free(error);
    sqlite3_close(db);
}

// Asks for the mode without setting it. WAL mode is recorded in the database file, so a separate
// connection sees it after the store has closed. An empty result means that it couldn't be read.
std::string JournalMode(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string mode;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            mode = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // The text belongs to the statement, so it is copied into `mode` before this call. The
        // statement must also be gone before sqlite3_close, which refuses to close while one is
        // left.
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return mode;
}

TEST(SqliteKeyValueStore, StateSurvivesReopen) {
    test::TempDir dir;
    const auto file = dir / "nested" / "folder" / "player.db"; // the folder is created
    {
        // The inner scopes destroy the store, so each later block sees what was written to disk.
        auto store = SqliteKeyValueStore::Open(file);
        ASSERT_NE(store, nullptr);
        store->SetString("PlayerInfoData", "{\"Gold\":\"500\"}");
        store->SetInt("DailyGiftLast", 20240611);
        store->SetInt("Sk_FireShoot", 3);
        store->SetInt("Sk_FireShoot", 2); // overwrite keeps one row
        store->SetString("gone", "x");
        store->DeleteKey("gone");
        store->SetInt("retyped", 1);
        store->SetString("retyped", "text");
    }
    EXPECT_EQ(JournalMode(file), "wal");
    {
        auto store = SqliteKeyValueStore::Open(file);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->GetString("PlayerInfoData"), "{\"Gold\":\"500\"}");
        EXPECT_EQ(store->GetInt("DailyGiftLast"), 20240611);
        EXPECT_EQ(store->GetInt("Sk_FireShoot"), 2);
        EXPECT_FALSE(store->HasKey("gone"));
        EXPECT_EQ(store->GetInt("retyped", -1), -1);
        EXPECT_EQ(store->GetString("retyped"), "text");
        // The last act before closing; the third open shows that the deletion was saved too.
        store->DeleteAll();
    }
    auto store = SqliteKeyValueStore::Open(file);
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->HasKey("PlayerInfoData"));
    EXPECT_FALSE(store->HasKey("DailyGiftLast"));
    EXPECT_TRUE(test::MovedAside(file.parent_path()).empty());
}

TEST(SqliteKeyValueStore, RowsOfForeignTypesReadAsMissing) {
    test::TempDir dir;
    const auto file = dir / "player.db";
    // Opening and dropping a store leaves an empty database with the kv table that the INSERT
    // needs.
    SqliteKeyValueStore::Open(file).reset();
    // 1099511627776 is 2 to the power of 40, too large for a 32-bit int. The real and the blob are
    // neither integer nor text, so the store has no way to return them; 'ok' is the control.
    Execute(file,
            "INSERT INTO kv VALUES ('big', 1099511627776), ('real', 1.5), ('blob', x'00ff'), ('ok', 5)");

    test::LogCapture log;
    auto store = SqliteKeyValueStore::Open(file);
    ASSERT_NE(store, nullptr);
    for (const char* key : {"big", "real", "blob"}) {
        EXPECT_FALSE(store->HasKey(key)) << key;
        EXPECT_EQ(store->GetInt(key, -7), -7) << key;
        EXPECT_TRUE(log.Has("warning", std::string("\"") + key + "\"")) << key;
    }
    EXPECT_EQ(store->GetInt("ok"), 5);
    // Rows that can't be read are no reason to give up the file: it stays in place and its other
    // rows remain usable.
    EXPECT_TRUE(test::MovedAside(dir.Path()).empty());
}

// One way to spoil a database. `make` gets a path where nothing exists yet and leaves something
// there that the store must refuse. `name` ends up in the test name, so it may hold only letters,
// digits and underscores.
struct BrokenDatabase {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
};

// The same seed gives the same bytes on each run, because the standard fixes the output of
// mt19937. The low 8 bits of each number are used.
std::string RandomBytes(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random() & 0xff);
    return bytes;
}

class BrokenDatabaseTest : public ::testing::TestWithParam<BrokenDatabase> {};

TEST_P(BrokenDatabaseTest, IsMovedAsideAndAFreshStoreStarts) {
    test::TempDir dir;
    const auto file = dir / "player.db";
    GetParam().make(file);
    // Looked at before Open, which renames whatever is there. The Directory case has no bytes to
    // compare, so its content check is skipped below.
    const bool wasFile = std::filesystem::is_regular_file(file);
    const std::string before = wasFile ? test::ReadFile(file) : "";

    {
        test::LogCapture log;
        auto store = SqliteKeyValueStore::Open(file);
        ASSERT_NE(store, nullptr);
        // The DamagedPage case did store this key; finding it would mean that the damaged file is
        // still in use.
        EXPECT_FALSE(store->HasKey("key1"));
        EXPECT_TRUE(log.Has("error", file.string())) << ::testing::PrintToString(log.Lines());
        EXPECT_TRUE(log.Has("error", "moved it aside")) << ::testing::PrintToString(log.Lines());
        store->SetInt("fresh", 1);
    }

    const auto aside = test::MovedAside(dir.Path());
    ASSERT_FALSE(aside.empty());
    // More than one entry may have been moved, so the main file is picked by name. rfind with
    // position 0 can match only at the start, which makes it a prefix test.
    const auto main = std::find_if(aside.begin(), aside.end(), [&](const std::filesystem::path& p) {
        return p.filename().string().rfind("player.db.corrupt-", 0) == 0;
    });
    ASSERT_NE(main, aside.end());
    if (wasFile) {
        EXPECT_TRUE(test::ReadFile(*main) == before) << "the old file is kept as it was";
    }

    // The fresh database is a healthy one: reopening keeps it and moves nothing more.
    test::LogCapture log;
    auto store = SqliteKeyValueStore::Open(file);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("fresh"), 1);
    EXPECT_EQ(test::MovedAside(dir.Path()).size(), aside.size());
    EXPECT_FALSE(log.Has("error", ""));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenDatabaseTest,
    ::testing::Values(
        BrokenDatabase{"Garbage",
                       [](const std::filesystem::path& file) {
                           test::WriteFile(file, RandomBytes(10000, 1));
                           // A stray write-ahead log lies beside the database as well; the fresh
                           // database of the same name must not be affected by it.
                           test::WriteFile(file.string() + "-wal", RandomBytes(3000, 2));
                       }},
        BrokenDatabase{"TextFile",
                       [](const std::filesystem::path& file) {
                           test::WriteFile(file,
                                           "{\"PlayerInfoData\": \"this is a JSON file, not a database\"}\n");
                       }},
        BrokenDatabase{"SqliteMagicThenGarbage",
                       [](const std::filesystem::path& file) {
                           // The explicit length of 16 keeps the closing NUL, which belongs to the
                           // SQLite header. The file thus begins like a database and fails only
                           // further on.
                           test::WriteFile(file, std::string("SQLite format 3\0", 16) + RandomBytes(8000, 3));
                       }},
        BrokenDatabase{"DamagedPage",
                       [](const std::filesystem::path& file) {
                           {
                               auto store = SqliteKeyValueStore::Open(file);
                               ASSERT_NE(store, nullptr);
                               // 500 rows of over 100 bytes make more than 50000 bytes, well above
                               // the 20480 required below.
                               for (int i = 0; i < 500; ++i)
                                   store->SetString("key" + std::to_string(i), std::string(100, 'x'));
                           }
                           // Read after the scope above has closed the store, so that the rows
                           // have moved from the write-ahead log into the main file.
                           std::string bytes = test::ReadFile(file);
                           // The replacement covers bytes 12288 to 16383, the fourth page of 4096,
                           // and must fall inside the file so that its length stays the same.
                           ASSERT_GT(bytes.size(), 5u * 4096u);
                           // A b-tree page whose cells are garbage: only the integrity check sees it.
                           bytes.replace(3 * 4096, 4096, std::string(1, '\x0d') + std::string(4095, '\x55'));
                           test::WriteFile(file, bytes);
                       }},
        BrokenDatabase{"ForeignTable",
                       [](const std::filesystem::path& file) {
                           // A sound SQLite file whose kv table has the wrong columns: the
                           // contents are intact, so the layout has to be checked as well.
                           Execute(file, "CREATE TABLE kv (a, b, c); INSERT INTO kv VALUES (1, 2, 3)");
                       }},
        BrokenDatabase{
            "Directory",
            [](const std::filesystem::path& file) { std::filesystem::create_directories(file / "inside"); }}),
    [](const ::testing::TestParamInfo<BrokenDatabase>& info) { return info.param.name; });

TEST(SqliteKeyValueStore, RepeatedBreakageKeepsEveryOldCopy) {
    test::TempDir dir;
    const auto file = dir / "player.db";
    const std::string first = RandomBytes(5000, 4), second = RandomBytes(5000, 5);
    test::LogCapture log;
    test::WriteFile(file, first);
    // The returned store dies at the end of the statement, so the file is closed before it is
    // overwritten.
    ASSERT_NE(SqliteKeyValueStore::Open(file), nullptr);
    test::WriteFile(file, second); // broken again within the same second, most likely
    ASSERT_NE(SqliteKeyValueStore::Open(file), nullptr);

    const auto aside = test::MovedAside(dir.Path());
    ASSERT_EQ(aside.size(), 2u);
    const std::string a = test::ReadFile(aside[0]), b = test::ReadFile(aside[1]);
    // The order of the list isn't relied on: either pairing will do, as long as both old contents
    // survive.
    EXPECT_TRUE((a == first && b == second) || (a == second && b == first));
}

// Root writes anywhere, so as root the check runs in a child that drops to "nobody".
TEST(SqliteKeyValueStore, UnwritableDatabaseIsMovedAside) {
    test::TempDir dir;
    const auto file = dir / "player.db";
    {
        auto store = SqliteKeyValueStore::Open(file);
        ASSERT_NE(store, nullptr);
        store->SetInt("key1", 1);
    }
    // Read-only for everyone, but the folder stays writable, so the file can still be renamed.
    ASSERT_EQ(chmod(file.c_str(), 0444), 0);

    // Returns a code instead of using EXPECT, because it may run in a forked child whose test
    // failures the parent would never see. Each step has its own number, explained in the final
    // message.
    auto check = [&file]() -> int {
        test::LogCapture log;
        auto store = SqliteKeyValueStore::Open(file);
        if (store == nullptr) return 10;
        if (store->HasKey("key1")) return 11;
        if (!log.Has("error", "not writable")) return 12;
        if (test::MovedAside(file.parent_path()).empty()) return 13;
        store->SetInt("fresh", 1);
        // Opened again while `store` is still alive, so the value must come through the file.
        return SqliteKeyValueStore::Open(file)->GetInt("fresh") == 1 ? 0 : 14;
    };

    if (geteuid() != 0) {
        EXPECT_EQ(check(), 0);
        return;
    }
    constexpr uid_t kNobody = 65534;
    // Renaming needs write permission on the folder, not on the file. The child's user therefore
    // gets the folder, while the file keeps its owner and its 0444 mode.
    ASSERT_EQ(chown(dir.Path().c_str(), kNobody, kNobody), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first: once setuid has given up root, setgid would be refused.
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(20);
        // _exit skips the exit handlers and the destructors of this frame, so the child doesn't
        // run the parent's cleanup of `dir` or finish the test run a second time.
        _exit(check());
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit code, so this must hold before the code is read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10 no store, 11 old data kept, 12 no log line, 13 not moved aside, "
                                         "14 fresh store not saved, 20 could not drop root";
}

TEST(OpenKeyValueStore, FallsBackToMemoryWhenNoDatabaseCanBeMade) {
    test::TempDir dir;
    const auto blocker = dir / "file";
    test::WriteFile(blocker, "a plain file where a folder should be");
    // "sub" would have to be created inside a plain file, which fails even for root.
    const auto file = blocker / "sub" / "player.db";

    test::LogCapture log;
    EXPECT_EQ(SqliteKeyValueStore::Open(file), nullptr);
    // Open reports the failure as null; this wrapper turns it into a working store that isn't
    // backed by a file.
    auto store = OpenKeyValueStore(file);
    ASSERT_NE(store, nullptr);
    store->SetInt("Sk_BigBall", 3);
    EXPECT_EQ(store->GetInt("Sk_BigBall"), 3);
    EXPECT_TRUE(log.Has("error", "memory only")) << ::testing::PrintToString(log.Lines());
    // Not the database's fault: nothing is moved aside.
    EXPECT_TRUE(test::MovedAside(dir.Path()).empty());
    EXPECT_EQ(test::ReadFile(blocker), "a plain file where a folder should be");
}

TEST(OpenKeyValueStore, PlayerStoreLivesInTheDataFolder) {
    test::TempDir dir;
    const std::string folder = (dir / "data").string();
    // Each call opens a store that closes at the end of its statement, so the value read below
    // comes from disk.
    OpenPlayerStore(folder)->SetString("GDPRAGREE", "true");
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "data" / std::string(kPlayerStoreFileName)));
    EXPECT_EQ(OpenPlayerStore(folder)->GetString("GDPRAGREE"), "true");
}

} // namespace
} // namespace pf
