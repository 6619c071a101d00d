/*
 * Runs the audit report from start to finish: it gathers the dialog's selections, queries the
 * event log, then shapes and makes the workbook. The tables live in the dialog's data session.
 * Each step feeds the next: the selection macros go into the query parameters, the query result
 * decides which columns stay visible, and the workbook is built last from the registered template.
 * An empty result or a missing template ends the run early with its own outcome.
 */
#include "admin/journals/audit_report.h"

#include "core/app/application.h"
#include "core/reports/template_functions.h"
#include "core/ui/interaction.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "reporting/params/report_dialog.h"
#include "reporting/registry/report_files.h"
#include "reporting/selection/selection_frame.h"
#include "reporting/workbook/e_report.h"
#include "reporting/workbook/er_to_form.h"

namespace plat::admin::journals {

namespace {

using values::Value;

/// The status bar for the length of a run.
struct StatusLine {
    explicit StatusLine(const std::string& text) { core::interaction().status(text); }
    // The destructor clears the text on every way out of the block, an exception included.
    ~StatusLine() { core::interaction().status(""); }
};

}  // namespace

AuditOutcome runAuditReport(reporting::params::report& dialog, AuditParams params) {
    namespace wb = reporting::workbook;
    tables::DataSession& session = dialog.session();
    core::aplication& app = dialog.app();

    reporting::selection::RunVariables marks;
    // The selection pages write their macros into marks; three go on to the query, while cinfo is
    // used only by the workbook request below.
    dialog.Sprlist().make_macro(marks);
    params.cDat1Macro = marks.cDat1Macro;
    params.cDat2Macro = marks.cDat2Macro;
    params.cDat3Macro = marks.cDat3Macro;

    // The log stays open for later runs of this dialog; its tag on
    // event_date serves the period.
    if (!session.find("log")) {
        StatusLine status("Сортирую ....");
        session.open("log", {.readOnly = true, .exclusive = false});
    }
    if (!session.find("event")) session.open("event", {.readOnly = true, .exclusive = false});

    tables::Table* result = nullptr;
    {
        StatusLine status("Выбираю данные ....");
        core::Interaction& ui = core::interaction();
        ui.progressStart(0, "Выбираю данные ....");
        try {
            result = &runAuditQuery(session, params);
        } catch (...) {
            // A failed query must still close the progress display before the exception goes on to
            // the caller.
            ui.progressEnd();
            throw;
        }
        ui.progressEnd();
    }
    const std::array<bool, kInfoSlices> filled = filledSlices(*result);
    if (result->recordCount() == 0) {
        core::alert("пустая выборка !!!");
        return AuditOutcome::Empty;
    }
    // This comes before the template lookup, so a missing template leaves the earlier workbook
    // closed.
    dialog.ers_clear(kAuditReportName);

    const std::string file = dialog.report1();
    const std::string path = reporting::registeredFilePath(session, app.programFolder(), file);
    if (path.empty()) {
        core::alert(std::string(wb::report_messages::kNoTemplate) + " " + file);
        return AuditOutcome::Failed;
    }
    wb::ReportRequest request;
    request.cfile = kAuditWorkbook;
    request.templateFile = path;
    request.nOrient = Value(true);  // read the template only; built below
    request.source = result;
    request.functions = core::templateFunctions(app);
    request.published = {{"start_sdate", Value(params.start_sdate)},
                         {"end_sdate", Value(params.end_sdate)},
                         {"start_odate", Value(params.start_odate)},
                         {"end_odate", Value(params.end_odate)},
                         {"cinfo", Value(marks.cinfo)}};
    std::shared_ptr<wb::e_report> report = wb::e_report::Init(std::move(request));
    if (!report) return AuditOutcome::Failed;
    if (app.isright(kUnprotectedAuditRight)) report->protect(auditSheetPassword(session));
    // OnClick: a double click changes nothing and leaves the program behind.
    wb::ErToForm(
        report, kAuditReportName, dialog,
        [](const std::string&, int, int, std::optional<wb::ClickedCell>) {}, true);
    report->autofilter("event_date", "an_dat", Value(1));
    // Slices count from 0 and columns from 1: when filled[2] is false, the column inf3 is hidden.
    for (int k = 0; k < kInfoSlices; ++k)
        if (!filled[k]) report->hide_column("inf" + std::to_string(k + 1));
    report->auto_fit(Value(2));
    return report->make_report() ? AuditOutcome::Shown : AuditOutcome::Failed;
}

}  // namespace plat::admin::journals
