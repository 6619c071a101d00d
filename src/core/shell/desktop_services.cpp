/*
 * Offers free functions for window state, the system tray and printing. The tray pair shares one
 * function-local Tray record: show_in_Tray fills it with the icon and the windows it hides, and
 * Remove_tray, called directly or by a click on the icon, shows them again and empties it.
 * print_file works as a chain: textOf decodes the bytes, pageLines breaks the text to the page's
 * width, and printText draws the lines.
 */
#include "core/shell/desktop_services.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringDecoder>
#include <QSystemTrayIcon>
#include <QWidget>
#include <memory>
#include <vector>

#include "core/ui/interaction.h"
#include "platform/values/codepage.h"

namespace plat::core {

namespace {

constexpr int kPrintPoints = 5;

// A non-null icon is what counts as being in the tray. The windows are held by QPointer because
// they may be destroyed while hidden; such entries turn null and are skipped on the way back.
struct Tray {
    std::unique_ptr<QSystemTrayIcon> icon;
    QPointer<QWidget> main;
    std::vector<QPointer<QWidget>> hidden;
    std::function<void(bool)> inTray;
};

Tray& tray() {
    static Tray t;
    return t;
}

QString textOf(const QByteArray& bytes) {
    // Stateless makes a sequence cut off at the end of the data count as an error too, so such a
    // text goes to the Windows-1251 branch.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError()) return text;
    return QString::fromStdString(
        values::decode(bytes.toStdString(), values::CodePage::Windows1251));
}

/// The lines of `text` broken so that none is wider than `columns`.
QStringList pageLines(const QString& text, int columns) {
    QStringList out;
    for (QString line : text.split('\n')) {
        if (line.endsWith('\r')) line.chop(1);
        // Runs at least once, so an empty line still prints as a blank one. With 10 columns, 25
        // characters give pieces of 10, 10 and 5, and 20 give just two.
        do {
            out << line.left(columns);
            line = line.mid(columns);
        } while (!line.isEmpty());
    }
    // A closing newline leaves one empty piece after the split; dropping it makes "a\n" one line,
    // not two.
    if (!out.isEmpty() && out.back().isEmpty()) out.pop_back();
    return out;
}

bool printText(const QString& text, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    QFont font("Courier", kPrintPoints);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    painter.setFont(font);
    const QFontMetrics metrics(font, &printer);
    const QRect page = painter.viewport();
    const int advance = std::max(1, metrics.horizontalAdvance('M'));
    // At least one column is needed: with 0, pageLines would cut nothing off a line and never
    // finish.
    const int columns = std::max(1, page.width() / advance);
    int y = metrics.ascent();
    for (const QString& line : pageLines(text, columns)) {
        if (y > page.height()) {
            printer.newPage();
            y = metrics.ascent();
        }
        painter.drawText(0, y, line);
        y += metrics.lineSpacing();
    }
    return painter.end();
}

}  // namespace

void showscr(QWidget& mainWindow) {
    if (mainWindow.isMaximized()) mainWindow.showNormal();
    mainWindow.showMaximized();
}

void Hide_Icon(QWidget& form) {
    // A null icon would let Qt fall back to the application's icon; a transparent pixmap counts as
    // a real icon.
    QPixmap none(16, 16);
    none.fill(Qt::transparent);
    form.setWindowIcon(QIcon(none));
}

void beep() {
    QApplication::beep();
}

bool show_in_Tray(QWidget& mainWindow, TrayOptions options) {
    Tray& t = tray();
    if (t.icon) return true;
    const QIcon icon = options.icon.isNull() ? mainWindow.windowIcon() : options.icon;
    if (icon.isNull() || !QSystemTrayIcon::isSystemTrayAvailable()) return false;
    t.icon = std::make_unique<QSystemTrayIcon>(icon);
    t.icon->setToolTip(options.title.isEmpty() ? mainWindow.windowTitle() : options.title);
    QObject::connect(t.icon.get(), &QSystemTrayIcon::activated, [](auto) { Remove_tray(false); });
    t.icon->show();
    t.main = &mainWindow;
    t.hidden.clear();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &mainWindow && w->isVisible()) {
            // Windows that were already hidden are not noted, so Remove_tray does not bring them
            // up.
            t.hidden.emplace_back(w);
            w->hide();
        }
    mainWindow.hide();
    t.inTray = std::move(options.inTray);
    if (t.inTray) t.inTray(true);
    return true;
}

void Remove_tray(bool restore) {
    Tray& t = tray();
    if (!t.icon) return;
    // The click that calls this comes from the icon itself: it goes later.
    t.icon->hide();
    // release() empties t.icon at once, so inTray() already answers false while the windows
    // reappear and the callback runs.
    t.icon.release()->deleteLater();
    if (t.main) {
        t.main->show();
        if (restore) {
            t.main->showMinimized();
            t.main->showMaximized();
        }
    }
    for (const QPointer<QWidget>& w : t.hidden)
        if (w) w->show();
    t.hidden.clear();
    if (t.inTray) t.inTray(false);
    t.inTray = nullptr;
}

bool inTray() {
    return tray().icon != nullptr;
}

bool print_file(const std::string& cfilename, bool lisprompt, PrintFileOptions options) {
    QFile file(QString::fromStdString(cfilename));
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QString text = textOf(file.readAll());
    // Keeps the default printer alive until the function returns, as `printer` is a bare pointer.
    std::unique_ptr<QPrinter> own;
    QPrinter* printer = options.printer;
    if (!printer) {
        own = std::make_unique<QPrinter>();
        printer = own.get();
    }
    if (lisprompt) {
        QPrintDialog dialog(printer, options.parent);
        if (dialog.exec() != QDialog::Accepted) return false;
        return printText(text, *printer);
    }
    interaction().status(kPrintingText);
    const bool printed = printText(text, *printer);
    interaction().status("");
    return printed;
}

}  // namespace plat::core
