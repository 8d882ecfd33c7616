// A process killed in the middle of its write loop loses nothing it committed
// and leaves the database intact.
#include "StorageTestSupport.h"
#include "platform/storage/SqliteKeyValueStore.h"

#include <gtest/gtest.h>

#include <csignal>
#include <poll.h>
#include <random>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pf {
namespace {

// Child: counts on from the stored "n", writing "k<i>" then "n" = i, and
// reports i through the pipe once both writes have returned.
[[noreturn]] void WriteForever(const std::filesystem::path& file, int reportFd) {
    auto store = SqliteKeyValueStore::Open(file);
    if (store == nullptr) _exit(2);
    for (int i = store->GetInt("n") + 1;; ++i) {
        store->SetInt("k" + std::to_string(i), i);
        store->SetInt("n", i);
        if (write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(3);
    }
}

// Reads one report; false on end of stream or when nothing comes for 10 s.
bool ReadReport(int fd, int& value) {
    pollfd wait{fd, POLLIN, 0};
    if (poll(&wait, 1, 10000) <= 0) return false;
    return read(fd, &value, sizeof value) == static_cast<ssize_t>(sizeof value);
}

std::string IntegrityCheck(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        else
            result = sqlite3_errmsg(db);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

// Kills the writer after `reports` reports; returns the last value it reported.
int RunAndKill(const std::filesystem::path& file, int reports) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        WriteForever(file, fds[1]);
    }
    close(fds[1]);
    int last = -1;
    int value = 0;
    for (int seen = 0; seen < reports && ReadReport(fds[0], value); ++seen)
        last = value;
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    // Reports already in the pipe when the kill landed count as committed too.
    while (ReadReport(fds[0], value))
        last = value;
    close(fds[0]);
    return last;
}

TEST(SqliteKeyValueStoreDurability, KilledWriterLosesNothingCommitted) {
    test::TempDir dir;
    const auto file = dir / "player.db";
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> moment(50, 1500);

    int previous = 0;
    for (int round = 0; round < 4; ++round) {
        const int reported = RunAndKill(file, moment(random));
        ASSERT_GT(reported, previous) << "round " << round << ": the writer made no progress";

        ASSERT_EQ(IntegrityCheck(file), "ok") << "round " << round;
        auto store = SqliteKeyValueStore::Open(file);
        ASSERT_NE(store, nullptr);
        ASSERT_TRUE(test::MovedAside(dir.Path()).empty()) << "round " << round;
        const int n = store->GetInt("n", -1);
        EXPECT_GE(n, reported) << "round " << round;
        EXPECT_LE(n, reported + 1) << "round " << round; // at most the write in flight
        for (int i = 1; i <= reported; ++i)
            ASSERT_EQ(store->GetInt("k" + std::to_string(i), -1), i) << i;
        previous = n;
    }
}

} // namespace
} // namespace pf
