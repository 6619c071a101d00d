// The layout engine over the grid measure, whose positions are known in
// advance.

#include <gtest/gtest.h>

#include "grid_measure.h"
#include "platform/printing/frf_format.h"
#include "platform/printing/layout.h"

namespace plat::printing {
namespace {

using test::GridMeasure;

values::Value money(const char* text) {
    return values::Value(*values::Decimal::parse(text));
}

// The document travels with the template it was laid out from.
struct Laid {
    ReportTemplate t;
    Document doc;
};

Laid lay(const std::string& body, DataSource& rows,
         std::map<std::string, values::Value, std::less<>> vars = {}) {
    Laid out{parseTemplate("frf 1\npage width 100 height 70 margins 10 10 10 10\nsource r\n" + body,
                           "t.frf"),
             {}};
    GridMeasure measure;
    LayoutInput in{&out.t, {{"r", &rows}}, std::move(vars), &measure, nullptr};
    out.doc = layoutReport(in);
    return out;
}

std::vector<std::string> texts(const Page& p) {
    std::vector<std::string> out;
    for (const TextRun& t : p.texts) out.push_back(t.text);
    return out;
}

TEST(Layout, GroupsWithTotalsAndFootersOfTheLastRow) {
    RowSet rows({"g", "amount", "n"});
    rows.add({"A", money("1.50"), 1});
    rows.add({"A", money("2.00"), 2});
    rows.add({"B", money("3.25"), 3});
    // An empty amount: count() includes this row, while sum() passes over it.
    rows.add({"B", values::Value(), 4});
    Laid l =
        lay("band groupheader on \"r.g\"\nbox 0 0 80 5 = Группа [r.g]\n"
            "band data source r\nbox 0 0 80 5 = [r.amount]\n"
            "band groupfooter\nbox 0 0 80 5 = [r.g][r.n]: [sum(r.amount)] [count()]\n"
            "band summary\nbox 0 0 80 5 = Всего [sum(r.amount)] [count()]\n",
            rows);
    ASSERT_EQ(l.doc.pages.size(), 1u);
    // Nine boxes are printed but eight texts are expected, because the box with the empty amount
    // gives none. The total is 1.50 + 2.00 + 3.25 = 6.75 over 4 rows.
    EXPECT_EQ(texts(l.doc.pages[0]),
              (std::vector<std::string>{"Группа A", "1.50", "2.00", "A2: 3.50 2", "Группа B",
                                        "3.25", "B4: 3.25 2", "Всего 6.75 4"}));
    // Text starts 0.5 mm inside its box, which is the padding when the box names none.
    EXPECT_DOUBLE_EQ(l.doc.pages[0].texts[0].rect.y, 10 + 0.5);
    // The row without an amount keeps its place.
    EXPECT_DOUBLE_EQ(l.doc.pages[0].texts[7].rect.y, 10 + 40 + 0.5);
}

TEST(Layout, PagesNumberedOfTheirTotal) {
    RowSet rows({"n"});
    for (int i = 1; i <= 9; ++i) rows.add({values::Value(i)});
    Laid l =
        lay("band pageheader height 5\nbox 0 0 80 5 = шапка\n"
            "band data source r height 10\nbox 0 0 80 10 border B = [r.n]\n"
            "band pagefooter height 5\nbox 0 0 80 5 = стр. [page] из [pages]\n",
            rows);
    // 50 mm less header and footer leaves 40 mm: four rows a page.
    ASSERT_EQ(l.doc.pages.size(), 3u);
    for (size_t p = 0; p < 3; ++p) {
        auto t = texts(l.doc.pages[p]);
        EXPECT_EQ(t.front(), "шапка");
        EXPECT_EQ(t.back(), "стр. " + std::to_string(p + 1) + " из 3");
        // The footer sits at the foot of the page whatever the rows above it take: 70 - 10 - 5 =
        // 55, even on page 3 with its single row.
        EXPECT_DOUBLE_EQ(l.doc.pages[p].texts.back().rect.y, 55 + 0.5);
    }
    // Text 0 is the header. Page 1 holds rows 1 to 4, so page 2 opens with row 5, right below the
    // 5 mm header.
    EXPECT_EQ(texts(l.doc.pages[1])[1], "5");
    EXPECT_DOUBLE_EQ(l.doc.pages[1].texts[1].rect.y, 15 + 0.5);
    EXPECT_EQ(l.doc.pages[2].texts.size(), 3u);  // header, row 9, footer
}

TEST(Layout, GrowingBoxFlowsOverPagesAndItsRowStaysLevel) {
    RowSet rows({"text"});
    std::string words;
    // Each word has 20 letters and differs from its neighbours by a digit. With pad 0 it fills the
    // 40 mm box exactly, so no two words share a line.
    for (int i = 0; i < 25; ++i) words += "w" + std::to_string(i % 10) + "xxxxxxxxxxxxxxxxxx ";
    rows.add({words});
    Laid l =
        lay("band data source r height 10\n"
            "box 0 0 40 10 border LRB grow pad 0 = [r.text]\n"
            "box 40 0 40 10 border RB = сосед\n",
            rows);
    // 20 letters (40 mm) a word and a line: 25 lines of 5 mm over pages of 50 mm.
    ASSERT_EQ(l.doc.pages.size(), 3u);
    size_t lines = 0;
    for (const Page& p : l.doc.pages) {
        for (const TextRun& t : p.texts) {
            if (t.text != "сосед") {
                ++lines;
                // The small allowance is for rounding in the sums of positions.
                EXPECT_LE(t.rect.bottom(), 60.001);
                EXPECT_GE(t.rect.y, 10 - 0.001);
            }
        }
    }
    EXPECT_EQ(lines, 25u);
    // The neighbour's bottom rule follows the grown row to its end on page 3.
    const Page& last = l.doc.pages[2];
    bool neighbourBottom = false;
    for (const Rule& r : last.rules) {
        // Picks the horizontal rules under the neighbour box, which runs from 10 + 40 = 50 to 90
        // mm. Of 25 lines, pages 1 and 2 take ten each, so the row ends 5 * 5 = 25 mm down page 3.
        if (r.y1 == r.y2 && r.x1 == 50 && r.x2 == 90) neighbourBottom = r.y1 == 10 + 25;
    }
    EXPECT_TRUE(neighbourBottom);
}

TEST(Layout, VariablesAndTodaySeenByFields) {
    RowSet rows({"x"});
    // DTOS gives the date as year, month and day digits, so comparing it as text works; a true
    // result prints as "Да". The title prints although there are no rows.
    Laid l = lay("band title\nbox 0 0 80 5 = [cinfo] [DTOS(today) > '2000']\n", rows,
                 {{"cinfo", values::Value("Фирма")}});
    EXPECT_EQ(texts(l.doc.pages[0]), (std::vector<std::string>{"Фирма Да"}));
}

TEST(Layout, MistakesNameTheBoxLine) {
    RowSet rows({"name"});
    rows.add({"ООО"});
    struct Case {
        const char* body;
        int line;
        const char* field = nullptr;  // named in the message
    } cases[] = {
        {"band title\nbox 0 0 8 5 = ok\nbox 0 0 8 5 = [r.nope]\n", 6, "[r.nope]"},
        {"band data source r\nbox 0 0 8 5 = [sum(r.name)]\n", 5},
        {"band data source r\nbox 0 0 8 5 = x\nband pagefooter\nbox 0 0 8 5 = [count()]\n", 7},
        {"band data source r\nbox 0 0 8 5 = x\nband summary\nbox 0 0 8 5 = a\n"
         "box 0 0 8 5 = [sum(r.name)] [count()]\n",
         8},
        {"band title\nbox 0 0 8 5 = [1 / 0]\n", 5, "[1 / 0]"},
        {"band groupfooter\nbox 0 0 8 5 = x\n", 4},
    };
    for (const Case& c : cases) {
        try {
            lay(c.body, rows);
            ADD_FAILURE() << c.body;
        } catch (const TemplateError& e) {
            EXPECT_EQ(e.line(), c.line) << c.body << e.what();
            EXPECT_EQ(e.file(), "t.frf");
            // A case without a field checks the line and the file alone.
            if (c.field) {
                EXPECT_NE(e.problem().find(c.field), std::string::npos) << e.what();
            }
        }
    }
}

TEST(Layout, EverySourceMustBeHandedOver) {
    ReportTemplate t = parseTemplate("frf 1\nsource plat\n", "p.frf");
    GridMeasure measure;
    // The source is declared but no band uses it, and the layout still refuses to run without its
    // rows.
    LayoutInput in{&t, {}, {}, &measure, nullptr};
    EXPECT_THROW(layoutReport(in), TemplateError);
}

}  // namespace
}  // namespace plat::printing
