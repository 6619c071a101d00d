/*
 * Wraps Qt's event delivery so that an exception from a handler becomes a report to
 * errorHandler(). notify() reports at once and offers a retry, or, during a transaction, leaves
 * the error to answerLater(). Nested deliveries share painting_, which tells the report whether a
 * paint event is under way.
 */
#include "core/shell/program_application.h"

#include <QMetaEnum>
#include <QPointer>
#include <QTimer>
#include <string>

#include "core/errors/error_handler.h"
#include "platform/tables/storage/transaction.h"

namespace plat::core {

namespace {

/// What stands for the failing program where the stack tells none: the
/// receiver's class and the event, "QPushButton MouseButtonRelease".
std::string eventName(const QObject* receiver, const QEvent* event) {
    const char* type = QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type());
    return std::string(receiver ? receiver->metaObject()->className() : "QObject") + " " +
           (type ? type : std::to_string(int(event->type())));
}

}  // namespace

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool ProgramApplication::notify(QObject* receiver, QEvent* event) {
    const bool paint = event->type() == QEvent::Paint;
    // Uncounts on every way out, exceptions included. It stands before the try block, so the catch
    // below still sees this paint event in painting_.
    struct Painting {
        int& depth;
        bool counted;
        Painting(int& d, bool paint) : depth(d), counted(paint) { depth += counted; }
        ~Painting() { depth -= counted; }
    } painting(painting_, paint);
    // A handler may delete its own receiver. The pointer then turns null, the name falls back to
    // "QObject" and a retry does nothing.
    const QPointer<QObject> alive(receiver);
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        if (tables::Transaction::active()) {
            answerLater(eventName(alive.data(), event), std::current_exception());
            return false;
        }
        bool handled = false;
        errorHandler().escaped(
            eventName(alive.data(), event), std::current_exception(),
            [&] {
                if (alive) handled = QApplication::notify(receiver, event);
            },
            painting_ > 0);
        return handled;
    }
}

void ProgramApplication::answerLater(std::string name, std::exception_ptr error) {
    // Runs from the event loop and queues itself again as long as a transaction is active. The
    // retry is empty because the event is gone by then.
    QTimer::singleShot(0, this, [this, name = std::move(name), error = std::move(error)] {
        if (tables::Transaction::active())
            answerLater(name, error);
        else
            errorHandler().escaped(
                name, error, [] {}, true);
    });
}

}  // namespace plat::core
