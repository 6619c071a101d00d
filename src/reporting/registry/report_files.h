#pragma once
// The registered report files, as the printing procedures use them.
//
// Every printable report is a report kind (`reports.r_id`, catalogue
// `rpt_id`).  Its variants name up to three files, stored bare (no folder)
// and in lower case.  A printing form's report-variant picker (repsel)
// puts the chosen variant's three names into the form's properties
// report1, report2 and report3; the print command reads them with
// chosenReportFile() and finds the file with registeredFilePath().
//
// A registered file is found like every data file: in the working folder
// first, then along the current profile's folders in their order, and at
// last in the folder of the delivered templates (program/report), so that
// an office's own copy of a template in its profile wins over the one the
// program brings.  Letter case does not matter.  A name with a folder part
// is looked up by its file name alone: the registry never points outside
// these folders.
//
// Nothing here opens a window; the functions only read the file system.

#include <string>
#include <string_view>

class QObject;

namespace plat::tables {
class DataSession;
}
namespace plat::core {
class aplication;
}

namespace plat::reporting {

/// The report kinds that the program's own printing forms use.
enum class ReportKind : int {
    ContractList = 1,          // the contract list: report1 through the generator
    PowerOfAttorneyList = 2,   // the power-of-attorney list
    PaymentOrder = 15,         // the payment order: report1, .xls or .frf
    PaymentOrderJournal = 16,  // journals: report1 .frf, report2 .xls
    PowerOfAttorneyJournal = 17,
    ContractJournal = 18,
    AuditReport = 27,  // the event-log audit: report1 .xls
};

/// The files a kind's default variant is made with ("По умолчанию").
struct DeliveredFiles {
    std::string file1, file2, file3;
};
/// For a kind the program does not know: three empty names.
DeliveredFiles deliveredFiles(ReportKind kind);

/// What a registered file is, judged by its lower-cased name the way the
/// printing procedures judge it ("contains", not "ends with").
enum class ReportFileType {
    None,       // empty name
    Excel,      // contains ".xls": the template of a workbook report
    Generator,  // contains ".frf": a template of the report generator
    Word,       // contains ".rtf": a document
    Other,      // anything else: prints nothing
};
ReportFileType reportFileType(std::string_view name);

/// A registered name as the registry stores it: the file name without any
/// folder (either slash), trimmed, in lower case.
std::string bareReportName(std::string_view chosenPath);

/// The full path of a registered file, or empty when it is found nowhere
/// (or the name is empty).  `session` gives the working folder (its default
/// folder) and the profile's folders (its search path); a form passes its
/// own data session.  `programFolder` gives program/report; empty: none.
std::string registeredFilePath(tables::DataSession& session, std::string_view programFolder,
                               std::string_view bareName);
/// The same over the application's main data session and program folder.
std::string registeredFilePath(core::aplication& app, std::string_view bareName);

/// report1, report2 or report3 (slot 1 to 3) of a printing form, as its
/// picker set it, trimmed; empty when the form has no such property or the
/// slot is out of range.
std::string chosenReportFile(const QObject& form, int slot);

}  // namespace plat::reporting
