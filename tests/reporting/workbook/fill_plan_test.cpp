/*
 * Runs the fill of a report template without an office and checks the sheet that comes out. A
 * small grid of template rows is parsed into a definition, TemplateFill plans the fill over the
 * data, and its script is carried out on a SheetInterpreter whose cells, formulas and remaining
 * operations the tests read. Most tests go through fill(), which also supplies the hooks for
 * moving to a record, computing a formula and showing a message. Tests that must change the
 * snapshot before it is parsed repeat these steps by hand. In every case the plan comes before the
 * scope it runs with, because the scope takes its engine calls from the plan.
 */
#include "reporting/workbook/fill_plan.h"

#include <gtest/gtest.h>

#include <functional>

#include "reporting/workbook/fill_steps.h"
#include "reporting/workbook/template_parser.h"
#include "sheet_interpreter.h"
#include "template_grid.h"

namespace plat::reporting::workbook::testing {
namespace {

using values::Decimal;
using values::Value;
using Rows = std::vector<std::vector<Value>>;

// A template filled by the plan, the script carried out on the stand-in.
struct Filled {
    ReportDefinition def;
    sheets::SheetSnapshot snap;
    FillResult result;
    SheetInterpreter sheet;
    // Counts how often the plan needed the value of a formula while it was still planning, since
    // each such request costs a round trip to the sheet.
    int computeCalls = 0;
    std::vector<std::string> messages;

    std::string text(int row, int column) { return sheet.text(1, row, column); }
    double number(int row, int column) { return sheet.number(1, row, column); }
    std::string formula(int row, int column) { return sheet.sheet(1).formula(row, column); }
    std::vector<std::string> columnTexts(int column, int from, int to) {
        std::vector<std::string> out;
        for (int r = from; r <= to; ++r) out.push_back(text(r, column));
        return out;
    }
    // Gives the record behind each row from the plan's map: the 1-based record number for a data
    // row, -1 for a band, footer or total row.
    std::vector<int> records(int from, int to) {
        std::vector<int> out;
        for (int r = from; r <= to; ++r) out.push_back(result.map.rowtorecord(r));
        return out;
    }
    template <class Op>
    std::vector<Op> ops() const {
        std::vector<Op> out;
        for (const auto& o : sheet.others)
            if (auto* p = std::get_if<Op>(&o)) out.push_back(*p);
        return out;
    }
};

Filled fill(const std::vector<GridRow>& rows, const std::vector<std::string>& fields,
            const Rows& data, const std::function<void(ReportDefinition&)>& adjust = {}) {
    Filled f;
    f.snap = grid(rows);
    // Parsing needs just the built-in functions. The scope for the run is a second one, made after
    // the plan, because it also offers the plan's own calls, such as group_cnt and itog.
    TemplateScope parseScope(nullptr, expr::FunctionLibrary::builtins(), {});
    TemplateRead read = report(f.snap, fields, parseScope);
    EXPECT_TRUE(read) << read.failure;
    f.def = *read.definition;
    // Changes the definition between parsing and planning, so a test can set an option that its
    // template text does not carry.
    if (adjust) adjust(f.def);
    f.sheet = SheetInterpreter(f.snap);

    TemplateFill plan(f.def, f.snap, 1, data);
    ColumnCounter counter;
    TemplateScope scope(nullptr, expr::FunctionLibrary::builtins(), plan.calls(counter));
    FillHooks hooks;
    // The record arrives as a 0-based index into data, unlike the row map, which counts records
    // from 1. Publishing the fields lets expressions such as a footer's condition see the values
    // of that record.
    hooks.moveTo = [&](int record) {
        for (size_t i = 0; i < fields.size(); ++i)
            scope.publish(fields[i], data[static_cast<size_t>(record)][i]);
    };
    hooks.compute = [&](const sheets::Script& before, int sheet, int, int,
                        const std::string& formula) {
        ++f.computeCalls;
        f.sheet.apply(before);
        return sheets::Cell{f.sheet.compute(sheet, formula)};
    };
    hooks.message = [&](const std::string& text) { f.messages.push_back(text); };
    f.result = plan.run(scope, hooks);
    f.sheet.apply(f.result.script);
    return f;
}

Value n(int v) {
    return Value(Decimal(v));
}

// Title row 1, page header row 2, a group in row 3, detail row 4, sum
// markers in row 5, formulas in row 6, footer row 7.
std::vector<GridRow> grouped(const std::string& params, const std::string& sumMarker = "+",
                             const std::string& footer = "") {
    // The first cell of a grid row is the marker, so report column 1 is the second entry here. The
    // parameters of the group go into the fourth entry of the GROUP row.
    return {{"", "$'Отчет'"},
            {"PGHEAD", "Группа", "Сумма"},
            {"GROUP", "grp", "grp", params},
            {"DETAIL", "*grp", "*summa"},
            {"", "", sumMarker},
            {"", "", ""},
            {"", footer},
            {"END"}};
}

// Two groups whose totals are 30 and 5 and whose grand total is 35. The A records have different
// sums, so a total taken over the wrong rows shows.
const Rows kAAB = {{"A", n(10)}, {"A", n(20)}, {"B", n(5)}};

// The title and header take rows 1 and 2. The band of A is row 3 with its records in 4 and 5, the
// band of B is row 6 with its record in 7, and the grand total is row 8.
TEST(TemplateFillTest, BandAboveEachGroupWithItsSubtotalAndAGrandTotal) {
    Filled f = fill(grouped(""), {"grp", "summa"}, kAAB);
    EXPECT_EQ(f.text(1, 1), "Отчет");
    EXPECT_EQ(f.text(2, 1), "Группа");
    EXPECT_EQ(f.columnTexts(1, 3, 7), (std::vector<std::string>{"A", "A", "A", "B", "B"}));
    EXPECT_EQ(f.formula(3, 2), "=SUBTOTAL(9,B4:B5)");
    EXPECT_EQ(f.number(3, 2), 30);
    EXPECT_EQ(f.number(6, 2), 5);
    // The range runs over the band rows as well. SUBTOTAL leaves out cells that are themselves
    // SUBTOTAL formulas, so the result is 10 + 20 + 5 = 35 and not 70.
    EXPECT_EQ(f.formula(8, 2), "=SUBTOTAL(9,B3:B7)");
    EXPECT_EQ(f.number(8, 2), 35);
    EXPECT_EQ(f.result.rowCount, 8);
    EXPECT_EQ(f.records(3, 8), (std::vector<int>{-1, 1, 2, -1, 3, -1}));
    EXPECT_EQ(f.result.map.rowtorecord(2), 0);
    EXPECT_EQ(f.sheet.sheets.size(), 1u) << "the template copy is gone";
    EXPECT_EQ(f.messages, (std::vector<std::string>{"Форматирование данных отчета ...",
                                                    "Создание шапки и заголовка страницы отчета...",
                                                    "Настройка параметров страницы ..."}));
    // One format copy per row kind: the detail row under all, band rows, the total row.
    auto copies = f.ops<sheets::op::CopyRowFormats>();
    // The order of the copies matters: the detail format is laid under every row first, and the
    // band and total formats then replace it in their own rows.
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(copies[0].rows, (std::vector<int>{3, 4, 5, 6, 7, 8}))
        << "the detail format under all";
    EXPECT_EQ(copies[1].rows, (std::vector<int>{3, 6}));
    EXPECT_EQ(copies[1].from.top, 3) << "from the GROUP row of the template copy";
    EXPECT_EQ(copies[2].rows, (std::vector<int>{8}));
}

TEST(TemplateFillTest, DatesAndDateTimesTakeTheTemplatesFormatOrTheirOwn) {
    // The sheet holds a moment as a day number with the time as a fraction: 1 February 2026 is
    // 46054, and 18:00 adds 0.75.
    const Value when(values::DateTime::fromParts(2026, 2, 1, 18, 0, 0).value());
    const Value day(values::Date::fromYmd(2026, 2, 1).value());
    const std::vector<GridRow> rows = {{"PGHEAD", "Когда", "Сумма"},
                                       {"DETAIL", "*stamp", "*summa"},
                                       {"", "", ""},
                                       {"", "", ""},
                                       {"END"}};
    struct Case {
        Value value;
        std::string templateFormat;  // of the detail cell of the date column
        double cell;                 // the day number the sheet holds
        std::vector<sheets::op::SetNumberFormat> expected;
    };
    // A cell with the format "General" or none gets the format for its kind of value, and any
    // other template format is kept, so no operation is expected. The area {2, 1, 3, 1} is column
    // 1 of the two data rows.
    const std::vector<Case> cases = {
        {when, "General", 46054.75, {{1, {{2, 1, 3, 1}}, kDateTimeFormat}}},
        {when, "", 46054.75, {{1, {{2, 1, 3, 1}}, kDateTimeFormat}}},
        {when, "DD/MM/YY HH:MM", 46054.75, {}},
        {day, "General", 46054, {{1, {{2, 1, 3, 1}}, kDateFormat}}},
        {day, "DD/MM/YY", 46054, {}},
    };
    for (const Case& c : cases) {
        const Rows data = {{c.value, n(1)}, {c.value, n(2)}};
        sheets::SheetSnapshot snap = grid(rows);
        snap.numberFormats.assign(rows.size(), std::vector<std::string>(3, "General"));
        // The format table counts from 0 and includes the marker column, so [1][1] is the DETAIL
        // row's cell for the date. It has to be set before parsing, which is why this test does
        // not use fill().
        snap.numberFormats[1][1] = c.templateFormat;
        TemplateScope parseScope(nullptr, expr::FunctionLibrary::builtins(), {});
        TemplateRead read = report(snap, {"stamp", "summa"}, parseScope);
        ASSERT_TRUE(read) << read.failure;
        TemplateFill plan(*read.definition, snap, 1, data);
        ColumnCounter counter;
        TemplateScope scope(nullptr, expr::FunctionLibrary::builtins(), plan.calls(counter));
        const FillResult result = plan.run(scope, {});
        SheetInterpreter sheet(snap);
        sheet.apply(result.script);
        EXPECT_EQ(sheet.sheet(1).value(2, 1), sheets::Cell(c.cell)) << "01.02.2026";
        std::vector<sheets::op::SetNumberFormat> formats;
        for (const auto& o : sheet.others)
            if (auto* p = std::get_if<sheets::op::SetNumberFormat>(&o)) formats.push_back(*p);
        // Stops here when the counts differ, because the loop below indexes both lists with the
        // same k.
        ASSERT_EQ(formats.size(), c.expected.size()) << c.templateFormat;
        for (size_t k = 0; k < formats.size(); ++k) {
            EXPECT_EQ(formats[k].areas, c.expected[k].areas) << c.templateFormat;
            EXPECT_EQ(formats[k].format, c.expected[k].format) << c.templateFormat;
        }
    }
}

TEST(TemplateFillTest, PositionsAndWhereTheirTotalsGo) {
    // Position 2 puts a band below each group, 3 puts one above and one below, and 4 leaves the
    // bands out. With position 3, SUBTOTAL chooses the band that holds the total: for A, whose
    // records are in rows 4 and 5, that is row 3 with 1 and row 6 with 2.
    const struct {
        const char* params;
        std::vector<std::string> groupColumn;  // rows 3..
        std::vector<int> totalRows;            // rows with SUBTOTAL over their instance
    } cases[] = {
        {"{POSITION=2}", {"A", "A", "A", "B", "B"}, {5, 7}},
        {"{POSITION=3}{SUBTOTAL=1}", {"A", "A", "A", "A", "B", "B", "B"}, {3, 7}},
        {"{POSITION=3}{SUBTOTAL=2}", {"A", "A", "A", "A", "B", "B", "B"}, {6, 9}},
        {"{POSITION=4}", {"A", "A", "B"}, {}},
    };
    for (const auto& c : cases) {
        Filled f = fill(grouped(c.params), {"grp", "summa"}, kAAB);
        // Two rows, title and header, stand above the groups, so five expected texts end in row 7
        // and the grand total is looked for in row 8.
        const int last = 2 + static_cast<int>(c.groupColumn.size());
        EXPECT_EQ(f.columnTexts(1, 3, last), c.groupColumn) << c.params;
        std::vector<int> totals;
        for (int r = 3; r <= last; ++r)
            if (f.formula(r, 2).find("SUBTOTAL") != std::string::npos) totals.push_back(r);
        EXPECT_EQ(totals, c.totalRows) << c.params;
        EXPECT_EQ(f.number(last + 1, 2), 35) << c.params << ": grand total";
        // Position 4 has no group totals to look at, though its grand total is still checked
        // above.
        if (!c.totalRows.empty()) {
            EXPECT_EQ(f.number(c.totalRows[0], 2), 30) << c.params;
            EXPECT_EQ(f.number(c.totalRows[1], 2), 5) << c.params;
        }
    }
}

TEST(TemplateFillTest, TopAndBottomTextsStandInTheirBands) {
    // "@" stands for the value of the group, so 'Группа '+@ becomes "Группа A". The two texts are
    // quoted in different ways, by double quotes and by brackets, and both must be read.
    Filled f = fill(grouped(R"({POSITION=3}{TOPTEXT="'Группа '+@"}{BOTTOMTEXT=['Итого по '+@]})"),
                    {"grp", "summa"}, kAAB);
    EXPECT_EQ(f.columnTexts(1, 3, 9), (std::vector<std::string>{"Группа A", "A", "A", "Итого по A",
                                                                "Группа B", "B", "Итого по B"}));
    EXPECT_EQ(f.number(3, 2), 30) << "the totals stay in the top band";
    EXPECT_EQ(f.number(10, 2), 35);
}

TEST(TemplateFillTest, AFooterIsWrittenWhenItsConditionHoldsOnTheInstancesLastRecord) {
    // With position 4 there are no bands, so the footer is the one extra row. The condition
    // summa>10 is true for A, whose last record has 20, and puts its footer in row 5, below
    // records 1 and 2.
    std::vector<GridRow> t = grouped("{POSITION=4}");
    t.insert(t.begin() + 3,
             {"GRFOOTER", "'Конец '+grp", R"({PRINTWHEN="summa>10"}{MERGECELLS=.T.})"});
    Filled f = fill(t, {"grp", "summa"}, kAAB);
    EXPECT_EQ(f.columnTexts(1, 3, 6), (std::vector<std::string>{"A", "A", "Конец A", "B"}))
        << "B's last record has 5: no footer";
    auto merges = f.ops<sheets::op::Merge>();
    ASSERT_FALSE(merges.empty());
    EXPECT_EQ(merges.back().areas, (std::vector<sheets::Area>{{5, 1, 5, 2}}))
        << "the footer row merged from the band-text column to the last column";
}

TEST(TemplateFillTest, MoreThanOneAndRemoveBlankLeaveInstancesWithoutBands) {
    // B has a single record and gets no band. A takes rows 3 and 4 with its total in row 5, B is
    // row 6, and the grand total comes in row 7.
    Filled once = fill(grouped("{POSITION=2}{MORE_THEN_ONE=.T.}"), {"grp", "summa"}, kAAB);
    EXPECT_EQ(once.columnTexts(1, 3, 6), (std::vector<std::string>{"A", "A", "A", "B"}));
    EXPECT_EQ(once.formula(5, 2), "=SUBTOTAL(9,B3:B4)");
    EXPECT_EQ(once.formula(7, 2), "=SUBTOTAL(9,B3:B6)") << "the grand total follows B at once";

    std::vector<GridRow> t = grouped("{REMOVEBLANK=.T.}");
    t.insert(t.begin() + 2, {"GRTITLE", "'Заголовок '+grp"});
    // An empty group value loses its band but keeps its title. Row 3 is the title of the empty
    // group, 4 and 5 are its records, 6 and 7 are the title and band of C, 8 is its record, and
    // row 9 totals 1 + 2 + 4 = 7.
    Filled blank = fill(t, {"grp", "summa"}, {{"", n(1)}, {"", n(2)}, {"C", n(4)}});
    EXPECT_EQ(blank.columnTexts(1, 3, 8),
              (std::vector<std::string>{"Заголовок ", "", "", "Заголовок C", "C", "C"}));
    EXPECT_EQ(blank.formula(7, 2), "=SUBTOTAL(9,B8:B8)");
    EXPECT_EQ(blank.number(9, 2), 7);
}

TEST(TemplateFillTest, FootersAndCountersOfTwoLevels) {
    std::vector<GridRow> t = {{"PGHEAD", "Группа", "Вид", "Сумма"},
                              {"GRTITLE", "group_cnt()"},
                              {"GROUP", "grp", "grp", "{POSITION=4}"},
                              {"GRFOOTER", "'конец '+group_cnt()"},
                              {"GRTITLE", "group_cnt(.T.)"},
                              {"GROUP", "kind", "kind", "{POSITION=4}"},
                              {"GRFOOTER", ""},
                              {"DETAIL", "*grp", "*kind", "*summa"},
                              {"", "", "", ""},
                              {"", "", "", ""},
                              {"END"}};
    // The outer group changes between records 2 and 3 and the inner one at every record. This
    // makes the inner counter go from 1.1 to 1.2 and start again as 2.1 under the second outer
    // group.
    Rows data = {{"A", "x", n(1)}, {"A", "y", n(2)}, {"B", "z", n(3)}};
    Filled f = fill(t, {"grp", "kind", "summa"}, data);
    // Where both levels end, the inner footer comes before the outer one: row 8 is the empty inner
    // footer and row 9 is "конец 1". After the last record just the outer footer is left, in row
    // 13.
    EXPECT_EQ(f.columnTexts(1, 2, 13),
              (std::vector<std::string>{"1", "1.1", "A", "", "1.2", "A", "", "конец 1", "2", "2.1",
                                        "B", "конец 2"}))
        << "a footer without text is left out at the end of the data";
    EXPECT_EQ(f.records(2, 13), (std::vector<int>{-1, -1, 1, -1, -1, 2, -1, -1, -1, -1, 3, -1}));
}

TEST(TemplateFillTest, ClearTypesClearOrMergeRepeatedValues) {
    // The bands stand below the groups here, so the first record of A is the first row of its
    // instance and keeps its value.
    auto clearing = [](const std::string& type) {
        return grouped("{POSITION=2}{CLEARFIELDS='grp'}{CLEARTYPE=" + type + "}");
    };
    Filled first = fill(clearing("1"), {"grp", "summa"}, kAAB);
    // Type 1 empties the repeated cell in row 4 and gives it a fill. Row 5 is A's total band,
    // whose text stays.
    EXPECT_EQ(first.columnTexts(1, 3, 7), (std::vector<std::string>{"A", "", "A", "B", "B"}));
    EXPECT_EQ(first.ops<sheets::op::SetFill>().at(0).areas,
              (std::vector<sheets::Area>{{4, 1, 4, 1}}));

    // Type 3 merges the cells of an instance: rows 3 and 4 for A, row 6 for B. The total band in
    // row 5 lies between them and stays out of both areas.
    Filled merged = fill(clearing("3"), {"grp", "summa"}, {{"A", n(1)}, {"A", n(2)}, {"B", n(3)}});
    auto merges = merged.ops<sheets::op::Merge>();
    ASSERT_FALSE(merges.empty());
    EXPECT_EQ(merges[0].areas, (std::vector<sheets::Area>{{3, 1, 4, 1}, {6, 1, 6, 1}}))
        << "a one-row instance is merged too";
    EXPECT_EQ(merged.text(6, 1), "B");

    // An instance without its top band (REMOVEBLANK) clears from its second row.
    Filled blank = fill(grouped("{REMOVEBLANK=.T.}{CLEARFIELDS='summa'}{CLEARTYPE=1}"),
                        {"grp", "summa"}, {{"", n(1)}, {"", n(2)}, {"", n(4)}});
    // The sums 1, 2 and 4 all differ, yet the last two are cleared: what counts is the place of a
    // row in its instance, not whether its value repeats. Without a band the first record, in row
    // 3, is the one that is kept.
    EXPECT_EQ(blank.columnTexts(2, 3, 5), (std::vector<std::string>{"1", "", ""}));
}

TEST(TemplateFillTest, DateBandsShowAsDates) {
    const Value day = *values::Date::fromYmd(2026, 3, 9);
    Filled f = fill(grouped(""), {"grp", "summa"}, {{day, n(1)}, {day, n(2)}});
    // The band row and the data rows under it (a "General" detail cell).
    const std::vector<std::vector<sheets::Area>> expected = {{{3, 1, 3, 1}}, {{4, 1, 5, 1}}};
    size_t copied = 0;
    std::vector<size_t> formatted;
    // Notes positions in the list of operations. copied ends up at the last format copy, so the
    // comparison after the loop covers all the copies, not just the first.
    for (size_t i = 0; i < f.sheet.others.size(); ++i) {
        if (std::holds_alternative<sheets::op::CopyRowFormats>(f.sheet.others[i])) copied = i;
        if (auto* p = std::get_if<sheets::op::SetNumberFormat>(&f.sheet.others[i])) {
            EXPECT_EQ(p->format, "DD.MM.YYYY");
            // Guards the index on the next line: one date format too many ends the test instead of
            // reading past the expected list.
            ASSERT_LT(formatted.size(), expected.size());
            EXPECT_EQ(p->areas, expected[formatted.size()]);
            formatted.push_back(i);
        }
    }
    ASSERT_EQ(formatted.size(), expected.size());
    EXPECT_GT(formatted.front(), copied)
        << "the band row's own formats must not undo the date format";
}

TEST(TemplateFillTest, AdditionsOfTheSumMarker) {
    // The addition follows the marker: 30 / 2 = 15 for A and 35 / 2 = 17.5 for the grand total.
    // With "@" at its end it applies to the grand total alone, and A keeps 30.
    Filled halved = fill(grouped("", "sum /2"), {"grp", "summa"}, kAAB);
    EXPECT_EQ(halved.number(3, 2), 15);
    EXPECT_EQ(halved.number(8, 2), 17.5);
    Filled grandOnly = fill(grouped("", "sum /2@"), {"grp", "summa"}, kAAB);
    EXPECT_EQ(grandOnly.number(3, 2), 30);
    EXPECT_EQ(grandOnly.number(8, 2), 17.5);
}

TEST(TemplateFillTest, ItogInFooterCells) {
    std::vector<GridRow> t = grouped("");
    // The footer cells land in row 9, below the grand total in row 8. The first form of itog gives
    // a reference to the total's cell. The second, with .T., gives its value, which has to be
    // computed while the plan is made, hence the single compute call.
    t[6] = {"", "$itog('summa')", "$itog('summa', .T.)"};
    Filled f = fill(t, {"grp", "summa"}, kAAB);
    EXPECT_EQ(f.formula(9, 1), "=B8") << "the total's formula stays live";
    EXPECT_EQ(f.number(9, 2), 35);
    EXPECT_EQ(f.computeCalls, 1);
}

TEST(TemplateFillTest, TitleCellsAreEvaluatedOnce) {
    // "$" starts an expression in a title cell. In the last one chr(36) is itself a "$", so a
    // second pass over the result "цена $5" would take the 5 for an expression.
    std::vector<GridRow> t = {{"", "$replicate('я', 1200)", "$0", "$'цена ' + chr(36) + '5'"},
                              {"PGHEAD", "Имя", "Код", "Цена"},
                              {"DETAIL", "*name", "*code", "*price"},
                              {},
                              {},
                              {"END"}};
    Filled f = fill(t, {"name", "code", "price"}, {{"a", "b", n(1)}});
    // The letter takes more than one byte in UTF-8, so the expected text is put together letter by
    // letter. This shows that the limit counts characters and does not cut one in half.
    std::string cut;
    for (int i = 0; i < 1000; ++i) cut += "я";
    EXPECT_EQ(f.text(1, 1), cut) << "texts are cut to 1000 characters";
    EXPECT_EQ(f.sheet.sheet(1).value(1, 2), sheets::Cell{}) << "0 empties the cell";
    EXPECT_EQ(f.text(1, 3), "цена $5") << "a value with \"$\" is not evaluated again";
}

TEST(TemplateFillTest, AnEmptySourceGivesOneEmptyRowAndNoNumbers) {
    std::vector<GridRow> t = {{"PGHEAD", "№", "Сумма"},
                              {"DETAIL", "nom", "*summa"},
                              {"", "", "+"},
                              {"", "~1", ""},
                              {"END"}};
    // The empty row 2 gives the total a range to refer to, B2:B2. The numbering code must leave
    // that row without a number or a formula, since it holds no record.
    Filled f = fill(t, {"nom", "summa"}, {});
    EXPECT_EQ(f.sheet.sheet(1).value(2, 1), sheets::Cell{});
    EXPECT_EQ(f.formula(2, 1), "");
    EXPECT_EQ(f.formula(3, 2), "=SUBTOTAL(9,B2:B2)");
    // After the leading 0 the list names the rows of bands and totals, here the total in row 3.
    // The empty detail row is not among them.
    EXPECT_EQ(f.result.map.rowlist(), (std::vector<int>{0, 3}));
}

TEST(TemplateFillTest, NumberingCodes) {
    std::vector<GridRow> t = {{"PGHEAD", "№", "Группа"}, {"GROUP", "grp", "grp", "{POSITION=1}"},
                              {"DETAIL", "nom", "*grp"}, {"", "", ""},
                              {"", "~1$10", ""},         {"END"}};
    // The source has 0 in every nom, so the numbers that appear come from the numbering code and
    // not from the data.
    const Rows data = {{n(0), "A"}, {n(0), "A"}, {n(0), "B"}};
    Filled across = fill(t, {"nom", "grp"}, data);
    EXPECT_EQ(across.columnTexts(1, 2, 6), (std::vector<std::string>{"A", "10", "11", "B", "12"}));
    // "~1$10" starts at 10 and goes on across groups. Row 3 holds 10, row 4 holds 11, and row 6
    // adds 1 to A4 because row 5 is the band of B.
    EXPECT_EQ(across.formula(6, 1), "=A4+1") << "the formula skips the band row";

    t[4][1] = "~3$10";
    Filled constant = fill(t, {"nom", "grp"}, data);
    EXPECT_EQ(constant.columnTexts(1, 2, 6),
              (std::vector<std::string>{"A", "10", "11", "B", "12"}));
    EXPECT_EQ(constant.formula(6, 1), "") << "numbers, no formulas";

    // "~2" starts again at 1 in each group, so A has 1 and 2 and B has 1.
    t[4][1] = "~2";
    Filled within = fill(t, {"nom", "grp"}, data);
    EXPECT_EQ(within.columnTexts(1, 2, 6), (std::vector<std::string>{"", "1", "2", "", "1"}));
    EXPECT_EQ(within.columnTexts(2, 2, 2), (std::vector<std::string>{"A"}))
        << "band texts go to column 2 beside a ~2 column";
}

TEST(TemplateFillTest, DataStayData) {
    std::vector<GridRow> t = {{"PGHEAD", "Счет", "Текст", "Цена", "Кол", "Сумма"},
                              {"DETAIL", "*acc", "*txt", "*price", "*qty", "summa"},
                              {"", "", "", "", "", "+"},
                              {"", "", "", "", "", "price*qty"},
                              {"END"}};
    // The account number has leading zeros and more digits than a number in a sheet can hold, and
    // "=1+2" looks like a formula. Both must arrive as texts.
    Rows data = {{"00012345678901234567", "=1+2", n(3), n(4), n(0)},
                 {"40702810", "@x", n(5), n(6), n(0)}};
    Filled f = fill(t, {"acc", "txt", "price", "qty", "summa"}, data);
    EXPECT_EQ(f.sheet.sheet(1).value(2, 1), sheets::Cell{std::string("00012345678901234567")});
    EXPECT_EQ(f.sheet.sheet(1).value(2, 2), sheets::Cell{std::string("=1+2")});
    EXPECT_EQ(f.formula(2, 2), "");
    // The sum column takes its value from the formula price*qty in the last template row, not from
    // the 0 in the data. Row 2 gives 3 * 4 = 12 and row 3 gives 5 * 6 = 30, so the total in row 4
    // is 42.
    EXPECT_EQ(f.formula(3, 5), "=C3*D3");
    EXPECT_EQ(f.number(4, 5), 42);
}

TEST(TemplateFillTest, NoTotalledColumnMeansNoGrandTotal) {
    std::vector<GridRow> t = {{"PGHEAD", "Группа", "Сумма"},
                              {"GROUP", "grp", "grp", ""},
                              {"DETAIL", "*grp", "*summa"},
                              {"", "s:Всего", "f:summa*2"},
                              {"", "", ""},
                              {"", "$'подвал'"},
                              {"END"}};
    // Bands are in rows 2 and 5 and records in 3, 4 and 6. No sum marker asks for a total, so
    // rowCount ends at row 6 and the footer text comes straight after, in row 7.
    Filled f = fill(t, {"grp", "summa"}, kAAB);
    EXPECT_EQ(f.result.rowCount, 6);
    EXPECT_EQ(f.text(7, 1), "подвал") << "the footer follows the last data row";
    EXPECT_EQ(f.formula(2, 2), "=B2*2") << "f: formulas still go into the bands with totals";
    EXPECT_EQ(f.formula(5, 2), "=B5*2");
    EXPECT_EQ(f.text(6, 1), "B") << "no s: text without a grand-total row";
    EXPECT_EQ(f.result.map.rowlist(), (std::vector<int>{0, 2, 5}));
}

TEST(TemplateFillTest, SortingInThePlanKeepsTheRowMap) {
    std::vector<GridRow> t = {{"PGHEAD", "Имя", "Сумма"},
                              {"DETAIL", "*name", "*summa"},
                              {"", "", "+"},
                              {"", "", ""},
                              {"END"}};
    // The records are out of order and one name is empty. Sorted, they come as records 2, 3, 1 and
    // 4, with the empty name last.
    Rows data = {{"в", n(1)}, {"А", n(2)}, {"б", n(3)}, {"", n(4)}};
    Filled f = fill(t, {"name", "summa"}, data,
                    [](ReportDefinition& d) { d.options.sortColumn = "name"; });
    EXPECT_EQ(f.columnTexts(1, 2, 5), (std::vector<std::string>{"А", "б", "в", ""}));
    // The map keeps the original record numbers, so a row still leads to its own record after
    // sorting. The plan orders the data itself, so the script needs no Sort operation that would
    // move rows behind the map's back.
    EXPECT_EQ(f.records(2, 6), (std::vector<int>{2, 3, 1, 4, -1}));
    EXPECT_TRUE(f.result.mapKnown);
    EXPECT_TRUE(f.ops<sheets::op::Sort>().empty());
}

TEST(TemplateFillTest, ASortByNoReportColumnIsReported) {
    std::vector<GridRow> t = {{"PGHEAD", "Имя"}, {"DETAIL", "*name"}, {"", ""}, {"", ""}, {"END"}};
    // The column name is set after the template was parsed, so the error has to come from the
    // planning or the run and not from the parser.
    EXPECT_THROW(fill(t, {"name"}, {{"а"}, {"б"}},
                      [](ReportDefinition& d) { d.options.sortColumn = "nosuch"; }),
                 TemplateError);
}

TEST(TemplateFillTest, PageTextsTitlesAndHiddenColumns) {
    std::vector<GridRow> t = {{"PGHEAD", "Имя", "Код"},
                              {"DETAIL", "*name", "h:*code"},
                              {"", "", ""},
                              {"", "", ""},
                              {"END"}};
    auto prepare = [&] {
        sheets::SheetSnapshot s = grid(t);
        // Braces enclose an expression, so {1+1} becomes 2. A closing brace with no opening one
        // and an opening brace that is never closed are ordinary text and must stay as they are.
        s.footer[1] = "a}b {1+1} {'x'";
        return s;
    };
    Filled f;
    f.snap = prepare();
    TemplateScope parseScope(nullptr, expr::FunctionLibrary::builtins(), {});
    f.def = *report(f.snap, {"name", "code"}, parseScope).definition;
    Rows data = {{"a", "1"}};
    TemplateFill plan(f.def, f.snap, 1, data);
    ColumnCounter counter;
    TemplateScope scope(nullptr, expr::FunctionLibrary::builtins(), plan.calls(counter));
    f.result = plan.run(scope, {});
    f.sheet.apply(f.result.script);
    auto texts = f.ops<sheets::op::SetPageTexts>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].footer[1], "a}b 2 {'x'");
    EXPECT_EQ(f.ops<sheets::op::SetPrintTitleRows>().at(0).first, 1);
    // The "h:" prefix on the second column hides it. The column is still part of the report and
    // keeps its number 2.
    EXPECT_EQ(f.ops<sheets::op::HideColumns>().at(0).columns, (std::vector<int>{2}));
}

// Builds the definition by hand, without the parser, to reach the step that makes room for the
// positions of a cross table. The template has one such column, and each insertion can copy as
// many columns as already exist.
TEST(TemplateFillTest, CrossTabBlocksAreWidenedByDoubling) {
    auto widening = [](int positions) {
        ReportDefinition def;
        // One key column plus one column for each position, to agree with crossBegin = 2 and a
        // step of 1 below.
        for (int i = 0; i < 1 + positions; ++i)
            def.columns.push_back({.name = "c" + std::to_string(i)});
        TemplateGeometry g;
        g.titleRow = 1;
        g.detailRow = 2;
        g.footerRow = 5;
        g.endRow = 5;
        g.crossTab = true;
        g.crossBegin = 2;
        g.crossStep = 1;
        g.crossCount = positions;
        def.geometry = g;
        sheets::SheetSnapshot snap =
            grid({{"PGHEAD", "Ключ", "#"}, {"DETAIL", "k", "#"}, {}, {}, {"END"}});
        Rows none;
        TemplateFill plan(def, snap, 1, none);
        ColumnCounter counter;
        TemplateScope scope(nullptr, expr::FunctionLibrary::builtins(), plan.calls(counter));
        std::vector<int> widths;
        for (const auto& op : plan.run(scope, {}).script)
            if (auto* i = std::get_if<sheets::op::InsertCellsRight>(&op))
                widths.push_back(i->area.columns());
        return widths;
    };
    EXPECT_EQ(widening(1), std::vector<int>{});
    // For five positions the block grows from 1 to 2, then to 4, and the last step adds just the 1
    // still needed. Three insertions do the work of four, and one position needs none.
    EXPECT_EQ(widening(5), (std::vector<int>{1, 2, 1}));
}

TEST(TemplateFillTest, EngineCalls) {
    ColumnCounter counter;
    EXPECT_EQ(counter.next({n(5)}), Value("5"));
    // The argument counts on the first call alone: 5 sets the start, and the 1 given here is
    // ignored, so the next value is 6.
    EXPECT_EQ(counter.next({n(1)}), Value("6"));
    EXPECT_EQ(counter.next({}), Value("7"));
    // The column offset comes first and the row offset second, while the text names the row first.
    EXPECT_EQ(relativeReference({n(-2), n(1)}), Value("R[1]C[-2]"));

    auto months = [](const std::string& list, int record) -> std::optional<Value> {
        if (list != "c_list") return std::nullopt;
        return Value("месяц " + std::to_string(record));
    };
    // The number at the end of the column name picks the record of the list, so "SUMM__4" asks for
    // record 4. Without a second argument the list is c_list.
    EXPECT_EQ(crossTabValue({Value("SUMM__4")}, months), Value("месяц 4"));
    EXPECT_EQ(crossTabValue({Value("SUMM_12"), Value("other")}, months), Value("SUMM_12"))
        << "no such list open: the name itself";
}

TEST(TemplateFillTest, NewPageBreaksAboveEveryInstanceButTheFirst) {
    Filled f = fill(grouped("{NEW_PAGE=.T.}"), {"grp", "summa"}, kAAB);
    auto breaks = f.ops<sheets::op::PageBreak>();
    ASSERT_EQ(breaks.size(), 1u);
    // The band of A is in row 3 and that of B in row 6. A break above the first would leave a page
    // with just the title and header.
    EXPECT_EQ(breaks[0].row, 6);
}

TEST(TemplateFillTest, ShapesShowTheirExpressions) {
    std::vector<GridRow> t = {{"PGHEAD", "Имя"}, {"DETAIL", "*name"}, {}, {}, {"END"}};
    Filled f;
    f.snap = grid(t);
    // The text after "$" is the expression, and the text before it is kept. The second shape has
    // no "$" and so gets no operation at all, which is why two texts are expected and not three.
    f.snap.shapes = {{0, "Всего: $ 2+3  "}, {1, "без выражения"}, {2, "$.NULL."}};
    TemplateScope parseScope(nullptr, expr::FunctionLibrary::builtins(), {});
    f.def = *report(f.snap, {"name"}, parseScope).definition;
    Rows data = {{"a"}};
    TemplateFill plan(f.def, f.snap, 1, data);
    ColumnCounter counter;
    TemplateScope scope(nullptr, expr::FunctionLibrary::builtins(), plan.calls(counter));
    f.sheet.apply(plan.run(scope, {}).script);
    auto shapes = f.ops<sheets::op::SetShapeText>();
    ASSERT_EQ(shapes.size(), 2u);
    // 2+3 gives 5, and the blanks around the expression do not reach the shape. An expression that
    // yields .NULL. shows the error text in place of a value.
    EXPECT_EQ(shapes[0].text, "Всего: 5");
    EXPECT_EQ(shapes[1].text, "?Ошибка?");
}

}  // namespace
}  // namespace plat::reporting::workbook::testing
