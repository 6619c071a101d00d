#pragma once
// Small services of the desktop: the main window laid out again, a form
// without its title-bar icon, a short tone, the program hidden in the
// system tray and back, and a text file printed.
//
// The tray: show_in_Tray adds the program's icon to the system tray, hides
// the program's windows and tells `inTray` so (the screen property
// lAppInTray); a click on the icon, of either kind, brings the program
// back (Remove_tray).  Where the desktop has no tray, or the program no
// icon, nothing happens: the program is never hidden without a way back.

#include <QIcon>
#include <QString>
#include <functional>
#include <string>

class QPrinter;
class QWidget;

namespace plat::core {

/// showscr: restored first when maximised, then maximised, so that the
/// main window and its forms are laid out again.
void showscr(QWidget& mainWindow);

/// Hide_Icon: the form's title bar shows no icon.
void Hide_Icon(QWidget& form);

/// beep: a short tone.
void beep();

struct TrayOptions {
    /// The icon in the tray; null: the main window's icon.
    QIcon icon;
    /// The tooltip of the icon; empty: the main window's caption.
    QString title;
    /// Told true when the program went into the tray, false when it came
    /// back (the screen property lAppInTray).
    std::function<void(bool)> inTray;
};

/// show_in_Tray: true when the program is now in the tray.
bool show_in_Tray(QWidget& mainWindow, TrayOptions options = {});
/// Remove_tray: when the program is in the tray, the icon goes, the main
/// window (with `restore` minimised and then maximised) and the windows
/// hidden with it show again, and `inTray` is told false.  Otherwise
/// nothing.
void Remove_tray(bool restore = false);
/// True while the program is in the tray.
bool inTray();

/// The wait text of print_file.
inline constexpr const char* kPrintingText = "Печать журнала ошибок ...";

struct PrintFileOptions {
    /// Where to print; nullptr: the default printer.
    QPrinter* printer = nullptr;
    /// The window the printer dialog stands over.
    QWidget* parent = nullptr;
};

/// print_file: prints the text file in a small fixed-pitch font (Courier,
/// 5 points), long lines broken at the page's width.  With `lisprompt` the
/// printer dialog comes first (false when it is cancelled); without, the
/// status bar shows kPrintingText while it prints.  False when the file
/// cannot be read or the printer cannot be opened.  A text that is not
/// UTF-8 is read as Windows-1251.
bool print_file(const std::string& cfilename, bool lisprompt, PrintFileOptions options = {});

}  // namespace plat::core
