// The journal dialog over a fresh installation: what it shows when it
// opens, the hint that follows the output, an empty run, and the marks of
// its pages reaching the query.

#include <gtest/gtest.h>

#include "core/reports/report_objects.h"
#include "documents/journals/journal_workbook.h"
#include "framework/grids/qfgrid.h"
#include "journal_dialog.h"
#include "platform/os/clock.h"
#include "reporting/selection/selection_frame.h"

namespace plat::documents::journals::test {
namespace {

// Pins the defaults the other tests build on: a period of one day, and output index 0, the
// generator.
TEST_F(JournalDialogTest, ItOpensOnTodayWithThePagesAndTheGeneratorChosen) {
    plat_gur& d = journal();
    const Value today(os::clock().today());
    EXPECT_EQ(d.period().start_date(), today);
    EXPECT_EQ(d.period().end_date(), today);
    EXPECT_EQ(d.windowTitle().toStdString(), "Журнал платежных поручений");
    EXPECT_EQ(d.r_program(), "plat_gur");
    EXPECT_EQ(d.rep_type().currentIndex(), 0);
    std::vector<std::string> pages;
    for (auto* p : d.Sprlist().pages()) pages.push_back(p->objectName().toStdString());
    EXPECT_EQ(pages, (std::vector<std::string>{"par", "fir", "pgrp"}));
    EXPECT_EQ(d.report1(), "pp_gurn.frf");
    EXPECT_EQ(d.report2(), "pp_gurn.xls");
}

TEST_F(JournalDialogTest, ChoosingExcelShowsTheHintAndTheGeneratorHidesIt) {
    plat_gur& d = journal();
    // Qt reports a child widget as visible only when its window is shown, so without this the
    // later check for a visible hint would fail.
    d.show();
    EXPECT_FALSE(d.clc_info().isVisible());
    d.rep_type().setCurrentIndex(1);
    EXPECT_TRUE(d.clc_info().isVisible());
    EXPECT_EQ(d.clc_info().text().toStdString(),
              "Для открытия документа  используйте двойной клик мышкой на строке отчета");
    EXPECT_EQ(d.readPage().output, JournalOutput::Workbook);
    d.rep_type().setCurrentIndex(0);
    EXPECT_FALSE(d.clc_info().isVisible());
}

// Index 1 is chosen to show that an empty result stops the run before any workbook is registered
// in EReports.
TEST_F(JournalDialogTest, AnEmptyPeriodSaysSoAndProducesNothing) {
    plat_gur& d = journal();  // today, 15.06.2026, has no order
    d.rep_type().setCurrentIndex(1);
    d.do_report();
    EXPECT_EQ(ui().alerts, std::vector<std::string>{"пустая выборка !!!"});
    EXPECT_TRUE(d.EReports().empty());
}

TEST_F(JournalDialogTest, MarksOnPartnersAndGroupsMustBothHold) {
    plat_gur& d = journal();
    quarter(d);
    // Group 1 with its subgroup 2 has the members 10, 12 and 13; of the
    // marked partners 12 and 14, only 12 is one of them.
    d.Sprlist().page("pgrp")->datalist().mark_id(Value(1));
    d.Sprlist().page("par")->datalist().mark_id(Value(12));
    d.Sprlist().page("par")->datalist().mark_id(Value(14));
    // Turns the marks of all pages into the joins for the query and the names for the heading. The
    // query is run directly here, so rows can be checked without producing a report.
    const JournalSelection s = d.journalSelection(journalKind(JournalId::Orders));
    tables::Table& result =
        runJournalQuery(d.session(), {.journal = JournalId::Orders,
                                      .start = *values::Date::fromYmd(2026, 4, 1),
                                      .end = *values::Date::fromYmd(2026, 6, 30),
                                      .joins = s.joins});
    // Partner 12 has the orders with id % 6 == 2: 2, 8, 14 and so on to 56, ten in all. Were
    // either mark enough, orders of 10, 13 and 14 would appear as well.
    EXPECT_EQ(result.recordCount(), 10u);
    for (uint32_t r = 1; r <= result.recordCount(); ++r) {
        result.go(r);
        EXPECT_EQ(result.value("p_id").number().toInt64(), 12);
    }
    EXPECT_NE(s.cinfo.find("Партнер 12"), std::string::npos);
    EXPECT_NE(s.cinfo.find("Опт"), std::string::npos);
}

TEST_F(JournalDialogTest, WithoutTheGeneratorTheRunSaysSoAndLeavesNoResultOpen) {
    // A maker that returns null stands for a generator that is not installed. The destructor of
    // restore puts back an empty maker when the test ends, so later tests do not inherit this one.
    core::setReportMaker([](std::string_view) { return nullptr; });
    struct NoMaker {
        ~NoMaker() { core::setReportMaker({}); }
    } restore;
    plat_gur& d = journal();
    // The period must contain orders, or the run would end with the empty selection alert before
    // it needs the generator. Output stays on index 0, the default.
    quarter(d);
    d.do_report();
    EXPECT_EQ(ui().alerts, std::vector<std::string>{"не установлен fastreport !!!"});
    // The query has already made its result table when the generator turns out to be absent, so
    // the run must close it on this path too.
    EXPECT_EQ(d.session().find("tmp_plat"), nullptr);
    EXPECT_TRUE(d.EReports().empty());
}

// Outer commas go, a line break separates names just as a comma does, and blank pieces are
// dropped.
TEST(JournalHeading, TheMarkedNamesStandBetweenCommas) {
    EXPECT_EQ(selectionText(""), "");
    EXPECT_EQ(selectionText(","), "");
    EXPECT_EQ(selectionText(",Опт,Партнер 12,"), "Опт, Партнер 12");
    EXPECT_EQ(selectionText(",Опт\nСевер, ,Партнер 12"), "Опт, Север, Партнер 12");
}

// Width counts characters, not bytes: "ООО Ромашка" is 11 letters and signs but 21 bytes in UTF-8,
// and still takes one line of 20. The payment text breaks after "15" and after "за", giving three
// lines. An empty text still takes one line, and a line break starts a new one even where the
// width would hold more.
TEST(JournalRows, TheLinesATextNeedsInAColumn) {
    const struct {
        std::string text;
        double width;
        int lines;
    } cases[] = {
        {"", 20, 1},
        {"ООО Ромашка", 20, 1},
        {"Оплата по счету 15 от 01.06.2026 за поставку бумаги", 20, 3},
        {std::string(60, 'x'), 20, 3},  // no blank: the word is cut
        {"Оплата по счету\nНДС не облагается", 40, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(linesNeeded(c.text, c.width), c.lines) << c.text;
}

}  // namespace
}  // namespace plat::documents::journals::test
