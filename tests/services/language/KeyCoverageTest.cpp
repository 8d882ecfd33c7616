// The shipped text table against what the game looks up: the key list kept
// beside the table, every key literal the game's sources pass to a lookup, and
// the objective-line pieces. Each key needs a text in all 14 languages, and
// the translations must agree on their placeholders.
#include "LanguageTestSupport.h"
#include "platform/text/CompositeFormat.h"
#include "services/language/MissionObjectiveLine.h"
#include "services/language/PellimorLanguageManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

// Reads the key list in binary mode, so a line saved with CRLF still ends in a carriage return,
// which is cut by hand. Blank lines and lines starting with # are skipped. A file that can't be
// opened gives an empty list instead of an error, and ListedKeysAndTableAgree catches that by its
// size check.
std::vector<std::string> ListedKeys() {
    std::ifstream in(pf::SourceAssetsDirectory() + "/localization/keys.txt", std::ios::binary);
    std::vector<std::string> keys;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        keys.push_back(line);
    }
    return keys;
}

// Turns the body of a C++ string literal, as the regex captures it, into the string the program
// would hold. The four source characters A, backslash, n, B become A, a line break, B. Besides n
// and t, an escaped character stands for itself, which is right for an escaped quote or backslash.
std::string Unescape(const std::string& literal) {
    std::string out;
    for (std::size_t i = 0; i < literal.size(); ++i) {
        // A backslash in the last position has no partner to read, so it is kept as it is.
        if (literal[i] != '\\' || i + 1 == literal.size()) {
            out.push_back(literal[i]);
            continue;
        }
        const char next = literal[++i];
        out.push_back(next == 'n' ? '\n' : next == 't' ? '\t' : next);
    }
    return out;
}

struct SourceKey {
    std::string key;
    std::string where;
};

// Key literals handed to the lookups anywhere in the game's sources.
std::vector<SourceKey> KeysInSources() {
    namespace fs = std::filesystem;
    // Built once, since compiling a regex is slow. Group 2 is the literal between the quotes, and
    // an escaped quote inside it doesn't end the match. A key passed through a variable isn't
    // seen. The backslash before the last quote must stay: a closing parenthesis directly followed
    // by a quote would end the raw string there.
    static const std::regex call(
        R"((GetTextValue|SetTextLabel|SmartString::Format|SmartString::FormatArgs)\s*\(\s*(?:u8)?"((?:[^"\\]|\\.)*)\")");
    std::vector<SourceKey> found;
    const fs::path root = PELLIMOR_SOURCE_DIR;
    for (const char* dir :
         {"foundation", "data", "play", "presentation", "ui", "screens", "services", "scene", "app"}) {
        // The error_code overloads report a directory that isn't there through ec, so it is
        // skipped without an exception.
        std::error_code ec;
        if (!fs::is_directory(root / dir, ec)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / dir, ec)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            // The text needs a named variable that outlives the loop, because the regex iterator
            // and its matches point into this string.
            const std::string source = text.str();
            for (std::sregex_iterator it(source.begin(), source.end(), call), end; it != end; ++it)
                found.push_back({Unescape((*it)[2].str()), fs::relative(entry.path(), root).string()});
        }
    }
    return found;
}

// The key the table holds for a looked-up key (line breaks written out).
std::string TableForm(std::string key) {
    // A key of A, line break, B (three characters) comes out as A, backslash, n, B (four), which
    // fits in one table line.
    std::string out;
    for (char c : key)
        out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

} // namespace

// The column index must equal the enum value, with English in column 0, which the placeholder test
// uses as its reference. The size is asserted first because the loop indexes up to column 13.
TEST(KeyCoverage, TableColumnsAreTheFourteenLanguages) {
    const pf::LocalizationTable table = ShippedTable();
    ASSERT_EQ(table.Languages().size(), 14u);
    for (int t = 0; t < 14; ++t)
        EXPECT_EQ(table.Languages()[static_cast<std::size_t>(t)],
                  PellimorLanguageManager::GetEContryTypeToLang2ISO(static_cast<E_ContryType>(t)));
}

TEST(KeyCoverage, EveryRowHasAllLanguagesWithTheSamePlaceholders) {
    const pf::LocalizationTable table = ShippedTable();
    ASSERT_FALSE(table.Keys().empty());
    for (const std::string& key : table.Keys()) {
        // Find gives a pointer, used here without a null check because both the key and the column
        // come from the table itself.
        const pf::PlaceholderInfo english = pf::InspectPlaceholders(*table.Find(key, 0));
        for (std::size_t lang = 0; lang < table.Languages().size(); ++lang) {
            const std::string& text = *table.Find(key, lang);
            const std::string& code = table.Languages()[lang];
            // These are EXPECT checks, so one run reports the bad texts of the whole table instead
            // of stopping at the first one.
            EXPECT_FALSE(text.empty()) << code << " \"" << key << "\" has no text";
            const pf::PlaceholderInfo info = pf::InspectPlaceholders(text);
            EXPECT_FALSE(info.malformed) << code << " \"" << key << "\": " << text;
            EXPECT_EQ(info.distinct, english.distinct) << code << " \"" << key << "\": " << text;
            EXPECT_EQ(info.highest, english.highest) << code << " \"" << key << "\": " << text;
        }
    }
}

TEST(KeyCoverage, ListedKeysAndTableAgree) {
    const pf::LocalizationTable table = ShippedTable();
    const std::vector<std::string> listed = ListedKeys();
    // With an empty list the first loop below would pass without checking anything, so the test
    // stops here.
    ASSERT_GT(listed.size(), 100u);
    const std::set<std::string> listedSet(listed.begin(), listed.end());
    // The set drops repeats, so a list of 120 keys with one repeated gives 119 here.
    EXPECT_EQ(listedSet.size(), listed.size()) << "a key is listed twice";
    for (const std::string& key : listed)
        EXPECT_TRUE(table.HasKey(key)) << "not in the table: \"" << key << "\"";
    // The table holds nothing the game never asks for.
    for (const std::string& key : table.Keys())
        EXPECT_TRUE(listedSet.count(key)) << "in the table but not listed: \"" << key << "\"";
}

// A source key with a real line break may stand in the table with the break written out, so a key
// passes if either form is found. The source path is kept with each key to make a failure easy to
// locate.
TEST(KeyCoverage, KeysPassedInTheSourcesAreInTheTable) {
    const pf::LocalizationTable table = ShippedTable();
    const std::vector<SourceKey> keys = KeysInSources();
    for (const SourceKey& k : keys)
        EXPECT_TRUE(table.HasKey(k.key) || table.HasKey(TableForm(k.key)))
            << k.where << " looks up \"" << k.key << "\", which the table lacks";
}

TEST(KeyCoverage, ObjectiveLinePiecesAreInTheTable) {
    const pf::LocalizationTable table = ShippedTable();
    for (std::string_view key : kMissionLineKeys)
        EXPECT_TRUE(table.HasKey(key)) << key;

    // And the builder asks for nothing else, whatever the row.
    std::set<std::string> asked;
    // Stands in for the text lookup: it notes the key it was asked for and returns an empty text,
    // since just the set of keys matters here.
    const auto record = [&](std::string_view key) {
        asked.insert(std::string(key));
        return std::string();
    };
    std::string builder;
    // Modes 0 to 6 and values 0 to 7 run past the known ones, so unknown numbers are tried too.
    // One value feeds target, bonus and post together, which gives 7 * 8 * 3 = 168 rows.
    for (int mode = 0; mode <= 6; ++mode)
        for (int value = 0; value <= 7; ++value)
            for (int count : {0, 1, 3}) {
                // A new zeroed row for each round keeps values of the previous round out.
                int row[34] = {};
                row[MissionLineColumn::ModeGame] = mode;
                row[MissionLineColumn::ModeTarget] = value;
                row[MissionLineColumn::ModeBonus] = value;
                row[MissionLineColumn::PostNWallSide] = value;
                row[MissionLineColumn::ShootCount] = count;
                row[MissionLineColumn::GoalTargetPath] = count;
                row[MissionLineColumn::GoalKeeper] = count;
                // A run is set just for count 3, so rows with and without the in-a-row piece both
                // occur.
                row[MissionLineColumn::InARow] = count == 3 ? 2 : 0;
                row[MissionLineColumn::GoalCount] = count;
                row[MissionLineColumn::Score] = count;
                BuildMissionObjectiveLineEN(row, record, builder);
            }
    // Comparing whole sets works both ways: a key asked for but not listed fails, and so does a
    // listed key that no row leads to.
    EXPECT_EQ(asked, std::set<std::string>(kMissionLineKeys.begin(), kMissionLineKeys.end()));
}
