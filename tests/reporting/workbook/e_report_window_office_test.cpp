// A grouped report shown in a real window and bound to its form: a double
// click on a data row reaches the form's action with that row's record, one
// on a band row does not, and the user closes an edited workbook without a
// question, which frees the form's report.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <cstdlib>
#include <filesystem>

#include "../../support/command_output.h"
#include "core/shell/form_registry.h"
#include "core/shell/workplace.h"
#include "report_support.h"
#include "reporting/workbook/er_to_form.h"

namespace plat::reporting::workbook::testing {
namespace {

using tables::dbf::FieldType;
using values::Decimal;
using values::Value;
using Row = std::vector<sheets::Cell>;

// Waits for the command to end and returns the raw status of system(). The calls in this test
// ignore it, so a failed xdotool call shows up later as an expectation that does not hold.
int run(const std::string& command) {
    return std::system(command.c_str());
}

// Handles this thread's Qt events in slices of up to 20 ms and asks done() after each slice, so a
// wait ends soon after its condition comes true. The last call after the loop gives the condition
// one more chance at the deadline, and with ms = 0 it is the only check.
template <class F>
bool pumpUntil(int ms, F done) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (done()) return true;
        QThread::msleep(10);
    }
    return done();
}
void pump(int ms) {
    // The condition never holds, so this handles events for the whole time. It serves where there
    // is no state to wait for.
    pumpUntil(ms, [] { return false; });
}

// xdotool prints the ids of the visible windows whose title matches, so empty output means that
// none is up. Error text is thrown away, which makes a search that fails look the same as no
// window.
bool calcShown() {
    return !plat::test::commandOutput(
                "xdotool search --onlyvisible --name 'LibreOffice Calc' 2>/dev/null")
                .empty();
}
// Does nothing unless PLAT_SHOTS names a folder, so a normal run leaves no pictures behind.
void shot(const std::string& name) {
    if (const char* shots = std::getenv("PLAT_SHOTS"))
        run("import -window root " + std::string(shots) + "/" + name + ".png");
}

/// Forms stand on their own.
class Host final : public core::FormHost {
public:
    // Gives up ownership without destroying the form, so the pointer that ShowForm returns stays
    // valid for the rest of the test.
    void place(std::unique_ptr<core::OpenableForm> form) override { form.release(); }
    core::OpenableForm* activeForm() const override { return nullptr; }
};

/// A report form as the journals are: it keeps its reports by name.
class JournalForm final : public core::OpenableForm, public ReportForm {
public:
    std::string formName() const override { return "plat_gur"; }
    bool open(const core::OpenArguments&) override { return true; }
    Value callMethod(std::string_view, const std::vector<Value>&) override { return false; }
    std::string reportFormName() const override { return windowName(); }
    // The report is stored as current too, because the test waits for oereport() to become null
    // after the close. That wait proves something only if the pointer was set when the report was
    // bound.
    void ers_add(std::shared_ptr<e_report> report, const std::string& name) override {
        reports[name] = report;
        current = report;
    }
    // Returned by reference, so code that holds just the ReportForm can clear the form's own
    // pointer.
    std::shared_ptr<e_report>& oereport() override { return current; }

    std::map<std::string, std::shared_ptr<e_report>> reports;
    std::shared_ptr<e_report> current;
};

struct Click {
    std::string form;
    int column = 0;
    int record = 0;
    std::optional<ClickedCell> cell;
};

TEST(ReportWindow, ADoubleClickOnADataRowReachesTheFormWithItsRecord) {
    const std::string folder =
        std::filesystem::temp_directory_path().string() + "/plat-e-report-window";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Recorded ui;
    sheets::Office* office = sheets::office();
    ASSERT_NE(office, nullptr) << sheets::lastProblem();
    {
        // The template is made by the office itself and closed before the report opens it from
        // disk. All seven rows are 40 points high, which later lets the test work out the screen
        // position of one row from that of another.
        auto book = office->create("");
        std::vector<int> rows{1, 2, 3, 4, 5, 6, 7};
        book->apply({sheets::op::SetValues{1,
                                           1,
                                           1,
                                           {Row{"PGHEAD", "Группа", "Наименование", "Сумма"},
                                            Row{"GROUP", "'Группа '+alltrim(grp)", "grp"},
                                            Row{"DETAIL", "*grp", "*name", "*summa"},
                                            Row{"", "", "", "+"}, Row{}, Row{}, Row{"END"}}},
                     sheets::op::SetRowHeights{1, rows, 40.0},
                     sheets::op::SetColumnWidth{1, 2, 30.0},
                     sheets::op::SetColumnWidth{1, 3, 30.0}});
        book->saveAs(folder + "/journal.xls", sheets::FileFormat::Xls);
        book->close();
    }

    tables::DataSession session;
    session.setDefaultFolder(folder);
    // Two records of A, three of B and one of C put bands between the data rows. With a band above
    // each group and the header in row 1, bands fall in rows 2, 5 and 9 and records 1 to 6 in rows
    // 3, 4, 6, 7, 8 and 10.
    tables::Table& source = cursor(session, "tmp_plat",
                                   {{"GRP", FieldType::Character, 10},
                                    {"NAME", FieldType::Character, 20},
                                    {"SUMMA", FieldType::Numeric, 10, 2}},
                                   {{Value("A"), Value("первая"), Value(Decimal(10))},
                                    {Value("A"), Value("вторая"), Value(Decimal(20))},
                                    {Value("B"), Value("третья"), Value(Decimal(5))},
                                    {Value("B"), Value("четвертая"), Value(Decimal(6))},
                                    {Value("B"), Value("пятая"), Value(Decimal(7))},
                                    {Value("C"), Value("шестая"), Value(Decimal(8))}});

    Host host;
    core::FormRegistry forms(host);
    forms.add("plat_gur", [] { return std::make_unique<JournalForm>(); });
    core::WorkplaceGuard place({.forms = &forms});
    auto* form = dynamic_cast<JournalForm*>(forms.ShowForm("plat_gur", true));
    ASSERT_NE(form, nullptr);

    ReportRequest request;
    request.cfile = "Журнал платежных поручений";
    request.templateFile = folder + "/journal.xls";
    request.nOrient = Value(true);
    request.source = &source;
    std::shared_ptr<e_report> report = e_report::Init(request);
    ASSERT_NE(report, nullptr) << ::testing::PrintToString(ui.texts());
    std::vector<Click> clicks;
    // The first flag sets NoShowScreen, the second asks for the clicked cell, which the checks
    // below need to learn the row that was hit. The action writes to clicks by reference, so
    // clicks has to outlive the binding.
    ErToForm(
        report, "plat_gur", *form,
        [&](const std::string& f, int column, int record, std::optional<ClickedCell> cell) {
            clicks.push_back({f, column, record, cell});
        },
        true, true);
    ASSERT_TRUE(report->make_report()) << ::testing::PrintToString(ui.texts());
    report->show_report();  // shown once more, it keeps its events
    ASSERT_TRUE(pumpUntil(30000, calcShown)) << "the report did not show";
    // A window that is visible may still be laying itself out, so the mouse waits a little longer.
    pump(1500);
    const std::string window = plat::test::commandOutput(
        "xdotool search --onlyvisible --name 'LibreOffice Calc' | head -1");
    run("xdotool windowactivate --sync " + window + " >/dev/null 2>&1");
    pump(500);
    shot("report-shown");

    // A data row in the middle of the window (rows are 40 points high).
    constexpr int kDataY = 473;
    // Two clicks 80 ms apart count as one double click. The position is given in screen pixels,
    // and the test does not assume which row lies there: it takes the row from the cell that the
    // action receives.
    run("xdotool mousemove 300 " + std::to_string(kDataY) + " click --repeat 2 --delay 80 1");
    ASSERT_TRUE(pumpUntil(10000, [&] { return !clicks.empty(); }))
        << "no double click reached the form";
    // Exactly one call matters because the report was shown twice: events attached a second time
    // would report the same double click twice.
    ASSERT_EQ(clicks.size(), 1u);
    const Click first = clicks[0];
    EXPECT_EQ(first.form, "plat_gur");
    ASSERT_TRUE(first.cell);
    const int row = first.cell->row;
    EXPECT_EQ(first.column, first.cell->column);
    EXPECT_EQ(report->rowtorecord(row), first.record);
    EXPECT_EQ(source.recno(), static_cast<uint32_t>(first.record)) << "the record is made current";
    // Reads the live sheet to compare what the user sees with the record made current. Sheet rows
    // count from 1 and the vectors from 0, hence row - 1, and index 1 is the second column, the
    // name.
    const auto values = report->workbook()->snapshot(1).values;
    const std::string shownName = std::get<std::string>(values[static_cast<size_t>(row) - 1][1]);
    EXPECT_EQ(shownName, values::trimBlanks(source.value("name").text()))
        << "the row shows that record";

    // The band row nearest above it: refused, so the office handles it.
    int band = row - 1;
    while (band > 1 && report->rowtorecord(band) != -1) --band;
    // -1 marks a row that stands for no record, such as a band. The search above stops at row 1 at
    // the latest, so this confirms that it ended on such a row and did not just run out of rows.
    ASSERT_EQ(report->rowtorecord(band), -1);
    // A row of 40 points is 40 * 96 / 72 = 53.3 pixels high at 96 dpi and a zoom of 100%. For a
    // band two rows up that is 106 pixels, so the click goes to y = 367.
    const int y = kDataY - static_cast<int>((row - band) * 40 * 96 / 72.0);
    pump(1000);
    run("xdotool mousemove 300 " + std::to_string(y) + " click --repeat 2 --delay 80 1");
    // Nothing signals that a click was not passed on, so the test gives a wrong call two seconds
    // to arrive before it counts.
    pump(2000);
    shot("band-clicked");
    // The office answers a double click it handles itself by opening the cell for editing. Escape
    // leaves that mode, so the later click and typing start from a plain sheet.
    run("xdotool key Escape");
    EXPECT_EQ(clicks.size(), 1u) << "a band row reached the form";

    // An edit, then the user closes the workbook: no question, the form's
    // report is freed.
    pump(500);
    run("xdotool mousemove 300 " + std::to_string(kDataY) + " click 1");
    pump(300);
    // Typing over a cell marks the workbook as changed, the state in which closing it would
    // normally bring up a question about saving.
    run("xdotool type --delay 30 'pravka'");
    run("xdotool key Return");
    pump(500);
    shot("report-edited");
    run("xdotool key ctrl+w");
    // The close shows in two steps, first the report losing its workbook and then the form losing
    // its report. The local shared pointer keeps the report alive, so it can still be asked after
    // the form has let go.
    EXPECT_TRUE(pumpUntil(15000, [&] { return report->workbook() == nullptr; }))
        << "the workbook stayed open";
    EXPECT_TRUE(pumpUntil(5000, [&] { return form->oereport() == nullptr; }))
        << "the form kept its report";
    pump(1000);
    shot("report-closed");
    EXPECT_FALSE(calcShown()) << "a window (a question?) is left";
    EXPECT_TRUE(ui.alerts.empty()) << ::testing::PrintToString(ui.texts());
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace plat::reporting::workbook::testing

// The test has its own main because QApplication must exist before any window or event loop is
// used, and the module file and profile folder must be set before the first call to
// sheets::office().
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const std::string profile =
        std::filesystem::temp_directory_path().string() + "/plat-e-report-window-profile";
    plat::sheets::setModuleFile(PLAT_SHEETS_MODULE_FILE);
    plat::sheets::setProfileFolder(profile);
    const int rc = RUN_ALL_TESTS();
    // The office is shut down before its profile folder is deleted, since it may still use files
    // there while it runs. The test result is kept in rc so that this cleanup comes before the
    // return.
    plat::sheets::shutdown();
    std::filesystem::remove_all(profile);
    return rc;
}
