#pragma once
// Clear_db: closes the work areas of a data session from a first one up to
// the highest, except the one to keep.  A session's work areas are its open
// tables in the order they were opened, numbered from 1.

#include <cstddef>

#include "platform/tables/data_session.h"

namespace plat::core {

/// Closes every table from work area `first` on, except `keep` (nullptr:
/// none is kept).  Returns how many were closed.
size_t Clear_db(tables::DataSession& session, size_t first, const tables::Table* keep = nullptr);

}  // namespace plat::core
