/*
 * Runs commands and turns what they throw into a log row, a message or a question, looping for as
 * long as the answer is Retry. The two entry points, run and escaped, check for a running
 * transaction before their first answer and then pass the error to answer. That picks logOnly or
 * handle, and handle sends whatever needs a full entry to handleGeneral. The count of held retries
 * lives in the entry point's frame, so each command starts its own, while answering_ is shared by
 * nested calls.
 */
#include "core/errors/error_handler.h"

#include <csignal>

#include "core/errors/call_stack.h"
#include "core/errors/error_kinds.h"
#include "core/errors/process_facts.h"
#include "core/ui/interaction.h"
#include "platform/os/clock.h"
#include "platform/tables/storage/transaction.h"

namespace plat::core {

namespace {

const char* const kHeldMessage = "Данные редактируются на другом компьютере";
const char* const kPrinterMessage = "Проблемы с принтером !!!";
const char* const kSheetMessage =
    "Для правильного отображения отчета необходимо настроить параметры Excel !!!";
const char* const kPossiblePrinterMessage = "Возможно проблемы с принтером !!!";

// Not owned; null means that errorHandler() returns its fallback.
ErrorHandler* installed = nullptr;

}  // namespace

// Afterwards underDebugger and breakIntoDebugger can be called without a test, as handleGeneral
// does; application and abortProgram may stay empty and are tested where they are used.
ErrorHandler::ErrorHandler(HandlerOptions options) : options_(std::move(options)) {
    if (options_.workstation.empty()) options_.workstation = workstationIdentity();
    if (!options_.underDebugger) options_.underDebugger = debuggerAttached;
    if (!options_.breakIntoDebugger) options_.breakIntoDebugger = [] { std::raise(SIGTRAP); };
}

CommandOutcome ErrorHandler::run(std::string_view name, const std::function<void()>& command) {
    // Declared outside the loop, so the count carries over from one run of the command to the
    // next.
    int heldRuns = 0;
    for (;;) {
        std::exception_ptr error;
        try {
            command();
            return CommandOutcome::Done;
        } catch (...) {
            // The plain throw passes the same exception object on, with its type intact, and comes
            // before answer, which may open a box.
            if (tables::Transaction::active()) throw;
            // Holding the pointer keeps the exception alive after the catch block ends, so the
            // answer is given outside it.
            error = std::current_exception();
        }
        const Next next = answer(name, error, heldRuns, false);
        if (next == Next::End) return CommandOutcome::Ended;
        if (next == Next::Abort) return CommandOutcome::Aborted;
    }
}

// Unlike run, this starts with an error already in hand, so it answers first and calls again only
// on Retry. Ended from the transaction check means that the error was neither logged nor shown.
CommandOutcome ErrorHandler::escaped(std::string_view name, std::exception_ptr error,
                                     const std::function<void()>& again, bool quiet) {
    // Its row would join the running transaction: the caller answers the
    // error once that has ended.
    if (tables::Transaction::active()) return CommandOutcome::Ended;
    int heldRuns = 0;
    for (;;) {
        const Next next = answer(name, error, heldRuns, quiet);
        if (next == Next::End) return CommandOutcome::Ended;
        if (next == Next::Abort) return CommandOutcome::Aborted;
        try {
            again();
            return CommandOutcome::Done;
        } catch (...) {
            // The new failure replaces the old one and is answered next; heldRuns keeps counting
            // across both.
            error = std::current_exception();
        }
    }
}

ErrorHandler::Next ErrorHandler::answer(std::string_view name, const std::exception_ptr& error,
                                        int& heldRuns, bool quiet) {
    try {
        // An error met while another is answered (an event that its box
        // let through) is logged: one box at a time.
        if (quiet || answering_ > 0) return logOnly(name, error);
        // The guard lowers the depth again even when handle throws. While a box is open the depth
        // is 1, so an error from an event delivered meanwhile takes the logOnly path above;
        // without the guard, one failure would silence every later box.
        struct Answering {
            int& depth;
            explicit Answering(int& d) : depth(++d) {}
            ~Answering() { --depth; }
        } answering(answering_);
        return handle(name, error, heldRuns);
    } catch (...) {
        // The handler's own failure is not handled again: the command ends.
        return Next::End;
    }
}

// A held record is not logged here and not run again either, since no box can tell the user why
// the command waits.
ErrorHandler::Next ErrorHandler::logOnly(std::string_view name, const std::exception_ptr& error) {
    const SortedError sorted = sortError(error);
    // The kinds that only have their short message are never logged.
    if (sorted.kind == ErrorKind::General || sorted.kind == ErrorKind::PossiblePrinter)
        appendErrorLog(options_.places, entryFor(name, error, sorted.number, sorted.message));
    return Next::End;
}

ErrorHandler::Next ErrorHandler::handle(std::string_view name, const std::exception_ptr& error,
                                        int& heldRuns) {
    const SortedError sorted = sortError(error);
    switch (sorted.kind) {
        case ErrorKind::Printer:
            alert(sorted.message + "\n" + kPrinterMessage);
            return Next::End;
        case ErrorKind::SheetSettings:
            alert(sorted.message + "\n" + kSheetMessage);
            return Next::End;
        case ErrorKind::RecordHeld:
            // With heldRetries at 3 the command runs up to four times: three held failures each
            // show the message and retry, and the fourth goes to the general box. Retry chosen in
            // that box does not reset the count, so a record still held brings the box back at
            // once.
            if (heldRuns < options_.heldRetries) {
                ++heldRuns;
                alert(kHeldMessage);
                return Next::Retry;
            }
            return handleGeneral(name, error, sorted.number, sorted.message, true);
        case ErrorKind::PossiblePrinter:
            // The last argument is ask: false logs the error and shows a plain message in place of
            // the choice.
            return handleGeneral(name, error, sorted.number, sorted.message, false);
        case ErrorKind::General:
            break;
    }
    return handleGeneral(name, error, sorted.number, sorted.message, true);
}

ErrorHandler::Next ErrorHandler::handleGeneral(std::string_view name,
                                               const std::exception_ptr& error, int number,
                                               const std::string& message, bool ask) {
    const ErrorEntry entry = entryFor(name, error, number, message);
    // Logged before any box opens, so the row does not depend on what the user picks or on the box
    // working. The result is ignored: a log that cannot be written does not stop the answer.
    appendErrorLog(options_.places, entry);
    if (!ask) {
        alert(message + "\n" + kPossiblePrinterMessage);
        return Next::End;
    }
    ErrorBox box;
    box.text = message + "\n" + entry.statement + "\nМодуль : " + entry.program +
               "\nСтрока 1 : " + std::to_string(entry.line) +
               "\nСтрока 2 : " + std::to_string(entry.lineInFunction);
    switch (interaction().errorBox(box)) {
        case ErrorChoice::Retry:
            return Next::Retry;
        case ErrorChoice::Ignore:
            return Next::End;
        case ErrorChoice::Abort:
            break;
    }
    // Asked at the moment of Abort, so a debugger attached after the start counts too. Retry then
    // repeats the command under its eyes, and neither the error flag nor the abort hook is
    // touched.
    if (options_.underDebugger()) {
        options_.breakIntoDebugger();
        return Next::Retry;
    }
    // Raised before the hook runs, so that code called from the hook already finds it set.
    errorFlag_ = true;
    if (options_.abortProgram) options_.abortProgram();
    return Next::Abort;
}

ErrorEntry ErrorHandler::entryFor(std::string_view name, const std::exception_ptr& error,
                                  int number, const std::string& message) const {
    ErrorEntry e;
    e.time = os::clock().now();
    if (options_.application) {
        // Without an application state the profile and user fields keep their defaults, empty and
        // 0, and the entry is still built.
        if (auto app = options_.application()) {
            e.profile = app->profile;
            e.userId = app->userId;
            e.userName = app->userName;
        }
    }
    e.workstation = options_.workstation;
    e.number = number;
    e.message = message;
    // Taken from where the exception was thrown; the stack at this point would show only the
    // handler, as the command's frames have unwound.
    const std::vector<StackLevel> levels = resolveStack(stackAtThrow(error));
    const FailingStatement failing = failingStatement(levels);
    e.statement = failing.text;
    // The command's name steps in when the stack yields no function.
    e.program = failing.function.empty() ? std::string(name) : failing.function;
    e.line = failing.line;
    e.lineInFunction = failing.lineInFunction;
    e.stack = stackText(levels);
    return e;
}

ErrorHandler& errorHandler() {
    // Built on first use with default options.
    static ErrorHandler fallback;
    return installed ? *installed : fallback;
}

// Null brings the fallback back into use; a handler about to be destroyed has to be replaced or
// cleared here first.
void installErrorHandler(ErrorHandler* handler) {
    installed = handler;
}

CommandOutcome runCommand(std::string_view name, const std::function<void()>& command) {
    return errorHandler().run(name, command);
}

}  // namespace plat::core
