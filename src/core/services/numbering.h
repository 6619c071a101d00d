#pragma once
// Document numbering: one counter row of `nom_doc` per document kind and
// firm (firm 0 for the kind's common counter), with kinds that borrow
// another kind's counter through `subst_n`.  A number is taken under the
// counter row's record lock, held only between reading and writing `nom`,
// so no two callers anywhere get the same number from one row.  A missing
// row is appended under a lock, so there is only ever one per kind and firm.
//
// `nom_doc` and `subst_n` must be open in the given data session
// (std::out_of_range otherwise), `nom_doc` without row buffering.

#include <cstdint>
#include <optional>
#include <string>

#include "core/services/lock_wait.h"

namespace plat::tables {
class DataSession;
}

namespace plat::core {

/// The two screen properties that steer the numbering.
struct NumberingSwitches {
    /// isnumrazd: numbers are counted per firm.
    bool isnumrazd = false;
    /// inc_set: hand out the current number without advancing it.
    bool inc_set = false;
};

struct NumberRequest {
    int kind = 0;
    /// Compute the number but do not store it.
    bool noWrite = false;
    /// Hand out the current number without advancing it.
    bool noAdvance = false;
    int firm = 0;
    /// Count per firm even when isnumrazd is off.
    bool perFirm = false;
};

/// get_nom: the next number of the counter (0 for kind 0, touching no
/// table); nullopt when the wait for the row's lock was given up, and then
/// nothing was written.
std::optional<int64_t> get_nom(tables::DataSession& session, const NumberRequest& request,
                               const NumberingSwitches& switches,
                               const LockWait& wait = lockWait());

/// set_nom: sets the counter to `number` (with `restore`, to the greater of
/// `number` and the counter - 1); a missing row is not created.  False when
/// the wait was given up.
bool set_nom(tables::DataSession& session, int kind, int64_t number, bool restore, int firm,
             const NumberingSwitches& switches, const LockWait& wait = lockWait());

/// get_prefix: the counter's trimmed prefix; empty for kind 0.  A missing
/// row is appended.
std::string get_prefix(tables::DataSession& session, int kind, int firm,
                       const NumberingSwitches& switches, const LockWait& wait = lockWait());

}  // namespace plat::core
