// The player's key-value store on disk: one SQLite database in WAL mode, one
// committed transaction per write. Reads come from an in-memory copy loaded at
// open; writes go to the database first and to the copy after.
//
// Durability: synchronous=NORMAL under WAL. A commit has reached the operating
// system when the write returns, so a killed or crashed process loses nothing
// committed; only a power cut can drop the last commits before a checkpoint
// (never corrupting the file). Flush checkpoints, which syncs to the disk.
//
// One store per file and per process, used from the main thread.
#pragma once

#include "platform/storage/KeyValueStore.h"
#include "platform/storage/MemoryKeyValueStore.h"

#include <filesystem>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace pf {

class SqliteKeyValueStore final : public KeyValueStore {
public:
    // Opens or creates the database at `file`, creating its folder. A database
    // that cannot be used (not SQLite, damaged, unwritable) is moved aside with
    // an error line and a fresh one is started; nullptr only when even that fails.
    static std::unique_ptr<SqliteKeyValueStore> Open(const std::filesystem::path& file);

    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    std::string GetString(std::string_view key, std::string_view fallback = "") const override;
    int GetInt(std::string_view key, int fallback = 0) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Flush() override;

    const std::filesystem::path& File() const { return m_file; }

    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

private:
    struct Statements {
        Statement upsert;
        Statement remove;
        Statement removeAll;
    };
    struct Attempt;

    SqliteKeyValueStore(std::filesystem::path file, Database db, Statements statements,
                        MemoryKeyValueStore rows);
    static Attempt TryOpen(const std::filesystem::path& file);
    void Commit(sqlite3_stmt* statement, std::string_view action, std::string_view key);

    std::filesystem::path m_file;
    Database m_db;
    Statements m_statements;
    MemoryKeyValueStore m_cache;
};

} // namespace pf
