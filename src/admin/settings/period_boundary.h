#pragma once
// The period boundary: documents dated on or before it are no longer
// edited, saved or deleted.  This copy of the program holds it in the screen
// property stop_data; the profile keeps it for every workstation as the
// constant 179 (a date), which each copy reads again whenever it reloads
// its constants.
//
// Storing creates the constant when the profile has none yet.  A constant
// of another type, or one that stays locked by another workstation until
// the wait is given up, keeps its old value, and the caller is told why.

#include <optional>
#include <string>

#include "core/services/lock_wait.h"
#include "platform/values/date.h"

namespace plat::tables {
class DataSession;
}

namespace plat::admin {

/// The constant that keeps the boundary.
inline constexpr int kBoundaryConstant = 179;

/// Stores `boundary` as constant 179 of the profile whose `konst` is open
/// in `session` (tag `id`).  nullopt when it was stored; otherwise the
/// message that says why not.
std::optional<std::string> storeBoundary(tables::DataSession& session, values::Date boundary,
                                         const core::LockWait& wait = core::lockWait());

}  // namespace plat::admin
