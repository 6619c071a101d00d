#pragma once
// The report generator's side of an order's print: the template at `path`
// shown over the one-row cursor `plat`, with the preview title
// "Платежное поручение ..." and no progress display.  A generator that
// cannot be started gives "не установлен fastreport !!!"; a template that
// cannot be shown is reported with its file and line.  Both through
// core::alert.

#include <string>

#include "documents/orders/order_print.h"
#include "platform/printing/data_source.h"

namespace plat::documents::orders {

/// The preview title of a printed order.
inline constexpr const char* kOrderPrintTitle = "Платежное поручение ...";

/// Shows the template through the wrapper `frwrap`.
OrderPrintOutcome showOnGenerator(core::aplication& app, const std::string& path,
                                  printing::RowSet& rows);

}  // namespace plat::documents::orders
