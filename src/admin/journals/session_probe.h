#pragma once
// What the user monitor knows of the session registry `reset` without a
// window: which registered sessions still run, what picture a row gets and
// to whom a message for a row goes.
//
// Every running copy keeps its own row of `reset` locked for its whole
// session, from a data session of its own, and the lock dies with the
// process.  So a row that is not deleted and whose lock can be taken
// belongs to a copy that no longer runs.  The probe takes each such lock
// for an instant only and releases it at once, so that no running copy is
// hindered; a lock refused means a live session, the probing copy's own
// included (its lock is held from its main data session).

#include <cstdint>
#include <set>
#include <string>

namespace plat::tables {
class Table;
}

namespace plat::admin::journals {

/// The record numbers of the rows of `reset` (open shared in the caller's
/// data session, which must not hold their locks) that are not deleted and
/// whose lock could be taken.  The table is left on its first row.
std::set<uint32_t> probeDeadSessions(tables::Table& reset);

/// The pictures of the monitor's rows.
inline constexpr const char* kLiveSession = "im1";
inline constexpr const char* kOwnSession = "im2";
inline constexpr const char* kDeadSession = "im3";

/// get_icon: the copy's own row `own` gets im2, a dead row im3, any other im1.
const char* sessionIcon(uint32_t recno, uint32_t own, const std::set<uint32_t>& dead);

/// The network name a message for a row goes to: the second word of its
/// `comp_info` between "#" signs, trimmed; empty when there is none.
std::string messageRecipient(const std::string& comp_info);

}  // namespace plat::admin::journals
