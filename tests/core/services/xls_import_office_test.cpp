// xls_import against the real office: price lists made as .xls files by the
// test, read into imp_test without the rows that have no code (or no name,
// when a name column is set), every failed check with its message, a value
// too wide for its field, the progress of a long list, and the office's
// workbook closed in every case.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/sheets/sheets.h"
#include "support/office_books.h"
#include "xls_import_support.h"

namespace plat::core::testing {
namespace {

namespace office = plat::testing_office;
using sheets::Cell;
using values::Value;

/// An .xls file of `rows` made by the office.
std::string priceList(const std::string& name, const std::vector<std::vector<Cell>>& rows) {
    const std::string path = office::scratchFolder(name) + "/" + name + ".xls";
    auto book = office::theOffice().create("");
    book->apply({sheets::op::SetValues{1, 1, 1, rows}});
    book->saveAs(path, sheets::FileFormat::Xls);
    // The book was saved just above; with the flag cleared, nothing counts as unsaved when it
    // closes.
    book->setModified(false);
    // Closed here because the fixture expects no open workbook at the end of a test; one found
    // there was left by the import.
    book->close();
    return path;
}

// One imported row as text: the quantity with three decimals and the price with two, so a
// comparison also pins the rounding.
struct Item {
    std::string code, name;
    std::string kol, cena;
};

// Reads the whole result from the top and leaves the cursor at its end, so a caller that needs a
// certain row has to move there again.
std::vector<Item> imported(tables::DataSession& session) {
    std::vector<Item> items;
    tables::Table& t = session.table(kImportResult);
    for (t.goTop(); !t.eof(); t.skip())
        items.push_back({values::trimmedText(t.value("out_id")),
                         values::trimmedText(t.value("ttext")), t.value("kol").number().toFixed(3),
                         t.value("cena").number().toFixed(2)});
    return items;
}

// Comparing two vectors finds this operator through the namespace of Item, so it has to stay
// beside the type. The same holds for PrintTo, which gtest uses to show a mismatch.
bool operator==(const Item& a, const Item& b) {
    return a.code == b.code && a.name == b.name && a.kol == b.kol && a.cena == b.cena;
}
void PrintTo(const Item& i, std::ostream* os) {
    *os << i.code << "|" << i.name << "|" << i.kol << "|" << i.cena;
}

class XlsImportOfficeTest : public ::testing::Test {
protected:
    // Runs after each test body, while ui and session still exist, because members are destroyed
    // after the destructor's own body.
    ~XlsImportOfficeTest() override {
        EXPECT_TRUE(office::theOffice().workbooks().empty()) << "the workbook is closed";
    }
    // Registers itself as the interaction when built. Declared before session, it is destroyed
    // after it, so messages still have a receiver while the session closes.
    ImportMessages ui;
    tables::DataSession session;
};

// The first row is the heading, hence begin_row 2 in most tests. The third row lacks a code and
// the fourth a name; the last has padded texts and a price with a decimal comma and a currency
// word.
const std::vector<std::vector<Cell>> kPrices{
    {std::string("Код"), std::string("Наименование"), std::string("Цена"), std::string("Кол-во")},
    {1001.0, std::string("Болт М8"), 12.5, std::string("3")},
    {Cell(), std::string("Гайка без кода"), 1.0, 1.0},
    {std::string("A-7"), Cell(), 4.0, 4.0},
    {std::string("  X9  "), std::string(" Шайба "), std::string("7,25 руб"), 2.5},
};

TEST_F(XlsImportOfficeTest, RowsWithoutCodeOrNameAreLeftOut) {
    const std::string file = priceList("prices", kPrices);
    // Has to live until xls_import returns, since its destructor takes the file chooser away.
    ChosenFile chosen(file);
    importTemplate(
        session,
        {.begin_row = 2, .id_column = 1, .cena_colum = 3, .kol_column = 4, .text_colum = 2});
    ASSERT_TRUE(xls_import(session));
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(ui.alerts.empty()) << ui.alerts.front();
    // The numeric code 1001.0 arrives as "1001", the text "3" as the quantity 3.000, and "7,25
    // руб" as 7.25.
    EXPECT_EQ(imported(session), (std::vector<Item>{{"1001", "Болт М8", "3.000", "12.50"},
                                                    {"X9", "Шайба", "2.500", "7.25"}}));
    EXPECT_TRUE(ui.progress.empty()) << "four rows need no progress window";
    tables::Table& result = session.table(kImportResult);
    EXPECT_EQ(result.value("t_id"), Value(0));

    // Without a name column the row without a name comes in, without prices
    // and quantities their columns read 0.
    importTemplate(session, {.begin_row = 2, .id_column = 1});
    // The second import replaces the rows of the first: three are found afterwards, not five.
    ASSERT_TRUE(xls_import(session));
    EXPECT_EQ(imported(session), (std::vector<Item>{{"1001", "", "0.000", "0.00"},
                                                    {"A-7", "", "0.000", "0.00"},
                                                    {"X9", "", "0.000", "0.00"}}));
}

TEST_F(XlsImportOfficeTest, NumbersAreReadAsTheyStandNotThroughTheirShortText) {
    // 0.00001 is written "1e-05" in its shortest text, which began as 1.
    const std::string file = priceList(
        "tiny", {{std::string("T1"), 0.00001, 0.004}, {std::string("T2"), 1234567.125, 0.0006}});
    ChosenFile chosen(file);
    importTemplate(session, {.begin_row = 1, .id_column = 1, .cena_colum = 3, .kol_column = 2});
    ASSERT_TRUE(xls_import(session));
    // 0.00001 has to give 0.000 and not 1.000, while 1234567.125 keeps all its digits and its
    // three decimals.
    EXPECT_EQ(imported(session),
              (std::vector<Item>{{"T1", "", "0.000", "0.00"}, {"T2", "", "1234567.125", "0.00"}}));
}

TEST_F(XlsImportOfficeTest, EachFailedCheckHasItsMessage) {
    const std::string file = priceList("checks", kPrices);
    ChosenFile chosen(file);
    struct Case {
        ImportColumns columns;
        const char* message;
    };
    // The sheet has five rows and four columns, so row 6 and columns 5 and 9 lie outside it. Where
    // a case has two wrong columns, the expected message shows the order of the checks: code,
    // price, quantity, name. Only the first failure is told.
    for (const Case& c : std::vector<Case>{
             {{.begin_row = 6, .id_column = 1}, "В файле нет данных !!!"},
             {{.begin_row = 2, .id_column = 5, .cena_colum = 9}, "Не найдена колонка кода!!!"},
             {{.begin_row = 2, .id_column = 1, .cena_colum = 5, .kol_column = 9},
              "Не найдена колонка цены!!!"},
             {{.begin_row = 2, .id_column = 1, .kol_column = 5, .text_colum = 9},
              "Не найдена колонка количества!!!"},
             {{.begin_row = 2, .id_column = 1, .text_colum = 5},
              "Не найдена колонка наиенования товара!!!"},
         }) {
        // All cases share ui, so the message of the case before has to go first.
        ui.alerts.clear();
        importTemplate(session, c.columns);
        EXPECT_FALSE(xls_import(session)) << c.message;
        EXPECT_EQ(ui.alerts, std::vector<std::string>{c.message});
        // Checked in the loop as well as in the fixture's destructor, so that a workbook left open
        // is tied to its case.
        EXPECT_TRUE(office::theOffice().workbooks().empty()) << c.message;
    }

    ui.alerts.clear();
    // This chooser takes over from chosen and names a file that does not exist.
    ChosenFile missing(file + ".gone");
    importTemplate(session, {});
    EXPECT_FALSE(xls_import(session));
    EXPECT_EQ(ui.alerts, std::vector<std::string>{"Ошибка открытия файла !!!"});
}

TEST_F(XlsImportOfficeTest, ACodeLongerThanItsFieldIsToldByRowAndField) {
    // The code has 26 characters, more than OUT_ID takes.
    const std::string file =
        priceList("wide", {{std::string("К-123456789012345678901234"), std::string("Болт")}});
    ChosenFile chosen(file);
    importTemplate(session, {.begin_row = 1, .id_column = 1, .text_colum = 2});
    EXPECT_FALSE(xls_import(session));
    // Fatal on purpose: the next check reads the first alert.
    ASSERT_EQ(ui.alerts.size(), 1u);
    // rfind from position 0 returns 0 only if the message starts with this text; what follows is
    // left open.
    EXPECT_EQ(ui.alerts[0].rfind("Файл " + file + ", строка 1:\nПоле OUT_ID", 0), 0u)
        << ui.alerts[0];
}

TEST_F(XlsImportOfficeTest, ALongListShowsItsProgress) {
    std::vector<std::vector<Cell>> rows{{std::string("Код"), std::string("Наименование")}};
    for (int i = 1; i <= 250; ++i)
        rows.push_back({static_cast<double>(i), std::string("Товар ") + std::to_string(i)});
    ChosenFile chosen(priceList("long", rows));
    importTemplate(session, {.begin_row = 2, .id_column = 1, .text_colum = 2});
    ASSERT_TRUE(xls_import(session));
    EXPECT_EQ(imported(session).size(), 250u);
    // Steps come 101 rows apart: 1, 102, 203. The next would be 304, past the end, so the last
    // row, 250, closes the list. The second number is the sheet row, one higher because of the
    // heading.
    EXPECT_EQ(ui.progress,
              (std::vector<std::string>{"start 250 Чтение данных...", "1 2 строка ,Товар 1",
                                        "102 103 строка ,Товар 102", "203 204 строка ,Товар 203",
                                        "250 251 строка ,Товар 250", "end"}));
}

}  // namespace
}  // namespace plat::core::testing
