#pragma once
// The program's Qt application object, whose event delivery is the last
// catch of the program: an exception that leaves an event handler (a slot,
// a timer, an event filter, a key, mouse or paint handler) ends with the
// delivery of its event and goes to the error handler of
// core/errors/error_handler.h, never on into Qt's event loop or out of a
// modal window's exec().  The program goes on, or ends when the user
// chooses Abort.
//
// An exception raised while painting is only logged: a box over a window
// that is being painted would be painted over in its turn, box after box.
// Retry hands the event over again while its receiver lives.  One raised
// while a transaction runs (an event let through by a progress window or a
// wait for a lock) is logged, with no box, once the transaction has ended.
//
// Commands catch their own errors (runCommand); this catch is for what no
// command encloses.  Qt's frames between a handler and this catch are built
// without cleanups for exceptions, so what they held (an event's copy, a
// guard) is not given back: a few hundred bytes for each such error.
// main() makes one instance before anything else.

#include <QApplication>
#include <exception>
#include <string>

namespace plat::core {

class ProgramApplication final : public QApplication {
public:
    ProgramApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    /// Logs the error once no transaction runs.
    void answerLater(std::string name, std::exception_ptr error);

    int painting_ = 0;  // paint events being delivered, one inside another
};

}  // namespace plat::core
