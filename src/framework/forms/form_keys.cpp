// The form base: the command timer, the key handler and the scanner.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <typeinfo>

#include "core/app/application.h"
#include "core/errors/error_handler.h"
#include "framework/forms/form_impl.h"
#include "framework/forms/grid_hooks.h"
#include "platform/os/clock.h"

namespace plat::framework {

namespace {

constexpr int64_t kScanPauseMs = 300;  // a pause this long ends a scanner's burst
constexpr int64_t kScanTickMs = 20;    // the longest the wait goes without a look at the clock

/// The quick-find grid that has the focus: the grid itself or the grid
/// whose viewport has it.
QuickFindTarget* quickFindOf(QWidget* focus) {
    if (auto* grid = dynamic_cast<QuickFindTarget*>(focus)) return grid;
    auto* area = qobject_cast<QAbstractScrollArea*>(focus ? focus->parentWidget() : nullptr);
    if (area && area->viewport() == focus) return dynamic_cast<QuickFindTarget*>(area);
    return nullptr;
}

/// The key that opens quick find: F2 (no character yet) or a character;
/// nullopt for any other key.
std::optional<QChar> quickFindKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers held =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (event.key() == Qt::Key_F2) return held ? std::nullopt : std::optional<QChar>(QChar());
    if (event.text().isEmpty()) return std::nullopt;
    const QChar c = event.text().front();
    const char16_t code = c.unicode();
    if (code <= 32 || code == 127 || code == '.' || code == '-' || code == ',') return std::nullopt;
    if (held && code != '"' && code != '*') return std::nullopt;
    return c;
}

}  // namespace

void myform::runTimerCommand() {
    if (timerCommand_.empty()) return;
    // A window in front that holds the program (a command's own dialog, a
    // message box) holds the command back until it closes: the command it
    // interrupts would find its form closed under it.
    if (QWidget* modal = QApplication::activeModalWidget();
        modal && modal != this && !modal->isAncestorOf(this))
        return;
    const Command command = timerCommand_;
    timerCommand_ = {};
    QPointer<myform> self(this);
    core::runCommand(command.text(), [&command] { command(); });
    // A command stored by the command that ran is dropped with it.
    if (self) timerCommand_ = {};
}

bool myform::previewKey(QKeyEvent& event) {
    if (impl_->scanning) {
        const int code = event.text().isEmpty() ? 0 : event.text().front().unicode();
        if (code != 0 && code == impl_->scanEnd)
            impl_->scanEnded = true;
        else
            impl_->scanned += event.text().toStdString();
        impl_->lastScanKey = os::clock().monotonicMillis();
        if (impl_->scanWake) impl_->scanWake();
        return true;
    }
    if (!timerCommand_.empty()) return true;
    if (core::aplication* app = core::workplace().app) {
        const core::ScreenProperties& screen = app->screen();
        const int code = event.text().isEmpty() ? 0 : event.text().front().unicode();
        if (screen.logical("ScanEnabled") && code != 0 &&
            code == screen.number("Scan_start", -100).toInt64())
            return scaner_read();
    }
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !isAncestorOf(focus)) return false;

    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    const bool plainButton = typeid(*focus) == typeid(QPushButton);
    if (enter && plainButton && mods == Qt::NoModifier) {
        static_cast<QPushButton*>(focus)->click();  // Enter presses a plain button
        return true;
    }
    if (enter && !plainButton) {
        const Command* run = nullptr;
        if (mods == Qt::NoModifier && !onenter.empty()) run = &onenter;
        if (mods == Qt::ControlModifier && !onctrlenter.empty()) run = &onctrlenter;
        if (run) {
            const Command command = *run;
            core::runCommand(command.text(), [&command] { command(); });
            return true;
        }
    }

    QuickFindTarget* grid = quickFindOf(focus);
    if (!grid || !grid->quickFindEnabled()) return false;
    std::string skipped(1, ',');
    skipped.append(std::to_string(grid->activeColumn())).append(",");
    if (grid->disabledColumns().find(skipped) != std::string::npos) return false;
    const std::optional<QChar> first = quickFindKey(event);
    if (!first) return false;
    const bool digit = first->isDigit();
    if ((digit && grid->refusesDigits()) || (first->isLetter() && grid->refusesLetters()))
        return false;
    QPointer<myform> self(this);
    setUpdatesEnabled(false);
    grid->openQuickFind(*first, digit);
    if (self) setUpdatesEnabled(true);
    return true;
}

bool myform::scaner_read() {
    core::aplication* app = core::workplace().app;
    if (!app) return false;
    app->store_var("ScanEnabled", false);
    impl_->scanning = true;
    impl_->scanEnded = false;
    impl_->scanned.clear();
    impl_->scanEnd = static_cast<int>(app->screen().number("scan_end", -1).toInt64());
    // The burst is what the keyboard has queued; it ends with the end key
    // or with a pause of 0.3 seconds.  The program waits on its event loop,
    // woken by each key and by a timer, and measures the pause by the clock
    // in use; the timer looks at that clock at least every kScanTickMs.
    const os::Clock& clock = os::clock();
    impl_->lastScanKey = clock.monotonicMillis();
    QEventLoop wait;
    QTimer tick;
    tick.setSingleShot(true);
    connect(&tick, &QTimer::timeout, &wait, &QEventLoop::quit);
    impl_->scanWake = [&wait] { wait.quit(); };
    while (!impl_->scanEnded) {
        const int64_t left = kScanPauseMs - (clock.monotonicMillis() - impl_->lastScanKey);
        if (left < 0) break;
        tick.start(static_cast<int>(std::min<int64_t>(left + 1, kScanTickMs)));
        wait.exec();
    }
    impl_->scanWake = nullptr;
    impl_->scanning = false;
    const QString code = QString::fromStdString(impl_->scanned);
    const bool read = code.size() > 1;
    if (read) scan_method(code.left(code.size() - 1).toStdString());
    app->store_var("ScanEnabled", true);
    return read;
}

}  // namespace plat::framework
