#pragma once
// Undoing a commit that was cut: whoever finds a table's journal live calls
// recover(), which settles the whole transaction the journal belongs to.
//
// A follower's journal whose leader no longer holds the same transaction id
// belongs to a committed transaction: it is only retired.  Otherwise every
// table of the transaction whose journal still holds the id is locked (kRead
// exclusive, in order), its old pages are put back, its files are cut to their
// old sizes and synced, and the journals are retired, the leader's last.  A
// recovery that is itself cut is simply done again by the next one: putting
// the old pages back twice changes nothing, and no later commit can have
// touched a table whose journal still holds the id.

#include <string>
#include <vector>

#include "platform/os/file.h"
#include "platform/tables/storage/journal.h"
#include "platform/tables/storage/transaction.h"

namespace plat::tables::recovery {

/// True when the journal of this opening's table is live.
bool isHot(Participant& table);

/// Settles the transaction of the live journal at `journalPath`; does nothing
/// when it is not live.  Throws ConflictError when a table of the transaction
/// is locked by someone else beyond the wait.
void recover(os::Vfs& vfs, const std::string& journalPath);

/// Puts the journal's old pages back into `files` (by the header's order; a
/// null entry is skipped), cuts them to their old sizes and syncs them; the
/// first file's change mark (transaction.h) goes back last.
void undo(const std::vector<os::File*>& files, const journal::Header& header,
          const std::vector<journal::Record>& records);

/// The journal file of this opening, opened (created when `create`) on first
/// need; null when it does not exist.
os::File* journalFile(Participant& table, bool create);

}  // namespace plat::tables::recovery
