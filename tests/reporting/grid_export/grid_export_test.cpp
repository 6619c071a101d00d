// The grid export without an office: which columns a list hands over and in
// what order, the rows as the list shows them with its current row kept,
// the cursor and the report it describes, the sheet's name, and the lists
// that are refused before any office is asked.

#include <gtest/gtest.h>

#include <algorithm>

#include "export_forms.h"
#include "framework/support/qt_app.h"
#include "reporting/grid_export/grid_reading.h"
#include "reporting/grid_export/print_grid.h"
#include "reporting/workbook/e_report.h"

namespace plat::reporting::grid_export::testing {
namespace {

using tables::dbf::FieldType;

// Registers the list and fills the partners before any form is opened. Tests that need the list
// call list(), which opens it and arranges it as a user would.
class GridExportTest : public fwtest::FrameworkTest {
protected:
    GridExportTest() {
        forms().add("export_list", [] { return std::make_unique<export_list>(); });
        addPartners(installation());
    }
    // Leaves partner 3 current, which the row tests rely on. EXPECT stands here because a fatal
    // assertion cannot be used in a function that returns a value.
    export_list& list() {
        auto* form = openForm<export_list>("export_list");
        EXPECT_NE(form, nullptr);
        form->arrangeAsUser();
        return *form;
    }
    static int64_t currentKod(export_list& form) {
        return form.mainTable().value("kod").number().toInt64();
    }
};

// Two orders are at work: the result and its field names follow the column definitions, while
// position tells the place on the screen. The date is defined fourth but was moved to the front,
// so it is field4 with position 1, and the number column is field1 with position 2.
TEST_F(GridExportTest, ShownBoundColumnsGoInTheOrderTheUserSees) {
    export_list& form = list();
    const std::vector<ExportColumn> columns = exportColumns(form.datalist());
    struct Expected {
        const char *field, *source, *header;
        int position;
        bool logical, total;
    };
    const std::vector<Expected> expected{{"field1", "kod", "Код", 2, false, false},
                                         {"field2", "name", "Наименование", 3, false, false},
                                         {"field3", "firma", "Фирма", 4, true, false},
                                         {"field4", "pdata_zap", "Дата", 1, false, false},
                                         {"field5", "impid", "Сумма", 5, false, true}};
    ASSERT_EQ(columns.size(), expected.size()) << "hidden, narrowed and unbound columns stay out";
    for (size_t i = 0; i < expected.size(); ++i) {
        const ExportColumn& c = columns[i];
        EXPECT_EQ(c.field, expected[i].field);
        EXPECT_EQ(c.source, expected[i].source);
        EXPECT_EQ(c.header, expected[i].header);
        EXPECT_EQ(c.position, expected[i].position) << c.header;
        EXPECT_EQ(c.logical, expected[i].logical) << c.header;
        EXPECT_EQ(c.total, expected[i].total) << c.header;
        // Logical columns go out as the letter "a", which Webdings draws as a tick; the others
        // keep the grid's font.
        EXPECT_EQ(c.fontName,
                  c.logical ? "Webdings" : form.datalist().font().family().toStdString());
        EXPECT_EQ(c.bold, c.logical || form.datalist().font().bold()) << c.header;
    }
    // Tries both sides of the narrowed width: the partner code at 2 stays in and the tax number at
    // 0 stays out, so five columns remain.
    form.datalist().setColumnWidth(6, 0);
    form.datalist().setColumnWidth(0, 2);
    EXPECT_EQ(exportColumns(form.datalist()).size(), 5u) << "a width of 2 is taken, 0 is not";
}

TEST_F(GridExportTest, RowsFollowTheListsFilterAndItsCurrentRowStays) {
    export_list& form = list();
    ASSERT_EQ(currentKod(form), 3);
    const uint32_t before = form.mainTable().recno();
    const std::vector<ExportColumn> columns = exportColumns(form.datalist());
    // Each row holds its values in the order of columns, not of the screen: the date is at index 3
    // although the user sees it first.
    const auto rows = exportRows(form.datalist(), columns, kRowLimit);
    ASSERT_EQ(rows.size(), 3u) << "partner 2 is filtered out and 5 deleted";
    EXPECT_EQ(rows[0][0], Value(1));
    EXPECT_EQ(rows[0][1], Value("Альфа")) << "without its trailing blanks";
    // A logical value is already text here, "a" for true and empty for false.
    EXPECT_EQ(rows[0][2], Value("a"));
    EXPECT_EQ(rows[1][2], Value(""));
    EXPECT_EQ(rows[1][3], Value(*values::Date::fromYmd(2026, 3, 3)));
    EXPECT_EQ(rows[2][0], Value(4));
    EXPECT_EQ(rows[2][4], Value(400));
    // The walk moves the list's own table, so it must return to the record it started from.
    EXPECT_EQ(form.mainTable().recno(), before);

    // A list that stood at its end stays there; the limit stops the walk.
    form.mainTable().goBottom();
    // One step past the last row brings the table to its end, a position without a record to
    // return to.
    form.mainTable().skip(1);
    ASSERT_TRUE(form.mainTable().eof());
    // With a limit of 1 the walk stops after two of the three rows. The extra row tells a list
    // that is too long from one that just fits, without reading the rest.
    EXPECT_EQ(exportRows(form.datalist(), columns, 1).size(), 2u) << "one more than the limit";
    EXPECT_TRUE(form.mainTable().eof());
}

// Each character that cannot stand in a name becomes one blank, so "Отбор: 01" gets two blanks in
// a row. Apostrophes are replaced at the two ends and kept inside. The long caption is cut to 30
// characters, its last blank included; they are counted as letters, not as bytes.
TEST_F(GridExportTest, TheSheetNameHasBlanksForWhatANameCannotHold) {
    struct Case {
        const char *caption, *name;
    };
    for (const Case& c : std::vector<Case>{
             {"Платежные поручения", "Платежные поручения"},
             {"Отбор: 01/02-03\\04", "Отбор  01 02 03 04"},
             {"Что? *Все* [2026]", "Что   Все   2026 "},
             {"'Кавычки' внутри 'остаются'", " Кавычки' внутри 'остаются "},
             {"Группа\tпартнеров", "Группа партнеров"},
             {"Группа партнеров : Поставщики Москвы и области", "Группа партнеров   Поставщики "},
             {"", ""},
         })
        EXPECT_EQ(sheetName(c.caption), c.name) << c.caption;
}

// Each column's type and width come from all its values together, so the two rows are chosen to
// pull against each other.
TEST_F(GridExportTest, TheCursorIsTypedByItsValues) {
    // Longer than a character field of a dbf table can be, which makes the last column a memo.
    const std::string longText(300, 'x');
    std::vector<ExportColumn> columns(5);
    for (size_t i = 0; i < columns.size(); ++i) columns[i].field = "field" + std::to_string(i + 1);
    const std::vector<std::vector<Value>> rows{
        {Value(*values::Decimal::parse("12.5")), Value(*values::Date::fromYmd(2026, 1, 2)),
         Value("ab"), Value(), Value(longText)},
        {Value(*values::Decimal::parse("-1234.25")), Value("не дата вовсе"), Value("абвгд"),
         Value(), Value("y")},
    };
    tables::DataSession session;
    tables::Table& cursor = makeCursor(session, columns, rows);
    EXPECT_EQ(cursor.alias(), "tmpgrid");
    struct Field {
        FieldType type;
        int width, decimals;
    };
    // The number column needs 8 places for "-1234.25" and 2 decimals, more than "12.5" asks for.
    // "не дата вовсе" sets the width 13, "абвгд" the width 5, and a column with no values becomes
    // text of width 1.
    const std::vector<Field> fields{{FieldType::Numeric, 8, 2},
                                    {FieldType::Character, 13, 0},
                                    {FieldType::Character, 5, 0},
                                    {FieldType::Character, 1, 0},
                                    {FieldType::Memo, 0, 0}};
    for (size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(cursor.field(i).type(), fields[i].type) << i;
        if (fields[i].type == FieldType::Memo) continue;
        EXPECT_EQ(cursor.field(i).width(), fields[i].width) << i;
        EXPECT_EQ(cursor.field(i).decimals(), fields[i].decimals) << i;
    }
    ASSERT_EQ(cursor.recordCount(), 2u);
    cursor.go(2);
    EXPECT_EQ(cursor.value("field1"), Value(*values::Decimal::parse("-1234.25")));
    EXPECT_EQ(cursor.value("field2"), Value("не дата вовсе"))
        << "dates and texts make a text column";
    // The date in the mixed column was stored as its display text, padded to the field's width, so
    // it is trimmed before comparing.
    cursor.go(1);
    EXPECT_EQ(values::trimBlanks(cursor.value("field2").text()),
              Value(*values::Date::fromYmd(2026, 1, 2)).toDisplay());
    EXPECT_EQ(cursor.value("field5"), Value(longText));
    EXPECT_EQ(numberFormat(values::Type::Date), "dd/mm/yy;@");
    EXPECT_EQ(numberFormat(values::Type::Text), "@");
    EXPECT_EQ(numberFormat(values::Type::DateTime), "m/d/yy h:mm");
    EXPECT_EQ(numberFormat(values::Type::Number), "");
}

TEST_F(GridExportTest, TheReportNumbersTheRowsAndTakesTheColumnsAsShown) {
    export_list& form = list();
    const std::vector<ExportColumn> columns = exportColumns(form.datalist());
    const auto rows = exportRows(form.datalist(), columns, kRowLimit);
    tables::Table& cursor = makeCursor(form.session(), columns, rows);
    auto report = workbook::e_report::Init(reportRequest(cursor, "Лист", "Заголовок"));
    ASSERT_TRUE(report);
    std::vector<values::Type> types;
    // The types run parallel to columns, in the order of definition; describeReport puts both into
    // the order of the screen.
    for (size_t i = 0; i < columns.size(); ++i) types.push_back(columnType(rows, i));
    describeReport(*report, columns, types);

    const workbook::ReportDefinition& def = report->definition();
    // The five exported columns and the row number put in front of them.
    ASSERT_EQ(def.columns.size(), 6u);
    EXPECT_EQ(def.columns[0].name, "npp");
    EXPECT_EQ(def.columns[0].caption, "N п\\п");
    EXPECT_EQ(def.columns[0].formula, "~1");
    EXPECT_EQ(def.columns[0].width, 6);
    // Sorted by position, so the moved date comes first. The logical field3 has the text format
    // "@", because its values are exported as letters.
    const std::vector<std::string> names{"field4", "field1", "field2", "field3", "field5"};
    const std::vector<std::string> formats{"dd/mm/yy;@", "", "@", "@", ""};
    for (size_t i = 0; i < names.size(); ++i) {
        const workbook::ColumnDef& c = def.columns[i + 1];
        EXPECT_EQ(c.name, names[i]);
        EXPECT_EQ(c.source, workbook::ColumnSource::Field);
        EXPECT_EQ(c.width, 1);
        EXPECT_EQ(c.numberFormat, formats[i]) << c.name;
        EXPECT_EQ(c.summed, c.name == "field5") << c.name;
    }
    // Index 4 is field3, the logical column: index 0 is the row number, so an index here equals
    // the position on the screen.
    EXPECT_EQ(def.columns[4].fontName, "Webdings");
    EXPECT_TRUE(def.columns[4].bold);
    ASSERT_EQ(def.fixedValues.size(), 1u);
    EXPECT_EQ(def.fixedValues[0].value, "$cgridtitle") << "the title is data, never an expression";
    EXPECT_TRUE(def.fixedValues[0].bold);
    EXPECT_EQ(def.fixedValues[0].fontSize, 15);
    EXPECT_TRUE(def.fixedValues[0].noFit);
    EXPECT_TRUE(def.options.autoFilter);
    EXPECT_TRUE(def.options.autoFitColumns);
    EXPECT_FALSE(def.options.autoFitRows);
    EXPECT_TRUE(report->nopagesetup);
    EXPECT_EQ(report->sheet_name, "Лист");
    EXPECT_EQ(report->title_height, 1);
    EXPECT_EQ(report->page_orient, 1);
    EXPECT_TRUE(report->switches.lERNoShowMessage);
}

TEST_F(GridExportTest, ListsThatAreRefusedSaySoAndLeaveNoCursor) {
    export_list& form = list();
    // No partner has such a number, so the filter leaves the list empty.
    form.mainTable().setFilter("kod > 100");
    form.datalist().refresh();
    print_grid(form, form.datalist());
    EXPECT_EQ(ui().alerts, std::vector<std::string>{"Список пуст !!!"});
    EXPECT_EQ(form.session().find("tmpgrid"), nullptr);

    ui().alerts.clear();
    // One row over the limit, the smallest list that must be refused.
    forms().add("number_list", [] { return std::make_unique<number_list>(kRowLimit + 1); });
    auto* numbers = openForm<number_list>("number_list");
    ASSERT_NE(numbers, nullptr);
    print_grid(*numbers, numbers->grid());
    EXPECT_EQ(ui().alerts, std::vector<std::string>{"Количество строк превышает 50 000 !!!"});
    EXPECT_EQ(numbers->session().find("tmpgrid"), nullptr);
    // The form opened on its first row, and the refused export must leave it there.
    EXPECT_EQ(numbers->grid().table().recno(), 1u);

    // Exactly the limit goes on to the workbook engine.
    installation().closeForms();
    ui().alerts.clear();
    // The same name is registered again, now for a list of exactly the limit.
    forms().add("number_list", [] { return std::make_unique<number_list>(kRowLimit); });
    numbers = openForm<number_list>("number_list");
    ASSERT_NE(numbers, nullptr);
    print_grid(*numbers, numbers->grid());
    // Looks for this one message instead of asking for no alerts, because the workbook engine may
    // raise its own where no office is installed.
    EXPECT_EQ(std::count(ui().alerts.begin(), ui().alerts.end(), std::string(messages::kTooMany)),
              0);
    // The cursor must be gone however the engine's part ended.
    EXPECT_EQ(numbers->session().find("tmpgrid"), nullptr) << "closed after the export";
}

}  // namespace
}  // namespace plat::reporting::grid_export::testing
