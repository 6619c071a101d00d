#pragma once
// The report program log_inf: one run of the audit report from its dialog.
//
// The dialog's selection pages ("События", "Пользователи") give their joins
// (make_macro); the query (audit_query.h) fills the result `tmp` in the
// dialog's data session, where the event log stays open, read-only, for
// later runs.  No row: "пустая выборка !!!" and every earlier workbook stays.
// Otherwise the workbook the dialog keeps under "log_inf" is closed without
// a question, and the workbook engine makes "Отчет по журналу событий.xls"
// from the variant's first file (default "loginf.xls"): an auto-filter from
// event_date to an_dat on the heading row, the slices of the information
// text that no row fills hidden, the widths fitted.  For a user refused
// right 683 every sheet is protected with the setting audit_sheet_password
// (constant 196 of the profile, hidden from the constants editor; its first
// value comes from the catalogue), which is shown, logged and exported
// nowhere.  A double click on the workbook does nothing and leaves the
// program where it is.

#include <string>

#include "admin/journals/audit_password.h"
#include "admin/journals/audit_query.h"

namespace plat::tables {
class DataSession;
}
namespace plat::reporting::params {
class report;
}

namespace plat::admin::journals {

/// The report's name, by which the dialog keeps its workbook.
inline constexpr const char* kAuditReportName = "log_inf";
/// The output workbook.
inline constexpr const char* kAuditWorkbook = "Отчет по журналу событий.xls";
/// The report kind and its default file.
inline constexpr int kAuditKind = 27;
inline constexpr const char* kAuditTemplate = "loginf.xls";
/// The right whose refusal protects the sheets.
inline constexpr int kUnprotectedAuditRight = 683;
/// The right to open the audit report.
inline constexpr int kAuditRight = 240;

enum class AuditOutcome { Shown, Empty, Failed };

/// Runs the report over the dialog (its session, selection pages, chosen
/// variant and live workbooks).
AuditOutcome runAuditReport(reporting::params::report& dialog, AuditParams params);

}  // namespace plat::admin::journals
