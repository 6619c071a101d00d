#pragma once
// The toolbar list `tblist` read into rows, for TBShow and the toolbar
// settings form (toolbars.h).

#include <vector>

#include "core/shell/toolbars.h"

namespace plat::tables {
class DataSession;
class Table;
}  // namespace plat::tables

namespace plat::core {

/// The rows of an open toolbar list (tblist or a copy), in its order.
std::vector<ToolbarRow> toolbarRows(tables::Table& list);
/// Opens `tblist` read-only under an alias of its own, reads it and closes
/// it again; the session's other tables are left as they are.
std::vector<ToolbarRow> readToolbarList(tables::DataSession& session);

}  // namespace plat::core
