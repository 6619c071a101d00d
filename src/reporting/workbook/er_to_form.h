#pragma once
// A report bound to the form that made it.  A report form keeps its live
// reports by name (ErToForm) or one current report (ReportToForm); the
// shown workbook's double click on a data row makes the row's record
// current in the source and runs the form's action, and closing the
// workbook ends the report's link to the office and frees the form's
// current report.  The handler of those events is onexeven.

#include <memory>
#include <string>

#include "reporting/workbook/e_report.h"
#include "reporting/workbook/excel_events.h"

namespace plat::reporting::workbook {

/// What a report form offers to the reports bound to it.
class ReportForm {
public:
    virtual ~ReportForm() = default;
    /// The window name the form runs under, by which it is found again.
    virtual std::string reportFormName() const = 0;
    /// Keeps a live report under `name` (EReports); the name is not
    /// registered yet.
    virtual void ers_add(std::shared_ptr<e_report> report, const std::string& name) = 0;
    /// The form's single current report; empty when none.
    virtual std::shared_ptr<e_report>& oereport() = 0;
};

/// Binds `oReport` to `oForm` under `cReportName`.  With an action, a
/// double click on a data row runs it (form name, clicked column, record
/// number and, with lGetCell, the clicked cell); with lNoShowScreen the
/// main window is not brought forward afterwards.
void ErToForm(const std::shared_ptr<e_report>& oReport, const std::string& cReportName,
              ReportForm& oForm, DoubleClickAction action = {}, bool lNoShowScreen = false,
              bool lGetCell = false);

/// The older binding of one report per form: it becomes the form's
/// oereport; the action gets the form name and, with lColumn, the column.
void ReportToForm(const std::shared_ptr<e_report>& oReport, ReportForm& oForm,
                  DoubleClickAction action, bool lNoShowScreen = false, bool lColumn = false);

/// The handler of a bound report's events; true cancels the office's own
/// action.  Event 1 on a data row while no message box shows: the record
/// is made current, the action runs and, unless the action refused
/// (lnoshowscreen) or the report has NoShowScreen, the main window comes
/// forward (showscr).  Event 4: the report's link ends and the form's
/// oereport is emptied.  Events 2 and 3 do nothing.
bool onexeven(const ExcelEvent& event);

/// onexeven with its answer for the office's thread.
ExcelEventHandler onexevenHandler();

}  // namespace plat::reporting::workbook
