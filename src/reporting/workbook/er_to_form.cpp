#include "reporting/workbook/er_to_form.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <atomic>

#include "core/app/application.h"
#include "core/shell/desktop_services.h"
#include "core/shell/form_registry.h"
#include "core/shell/main_window.h"
#include "core/shell/workplace.h"
#include "platform/tables/table.h"

namespace plat::reporting::workbook {

namespace {

/// The screen property is_alert, mirrored for the office's thread, which
/// may not read the application object.  Refreshed on the program's thread
/// while the program runs; a box that has just opened is caught again when
/// the click is handled.
std::atomic<bool> alertShowing{false};

bool alertNow() {
    core::aplication* app = core::workplace().app;
    return app && app->screen().logical("is_alert");
}

void mirrorAlerts() {
    static QPointer<QTimer> timer;
    if (timer || !QCoreApplication::instance()) return;
    timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, [] { alertShowing = alertNow(); });
    timer->start(50);
    alertShowing = alertNow();
}

bool doubleClick(const ExcelEvent& event) {
    e_report& report = *event.report;
    if (alertNow()) return false;
    tables::Table* source = report.source();
    if (!source || event.record < 1 || event.record > static_cast<int>(source->recordCount()))
        return false;
    source->go(static_cast<uint32_t>(event.record));
    core::aplication* app = core::workplace().app;
    if (app) app->store_var("lnoshowscreen", false);
    if (report.OnExDbClick) {
        std::optional<ClickedCell> cell;
        if (report.OnExDbClickWantsCell) cell = ClickedCell{event.sheet, event.row, event.column};
        report.OnExDbClick(report.Parent_name, event.column, event.record, cell);
    }
    const bool refused = app && app->screen().logical("lnoshowscreen");
    if (!refused && !report.NoShowScreen.value_or(false))
        if (core::MainWindow* window = core::workplace().window) core::showscr(*window);
    return true;
}

void closing(const ExcelEvent& event) {
    e_report& report = *event.report;
    if (sheets::Workbook* book = report.workbook()) {
        try {
            book->setModified(false);
        } catch (const sheets::SheetError&) {
            // Closing already: nothing is asked either way.
        }
    }
    const std::string parent = report.Parent_name;
    report.destroy();
    if (core::FormRegistry* forms = core::workplace().forms)
        if (auto* form = dynamic_cast<ReportForm*>(forms->GetFormByName(parent)))
            form->oereport().reset();
}

}  // namespace

bool onexeven(const ExcelEvent& event) {
    if (!event.report) return false;
    switch (event.id) {
        case ExcelEventId::DoubleClick:
            return doubleClick(event);
        case ExcelEventId::BeforeClose:
            closing(event);
            return false;
        case ExcelEventId::RightClick:
        case ExcelEventId::BeforePrint:
            return false;
    }
    return false;
}

ExcelEventHandler onexevenHandler() {
    mirrorAlerts();
    return {.handle = onexeven, .claims = [](int record, int recordCount) {
                return !alertShowing.load() && record >= 1 && record <= recordCount;
            }};
}

void ErToForm(const std::shared_ptr<e_report>& oReport, const std::string& cReportName,
              ReportForm& oForm, DoubleClickAction action, bool lNoShowScreen, bool lGetCell) {
    oForm.ers_add(oReport, cReportName);
    if (!action) return;
    oReport->onevent = onexevenHandler();
    oReport->OnExDbClick = std::move(action);
    oReport->OnExDbClickWantsCell = lGetCell;
    oReport->Parent_name = oForm.reportFormName();
    oReport->Report_Id = cReportName;
    if (lNoShowScreen) oReport->NoShowScreen = true;
}

void ReportToForm(const std::shared_ptr<e_report>& oReport, ReportForm& oForm,
                  DoubleClickAction action, bool lNoShowScreen, bool lColumn) {
    oForm.oereport() = oReport;
    oReport->onevent = onexevenHandler();
    oReport->OnExDbClick = [action = std::move(action), lColumn](const std::string& form,
                                                                 int column, int,
                                                                 std::optional<ClickedCell>) {
        if (action) action(form, lColumn ? column : 0, 0, std::nullopt);
    };
    oReport->Parent_name = oForm.reportFormName();
    if (lNoShowScreen) oReport->NoShowScreen = true;
}

}  // namespace plat::reporting::workbook
