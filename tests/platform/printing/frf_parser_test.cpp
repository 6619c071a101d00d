// The .frf parser: what a good template gives, and the file and line of
// every kind of mistake.

#include <gtest/gtest.h>

#include "platform/printing/frf_format.h"

namespace plat::printing {
namespace {

TEST(FrfParser, ReadsPageSourcesBandsAndBoxes) {
    // The template starts with a UTF-8 byte order mark, which must not hide the "frf 1" behind it.
    // Inside a quoted text a doubled quote stands for one quote.
    ReportTemplate t = parseTemplate(
        "\xEF\xBB\xBF"
        "frf 1\n"
        "# the order\n"
        "title \"Платежное \"\"поручение\"\"\"\n"
        "page A4 landscape margins 20 5 10 6\n"
        "font \"DejaVu Serif\" 9\n"
        "source plat\n"
        "source items sql \"select * from t where a = 'x'\"\n"
        "band data source plat height 12 name row\n"
        "  box 0 1 35 10 border RB size 8 bold align center valign bottom grow = Сумма "
        "[plat.summa]\\n[[x]\n"
        "  box 40 0 20 5 name nomer border all rule 0.4 pad 1 =\n",
        "pl.frf");
    EXPECT_EQ(t.title, "Платежное \"поручение\"");
    // A4 is 210 by 297 mm; the word landscape swaps the sides.
    EXPECT_DOUBLE_EQ(t.page.width, 297);
    EXPECT_DOUBLE_EQ(t.page.height, 210);
    // Margins are given as left, top, right, bottom, so 20 is the left one and 6 the bottom one.
    EXPECT_DOUBLE_EQ(t.page.left, 20);
    EXPECT_DOUBLE_EQ(t.page.bottom, 6);
    ASSERT_EQ(t.sources.size(), 2u);
    EXPECT_EQ(t.sources[1].sql, "select * from t where a = 'x'");
    ASSERT_EQ(t.bands.size(), 1u);
    const Band& b = t.bands[0];
    EXPECT_EQ(b.kind, BandKind::Data);
    EXPECT_EQ(b.source, "plat");
    ASSERT_EQ(b.boxes.size(), 2u);
    const Box& box = b.boxes[0];
    // The template holds a backslash and an n, which the parser turns into a line break. Fields
    // and the "[[" stay as written, since the parser does not evaluate the text.
    EXPECT_EQ(box.text, "Сумма [plat.summa]\n[[x]");
    // The family comes from the font statement, while the box's own size 8 replaces that
    // statement's 9.
    EXPECT_EQ(box.font.family, "DejaVu Serif");
    EXPECT_DOUBLE_EQ(box.font.points, 8);
    EXPECT_TRUE(box.font.bold);
    EXPECT_TRUE(box.grow);
    EXPECT_EQ(box.align, HAlign::Center);
    EXPECT_EQ(box.valign, VAlign::Bottom);
    // RB sets the last two flags, right and bottom.
    EXPECT_EQ(box.borders, (Borders{false, false, true, true}));
    EXPECT_EQ(box.line, 9);
    EXPECT_EQ(b.boxes[1].name, "nomer");
    // A bare "=" at the end of a box gives an empty text.
    EXPECT_EQ(b.boxes[1].text, "");
    EXPECT_DOUBLE_EQ(b.boxes[1].ruleWidth, 0.4);
}

struct Mistake {
    const char* text;
    int line;
    const char* problem;  // a part of the message
};

class FrfMistakes : public ::testing::TestWithParam<Mistake> {};

TEST_P(FrfMistakes, NameFileAndLine) {
    const Mistake& m = GetParam();
    // The path is never opened here: it is handed in as a name and has to come back unchanged in
    // the error.
    try {
        parseTemplate(m.text, "/x/bad.frf");
        FAIL() << "accepted: " << m.text;
    } catch (const TemplateError& e) {
        EXPECT_EQ(e.file(), "/x/bad.frf");
        EXPECT_EQ(e.line(), m.line) << e.what();
        // Just a fragment of the message is compared, so its wording may change around that
        // fragment.
        EXPECT_NE(e.problem().find(m.problem), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("/x/bad.frf"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    All, FrfMistakes,
    ::testing::Values(Mistake{"", 0, "пуст"}, Mistake{"\x89PNG\r\n", 1, "другого формата"},
                      Mistake{"frf 1\ntitle \"\xC0\xE1\"\n", 2, "не текстовый"},
                      Mistake{"<xml/>\n", 1, "не шаблон"}, Mistake{"frf 2\n", 1, "версия"},
                      Mistake{"frf 1\npage B7\n", 2, "B7"},
                      Mistake{"frf 1\n\nbox 0 0 1 1 = x\n", 3, "вне бэнда"},
                      Mistake{"frf 1\nband data height 5\n", 2, "source"},
                      Mistake{"frf 1\nband data source q\n", 2, "не описан"},
                      Mistake{"frf 1\nband groupheader\n", 2, "on"},
                      Mistake{"frf 1\nband title\nbox 0 0 x 5\n", 3, "\"x\""},
                      Mistake{"frf 1\nband title\nbox 0 0 500 5\n", 3, "правый край"},
                      Mistake{"frf 1\nband title\nbox 0 0 5 5 border Q\n", 3, "border"},
                      Mistake{"frf 1\nband title\nbox 0 0 5 5 size\n", 3, "нет значения"},
                      Mistake{"frf 1\ntitle \"open\n", 2, "кавычка"},
                      Mistake{"frf 1\nband title\nband title\n", 3, "второй"},
                      Mistake{"frf 1\npage margins 205 200 0 0\n", 2, "поля"},
                      Mistake{"frf 1\nband title\npage A5\n", 3, "до бэндов"},
                      Mistake{"frf 1\nband title\nbox 0 0 0.8 5 = x\n", 3, "pad"},
                      Mistake{"frf 1\nfrobnicate\n", 2, "неизвестный оператор"},
                      Mistake{"frf 1\nband title\nbox 0 0 5 5 = x\nbox nan 0 5 5\n", 4, "nan"},
                      Mistake{"frf 1\nsource s table t database db1\n", 2, "не описана"},
                      Mistake{"frf 1\ndatabase db1 \"x\"\nsource s database db1\n", 3,
                              "table или sql"},
                      Mistake{"frf 1\ndatabase db1\n", 2, "имя и текст"},
                      Mistake{"frf 1\nsource s\ndatabase s \"x\"\n", 3, "занято"},
                      Mistake{"frf 1\nband child\n", 2, "имени"},
                      Mistake{"frf 1\nband title name a\nband child name A\n", 3, "уже описан"},
                      Mistake{"frf 1\nband title columns 2\n", 2, "columns"}));

TEST(FrfParser, ReadsDatabasesChildBandsAndColumns) {
    // The database is declared as "Database1" and used as "DATABASE1"; both are stored in lower
    // case, so the later lookup by name needs no folding.
    ReportTemplate t = parseTemplate(
        "frf 1\ndatabase Database1 \"Provider=X;Data Source=/d\"\n"
        "source items table dov_tmp2 database DATABASE1\nsource h\n"
        "band data source items columns 3\nband child name extra\n",
        "t.frf");
    ASSERT_EQ(t.databases.size(), 1u);
    EXPECT_EQ(t.databases[0].name, "database1");
    EXPECT_EQ(t.databases[0].connection, "Provider=X;Data Source=/d");
    EXPECT_EQ(t.databases[0].line, 2);
    EXPECT_EQ(t.source("items")->database, "database1");
    // A source without a database has an empty name there, which tells it from one that reads a
    // table.
    EXPECT_EQ(t.source("h")->database, "");
    EXPECT_EQ(t.bands[0].columns, 3);
    EXPECT_EQ(t.bands[1].kind, BandKind::Child);
    // The child band has no box of its own and is still accepted, as long as it has a name.
    EXPECT_EQ(t.bands[1].name, "extra");
}

TEST(FrfParser, MissingFileIsNamed) {
    try {
        loadTemplate("/nonexistent/pl_por.frf");
        FAIL();
    } catch (const TemplateError& e) {
        // No line can be blamed for a file that is not there, so the line is 0, as for an empty
        // template.
        EXPECT_EQ(e.line(), 0);
        EXPECT_NE(std::string(e.what()).find("/nonexistent/pl_por.frf"), std::string::npos);
    }
}

}  // namespace
}  // namespace plat::printing
