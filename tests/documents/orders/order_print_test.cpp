// F7 on the list of payment orders: what each registered file does.

#include <gtest/gtest.h>

#include <fstream>

#include "documents/order_print/order_print_data.h"
#include "documents/orders/order_print.h"
#include "documents/orders/order_print_workbook.h"
#include "framework/widgets/pickers.h"
#include "order_fixture.h"
#include "platform/printing/report_object.h"
#include "reporting/registry/variant_form.h"

namespace plat::documents::orders::testing {
namespace {

using fwtest::press;

// Calls the print directly for its outcomes, and through F7 on the list for the whole path.
class OrderPrintTest : public OrderTest {
protected:
    // An empty id stands for a list with no current order.
    OrderPrintOutcome print(std::optional<int64_t> id, const std::string& file) {
        return printOrder(
            {.session = list()->session(), .app = app(), .orderId = id, .reportFile = file});
    }
    // The id doubles as the order's number. Fields not named here, such as the date and the
    // parties, are left unset.
    void addOrder(int id) {
        own()
            ->open("plat_por")
            .append(std::vector<tables::Assignment>{
                {"id", id},
                {"nomd", id},
                {"summa", Value(values::Decimal::parse("1234.50").value())}});
    }
};

TEST_F(OrderPrintTest, FilesThatCannotPrintSaySo) {
    addOrder(1);
    // Each case pairs the outcome returned with the one message the user sees. Order 7 is never
    // written, so its case differs from the one with no id at all: there is an id, but no row for
    // it.
    struct Case {
        std::optional<int64_t> id;
        std::string file;
        OrderPrintOutcome outcome;
        std::string message;
    };
    for (const Case& c : std::vector<Case>{
             {std::nullopt, "pl_por.frf", OrderPrintOutcome::NoOrder,
              "Нет платежного поручения для печати"},
             {1, "", OrderPrintOutcome::NoFile,
              "Для печати платежного поручения не выбран файл отчета"},
             {1, "pl_por.rtf", OrderPrintOutcome::Unprintable,
              "Файл отчета «pl_por.rtf» не подходит для печати платежного поручения: нужен "
              "шаблон .frf или .xls"},
             {1, "nowhere.xls", OrderPrintOutcome::Missing, "Не найден шаблон отчетаnowhere.xls"},
             {1, "nowhere.frf", OrderPrintOutcome::Missing, "Не найден файл отчета «nowhere.frf»"},
             {7, "pl_por.frf", OrderPrintOutcome::NoOrder,
              "Платежное поручение для печати не найдено"},
         }) {
        // Cleared for each case, so the comparison also proves that exactly one message was shown.
        ui().alerts.clear();
        EXPECT_EQ(print(c.id, c.file), c.outcome) << c.file;
        EXPECT_EQ(ui().alerts, std::vector<std::string>{c.message}) << c.file;
    }
}

TEST_F(OrderPrintTest, AScratchTableOfAnEarlierPrintIsErased) {
    addOrder(1);
    const std::string left = installation().work() + "/plat.dbf";
    // The stream is a temporary, so the file is written and closed before the print starts.
    std::ofstream(left) << "old";
    // The template does not exist, so the print ends without a report, yet the leftover file must
    // be gone all the same.
    print(1, "nowhere.frf");
    EXPECT_FALSE(std::ifstream(left).good());
}

TEST_F(OrderPrintTest, TheWorkbookCursorIsMadeAlsoWhereThePrintOpensTheOrdersItself) {
    addOrder(3);
    // A session without plat_por of its own: the print opens the table for
    // the one row and closes it again, so the cursor types its fields by
    // the values.
    auto s = own();
    std::optional<printing::RowSet> rows = orderPrintRows(*s, 3);
    ASSERT_TRUE(rows);
    tables::Table& plat = makeOrderCursor(*s, *rows);
    // The number and the sum must come back as numbers equal to the stored ones, not as text;
    // strsum is the sum written for the form, 1234.50 as "1234-50".
    EXPECT_EQ(plat.value("nomd"), Value(3));
    EXPECT_EQ(plat.value("summa"), Value(values::Decimal::parse("1234.50").value()));
    EXPECT_EQ(values::trimBlanks(plat.value("strsum").text()), "1234-50");
    // addOrder sets no date, so an empty one may be typed as a date or be null.
    EXPECT_TRUE(plat.value("data").isDate() || plat.value("data").isNull());
}

/// Keeps what the report generator would show, instead of its viewer.
struct ShownReports {
    // The presenter keeps a pointer to this object, so the object must stay in place until the
    // destructor takes the presenter out again.
    ShownReports() {
        printing::setReportPresenter([this](const printing::Presentation& shown) {
            titles.push_back(shown.title);
            std::string all;
            // The text runs of all pages are joined with line feeds, so a search finds only words
            // that lie within one run. Each report adds one entry to titles and one to texts.
            for (const printing::Page& page : shown.document->pages)
                for (const printing::TextRun& run : page.texts) all += run.text + "\n";
            texts.push_back(all);
        });
    }
    ~ShownReports() { printing::setReportPresenter({}); }
    std::vector<std::string> titles, texts;
};

TEST_F(OrderPrintTest, TheListPrintsItsCurrentOrderThroughTheDeliveredTemplate) {
    forms().add("rpts_new", [] { return std::make_unique<reporting::rpts_new>(); });
    ShownReports shown;
    plat_por* l = list();
    ASSERT_TRUE(l);
    EXPECT_EQ(l->property("report1").toString(), "pl_por.frf") << "the default variant";
    // The first F7 comes before any order exists, so the list has nothing to pass on and no report
    // may reach the presenter.
    press(*l, Qt::Key_F7);
    l->runTimerCommand();
    EXPECT_EQ(ui().alerts.back(), "Нет платежного поручения для печати") << "an empty list";
    EXPECT_TRUE(shown.titles.empty());

    addOrder(1);
    // The table holds a single row at this point, so the replacement needs no search.
    own()->open("plat_por").replace("pol", Value("ООО Получатель"));
    l->show_id(Value(1));
    // The message of the attempt on the empty list must go, or the check for no alerts would fail.
    ui().alerts.clear();
    press(*l, Qt::Key_F7);
    l->runTimerCommand();
    EXPECT_TRUE(ui().alerts.empty()) << ui().alerts.front();
    ASSERT_EQ(shown.titles, std::vector<std::string>{"Платежное поручение ..."});
    EXPECT_NE(shown.texts[0].find("1234-50"), std::string::npos);
    EXPECT_NE(shown.texts[0].find("Одна тысяча двести тридцать четыре рубля 50 копеек"),
              std::string::npos);
    EXPECT_NE(shown.texts[0].find("ООО Получатель"), std::string::npos);
}

}  // namespace
}  // namespace plat::documents::orders::testing
