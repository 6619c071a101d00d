// modi_report: a registered file opened for editing by the installed editor.
#include "reporting/registry/report_editing.h"

#include "core/reports/template_editing.h"
#include "core/ui/interaction.h"
#include "reporting/registry/report_files.h"

namespace plat::reporting {

namespace {

// Created on first use, so it can be set at any point of program start; until then it is empty.
ReportEditor& installed() {
    static ReportEditor editor;
    return editor;
}

}  // namespace

void setReportEditor(ReportEditor editor) {
    installed() = std::move(editor);
}

// An empty name is ignored silently, while a name without a file is reported to the user. An
// installed editor takes precedence over core::Edit_report.
void modi_report(core::aplication& app, const std::string& bareName, bool label) {
    const std::string name = bareReportName(bareName);
    if (name.empty()) return;
    const std::string path = registeredFilePath(app, name);
    if (path.empty()) {
        core::alert("Не найден файл отчета " + name);
        return;
    }
    if (installed())
        installed()(path, label);
    else
        core::Edit_report(path, label);
}

}  // namespace plat::reporting
