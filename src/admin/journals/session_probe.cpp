/*
 * Tells registrations of ended sessions from running ones by trying their record locks, picks a
 * row's picture from that result, and cuts the recipient of a message out of the computer's
 * description.
 */
#include "admin/journals/session_probe.h"

#include "platform/tables/table.h"
#include "platform/values/value.h"

namespace plat::admin::journals {

std::set<uint32_t> probeDeadSessions(tables::Table& reset) {
    std::set<uint32_t> dead;
    for (reset.goTop(); !reset.eof(); reset.skip()) {
        if (reset.isDeleted()) continue;
        const uint32_t recno = reset.recno();
        if (reset.isRecordLocked(recno)) continue;  // the caller's own, not a probe's answer
        // A lock that is granted is released before anything else happens, so at most one row is
        // held by the probe at a time.
        if (reset.lockRecord(recno)) {
            reset.unlockRecord(recno);
            dead.insert(recno);
        }
    }
    reset.goTop();
    return dead;
}

// The own row is tested first and wins even if it is in `dead`; `own` equal to 0 means that no own
// row is known.
const char* sessionIcon(uint32_t recno, uint32_t own, const std::set<uint32_t>& dead) {
    if (own != 0 && recno == own) return kOwnSession;
    if (dead.count(recno)) return kDeadSession;
    return kLiveSession;
}

// For "A#PC7#B" the signs stand at 1 and 5, so 3 characters from position 2 give "PC7". Without a
// second sign the rest of the text is taken.
std::string messageRecipient(const std::string& comp_info) {
    const size_t first = comp_info.find('#');
    if (first == std::string::npos) return {};
    const size_t second = comp_info.find('#', first + 1);
    return values::trimBlanks(comp_info.substr(
        first + 1, second == std::string::npos ? std::string::npos : second - first - 1));
}

}  // namespace plat::admin::journals
