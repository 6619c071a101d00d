// my_report over a fresh installation: the run of a definition to each
// destination, with the printer's settings written into it first, and what
// it changes around the run (is_alert, the focus parked away from the list
// grid, the editing toolbar's exit button, the preview window).

#include "reporting/report_writer/my_report.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QToolButton>
#include <cstdlib>

#include "core/reports/preview_window.h"
#include "definition_fixture.h"
#include "framework/forms/dataform.h"
#include "framework/grids/qfgrid.h"
#include "framework/lists/datagrid.h"
#include "framework/lists/list_data.h"
#include "framework/support/qt_app.h"
#include "framework/toolbars/edit_toolbar.h"
#include "platform/printing/page_model.h"
#include "platform/printing/report_viewer.h"

namespace plat::reporting::testing {
namespace {

/// A list the report is printed from.
class kinds final : public framework::datagrid {
public:
    kinds()
        : datagrid({.name = "kinds",
                    .caption = "Виды отчетов",
                    .table = "rpt_id",
                    .columns = {{.source = "r_id", .caption = "Вид", .width = 50},
                                {.source = "r_name", .caption = "Имя", .width = 200}}}) {}
};

/// A form whose grid shows a query's cursor, and beside it a field.
class picked final : public framework::dataform {
public:
    picked() : dataform({.name = "picked", .caption = "Отобранные"}) {}
    framework::qfgrid& grid() { return *grid_; }
    QLineEdit& note() { return *note_; }

protected:
    // The cursor has to exist before befor_init runs, because the grid is built over
    // session().table("picked"). The alias set here makes it the form's main table.
    bool opendata() override {
        using tables::dbf::FieldType;
        tables::CreateOptions o;
        o.fields = {{"NAME", FieldType::Character, 40, 0}};
        session()
            .createCursor("picked", o)
            .append(std::vector<tables::Assignment>{{"name", "Бумага А4"}});
        setMainAlias("picked");
        return true;
    }
    bool befor_init() override {
        // The grid and the field are children of the form, which deletes them, so the members are
        // plain pointers that own nothing.
        grid_ = new framework::qfgrid(
            session().table("picked"),
            {.grid = {.name = "grid", .columns = {{.source = "name", .caption = "Имя"}}}}, this);
        note_ = new QLineEdit(this);
        arrange(framework::Column{*grid_, *note_});
        return true;
    }

private:
    framework::qfgrid* grid_ = nullptr;
    QLineEdit* note_ = nullptr;
};

/// What the output saw of one run.
struct Seen {
    // The values are copied during the run, since the focus, is_alert and the toolbar are put back
    // before rpt_print returns. The starting values of parked and exitEnabled are the opposite of
    // what a parked run should show, so a reading that was skipped fails the test instead of
    // passing it.
    ReportDestination destination = ReportDestination::None;
    bool preview = false;
    bool maximisable = false;
    std::string previewName;
    bool alert = false;
    bool parked = false;
    bool exitEnabled = true;
    std::vector<std::string> texts;
    std::string settings;
    bool label = false;
};

// The fixture puts a known printer list and a recording output in place of the real ones. A test
// calls rpt_print and then reads what the output saw from seen, one entry for each run that got as
// far as the output.
class MyReport : public fwtest::ListData {
protected:
    MyReport() {
        forms().add("kinds", [] { return std::make_unique<kinds>(); });
        forms().add("picked", [] { return std::make_unique<picked>(); });
        makeItems(installation().work());
        makeDefinition(installation().work() + "/sklad.rpd", "PAPERSIZE=9\r\n");
        // The single printer is the default one and has 3 copies, a number that the stored
        // settings PAPERSIZE=9 do not contain. Finding COPIES=3 in a run therefore shows that the
        // printer was written in before the definition was read.
        setPrinterList([] {
            return std::vector<PrinterSetup>{
                {.name = "Office Laser", .port = "IP_10.0.0.7", .isDefault = true, .copies = 3}};
        });
        // The output is called in the middle of rpt_print, the one moment when the temporary state
        // can be observed. It captures the fixture, so it must not stay installed after the
        // fixture is gone.
        setDefinitionOutput([this](const DefinitionRun& run) {
            Seen s{.destination = run.destination,
                   .preview = run.preview != nullptr,
                   .alert = app().screen().logical("is_alert"),
                   .settings = run.settings,
                   .label = run.label};
            if (run.preview) s.previewName = run.preview->objectName().toStdString();
            if (from_) {
                // The form's own focusWidget is asked, not the application's, so the answer does
                // not depend on which window the desktop has made active.
                QWidget* focused = from_->focusWidget();
                s.parked = focused == &from_->rep_focus() && from_->rep_focus().isEnabled();
            }
            if (bar_) s.exitEnabled = bar_->findChild<QToolButton*>("cmdExit")->isEnabled();
            // The texts of all pages are joined in page order into one flat list, which a test can
            // compare with the layout's bands as they are filled.
            for (const printing::Page& page : run.document->pages)
                for (const printing::TextRun& text : page.texts) s.texts.push_back(text.text);
            seen.push_back(s);
            // This has to come last, because look moves the document out of the run and its pages
            // can no longer be read afterwards.
            if (run.preview) look(run);
        });
    }
    ~MyReport() override {
        // Empty functions take the test's replacements away before the forms are closed, so
        // nothing that runs later can call into a destroyed fixture.
        setDefinitionOutput({});
        setPrinterList({});
        installation().closeForms();
    }

    /// With PLAT_SHOTS set, the preview as the user sees it.
    void look(const DefinitionRun& run) {
        // Without the variable nothing is drawn and the document stays in the run, so an ordinary
        // test run leaves no pictures behind.
        const char* shots = std::getenv("PLAT_SHOTS");
        if (!shots) return;
        core::setPreviewContent(*run.preview, new printing::ReportViewer(std::move(*run.document)));
        run.preview->showMaximized();
        fwtest::settle();
        run.preview->grab().save(QString::fromStdString(std::string(shots) + "/my_report.png"));
    }

    // Opens the list, makes it the host's active form and puts the focus on its grid. my_report
    // looks at both when it is constructed, so a test calls this first.
    kinds& list() {
        list_ = openForm<kinds>("kinds");
        EXPECT_NE(list_, nullptr);
        from_ = list_;
        installation().host().activate(*list_);
        list_->datalist().setFocus(Qt::OtherFocusReason);
        // Pending events are handled here, so that the focus has really arrived at the grid before
        // a report is constructed.
        fwtest::settle();
        return *list_;
    }

    std::vector<Seen> seen;
    kinds* list_ = nullptr;
    framework::myform* from_ = nullptr;  // the form the report is printed from
    framework::tbedit* bar_ = nullptr;
};

TEST_F(MyReport, APreviewFromAListParksTheFocusAndWritesThePrinterFirst) {
    kinds& form = list();
    framework::tbedit bar;
    bar.show();
    // From here on the output also records the state of the exit button, found by its object name.
    // In tests that leave bar_ null that reading is skipped.
    bar_ = &bar;
    my_report report("sklad");
    // in_grid is decided by the constructor from the focus at that moment, before anything is
    // printed.
    EXPECT_TRUE(report.in_grid);

    report.rpt_print(2);
    ASSERT_EQ(seen.size(), 1u);
    const Seen& s = seen[0];
    EXPECT_EQ(s.destination, ReportDestination::Preview);
    EXPECT_TRUE(s.preview);
    EXPECT_EQ(s.previewName, "repprev");
    EXPECT_TRUE(s.alert);
    EXPECT_TRUE(s.parked) << "the grid is not the active control while the report runs";
    EXPECT_FALSE(s.exitEnabled);
    EXPECT_NE(s.settings.find("DEVICE=Office Laser\r\n"), std::string::npos) << s.settings;
    EXPECT_NE(s.settings.find("COPIES=3\r\n"), std::string::npos);
    // The title band gives one text and the data band two for each row of items, so two rows make
    // 1 + 2 * 2 = 5. The quantities come without the padding of their numeric field.
    EXPECT_EQ(s.texts,
              (std::vector<std::string>{"Остатки на складе", "Бумага А4", "120", "Скрепки", "35"}));

    // The same things that the output saw changed are looked at again after the run: the flag is
    // down, the grid has the focus, the parking control is disabled and the exit button works.
    EXPECT_FALSE(app().screen().logical("is_alert"));
    EXPECT_EQ(form.focusWidget(), &form.datalist()) << "the focus is back on the grid";
    EXPECT_FALSE(form.rep_focus().isEnabled());
    EXPECT_TRUE(bar.findChild<QToolButton*>("cmdExit")->isEnabled());
}

TEST_F(MyReport, TheDestinationFollowsTheNumberAndTheName) {
    list();
    // Both definitions are made with empty settings beside sklad.rpd. The label needs the
    // extension lbd, since that is the file looked for when the label flag is set.
    makeDefinition(installation().work() + "/sklad_excel.rpd", "");
    makeDefinition(installation().work() + "/etiketki.lbd", "");
    // The number alone does not decide: 2 means a preview for sklad but None for sklad_excel. A
    // label's preview has the destination Preview and yet gets no window from my_report.
    struct Case {
        const char* name;
        bool label;
        int destination;
        ReportDestination expected;
        bool preview;
    };
    const Case cases[] = {
        {"sklad", false, 1, ReportDestination::Printer, false},
        {"sklad", false, 3, ReportDestination::PrinterDialog, false},
        {"sklad_excel", false, 2, ReportDestination::None, false},
        {"etiketki", true, 2, ReportDestination::Preview, false},  // the viewer's own window
    };
    for (const Case& c : cases) {
        // Runs are collected for the whole test, so the list is emptied for each case and seen[0]
        // belongs to the case at hand.
        seen.clear();
        my_report report(c.name, false, c.label);
        report.rpt_print(c.destination);
        ASSERT_EQ(seen.size(), 1u) << c.name;
        EXPECT_EQ(seen[0].destination, c.expected) << c.name << " " << c.destination;
        EXPECT_EQ(seen[0].preview, c.preview) << c.name << " " << c.destination;
        EXPECT_EQ(seen[0].label, c.label);
    }
}

TEST_F(MyReport, AGridOverACursorIsParkedTooAndAFieldIsNot) {
    auto* form = openForm<picked>("picked");
    ASSERT_NE(form, nullptr);
    installation().host().activate(*form);
    // This test does not go through list(), so it names the form to watch itself. Without it the
    // output would not look at the focus and parked would stay false.
    from_ = form;
    form->grid().setFocus(Qt::OtherFocusReason);
    fwtest::settle();
    my_report fromGrid("sklad");
    EXPECT_TRUE(fromGrid.in_grid);
    fromGrid.rpt_print(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].parked);
    EXPECT_EQ(form->focusWidget(), &form->grid());
    EXPECT_FALSE(form->rep_focus().isEnabled());

    // The same form with the focus on its text field: being active is not enough, the focused
    // control must be a grid for in_grid to be set.
    form->note().setFocus(Qt::OtherFocusReason);
    fwtest::settle();
    EXPECT_FALSE(my_report("sklad").in_grid);
}

TEST_F(MyReport, AMissingDefinitionIsReportedAndPrintsNothing) {
    my_report report("nowhere");
    EXPECT_FALSE(report.in_grid) << "no form was active";
    // setrepprint reports the failure by its result, and rpt_print after it neither reaches the
    // output nor leaves is_alert raised.
    EXPECT_FALSE(report.setrepprint());
    report.rpt_print(1);
    EXPECT_TRUE(seen.empty());
    ASSERT_FALSE(ui().alerts.empty());
    // The message names the file that was looked for, so the extension added to the bare report
    // name appears in it.
    EXPECT_NE(ui().alerts.back().find("nowhere.rpd"), std::string::npos) << ui().alerts.back();
    EXPECT_FALSE(app().screen().logical("is_alert"));
}

}  // namespace
}  // namespace plat::reporting::testing
