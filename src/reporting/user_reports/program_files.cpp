/*
 * Moves text between Windows-1251 files and the UTF-8 strings used in memory, and opens the
 * windows that edit such a file or ask where to save one. Reading, writing and erasing catch
 * os::IoError, so a caller gets nullopt, false or nothing at all instead of an exception. The
 * editor and the save dialog each ask a replaceable function first, and the Qt window built here
 * answers while that function is empty. Both Qt windows are modal, and edited text comes back
 * through the file, not through a return value.
 */
#include "reporting/user_reports/program_files.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <span>

#include "core/ui/interaction.h"
#include "platform/os/file.h"
#include "platform/os/paths.h"
#include "platform/values/codepage.h"

namespace plat::reporting {

namespace {

// Hands out a reference to one shared function object, created at the first call; setTextEditor
// assigns through it and editTextFile reads it.
TextEditor& editorHook() {
    static TextEditor hook;
    return hook;
}

SaveChooser& saveHook() {
    static SaveChooser hook;
    return hook;
}

/// The program's editor: the file's text in a box, "Сохранить" writes it
/// back and closes, Esc closes without writing.
void ownEditor(QWidget* parent, const std::string& path, const std::string& title) {
    // The dialog lives on the stack and owns its widgets. The save handler may capture locals by
    // reference because exec() below does not return until the window is closed.
    QDialog window(parent);
    window.setObjectName("text_editor");
    window.setWindowTitle(QString::fromStdString(title + " - " + os::fileNameOf(path)));
    auto* layout = new QVBoxLayout(&window);
    auto* box = new QPlainTextEdit(&window);
    box->setObjectName("text");
    QFont fixed("Courier New");
    fixed.setStyleHint(QFont::Monospace);
    box->setFont(fixed);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A file that does not exist opens as an empty box, and saving then creates it.
    box->setPlainText(QString::fromStdString(readTextFile(path).value_or(std::string())));
    layout->addWidget(box);
    auto* buttons = new QDialogButtonBox(&window);
    QPushButton* save = buttons->addButton("Сохранить", QDialogButtonBox::AcceptRole);
    save->setShortcut(QKeySequence("Ctrl+S"));
    buttons->addButton("Закрыть", QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &window, [&] {
        // The window closes only after a successful write. On failure it stays open with the text
        // in it, so the user can remove the offending character and save again.
        if (writeTextFile(path, box->toPlainText().toStdString()))
            window.accept();
        else
            core::alert("Не удалось записать файл " + os::fileNameOf(path) +
                        "\nв нем есть знаки вне кодовой страницы или нет доступа к папке");
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
    window.resize(760, 520);
    window.exec();
}

std::optional<std::string> qtSave(QWidget* parent, const SaveRequest& request) {
    QFileDialog dialog(parent, QString::fromStdString(request.prompt),
                       QString::fromStdString(request.folder));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setLabelText(QFileDialog::FileName, QString::fromStdString(request.prompt));
    QStringList patterns;
    for (const std::string& p : request.type.patterns) patterns << QString::fromStdString(p);
    // Builds Qt's filter form, for example "Таблицы (*.dbf)".
    dialog.setNameFilter(QString::fromStdString(request.type.name) + " (" + patterns.join(' ') +
                         ")");
    // The check keeps front() off an empty list. With "*.dbf" first, a typed name "report" comes
    // back as "report.dbf".
    if (!request.type.patterns.empty())
        dialog.setDefaultSuffix(
            QString::fromStdString(os::extensionOf(request.type.patterns.front())));
    dialog.selectFile(QString::fromStdString(request.proposed));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

}  // namespace

// An existing empty file gives an empty string, not nullopt, so callers can tell it from a missing
// one.
std::optional<std::string> readTextFile(const std::string& path) {
    try {
        os::Vfs& vfs = os::realVfs();
        if (!vfs.exists(path)) return std::nullopt;
        auto in = vfs.open(path, {.readOnly = true});
        std::string bytes(static_cast<size_t>(in->size()), '\0');
        in->readExact(0, std::as_writable_bytes(std::span(bytes.data(), bytes.size())));
        return values::decode(bytes, values::CodePage::Windows1251);
    } catch (const os::IoError&) {
        return std::nullopt;
    }
}

bool writeTextFile(const std::string& path, const std::string& text) {
    // Encoding comes before opening, since opening truncates: a text with a character outside the
    // code page leaves the old file as it was.
    const values::EncodeResult encoded = values::encode(text, values::CodePage::Windows1251);
    if (!encoded.ok()) return false;
    try {
        auto out = os::realVfs().open(path, {.create = true, .truncate = true});
        out->write(0, std::string_view(encoded.bytes));
        out->sync();
        return true;
    } catch (const os::IoError&) {
        return false;
    }
}

// A failure is swallowed, so the file may still be there afterwards and the caller is not told.
void eraseFile(const std::string& path) {
    try {
        os::Vfs& vfs = os::realVfs();
        if (vfs.exists(path)) vfs.remove(path);
    } catch (const os::IoError&) {
    }
}

void editTextFile(QWidget* parent, const std::string& path, const std::string& title) {
    if (editorHook()) return editorHook()(parent, path, title);
    ownEditor(parent, path, title);
}

void setTextEditor(TextEditor editor) {
    editorHook() = std::move(editor);
}

// An installed chooser gets the request unchanged, and its answer is returned without further
// checks.
std::optional<std::string> chooseSaveFile(QWidget* parent, const SaveRequest& request) {
    if (saveHook()) return saveHook()(parent, request);
    return qtSave(parent, request);
}

void setSaveChooser(SaveChooser chooser) {
    saveHook() = std::move(chooser);
}

}  // namespace plat::reporting
