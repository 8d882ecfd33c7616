/*
 * Serves reads from a memory cache and sends each write through a prepared statement to SQLite
 * before updating that cache. Open runs TryOpen, which checks the file, prepares the table and
 * statements, and loads the rows. If the file itself is to blame, Open moves it aside and tries
 * once more. After that, setters and deleters bind their parameters, let Commit run and reset the
 * shared statement, and then change the cache. Statements belong to the connection, so they have
 * to be finalized before it can really close.
 */
#include "platform/storage/SqliteKeyValueStore.h"

#include "platform/log/EngineLog.h"
#include "platform/storage/MoveAside.h"

#include <climits>
#include <sqlite3.h>
#include <system_error>
#include <utility>

namespace pf {

// The v2 form tolerates statements that are still open: the connection then closes when the last
// of them is finalized.
void SqliteKeyValueStore::DatabaseCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}
void SqliteKeyValueStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

namespace {

using Database = SqliteKeyValueStore::Database;
using Statement = SqliteKeyValueStore::Statement;

// A column without a declared type keeps each value's own type, so a key holds
// an INTEGER or a TEXT and reads of the other kind can be told apart.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";
// One statement covers both new and existing keys, and replaces the stored type along with the
// value.
constexpr const char* kUpsert =
    "INSERT INTO kv (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* kDelete = "DELETE FROM kv WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM kv";
constexpr const char* kSelectAll = "SELECT key, value FROM kv";

// Another process holding the lock is no fault of the file: never move it aside for that.
bool IsContention(int code) {
    // The low byte of an extended code is its primary code: 517 (SQLITE_BUSY_SNAPSHOT) & 0xff
    // gives 5, SQLITE_BUSY.
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM;
}

// The message describes the latest call on the connection, so this must run before another SQLite
// call replaces it. With no connection, only the general text for the code is available.
std::string Describe(sqlite3* db, int code) {
    std::string text = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return text + " (code " + std::to_string(code) + ")";
}

// The view points into SQLite's memory and lasts only until the statement is stepped, reset or
// finalized. The text is fetched before its size, because fetching may convert the value and
// change the byte count. Using the byte count also keeps embedded zero bytes.
std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr) return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

// On failure the returned statement is null and the reason is in `code`, which callers must check
// before stepping.
Statement Prepare(sqlite3* db, const char* sql, int& code) {
    sqlite3_stmt* raw = nullptr;
    code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    return Statement(raw);
}

// A null pointer would bind SQL NULL, so an empty view always binds "".
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    const char* data = text.data() != nullptr ? text.data() : "";
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's view need not outlive this
    // call. Parameter indexes start at 1.
    sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

} // namespace

// Outcome of one TryOpen: either `store` is set, or `error` says why not and `fileAtFault` tells
// Open whether a second try makes sense.
struct SqliteKeyValueStore::Attempt {
    std::unique_ptr<SqliteKeyValueStore> store;
    std::string error;
    bool fileAtFault = false; // moving the file aside may help
};

// Each early return closes whatever was opened, because the connection and statements are held by
// owning locals. Open depends on this when it renames the file afterwards.
SqliteKeyValueStore::Attempt SqliteKeyValueStore::TryOpen(const std::filesystem::path& file) {
    Attempt attempt;
    auto fail = [&attempt](std::string error, bool fileAtFault) {
        attempt.error = std::move(error);
        attempt.fileAtFault = fileAtFault;
        return std::move(attempt);
    };
    auto failWith = [&fail](sqlite3* db, int code) { return fail(Describe(db, code), !IsContention(code)); };

    std::error_code fsError;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), fsError);
        // The folder is the problem here, so moving the file would not help.
        if (fsError) return fail("cannot create its folder: " + fsError.message(), false);
    }
    const auto status = std::filesystem::status(file, fsError);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return fail("it is not a regular file", true);

    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Ownership is taken before the code is checked, since SQLite usually hands back a connection
    // even when opening fails, and it must still be closed.
    Database db(raw);
    if (code != SQLITE_OK) return failWith(raw, code);
    sqlite3_extended_result_codes(db.get(), 1);
    // Wait up to 2000 ms for another connection's lock before reporting SQLITE_BUSY.
    sqlite3_busy_timeout(db.get(), 2000);
    // SQLite may open a write-protected file read-only and still report success, so writability
    // needs its own check.
    if (sqlite3_db_readonly(db.get(), "main") == 1) return fail("it is not writable", true);

    // Everything is checked before the first write, so a file that is not ours
    // is moved aside exactly as it was. A file that is not SQLite fails here.
    {
        int prepared = SQLITE_OK;
        // A sound database gives the single row "ok"; otherwise the first row describes a problem.
        // The enclosing block finalizes the statement early, because an unfinished read would get
        // in the way of the journal mode change below.
        Statement check = Prepare(db.get(), "PRAGMA integrity_check", prepared);
        if (prepared != SQLITE_OK) return failWith(db.get(), prepared);
        code = sqlite3_step(check.get());
        if (code != SQLITE_ROW) return failWith(db.get(), code);
        if (ColumnText(check.get(), 0) != "ok")
            return fail("integrity check failed: " + std::string(ColumnText(check.get(), 0)), true);
    }

    code = sqlite3_exec(db.get(), kCreateTable, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return failWith(db.get(), code);
    Statements statements;
    statements.upsert = Prepare(db.get(), kUpsert, code);
    // Each step runs only if the previous one succeeded, so a later success cannot overwrite the
    // first error code.
    if (code == SQLITE_OK) statements.remove = Prepare(db.get(), kDelete, code);
    if (code == SQLITE_OK) statements.removeAll = Prepare(db.get(), kDeleteAll, code);
    // A table "kv" of another shape fails here.
    if (code != SQLITE_OK) return failWith(db.get(), code);

    {
        int prepared = SQLITE_OK;
        Statement mode = Prepare(db.get(), "PRAGMA journal_mode = WAL", prepared);
        if (prepared != SQLITE_OK) return failWith(db.get(), prepared);
        code = sqlite3_step(mode.get());
        if (code != SQLITE_ROW) return failWith(db.get(), code);
        if (ColumnText(mode.get(), 0) != "wal")
            EngineLog::Warning("Key-value store \"" + file.string() +
                               "\": WAL journal unavailable, using \"" +
                               std::string(ColumnText(mode.get(), 0)) + "\"");
    }
    // Unlike WAL mode, this setting is not stored in the file and must be made on every
    // connection.
    code = sqlite3_exec(db.get(), "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return failWith(db.get(), code);

    MemoryKeyValueStore rows;
    {
        Statement select = Prepare(db.get(), kSelectAll, code);
        if (code != SQLITE_OK) return failWith(db.get(), code);
        while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
            const std::string_view key = ColumnText(select.get(), 0);
            // The type is read before the value, because reading a value as text may convert it
            // and leave the type undefined.
            const int type = sqlite3_column_type(select.get(), 1);
            if (type == SQLITE_TEXT) {
                rows.SetString(key, ColumnText(select.get(), 1));
                continue;
            }
            if (type == SQLITE_INTEGER) {
                const sqlite3_int64 number = sqlite3_column_int64(select.get(), 1);
                // SQLite integers have 64 bits: 3000000000 exceeds INT_MAX (2147483647) and is
                // skipped instead of being cut down to a wrong int.
                if (number >= INT_MIN && number <= INT_MAX) {
                    rows.SetInt(key, static_cast<int>(number));
                    continue;
                }
            }
            // Reals, blobs and integers out of range end up here. The row stays in the database
            // but not in the cache, so HasKey reports false until the key is written again.
            EngineLog::Warning("Key-value store \"" + file.string() + "\": ignoring key \"" +
                               std::string(key) + "\" that holds neither a text nor an int");
        }
        // Any other code means the loop stopped early. A partly filled cache would make saved keys
        // look missing, so the whole attempt fails.
        if (code != SQLITE_DONE) return failWith(db.get(), code);
    }

    // The constructor is private, so make_unique could not call it.
    attempt.store.reset(new SqliteKeyValueStore(file, std::move(db), std::move(statements), std::move(rows)));
    return attempt;
}

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::Open(const std::filesystem::path& file) {
    Attempt first = TryOpen(file);
    if (first.store) return std::move(first.store);

    const std::string name = "Key-value store \"" + file.string() + "\"";
    std::error_code fsError;
    // The link itself is checked, so a dangling symlink counts as present and can be moved. When
    // there is no entry at all, nothing can be moved and a retry would be pointless.
    const bool present =
        std::filesystem::symlink_status(file, fsError).type() != std::filesystem::file_type::not_found;
    if (!first.fileAtFault || !present) {
        EngineLog::Error(name + " cannot be opened: " + first.error);
        return nullptr;
    }
    const auto aside = MoveAside(file);
    if (!aside) {
        EngineLog::Error(name + " is unusable (" + first.error + ") and could not be moved aside");
        return nullptr;
    }
    EngineLog::Error(name + " is unusable (" + first.error + "); moved it aside to \"" + aside->string() +
                     "\" and starting a fresh one");

    // There is no third try: if a fresh file fails as well, the cause lies elsewhere.
    Attempt second = TryOpen(file);
    if (second.store) return std::move(second.store);
    EngineLog::Error(name + " cannot be started afresh: " + second.error);
    return nullptr;
}

SqliteKeyValueStore::SqliteKeyValueStore(std::filesystem::path file, Database db, Statements statements,
                                         MemoryKeyValueStore rows)
    : m_file(std::move(file)), m_db(std::move(db)), m_statements(std::move(statements)),
      m_cache(std::move(rows)) {}

// Members are destroyed in reverse order of declaration, so the statements are finalized before
// the connection closes.
SqliteKeyValueStore::~SqliteKeyValueStore() = default;

std::string SqliteKeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    // Reads never reach the database, so changes another process makes after opening are not seen.
    return m_cache.GetString(key, fallback);
}

int SqliteKeyValueStore::GetInt(std::string_view key, int fallback) const {
    return m_cache.GetInt(key, fallback);
}

bool SqliteKeyValueStore::HasKey(std::string_view key) const {
    return m_cache.HasKey(key);
}

// The game goes on after a failed write (the session keeps the value in
// memory); the error line says it was not saved.
void SqliteKeyValueStore::Commit(sqlite3_stmt* statement, std::string_view action, std::string_view key) {
    // No transaction is opened around the statement, so this one step also commits it. None of the
    // statements return rows, which makes SQLITE_DONE the only success.
    const int code = sqlite3_step(statement);
    if (code != SQLITE_DONE)
        EngineLog::Error("Key-value store \"" + m_file.string() + "\": " + std::string(action) + " \"" +
                         std::string(key) + "\" was not saved: " + Describe(m_db.get(), code));
    // The reset is needed after failures too, as a statement that was stepped cannot take new
    // bindings until then. Clearing the bindings releases the copied key and value.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

void SqliteKeyValueStore::SetString(std::string_view key, std::string_view value) {
    sqlite3_stmt* statement = m_statements.upsert.get();
    BindText(statement, 1, key);
    BindText(statement, 2, value);
    Commit(statement, "writing", key);
    m_cache.SetString(key, value);
}

void SqliteKeyValueStore::SetInt(std::string_view key, int value) {
    // This is the same statement SetString uses; binding an int stores an INTEGER, even over a
    // former text.
    sqlite3_stmt* statement = m_statements.upsert.get();
    BindText(statement, 1, key);
    sqlite3_bind_int(statement, 2, value);
    Commit(statement, "writing", key);
    m_cache.SetInt(key, value);
}

void SqliteKeyValueStore::DeleteKey(std::string_view key) {
    sqlite3_stmt* statement = m_statements.remove.get();
    BindText(statement, 1, key);
    // Deleting a key that has no row still ends in SQLITE_DONE, so it logs nothing.
    Commit(statement, "deleting", key);
    m_cache.DeleteKey(key);
}

void SqliteKeyValueStore::DeleteAll() {
    // The statement has no parameters; "every key" only fills in the error line.
    Commit(m_statements.removeAll.get(), "deleting", "every key");
    m_cache.DeleteAll();
}

void SqliteKeyValueStore::Flush() {
    // Passive mode copies what it can without waiting for other readers or writers. Contention is
    // therefore not reported: the remaining frames stay in the WAL for a later checkpoint.
    const int code =
        sqlite3_wal_checkpoint_v2(m_db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (code != SQLITE_OK && !IsContention(code))
        EngineLog::Warning("Key-value store \"" + m_file.string() +
                           "\": checkpoint failed: " + Describe(m_db.get(), code));
}

} // namespace pf
