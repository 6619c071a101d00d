// The workbooks of report dialogs against the real office, headless: two
// runs of a report leave one workbook of its name, an empty run leaves the
// earlier one, and each dialog closes only its own.

#include <gtest/gtest.h>

#include <unistd.h>
#include <QApplication>
#include <cstdlib>
#include <filesystem>

#include "framework/support/qt_app.h"
#include "framework/support/test_installation.h"
#include "platform/sheets/sheets.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "report_fixture.h"
#include "reporting/workbook/e_report.h"
#include "reporting/workbook/er_to_form.h"

namespace plat::reporting::params {
namespace {

using tables::dbf::FieldType;
using testing::test_rep;
using values::Value;

/// The workbooks of the program's office that are still open.
size_t openWorkbooks() {
    // Without an office nothing can be open, so a null office counts as 0.
    sheets::Office* office = sheets::office();
    return office ? office->workbooks().size() : 0;
}

// Two forms of one class under two names let a test compare workbooks of the same report in
// different dialogs. journal() builds the program a test gives to a dialog, and the members below
// it steer its later runs.
class ReportWorkbooks : public fwtest::FrameworkTest {
protected:
    ReportWorkbooks() {
        // The lambda copies the pointer, which points to a string literal, so the name stays valid
        // after the loop.
        for (const char* name : {"jour_a", "jour_b"})
            forms().add(name, [name] { return std::make_unique<test_rep>(name, ",usr,"); });
    }
    // Checked here and not in the constructor, because ASSERT macros return from the function and
    // a constructor cannot hold them. A fatal failure in SetUp also keeps the test body from
    // running.
    void SetUp() override { ASSERT_NE(sheets::office(), nullptr) << sheets::lastProblem(); }
    // The office outlives a single test, so a workbook left open would be counted by the next
    // test's openWorkbooks().
    void TearDown() override {
        installation().closeForms();
        if (sheets::Office* office = sheets::office())
            for (auto& book : office->workbooks()) book->close();
    }

    test_rep& dialog(const char* name) {
        auto* form = openForm<test_rep>(name);
        EXPECT_NE(form, nullptr);
        return *form;
    }

    /// The journal's program: `rows` rows into a workbook named `report`,
    /// or to the report generator while `generator_` is set.
    std::function<void(report&)> journal(const std::string& report, const int& rows) {
        // The report name is copied but rows is held by reference: a test changes its own variable
        // between runs, and that variable must live as long as the program is run.
        return [this, report, &rows](params::report& d) {
            tables::DataSession& s = d.session();
            // The cursor has the same name in every run, so the one from the previous run is
            // closed before a new one is made.
            if (tables::Table* old = s.find("result")) s.close(*old);
            tables::Table& result =
                s.createCursor("result", {.fields = {{"NAME", FieldType::Character, 20, 0}}});
            for (int i = 0; i < rows; ++i)
                result.append(
                    std::vector<tables::Assignment>{{"name", "строка " + std::to_string(i)}});
            // Leaves before ers_clear(), which is why an empty run keeps the earlier workbook
            // open.
            if (rows == 0) {
                core::alert("пустая выборка !!!");
                return;
            }
            // Closes this dialog's earlier workbook of that name, before the branch on generator_,
            // so a run to the generator closes it too.
            d.ers_clear(report);
            if (generator_) return;  // the printed report needs no workbook
            workbook::ReportRequest r;
            // A file of its own per run: only the dialog closes the earlier one.
            r.cfile = installation().work() + "/" + report + std::to_string(++made_) + ".xls";
            r.source = &result;
            r.nTHeight = Value(1);
            r.cSheetName = Value("Журнал");
            r.nOrient = Value(1);
            auto book = workbook::e_report::Init(r);
            ASSERT_NE(book, nullptr);
            book->add_column({.name = "*name", .caption = "Наименование", .width = 20});
            ASSERT_TRUE(book->make_report());
            // Hands the finished workbook to the dialog under the report name, where liveReport()
            // finds it and a later ers_clear() closes it.
            workbook::ErToForm(book, report, d);
        };
    }
    // Counts workbooks over both dialogs of a test, so file names never meet: "Журнал1.xls", then
    // "Журнал2.xls".
    int made_ = 0;
    bool generator_ = false;
};

// Four runs of one program with 3, 3, 0 and 2 rows, the last to the generator, leave 1, 1, 1 and 0
// workbooks open.
TEST_F(ReportWorkbooks, ASecondRunClosesTheFirstWorkbookAndAnEmptyRunClosesNone) {
    test_rep& d = dialog("jour_a");
    int rows = 3;
    d.program = journal("Журнал А", rows);
    d.do_report();
    ASSERT_NE(d.liveReport("Журнал А"), nullptr);
    sheets::Workbook* first = d.liveReport("Журнал А")->workbook();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(openWorkbooks(), 1u);

    d.do_report();
    EXPECT_EQ(openWorkbooks(), 1u) << "the first closed without a question";
    sheets::Workbook* second = d.liveReport("Журнал А")->workbook();
    ASSERT_NE(second, nullptr);

    // The program sees this through its reference; it need not be built again.
    rows = 0;
    d.do_report();
    EXPECT_EQ(ui().alerts.back(), "пустая выборка !!!");
    EXPECT_EQ(openWorkbooks(), 1u);
    EXPECT_EQ(d.liveReport("Журнал А")->workbook(), second) << "the earlier workbook stays";

    rows = 2;
    generator_ = true;
    d.do_report();
    EXPECT_EQ(openWorkbooks(), 0u) << "a run to the report generator closes it as well";
    EXPECT_EQ(d.liveReport("Журнал А"), nullptr);
}

// Both dialogs use the report name "Журнал", so the name alone cannot tell their workbooks apart.
// The second run of b replaces b's own workbook and the count stays at 2.
TEST_F(ReportWorkbooks, EachDialogClosesOnlyItsOwnWorkbooks) {
    int rows = 2;
    test_rep& a = dialog("jour_a");
    a.program = journal("Журнал", rows);
    a.do_report();
    test_rep& b = dialog("jour_b");
    b.program = journal("Журнал", rows);
    b.do_report();
    EXPECT_EQ(openWorkbooks(), 2u);
    b.do_report();
    EXPECT_EQ(openWorkbooks(), 2u);
    ASSERT_NE(a.liveReport("Журнал"), nullptr);
    EXPECT_NE(a.liveReport("Журнал")->workbook(), nullptr);
}

TEST_F(ReportWorkbooks, AWorkbookTheUserClosedIsForgottenQuietly) {
    int rows = 1;
    test_rep& d = dialog("jour_a");
    d.program = journal("Журнал", rows);
    d.do_report();
    // Closes the workbook directly, without telling the dialog, as a user would in the office
    // window. The ers_clear() that follows has to cope with a workbook that is already gone.
    d.liveReport("Журнал")->workbook()->close();
    d.ers_clear("Журнал");
    EXPECT_EQ(d.liveReport("Журнал"), nullptr);
    EXPECT_EQ(openWorkbooks(), 0u);
    d.do_report();
    EXPECT_EQ(openWorkbooks(), 1u);
}

}  // namespace
}  // namespace plat::reporting::params

int main(int argc, char** argv) {
    // Must come before qtApp() creates the application, which reads the variable. The last
    // argument 0 keeps a value already set by the caller.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    plat::fwtest::qtApp();
    ::testing::InitGoogleTest(&argc, argv);
    // The process id gives each running test program its own profile folder, so two at once do not
    // share one.
    const std::filesystem::path profile = std::filesystem::temp_directory_path() /
                                          ("plat-report-office-" + std::to_string(::getpid()));
    // The module file and the profile folder are set before the tests, whose SetUp makes the first
    // call to office().
    plat::sheets::setModuleFile(PLAT_SHEETS_MODULE_FILE);
    plat::sheets::setProfileFolder(profile.string());
    const int rc = RUN_ALL_TESTS();
    // The office is shut down before its profile folder is deleted, and the result is kept in rc
    // so that both happen whether tests pass or fail.
    plat::sheets::shutdown();
    std::filesystem::remove_all(profile);
    return rc;
}
