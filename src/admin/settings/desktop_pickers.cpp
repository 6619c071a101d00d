// The colour and folder dialogs, and their seams.
#include "admin/settings/desktop_pickers.h"

#include <QColorDialog>
#include <QFileDialog>

#include "platform/values/value.h"

namespace plat::admin {

namespace {

// Asks for a colour or a folder through a replaceable function, and reads a colour number out of
// text. Each kind of dialog has one holder for the whole program: while it is empty Qt's dialog
// answers, otherwise the installed function does. An installed chooser therefore stays in force
// for later calls until another, or an empty one, takes its place.
constexpr long long kWhite = 0xFFFFFF;

ColourChooser& colours() {
    static ColourChooser chooser;
    return chooser;
}

FolderChooser& folders() {
    static FolderChooser chooser;
    return chooser;
}

// Red is the lowest byte, so a start of 65535 opens at red 255, green 255, blue 0, and the choice
// is put together in the same order. Qt reports a cancelled dialog as an invalid colour, which
// becomes nullopt.
std::optional<long long> qtColour(QWidget* parent, long long start) {
    const QColor first(static_cast<int>(start & 0xFF), static_cast<int>((start >> 8) & 0xFF),
                       static_cast<int>((start >> 16) & 0xFF));
    const QColor chosen = QColorDialog::getColor(first, parent);
    if (!chosen.isValid()) return std::nullopt;
    return chosen.red() + 256LL * chosen.green() + 65536LL * chosen.blue();
}

std::optional<std::string> qtFolder(QWidget* parent, const std::string& start) {
    QFileDialog dialog(parent, QStringLiteral("Выбор каталога"), QString::fromStdString(start));
    // Our own dialog, with a box for a typed name that must name a folder.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Выберите каталог"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

}  // namespace

std::optional<long long> chooseColour(QWidget* parent, long long start) {
    return colours() ? colours()(parent, start) : qtColour(parent, start);
}

std::optional<std::string> chooseFolder(QWidget* parent, const std::string& start) {
    return folders() ? folders()(parent, start) : qtFolder(parent, start);
}

void setColourChooser(ColourChooser chooser) {
    colours() = std::move(chooser);
}

void setFolderChooser(FolderChooser chooser) {
    folders() = std::move(chooser);
}

long long colourOfText(const std::string& text) {
    const std::string trimmed = values::trimBlanks(text);
    size_t digits = 0;
    while (digits < trimmed.size() && trimmed[digits] >= '0' && trimmed[digits] <= '9') ++digits;
    // 16777215, the largest colour, has eight digits, and the cap also keeps stoll within range.
    // "255 red" gives 255; "red", "-5" and "16777216" give 0, and so does a number of nine digits,
    // even with leading zeros.
    if (digits == 0 || digits > 8) return 0;
    const long long number = std::stoll(trimmed.substr(0, digits));
    return number <= kWhite ? number : 0;
}

}  // namespace plat::admin
