#pragma once
// Constants: typed values shared by the workstations of a profile, one row
// of `konst` per id (`vtype` N, C, L or D names the field that holds the
// value).  Every call works on the table `konst` open in the given data
// session with its tag `id`; std::out_of_range when it is not open.
//
// A row is created by the first read of its id, with the default's type; it
// is appended under a lock so that there is only ever one row per id.  A
// write waits for the row's record lock through lock_wait.h; giving up
// writes nothing.

#include <optional>

#include "core/services/lock_wait.h"
#include "platform/values/value.h"

namespace plat::tables {
class DataSession;
}

namespace plat::core {

/// The type letter a value gives a new constant: "N", "C", "L" or "D"; a
/// null value counts as logical, a date and time as its date.
std::string konstType(const values::Value& value);

/// GetKonst: the constant's value.  A missing row is created holding
/// `fallback` (logical false when not given), which is returned.  A row of
/// an unknown type is deleted and false is returned.  nullopt only when the
/// wait for creating the row was given up.
std::optional<values::Value> GetKonst(tables::DataSession& session, int id,
                                      const values::Value& fallback = values::Value(false),
                                      const LockWait& wait = lockWait());

/// SetKonst: stores the value when the row exists and its type matches;
/// false otherwise (nothing is created or converted) and when the wait for
/// the row's lock was given up.
bool SetKonst(tables::DataSession& session, int id, const values::Value& value,
              const LockWait& wait = lockWait());

/// FindKonst: true when a row for the id exists; it becomes current.
bool FindKonst(tables::DataSession& session, int id);

}  // namespace plat::core
