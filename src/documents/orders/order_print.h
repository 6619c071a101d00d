#pragma once
// The print of one payment order (F7 on the list), by the file registered
// for report kind 15 and chosen in the list's report picker:
//
// - no current order: says so, prints nothing;
// - a file whose lower-cased name contains ".xls": the template of a
//   workbook report, found like the generator's templates and filled by the
//   workbook engine from the same cursor into "Платежное поручение.xls",
//   which is shown (order_print_workbook.h); the engine tells its own
//   failures;
// - one that contains ".frf": the report generator's template, found in
//   the working folder, the profile's folders or the delivered templates,
//   shown by the report wrapper (frwrap) over the one-row cursor `plat`
//   (order_print_data.h) with the preview title "Платежное поручение ...",
//   without a progress display; "не установлен fastreport !!!" when the
//   generator cannot be started;
// - no file, or one that neither way takes (a ".rtf", say): says so.
//
// A file "plat.dbf" that an earlier print left in the working folder is
// erased first.  Messages go through core::alert; nothing is written.

#include <cstdint>
#include <optional>
#include <string>

namespace plat::core {
class aplication;
}
namespace plat::tables {
class DataSession;
}

namespace plat::documents::orders {

struct OrderPrintRequest {
    tables::DataSession& session;    // the list's session, plat_por open in it
    core::aplication& app;           // the program folder of the delivered templates
    std::optional<int64_t> orderId;  // the current order's id; nullopt: none
    std::string reportFile;          // report1: the chosen variant's first file
};

/// How a print ended.
enum class OrderPrintOutcome {
    Shown,        // the report was shown (the generator's or a workbook)
    NoOrder,      // no current order
    NoFile,       // the variant names no file
    Unprintable,  // a file that neither way takes
    Missing,      // the template is nowhere to be found
    NoGenerator,  // the report generator cannot be started
    Failed,       // the wrapper or the workbook engine reported a failure
};

/// print_report: prints the order and tells the user what went wrong.
OrderPrintOutcome printOrder(const OrderPrintRequest& request);

}  // namespace plat::documents::orders
