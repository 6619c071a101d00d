// The payment journal run to Excel from its dialog against the real office:
// the workbook is kept under the journal's name, a double click on a data
// row opens that row's order in the order list, and a workbook left from an
// earlier run opens its own order or nothing, however the result table has
// been replaced since.

#include <gtest/gtest.h>

#include "framework/lists/datagrid.h"
#include "journal_dialog.h"
#include "reporting/workbook/e_report.h"
#include "reporting/workbook/er_to_form.h"
#include "support/office_books.h"

namespace plat::documents::journals::test {
namespace {

namespace office = plat::testing_office;
namespace wb = reporting::workbook;

class JournalOfficeTest : public JournalDialogTest {
protected:
    JournalOfficeTest() { office::deliverWorkbooks(installation().program()); }
    ~JournalOfficeTest() override { office::closeAll(); }

    /// A double click on the sheet row that shows `record`, as the office
    /// reports it; whether the program took it.
    static bool doubleClick(wb::e_report& report, int record) {
        for (int row = 1; row < 500; ++row)
            if (report.rowtorecord(row) == record)
                return wb::onexeven({.id = wb::ExcelEventId::DoubleClick,
                                     .report = &report,
                                     .sheet = 1,
                                     .row = row,
                                     .column = 2,
                                     .record = record});
        ADD_FAILURE() << "no row shows record " << record;
        return false;
    }
    /// The order the order list stands on; 0 when it is not open.
    int64_t listedOrder() {
        auto* list = dynamic_cast<framework::datagrid*>(forms().GetFormByName("plat_por"));
        return list ? list->mainTable().value("id").number().toInt64() : 0;
    }
};

TEST_F(JournalOfficeTest, ADoubleClickOpensTheOrderOfItsOwnRun) {
    plat_gur& d = journal();
    quarter(d);
    d.rep_type().setCurrentIndex(1);
    d.do_report();
    ASSERT_TRUE(ui().alerts.empty()) << ui().alerts.front();
    wb::e_report* first = d.liveReport("plat_por");
    ASSERT_NE(first, nullptr);
    tables::Table& result = d.session().table("tmp_plat");
    result.go(5);
    const int64_t fifth = result.value("id").number().toInt64();

    EXPECT_TRUE(doubleClick(*first, 5));
    EXPECT_EQ(listedOrder(), fifth);

    // An empty run leaves the workbook open; its rows now open nothing.
    forms().GetFormByName("plat_por")->close();
    fwtest::settle();
    ASSERT_EQ(forms().GetFormByName("plat_por"), nullptr);
    d.period().set_start_date(Value(*values::Date::fromYmd(2030, 1, 1)));
    d.period().set_end_date(Value(*values::Date::fromYmd(2030, 1, 31)));
    d.do_report();
    EXPECT_EQ(ui().alerts, std::vector<std::string>{"пустая выборка !!!"});
    ASSERT_EQ(d.liveReport("plat_por"), first);
    doubleClick(*first, 5);
    EXPECT_EQ(forms().GetFormByName("plat_por"), nullptr);

    // The result table holding other orders again: the old workbook still
    // opens the order it shows, not the new table's fifth.
    tables::Table& other =
        runJournalQuery(d.session(), {.journal = JournalId::Orders,
                                      .start = *values::Date::fromYmd(2026, 5, 1),
                                      .end = *values::Date::fromYmd(2026, 7, 31)});
    other.go(5);
    ASSERT_NE(other.value("id").number().toInt64(), fifth);
    EXPECT_TRUE(doubleClick(*first, 5));
    EXPECT_EQ(listedOrder(), fifth);
}

TEST_F(JournalOfficeTest, ASecondRunReplacesTheWorkbookOfTheFirst) {
    plat_gur& d = journal();
    quarter(d);
    d.rep_type().setCurrentIndex(1);
    d.do_report();
    ASSERT_NE(d.liveReport("plat_por"), nullptr);
    // Held weakly: a report that is gone may leave its address to the next.
    const std::weak_ptr<wb::e_report> first = d.EReports().at("plat_por");
    d.do_report();
    EXPECT_TRUE(ui().alerts.empty());
    ASSERT_EQ(d.EReports().size(), 1u);
    const std::shared_ptr<wb::e_report> stillThere = first.lock();
    EXPECT_TRUE(!stillThere || d.EReports().at("plat_por") != stillThere)
        << "the second run kept the first report";
    EXPECT_NE(d.liveReport("plat_por"), nullptr);
}

}  // namespace
}  // namespace plat::documents::journals::test
