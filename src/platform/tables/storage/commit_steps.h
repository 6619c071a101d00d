#pragma once
// The steps that a commit, an early write of a large transaction and a
// rollback share: journal headers and images, locking readers out and in, and
// undoing from the journals.

#include <string>
#include <vector>

#include "platform/tables/storage/journal.h"
#include "platform/tables/storage/transaction.h"

namespace plat::tables::commit {

std::string journalOf(Participant& t);
/// The journal header of a table; a follower's when `leader` is another.
journal::Header headerFor(Participant& t, uint64_t id, Participant* leader);
/// The old images of every committed page the table's overlay would change;
/// with `mark`, they count as journalled from then on.
std::vector<journal::Record> imagesOf(Participant& t, bool mark);
/// Keeps readers out of a table: kRead exclusive (from the guards' shared
/// lock, when this thread holds one).  False when it cannot be had.
bool lockOutReaders(Participant& t, const std::string& key);
/// Lets readers in again: back to the guards' shared lock, or none.
void letReadersIn(Participant& t, const std::string& key);
/// Puts the tables' committed state back from their journals, then retires
/// the journals, the leader's last; false when that failed (then the journals
/// stay live and the next one to touch the tables undoes it).
bool undoFromJournals(const std::vector<Participant*>& tables, Participant* leader);

}  // namespace plat::tables::commit
