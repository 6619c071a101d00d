/*
 * Builds message boxes ready for exec() and reads their answers afterwards. Both makers start from
 * baseBox, add named buttons and choose the one that closeAfter presses when the time runs out.
 * Maker and reader share nothing but the box itself: the object names of its buttons and the
 * property "timedOut". A caller therefore makes the box, runs it and only then asks alertAnswer or
 * errorAnswer, while the box still exists.
 */
#include "core/shell/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

namespace plat::core {

namespace {

QMessageBox::Icon qtIcon(AlertIcon icon) {
    switch (icon) {
        case AlertIcon::Stop:
            return QMessageBox::Critical;
        case AlertIcon::Question:
            return QMessageBox::Question;
        case AlertIcon::Exclamation:
            return QMessageBox::Warning;
        case AlertIcon::Information:
            return QMessageBox::Information;
        case AlertIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

/// Closes the box after `seconds` with `answer` pressed.
void closeAfter(QMessageBox& box, int seconds, QAbstractButton* answer) {
    // Zero or less sets no timer, so the box waits for the user; makeErrorBox relies on this,
    // while makeAlertBox turns 0 into the default before it calls.
    if (seconds <= 0) return;
    auto* timer = new QTimer(&box);  // owned by the box
    timer->setSingleShot(true);
    timer->setInterval(seconds * 1000);
    QObject::connect(timer, &QTimer::timeout, &box, [&box, answer] {
        // Set before the click, because the click closes the box and the reader could not tell it
        // from the user's own press.
        box.setProperty("timedOut", true);
        if (answer)
            answer->click();
        else
            box.reject();
    });
    // Starts with the box, not with its construction.
    QTimer::singleShot(0, timer, qOverload<>(&QTimer::start));
}

// A box given no title bears the program's caption, as its main window
// does; before the main window exists it stays untitled.
QString boxTitle(const std::string& title) {
    if (!title.empty()) return QString::fromStdString(title);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w)) return w->windowTitle();
    return QString();
}

std::unique_ptr<QMessageBox> baseBox(const std::string& text, const std::string& title,
                                     AlertIcon icon, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setIcon(qtIcon(icon));
    box->setText(QString::fromStdString(text));
    box->setWindowTitle(boxTitle(title));
    box->setWindowModality(Qt::ApplicationModal);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    // The box takes the keyboard as soon as it shows, whatever the window
    // manager's habit with new windows.
    QMessageBox* shown = box.get();
    // The box is the context object, so the call is dropped if the box goes before the event loop
    // turns.
    QTimer::singleShot(0, shown, [shown] {
        shown->raise();
        shown->activateWindow();
    });
    return box;
}

}  // namespace

std::unique_ptr<QMessageBox> makeAlertBox(const Alert& message, QWidget* parent) {
    auto box = baseBox(message.text, message.title, message.icon, parent);
    // The button that a time-out presses: No, or OK in a box with one button. A timeoutSeconds of
    // 5 presses it after 5000 ms, 0 after the default time, and -1 never.
    QAbstractButton* negative = nullptr;
    if (message.yesNo) {
        QPushButton* yes = box->addButton("Да", QMessageBox::YesRole);
        QPushButton* no = box->addButton("Нет", QMessageBox::NoRole);
        yes->setObjectName("yes");
        no->setObjectName("no");
        // 0 stands for "not given", as 1 does.
        const bool second = message.defaultButton != 0 && message.defaultButton != 1;
        // A defaultButton of 0 or 1 makes Yes the default; 2, or any other number, makes it No.
        box->setDefaultButton(second ? no : yes);
        box->setEscapeButton(no);
        QWidget::setTabOrder(yes, no);
        negative = no;
    } else {
        QPushButton* ok = box->addButton("OK", QMessageBox::AcceptRole);
        ok->setObjectName("ok");
        box->setDefaultButton(ok);
        box->setEscapeButton(ok);
        negative = ok;
    }
    // An empty time-out is the default one; one below 0 is none.
    if (message.timeoutSeconds >= 0)
        closeAfter(*box,
                   message.timeoutSeconds > 0 ? message.timeoutSeconds : Alert{}.timeoutSeconds,
                   negative);
    return box;
}

bool alertAnswer(const QMessageBox& box) {
    const QAbstractButton* clicked = box.clickedButton();
    // Only the button named "yes" counts, so the name must match the one makeAlertBox sets; OK or
    // no clicked button gives false.
    return clicked && clicked->objectName() == "yes" && !box.property("timedOut").toBool();
}

std::unique_ptr<QMessageBox> makeErrorBox(const ErrorBox& message, QWidget* parent) {
    auto box = baseBox(message.text, message.title, message.icon, parent);
    // All three share one role, because Qt lays buttons out by role and different roles could
    // change their order.
    QPushButton* abort = box->addButton("Прервать", QMessageBox::ActionRole);
    QPushButton* retry = box->addButton("Повторить", QMessageBox::ActionRole);
    QPushButton* ignore = box->addButton("Пропустить", QMessageBox::ActionRole);
    abort->setObjectName("abort");
    retry->setObjectName("retry");
    ignore->setObjectName("ignore");
    switch (message.defaultChoice) {
        case ErrorChoice::Abort:
            box->setDefaultButton(abort);
            break;
        case ErrorChoice::Retry:
            box->setDefaultButton(retry);
            break;
        case ErrorChoice::Ignore:
            box->setDefaultButton(ignore);
            break;
    }
    // Qt finds no escape button by itself among three of the action role; without this line Esc
    // and the close box would do nothing.
    box->setEscapeButton(ignore);
    // The buttons stand in the order they were added; Tab follows them.
    QWidget::setTabOrder(abort, retry);
    QWidget::setTabOrder(retry, ignore);
    closeAfter(*box, message.timeoutSeconds, ignore);
    return box;
}

ErrorChoice errorAnswer(const QMessageBox& box) {
    const QAbstractButton* clicked = box.clickedButton();
    if (!clicked || box.property("timedOut").toBool()) return ErrorChoice::Ignore;
    if (clicked->objectName() == "abort") return ErrorChoice::Abort;
    if (clicked->objectName() == "retry") return ErrorChoice::Retry;
    return ErrorChoice::Ignore;
}

}  // namespace plat::core
