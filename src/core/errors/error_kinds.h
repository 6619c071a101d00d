#pragma once
// The errors that reach the error handler, and how it sorts them.
//
// Code reports a failure it expects through alert() where it happens; what
// it does not expect it throws, and the exception ends at the command that
// raised it (error_handler.h).  The handler sorts an exception by its type
// into one of the kinds below; each kind has its number, which the error
// log keeps in `errno`:
//
//   RecordHeld      109   tables::ConflictError of a record, a table or a
//                         file held by another workstation
//   Printer         124   PrinterError, thrown by the printing layer
//   SheetSettings  1943   SheetSettingsError, thrown by the workbook layer
//   Automation     1426   AutomationError while printing, without a code
//                  1427   AutomationError outside printing
//                  1429   AutomationError while printing, with the
//                         server's exception code
//   General           1   any other std::exception
//                     2   os::IoError
//                     3   tables::TableError (and FormatError, and a
//                         ConflictError of a unique key or of sole use)
//                     4   tables::FieldError
//                     5   std::bad_alloc
//                     6   an exception that is no std::exception

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

namespace plat::core {

/// A printer that is missing, not ready or refuses the job.
class PrinterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The workbook application's settings keep a report from showing right.
class SheetSettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A call into an outside automation server (the workbook application)
/// failed.  `serverCode` is the server's own exception code when it gave one;
/// `whilePrinting` marks a call made to print, where a printer problem is the
/// likely cause.
class AutomationError : public std::runtime_error {
public:
    AutomationError(const std::string& message, std::optional<std::string> serverCode = {},
                    bool whilePrinting = false)
        : std::runtime_error(message),
          serverCode_(std::move(serverCode)),
          whilePrinting_(whilePrinting) {}
    const std::optional<std::string>& serverCode() const { return serverCode_; }
    bool whilePrinting() const { return whilePrinting_; }

private:
    std::optional<std::string> serverCode_;
    bool whilePrinting_;
};

enum class ErrorKind {
    /// A short message; the command ends.
    Printer,
    SheetSettings,
    /// "Данные редактируются на другом компьютере"; the command runs again.
    RecordHeld,
    /// Logged; "Возможно проблемы с принтером !!!"; the command ends.
    PossiblePrinter,
    /// Logged; the Abort/Retry/Ignore box.
    General,
};

namespace error_number {
constexpr int kRecordHeld = 109;
constexpr int kPrinter = 124;
constexpr int kAutomationFailed = 1426;
constexpr int kAutomationException = 1427;
constexpr int kAutomationPrintException = 1429;
constexpr int kSheetSettings = 1943;
constexpr int kProgram = 1;
constexpr int kFile = 2;
constexpr int kTable = 3;
constexpr int kField = 4;
constexpr int kMemory = 5;
constexpr int kForeign = 6;
}  // namespace error_number

/// One exception as the handler sees it.
struct SortedError {
    ErrorKind kind = ErrorKind::General;
    int number = error_number::kForeign;
    /// The message for the user and the log (`mess1`): what() of the
    /// exception, with an automation server's code in brackets after it.
    std::string message;
};

/// Sorts the exception `error` (not null).
SortedError sortError(std::exception_ptr error);

}  // namespace plat::core
