// The open-file dialog of the import, and its seam.
#include <QApplication>
#include <QFileDialog>

#include "core/services/xls_import.h"

namespace plat::core {

namespace {

// The fallback of chooseImportFile. It blocks in exec() until the user decides, and needs a
// running QApplication.
std::optional<std::string> qtDialog(const ImportFileRequest& request) {
    QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(request.title));
    // Our own dialog: the platform's own would ignore the captions.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setLabelText(QFileDialog::FileName, QString::fromStdString(request.prompt));
    dialog.setLabelText(QFileDialog::Accept, QString::fromStdString(request.acceptCaption));
    dialog.setNameFilter(QString::fromStdString(request.typeName + " (" + request.pattern + ")"));
    // An accepted dialog with an empty selection counts as cancelled, so front() below always has
    // an element.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

// The static lives in a function, so it is built on first use. The reference lets
// setImportFileChooser replace the very object that chooseImportFile reads.
ImportFileChooser& installed() {
    static ImportFileChooser chooser;
    return chooser;
}

}  // namespace

void setImportFileChooser(ImportFileChooser chooser) {
    installed() = std::move(chooser);
}

std::optional<std::string> chooseImportFile(const ImportFileRequest& request) {
    // An empty std::function tests false here; calling it would throw std::bad_function_call.
    if (installed()) return installed()(request);
    return qtDialog(request);
}

}  // namespace plat::core
