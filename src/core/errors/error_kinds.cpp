/*
 * Turns an exception into a kind, a number and a message by throwing it again and letting a chain
 * of catch clauses recognise its type. The first clause that matches wins, so a specific type has
 * to stand above its base, and std::exception comes after all the named types.
 */
#include "core/errors/error_kinds.h"

#include <new>

#include "platform/os/file.h"
#include "platform/tables/errors.h"

namespace plat::core {

namespace {

// While printing, "Call failed" with server code "E7" gives PossiblePrinter, 1429 and "Call failed
// (E7)"; without a code it gives 1426 and the bare message. Outside printing the number is 1427
// either way.
SortedError automation(const AutomationError& e) {
    SortedError s;
    s.message = e.what();
    if (e.whilePrinting()) {
        s.kind = ErrorKind::PossiblePrinter;
        s.number = e.serverCode() ? error_number::kAutomationPrintException
                                  : error_number::kAutomationFailed;
    } else {
        s.kind = ErrorKind::General;
        s.number = error_number::kAutomationException;
    }
    if (e.serverCode()) s.message += " (" + *e.serverCode() + ")";
    return s;
}

SortedError general(int number, const char* message) {
    return {ErrorKind::General, number, message};
}

}  // namespace

SortedError sortError(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const tables::ConflictError& e) {
        // Only a conflict over something held is worth running again; other conflicts would recur,
        // so they count as general table errors.
        if (e.reason() != tables::ConflictError::Reason::Held)
            return general(error_number::kTable, e.what());
        return {ErrorKind::RecordHeld, error_number::kRecordHeld, e.what()};
    } catch (const tables::FieldError& e) {
        return general(error_number::kField, e.what());
    } catch (const tables::TableError& e) {
        return general(error_number::kTable, e.what());
    } catch (const os::IoError& e) {
        return general(error_number::kFile, e.what());
    } catch (const PrinterError& e) {
        return {ErrorKind::Printer, error_number::kPrinter, e.what()};
    } catch (const SheetSettingsError& e) {
        return {ErrorKind::SheetSettings, error_number::kSheetSettings, e.what()};
    } catch (const AutomationError& e) {
        return automation(e);
    } catch (const std::bad_alloc& e) {
        return general(error_number::kMemory, e.what());
    } catch (const std::exception& e) {
        return general(error_number::kProgram, e.what());
    } catch (...) {
        return general(error_number::kForeign, "Неизвестная ошибка");
    }
}

}  // namespace plat::core
