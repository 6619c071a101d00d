// The payment order printed through its Excel template, against the real
// office: the list's second variant of kind 15 chosen in the picker, F7, and
// the shown workbook saved and read back by xlrd, each value in the cell
// where the template asks for it.

#include <gtest/gtest.h>

#include <map>

#include "documents/orders/order_print.h"
#include "framework/widgets/pickers.h"
#include "order_fixture.h"
#include "reporting/registry/variant_form.h"
#include "support/office_books.h"

namespace plat::documents::orders::testing {
namespace {

namespace office = plat::testing_office;
using fwtest::press;

/// Where each text stands on a sheet that xlrd read: (row, column), from 1.
std::map<std::string, std::pair<int, int>> places(const QJsonObject& sheet) {
    std::map<std::string, std::pair<int, int>> out;
    const QJsonArray rows = sheet["cells"].toArray();
    for (int r = 0; r < rows.size(); ++r) {
        const QJsonArray cells = rows[r].toArray();
        for (int c = 0; c < cells.size(); ++c) {
            const QJsonObject cell = cells[c].toObject();
            if (cell["type"].toString() == "text")
                out.emplace(cell["value"].toString().toStdString(), std::pair{r + 1, c + 1});
        }
    }
    return out;
}

class OrderWorkbookTest : public OrderTest {
protected:
    OrderWorkbookTest() {
        office::deliverWorkbooks(installation().program());
        forms().add("rpts_new", [] { return std::make_unique<reporting::rpts_new>(); });
    }
    ~OrderWorkbookTest() override { office::closeAll(); }

    void addOrder() {
        own()
            ->open("plat_por")
            .append(std::vector<tables::Assignment>{
                {"id", 1},
                {"nomd", 7},
                {"data", Value(*values::Date::fromYmd(2026, 6, 15))},
                {"plat", Value("ООО \"Ромашка\"")},
                {"plat_inn", Value("7701234567")},
                {"pol", Value("АО Получатель")},
                {"pol_s", Value("40702810000000000001")},
                {"kbk", Value("00010102010011000110")},
                {"summa", Value(*values::Decimal::parse("1234.50"))},
                {"sod_plat", Value("Оплата по счету 5\r\nНДС не облагается")}});
    }
};

TEST_F(OrderWorkbookTest, TheSecondVariantPrintsTheOrderIntoItsTemplate) {
    addOrder();
    plat_por* l = list();
    ASSERT_TRUE(l);
    auto* picker = l->findChild<framework::repsel*>();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->_combo1.count(), 2);
    picker->_combo1.setCurrentIndex(1);
    picker->_combo1.onChoose();
    ASSERT_EQ(l->property("report1").toString(), "pl_por.xls");

    l->show_id(Value(1));
    press(*l, Qt::Key_F7);
    l->runTimerCommand();
    EXPECT_TRUE(ui().alerts.empty()) << ui().alerts.front();
    EXPECT_EQ(l->session().find("plat"), nullptr) << "the print cursor is closed";
    const std::string folder = office::scratchFolder("order");
    ASSERT_FALSE(office::saveShown(folder + "/order.xls").empty()) << "one workbook is shown";

    // Every expression of the template, in the place the template gives it.
    const QJsonObject shown = office::sheetOf(office::readXls(folder + "/order.xls"));
    const QJsonObject blank =
        office::sheetOf(office::readXls(installation().program() + "/report/pl_por.xls"));
    const auto made = places(shown), asked = places(blank);
    const std::vector<std::pair<std::string, std::string>> expected{
        {"$\"ПЛАТЕЖНОЕ ПОРУЧЕНИЕ № \" + IIF(nomd = 0, \"\", ALLTRIM(STR(nomd, 11)))",
         "ПЛАТЕЖНОЕ ПОРУЧЕНИЕ № 7"},
        {"$ALLTRIM(strsum)", "1234-50"},
        {"$ALLTRIM(sumpr)", "Одна тысяча двести тридцать четыре рубля 50 копеек"},
        {"$ALLTRIM(plat)", "ООО \"Ромашка\""},
        {"$\"ИНН \" + ALLTRIM(plat_inn)", "ИНН 7701234567"},
        {"$ALLTRIM(pol)", "АО Получатель"},
        {"$ALLTRIM(pol_s)", "40702810000000000001"},
    };
    ASSERT_TRUE(asked.count(expected[0].first)) << "the template has changed";
    ASSERT_TRUE(made.count(expected[0].second));
    // The report may drop the template's marker column: the offset is the same for all.
    const int dr = asked.at(expected[0].first).first - made.at(expected[0].second).first;
    const int dc = asked.at(expected[0].first).second - made.at(expected[0].second).second;
    for (const auto& [cell, value] : expected) {
        ASSERT_TRUE(asked.count(cell)) << cell;
        ASSERT_TRUE(made.count(value)) << value;
        EXPECT_EQ(made.at(value).first + dr, asked.at(cell).first) << value;
        EXPECT_EQ(made.at(value).second + dc, asked.at(cell).second) << value;
    }
    // The data row: the budget code stays text with its leading zeros; the
    // purpose keeps its line feed and loses its carriage return.
    ASSERT_TRUE(made.count("00010102010011000110"));
    EXPECT_EQ(made.at("00010102010011000110").second + dc, asked.at("*kbk").second);
    EXPECT_TRUE(made.count("Оплата по счету 5\nНДС не облагается"));
}

TEST_F(OrderWorkbookTest, AMissingWorkbookTemplateSaysSoAndShowsNothing) {
    addOrder();
    EXPECT_EQ(printOrder({.session = list()->session(),
                          .app = app(),
                          .orderId = 1,
                          .reportFile = "nowhere.xls"}),
              OrderPrintOutcome::Missing);
    EXPECT_EQ(ui().alerts, std::vector<std::string>{"Не найден шаблон отчетаnowhere.xls"});
    EXPECT_TRUE(office::theOffice().workbooks().empty());
}

}  // namespace
}  // namespace plat::documents::orders::testing
