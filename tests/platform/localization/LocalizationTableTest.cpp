/*
 * Checks how a CSV text becomes a table of keys and languages. The header row names the languages,
 * and each good row adds one key with a text per language. A bad row is logged with its line and
 * left out, whereas a bad header or an unreadable file leaves the whole table empty. The tests
 * capture the log, because that is where such problems show up.
 */
#include "platform/localization/LocalizationTable.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

using pf::LocalizationTable;

namespace {

// Keeps an empty cell apart from an absent one: the first gives "", the second, a null from Find,
// gives "(missing)".
std::string Cell(const LocalizationTable& t, std::string_view key, std::size_t lang) {
    const std::string* s = t.Find(key, lang);
    return s ? *s : std::string("(missing)");
}

} // namespace

TEST(LocalizationTable, ReadsQuotedFields) {
    LogCapture log;
    // The text opens with a UTF-8 byte order mark, which must be removed before the first header
    // field can equal "key". Line ends are mixed on purpose, CRLF and LF.
    const std::string csv = "\xEF\xBB\xBFkey,en,ko\r\n"
                            "plain,Hello,안녕\r\n"
                            "\"a,b\",\"x, y\",\"쉼표, 있음\"\r\n"
                            "quote,\"say \"\"hi\"\"\",\"\"\r\n"
                            "\"two\nlines\",\"first\r\nsecond\",둘\n"
                            "\n"
                            "last,\"end\",끝"; // no final line break
    const LocalizationTable t = LocalizationTable::FromCsv(csv, "test");
    EXPECT_EQ(t.Languages(), (std::vector<std::string>{"en", "ko"}));
    EXPECT_EQ(Cell(t, "plain", 1), "안녕");
    EXPECT_EQ(Cell(t, "a,b", 0), "x, y");
    EXPECT_EQ(Cell(t, "quote", 0), "say \"hi\"");
    EXPECT_EQ(Cell(t, "quote", 1), "");
    // A CRLF inside a quoted field is stored as a single line feed.
    EXPECT_EQ(Cell(t, "two\nlines", 0), "first\nsecond");
    EXPECT_EQ(Cell(t, "last", 1), "끝");
    // Only languages 0 and 1 exist, so index 2 is out of range and gives null, just like an
    // unknown key.
    EXPECT_EQ(Cell(t, "last", 2), "(missing)");
    EXPECT_EQ(Cell(t, "nothing", 0), "(missing)");
    EXPECT_EQ(t.Keys().size(), 5u);
    // The one empty cell is reported, nothing else.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Contains("line 4: no ko text for \"quote\""));
}

TEST(LocalizationTable, BrokenRowsAreSkippedWithTheirLine) {
    LogCapture log;
    const std::string csv = "key,en,ko\n"
                            "good1,a,b\n"
                            "short,a\n"                 // line 3
                            "long,a,b,c\n"              // line 4
                            "\"bad\"x,a,b\n"            // line 5
                            "ba\"d,a,b\n"               // line 6
                            ",a,b\n"                    // line 7
                            "good1,again,again\n"       // line 8
                            "bytes,\xFF\xFE,b\n"        // line 9
                            "good2,\"multi\nline\",b\n" // lines 10-11
                            "open,\"never closed,b\n";  // line 12
    const LocalizationTable t = LocalizationTable::FromCsv(csv, "test");
    // Good rows before and after the broken ones survive, so an error costs its own row and
    // reading picks up again at the next.
    EXPECT_EQ(t.Keys(), (std::vector<std::string>{"good1", "good2"}));
    // The later row with the same key is refused, so the first text stays.
    EXPECT_EQ(Cell(t, "good1", 0), "a");
    for (const char* expected :
         {"line 3: 2 fields, 3 expected", "line 4: 4 fields", "line 5: text after a closing quote",
          "line 6: a quote inside an unquoted field", "line 7: empty key", "line 8: repeated key \"good1\"",
          "line 9: bytes that are not UTF-8", "line 12: a quoted field is not closed"})
        EXPECT_TRUE(log.Contains(expected)) << expected;
}

TEST(LocalizationTable, UnusableHeaderGivesAnEmptyTable) {
    // In order: no text, blank lines only, a first column not called "key", no language at all, a
    // repeated language and an unnamed one.
    const char* headers[] = {
        "", "\n\n", "id,en,ko\nk,a,b\n", "key\nk\n", "key,en,en\nk,a,b\n", "key,en,\nk,a,b\n"};
    for (const char* csv : headers) {
        LogCapture log;
        const LocalizationTable t = LocalizationTable::FromCsv(csv, "test");
        EXPECT_TRUE(t.Languages().empty()) << csv;
        EXPECT_TRUE(t.Keys().empty()) << csv;
        // One message per text shows that the rows below a bad header aren't reported as well.
        EXPECT_EQ(log.lines.size(), 1u) << csv;
    }
}

TEST(LocalizationTable, MissingFileIsLoggedNotFatal) {
    LogCapture log;
    const LocalizationTable t = LocalizationTable::FromFile("/nonexistent/texts.csv");
    EXPECT_TRUE(t.Keys().empty());
    EXPECT_TRUE(log.Contains("cannot be read"));
}
