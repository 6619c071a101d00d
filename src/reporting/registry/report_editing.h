#pragma once
// Opening a registered report file for editing (the "..." buttons of the
// registry list): the file is found where the printing procedures find it
// (report_files.h) and handed, with its full path and the variant's label
// flag, to the program's report editor, which opens it by its type.
//
// The editor is a seam: the program's own is core::Edit_report
// (core/reports/template_editing.h), which opens a file by its type; tests
// install a recording one.

#include <functional>
#include <string>

namespace plat::core {
class aplication;
}

namespace plat::reporting {

/// Opens a file (full path) for editing; `label` is the variant's islabel.
using ReportEditor = std::function<void(const std::string& path, bool label)>;

/// Installs another editor; an empty one restores Edit_report.
void setReportEditor(ReportEditor editor);

/// modi_report: nothing for an empty name; "Не найден файл отчета ..."
/// when the file is found nowhere; otherwise the editor opens it.
void modi_report(core::aplication& app, const std::string& bareName, bool label);

}  // namespace plat::reporting
