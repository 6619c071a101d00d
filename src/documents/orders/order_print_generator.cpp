/*
 * Shows a template through a frwrap wrapper in a fixed sequence: create it, hand it the rows,
 * fetch the report, set its options, show it.
 */
#include "documents/orders/order_print_generator.h"

#include "core/ui/interaction.h"
#include "documents/order_print/order_print_data.h"
#include "reporting/frwrap/frwrap.h"

namespace plat::documents::orders {

OrderPrintOutcome showOnGenerator(core::aplication& app, const std::string& path,
                                  printing::RowSet& rows) {
    std::unique_ptr<reporting::frwrap> wrapper = reporting::frwrap::create(app, {.report = path});
    if (!wrapper) {
        core::alert("не установлен fastreport !!!");
        return OrderPrintOutcome::NoGenerator;
    }
    // The template's data source goes by this name, so kOrderCursor must match what the templates
    // refer to.
    wrapper->handOver(kOrderCursor, rows);
    printing::Report* shown = wrapper->frapp();
    // From here on a failure is only returned as Failed, with no alert of its own.
    if (!shown) return OrderPrintOutcome::Failed;
    shown->setShowProgress(false);
    shown->setTitle(kOrderPrintTitle);
    return wrapper->show() ? OrderPrintOutcome::Shown : OrderPrintOutcome::Failed;
}

}  // namespace plat::documents::orders
