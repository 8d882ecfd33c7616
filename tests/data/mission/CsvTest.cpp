/*
 * Feeds small texts to the CSV parser and compares the cells, the starting line of each row and
 * the error state. Cells strips a parse result down to bare cell text, so a whole result compares
 * with one equality, while line numbers and the unclosed quote are checked apart.
 */
#include "platform/format/Csv.h"

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<std::vector<std::string>>;

Rows Cells(const pf::CsvText& t) {
    Rows out;
    for (const pf::CsvRow& r : t.rows)
        out.push_back(r.cells);
    return out;
}

} // namespace

TEST(Csv, ReadsCellsQuotesAndLineBreaks) {
    struct Case {
        const char* name;
        std::string text;
        Rows rows;
    };
    const Case cases[] = {
        {"plain", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
        {"no final break", "a,b\nc", {{"a", "b"}, {"c"}}},
        {"empty cells", ",x,\n", {{"", "x", ""}}},
        {"quoted comma", "\"a,b\",c\n", {{"a,b", "c"}}},
        {"doubled quote", "\"say \"\"hi\"\"\",x\n", {{"say \"hi\"", "x"}}},
        {"break inside quotes", "\"two\nlines\",x\ny\n", {{"two\nlines", "x"}, {"y"}}},
        {"crlf", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"lone cr", "a\rb\r", {{"a"}, {"b"}}},
        {"blank line", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
        {"byte-order mark", "\xEF\xBB\xBFid,v\n", {{"id", "v"}}},
        {"quote inside plain cell", "a\"b,c\n", {{"a\"b", "c"}}},
        {"text after closing quote", "\"a\"b,c\n", {{"ab", "c"}}},
        {"empty text", "", {}},
        {"utf-8 kept", "\"골을 넣으세요\",ゴール\n", {{"골을 넣으세요", "ゴール"}}},
    };
    for (const Case& c : cases) {
        const pf::CsvText t = pf::ParseCsv(c.text);
        EXPECT_TRUE(t.Ok()) << c.name;
        EXPECT_EQ(Cells(t), c.rows) << c.name;
    }
}

TEST(Csv, RowsKnowTheLineTheyStartOn) {
    const pf::CsvText t = pf::ParseCsv("h\n\"a\nb\",c\nd\r\ne\n");
    ASSERT_EQ(t.rows.size(), 4u);
    EXPECT_EQ(t.rows[0].line, 1);
    EXPECT_EQ(t.rows[1].line, 2);
    EXPECT_EQ(t.rows[2].line, 4);
    EXPECT_EQ(t.rows[3].line, 5);
}

TEST(Csv, UnclosedQuoteStopsWithTheRowsBeforeIt) {
    const pf::CsvText t = pf::ParseCsv("a,b\nc,d\ne,\"never closed\nf,g\n");
    EXPECT_FALSE(t.Ok());
    EXPECT_EQ(t.errorLine, 3);
    EXPECT_NE(t.error.find("line 3"), std::string::npos);
    EXPECT_EQ(Cells(t), (Rows{{"a", "b"}, {"c", "d"}}));
}
