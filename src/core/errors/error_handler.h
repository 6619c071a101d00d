#pragma once
// The program's one handler of unexpected errors.
//
// Every command (a menu bar, a button, a hot key, a step of the start road)
// runs through run(): an exception that the command does not catch ends the
// command there.  The transaction guards that the exception passed on its
// way have rolled their writes back by then.  The handler sorts the error
// (error_kinds.h):
//
// - a printer fault or the workbook settings fault: a short message; the
//   command stays ended;
// - a record held by another workstation: "Данные редактируются на другом
//   компьютере", then the command runs again, at most `heldRetries` times;
//   after that the error is handled as a general one;
// - an automation failure while printing: logged, then "Возможно проблемы с
//   принтером !!!"; the command stays ended;
// - anything else: logged (error_log.h), then the Abort/Retry/Ignore box.
//   Retry runs the command again, Ignore and the time-out leave it ended,
//   Abort raises the error flag and calls the application's abort hook,
//   which ends the event loop; the start program then exits with the error
//   flag.  Under a debugger Abort breaks into it and then runs the command
//   again.
//
// A command run inside a transaction that was begun outside it does not
// handle its error: that transaction is rolled back as the error passes on
// to the command that began it.
//
// What leaves an event handler (a slot, an event filter, a key or paint
// handler) is handed over by the last catch of the event loop
// (core/shell/program_application.h) through escaped(), and answered the
// same way; Retry there hands the event over again.  An error that cannot
// be answered with a box is logged and ends with no message: one raised
// while painting or while another error is being answered.  So a paint
// handler that fails each time fills the log, never the screen with boxes.
// Nothing is answered while a transaction runs: its locks are never held
// across a dialog, and the log's row would join it.
//
// The handler is installed once, by the application object's construction
// (installErrorHandler), and serves one thread.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/errors/error_log.h"

namespace plat::core {

/// What the handler reads of the application object.
struct ApplicationState {
    std::string profile;
    int userId = 0;
    std::string userName;
};

struct HandlerOptions {
    LogPlaces places;
    /// The application object's state; nullopt while it does not exist.
    std::function<std::optional<ApplicationState>()> application;
    /// "machine#user"; empty: this workstation's (workstationIdentity()).
    std::string workstation;
    /// Installed by the application object: ends the event loop.
    std::function<void()> abortProgram;
    /// Runs of a command again after a record held elsewhere.
    int heldRetries = 3;
    /// Whether a debugger watches the program, and how to break into it;
    /// empty: asked of the system, and SIGTRAP.
    std::function<bool()> underDebugger;
    std::function<void()> breakIntoDebugger;
};

enum class CommandOutcome {
    Done,     // the command ran to its end
    Ended,    // an error ended it and the program goes on
    Aborted,  // the user chose to end the program
};

class ErrorHandler {
public:
    explicit ErrorHandler(HandlerOptions options = {});

    /// Runs `command` and handles what it throws; `name` stands for the
    /// failing program where the stack tells none.
    CommandOutcome run(std::string_view name, const std::function<void()>& command);

    /// Answers `error`, which left an event handler; `again` hands the event
    /// over once more, for Retry.  `quiet`: the error is only logged.  While
    /// a transaction runs it does nothing: the caller keeps the error until
    /// the transaction has ended.
    CommandOutcome escaped(std::string_view name, std::exception_ptr error,
                           const std::function<void()>& again, bool quiet);

    /// The error flag (`is_error`): the user chose Abort.
    bool errorFlag() const { return errorFlag_; }
    const HandlerOptions& options() const { return options_; }

private:
    enum class Next { Retry, End, Abort };
    /// handle(), or only the log where no box may be shown; never throws.
    Next answer(std::string_view name, const std::exception_ptr& error, int& heldRuns, bool quiet);
    Next logOnly(std::string_view name, const std::exception_ptr& error);
    Next handle(std::string_view name, const std::exception_ptr& error, int& heldRuns);
    Next handleGeneral(std::string_view name, const std::exception_ptr& error, int number,
                       const std::string& message, bool ask);
    ErrorEntry entryFor(std::string_view name, const std::exception_ptr& error, int number,
                        const std::string& message) const;

    HandlerOptions options_;
    bool errorFlag_ = false;
    int answering_ = 0;  // errors being answered now (their boxes show)
};

/// The handler in use; a default one (no log, silent) until one is
/// installed.  The caller keeps an installed handler alive.
ErrorHandler& errorHandler();
void installErrorHandler(ErrorHandler* handler);
/// errorHandler().run(name, command).
CommandOutcome runCommand(std::string_view name, const std::function<void()>& command);

}  // namespace plat::core
