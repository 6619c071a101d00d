#pragma once
// The workbook side of an order's print: the Excel template at `path`
// filled by the workbook engine from the one-row cursor `plat` (every field
// of the order as plat_por keeps it, and sumpr, strsum and sode_plat) into
// the workbook "Платежное поручение.xls", which is then shown.  The engine
// tells its own failures (no office, a damaged template); the cursor is
// closed again in every case.

#include <string>

#include "documents/orders/order_print.h"
#include "platform/printing/data_source.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::documents::orders {

/// The workbook a printed order is shown in.
inline constexpr const char* kOrderWorkbook = "Платежное поручение.xls";

/// Makes the one-row cursor `plat` in `session` (an older one is closed
/// first) from the order's row: plat_por's own fields as the session's
/// opening of it declares them, the others typed by their values.
tables::Table& makeOrderCursor(tables::DataSession& session, printing::RowSet& rows);

/// Fills and shows the template through the workbook engine.
OrderPrintOutcome showOnWorkbook(tables::DataSession& session, core::aplication& app,
                                 const std::string& path, printing::RowSet& rows);

}  // namespace plat::documents::orders
