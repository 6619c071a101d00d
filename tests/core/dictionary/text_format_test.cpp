// The dictionary's text: what a table and its rows read as, and faults that
// name their file and line.

#include <gtest/gtest.h>

#include "core/dictionary/rows_text.h"
#include "core/dictionary/table_text.h"

namespace plat::core::dictionary {
namespace {

using tables::dbf::FieldType;

const char* kTable =
    "# a comment line\n"
    "table Sample\n"
    "place program\n"
    "list pack autorepair\n"
    "field ID   N 10 0\n"
    "field name C 40 0 null\n"
    "field ok   L 1 0\n"
    "field day  D 8 0\n"
    "field note M 4 0\n"
    "tag ID key=id\n"
    "tag NAME desc unique key=LEFT(name, 20) + \"#\"\n"
    "filter=ok # .F.\n";

TEST(TableText, ReadsFieldsTagsAndAttributes) {
    TableDef t = parseTableText(kTable, "tables/sample.txt");
    EXPECT_EQ(t.name, "sample");
    EXPECT_EQ(t.place, Place::Program);
    EXPECT_TRUE(t.upkeep.pack);
    EXPECT_TRUE(t.upkeep.autorepair);
    EXPECT_FALSE(t.upkeep.clear);
    ASSERT_EQ(t.fields.size(), 5u);
    EXPECT_EQ(t.fields[1], (tables::dbf::FieldDef{"NAME", FieldType::Character, 40, 0, true}));
    EXPECT_EQ(t.fields[4].type, FieldType::Memo);
    ASSERT_EQ(t.tags.size(), 2u);
    EXPECT_EQ(t.tags[1].name, "NAME");
    // The key keeps its blanks and its "#": only a line that begins with "#"
    // is a comment.
    EXPECT_EQ(t.tags[1].key, "LEFT(name, 20) + \"#\"");
    EXPECT_EQ(t.tags[1].filter, "ok # .F.");
    EXPECT_TRUE(t.tags[1].descending);
    EXPECT_TRUE(t.tags[1].unique);
    EXPECT_FALSE(t.tags[0].descending);
}

TEST(TableText, FaultsNameTheFileAndTheLine) {
    struct Case {
        const char* text;
        const char* where;
    };
    const Case cases[] = {
        {"field A C 1 0\n", "tables/x.txt, строка 1"},
        {"table x\nplace attic\n", "строка 2"},
        {"table x\nplace work\nfield A Q 1 0\n", "строка 3"},
        {"table x\nplace work\nfield A C 300 0\n", "строка 3"},
        {"table x\nplace work\nfield A N 5 4\n", "строка 3"},
        {"table x\nplace work\nfield A D 8 0\nfield a C 2 0\n", "строка 4"},
        {"table x\nplace work\nfield TOO_LONG_NAME C 2 0\n", "строка 3"},
        {"table x\nplace work\nfield A C 2 0\ntag A\n", "строка 4"},
        {"table x\nplace work\nfield A C 2 0\ntag A key=LEFT(a,\n", "строка 4"},
        {"table x\nplace work\nfield A C 2 0\nfilter=a = \"1\"\n", "строка 4"},
        {"table x\nplace work\nfield A C 2 0\ntag A key=a\ntag a key=a\n", "строка 5"},
        {"table x\nplace work\nfield A C 2 0\nsomething else\n", "строка 4"},
        {"table x\nfield A C 2 0\n", "tables/x.txt: "},
        {"table x\nplace work\n", "tables/x.txt: "},
    };
    for (const auto& c : cases) {
        try {
            parseTableText(c.text, "tables/x.txt");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const DictionaryError& e) {
            EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos)
                << c.text << " -> " << e.what();
        }
    }
}

TEST(RowsText, ReadsValuesByFieldTypeInHeaderOrder) {
    TableDef t = parseTableText(kTable, "tables/sample.txt");
    Rows rows = parseRowsText(
        "OK\tname\tID\tDAY\tNOTE\n"
        "T\tодин\\tдва\t12\t20240229\tстрока\\nвторая \\\\\n"
        "\n"
        "F\t\t-3.5\t\t\n",
        "rows/sample.tsv", t);
    ASSERT_EQ(rows.rows.size(), 2u);
    const auto& first = rows.rows[0];
    EXPECT_EQ(first[0], values::Value(values::Decimal(12)));
    EXPECT_EQ(first[1], values::Value("один\tдва"));
    EXPECT_EQ(first[2], values::Value(true));
    EXPECT_EQ(first[3], values::Value(*values::Date::fromYmd(2024, 2, 29)));
    EXPECT_EQ(first[4], values::Value("строка\nвторая \\"));
    const auto& second = rows.rows[1];
    EXPECT_EQ(second[0], values::Value(*values::Decimal::parse("-3.5")));
    EXPECT_EQ(second[1], values::Value(""));
    EXPECT_EQ(second[3], values::Value(values::Date()));
}

TEST(RowsText, FaultsNameTheFileAndTheLine) {
    TableDef t = parseTableText(kTable, "tables/sample.txt");
    struct Case {
        const char* text;
        const char* where;
    };
    const Case cases[] = {
        {"ID\tGHOST\n", "rows/s.tsv, строка 1"},
        {"ID\tid\n", "rows/s.tsv, строка 1"},
        {"ID\tOK\n1\tT\n2\n", "строка 3"},
        {"ID\tOK\n1\tyes\n", "строка 2"},
        {"ID\tDAY\n1\t20240230\n", "строка 2"},
        {"ID\tDAY\n1\t2024-01-01\n", "строка 2"},
        {"ID\n1x\n", "строка 2"},
        {"ID\tNAME\n1\tбез\\qэкрана\n", "строка 2"},
        {"", "rows/s.tsv: "},
    };
    for (const auto& c : cases) {
        try {
            parseRowsText(c.text, "rows/s.tsv", t);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const DictionaryError& e) {
            EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos)
                << c.text << " -> " << e.what();
        }
    }
}

}  // namespace
}  // namespace plat::core::dictionary
