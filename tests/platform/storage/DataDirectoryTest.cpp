/*
 * Pins down how the data folder is chosen and made: an explicit override beats PELLIMOR_DATA_DIR,
 * which beats XDG_DATA_HOME, which beats HOME. The fixture clears these variables before its tests
 * and puts them back afterwards, so the machine's own settings don't affect the result. The
 * command-line test passes its arguments in directly and needs no fixture.
 */
#include "platform/storage/DataDirectory.h"
#include "StorageTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace pf {
namespace {

// Saves and restores the variables the lookup reads.
class DataDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // Copied before unsetenv, which may invalidate the pointer from getenv. nullopt keeps
            // "not set" apart from "set to empty".
            m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : m_saved) {
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
        }
    }
    static constexpr const char* kNames[] = {"PELLIMOR_DATA_DIR", "XDG_DATA_HOME", "HOME"};
    std::vector<std::pair<const char*, std::optional<std::string>>> m_saved;
};

TEST_F(DataDirectoryTest, PrecedenceOfOverrideEnvironmentXdgAndHome) {
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(ResolveDataDirectory(), "/home/player/.local/share/pellimor");

    // A relative or empty XDG_DATA_HOME counts as not set, so the lookup goes on to HOME.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(ResolveDataDirectory(), "/home/player/.local/share/pellimor");
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(ResolveDataDirectory(), "/home/player/.local/share/pellimor");
    setenv("XDG_DATA_HOME", "/xdg", 1);
    EXPECT_EQ(ResolveDataDirectory(), "/xdg/pellimor");

    setenv("PELLIMOR_DATA_DIR", "/env/dir", 1);
    // Taken as it is, while the XDG and HOME folders get a subfolder appended.
    EXPECT_EQ(ResolveDataDirectory(), "/env/dir");
    // An empty override means none was given.
    EXPECT_EQ(ResolveDataDirectory(""), "/env/dir");

    EXPECT_EQ(ResolveDataDirectory("/flag/dir"), "/flag/dir");
}

TEST_F(DataDirectoryTest, CreatesTheFolderOrReportsWhyNot) {
    test::TempDir dir;
    setenv("XDG_DATA_HOME", dir.Path().c_str(), 1);
    const auto created = CreateDataDirectory();
    EXPECT_EQ(created, dir.Path() / "pellimor");
    EXPECT_TRUE(std::filesystem::is_directory(created));

    test::WriteFile(dir / "file", "x");
    test::LogCapture log;
    // Nothing can be created below a plain file. The failure comes back as an empty path plus a
    // log line, not as an exception.
    EXPECT_TRUE(CreateDataDirectory((dir / "file" / "sub").string()).empty());
    EXPECT_TRUE(log.Has("error", "Cannot create data folder"));
}

TEST(FindDataDirArgument, ReadsBothForms) {
    const struct {
        std::vector<const char*> args;
        std::optional<std::string> expected;
    } cases[] = {
        {{"pellimor"}, std::nullopt},
        {{"pellimor", "--data-dir", "/a"}, "/a"},
        {{"pellimor", "--data-dir=/b", "--other"}, "/b"},
        {{"pellimor", "--data-dir=/b", "--data-dir", "/c"}, "/c"}, // the last one wins
        {{"pellimor", "--data-dir"}, std::nullopt},                // no value
        {{"pellimor", "--data-dir="}, std::nullopt},
        {{"pellimor", "--data-directory=/x"}, std::nullopt},
    };
    // The last case guards the name match: "--data-directory" merely begins like the option and
    // must not be taken for it.
    for (const auto& c : cases) {
        EXPECT_EQ(FindDataDirArgument(static_cast<int>(c.args.size()), c.args.data()), c.expected)
            << ::testing::PrintToString(c.args);
    }
}

} // namespace
} // namespace pf
