// The open-file dialog of the variant form, and its seam.
#include "reporting/registry/report_file_dialog.h"

#include <QFileDialog>
#include <QStringList>

namespace plat::reporting {

namespace {

// Routes a request for a file to whichever chooser is in force: chooseFile calls the installed
// function if there is one and otherwise builds a Qt dialog from the same request.
// reportFileRequest only supplies the registry's texts and file groups, so either route gets
// identical data. The installed function lives in one function-local static, empty at first, which
// setFileChooser replaces for every later call.
FileChooser& installed() {
    static FileChooser chooser;
    return chooser;
}

// Qt reads the patterns from the parentheses, separated by blanks: the Word group becomes "Отчеты
// в Word (*.rtf)".
QString filterOf(const FileGroup& group) {
    QStringList patterns;
    for (const std::string& p : group.patterns) patterns << QString::fromStdString(p);
    return QString::fromStdString(group.name) + " (" + patterns.join(' ') + ")";
}

std::optional<std::string> qtDialog(QWidget* parent, const FileDialogRequest& request) {
    QFileDialog dialog(parent, QString::fromStdString(request.title),
                       QString::fromStdString(request.folder));
    // Our own dialog: the platform's own would ignore the captions.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setLabelText(QFileDialog::FileName, QString::fromStdString(request.prompt));
    dialog.setLabelText(QFileDialog::Accept, QString::fromStdString(request.acceptCaption));
    QStringList filters;
    for (const FileGroup& group : request.groups) filters << filterOf(group);
    dialog.setNameFilters(filters);
    // ExistingFile lets the user pick a single file, so the first entry is the whole choice.
    // nullopt tells the caller to keep what it had.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

}  // namespace

FileDialogRequest reportFileRequest(std::string folder) {
    return {.title = "Выбор файла отчета",
            .prompt = "Выберите отчет",
            .acceptCaption = "Выбор",
            .groups = {{"Отчеты в Excel", {"*.xls"}},
                       {"Отчеты в Word", {"*.rtf"}},
                       {"Отчеты FastReport", {"*.frf"}}},
            .folder = std::move(folder)};
}

std::optional<std::string> chooseFile(QWidget* parent, const FileDialogRequest& request) {
    if (installed()) return installed()(parent, request);
    return qtDialog(parent, request);
}

void setFileChooser(FileChooser chooser) {
    installed() = std::move(chooser);
}

}  // namespace plat::reporting
