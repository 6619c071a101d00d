#pragma once
// Putting a rebuilt table in place of the old one.
//
// The new files are built beside the table as "<name>_new.dbf" (and .fpt).
// The swap first copies the old files to "<name>_old.dbf" (and .fpt; a
// number is added when those names are taken), then writes the marker
// "<name>_new.swp", renames the new memo file and the new table file over
// the old ones, and removes the marker.  A table and its memo file cannot be
// renamed in one step; the marker tells the next run that it was stopped in
// between, and finishInterruptedSwap() completes the swap.  Without the
// marker, new files lying beside a table are an unfinished rebuild and are
// erased.  The old files' copy is erased after the swap unless the rebuild
// lost data; then it is kept, and what was lost is told together with the
// name of the file that keeps it.  The marker holds that report (the
// backup's .dbf on its first line, the text after it), so that the run that
// completes a cut swap tells it as the cut run would have.

#include <string>
#include <string_view>

namespace plat::os {
class Vfs;
}

namespace plat::core {

/// "<folder>/<name>_new.dbf" for the table "<folder>/<name>.dbf".
std::string scratchOf(const std::string& table);

/// True when a swap of the table was stopped between its renames.
bool swapPending(os::Vfs& vfs, const std::string& table);

/// Completes a swap that was stopped between its renames, else erases the
/// files of an unfinished rebuild.  Call while the table is not open.
/// Returns the report of data lost by the completed swap, "" for none.
std::string finishInterruptedSwap(os::Vfs& vfs, const std::string& table);

/// Erases the new files of an unfinished rebuild (not while a swap runs).
void eraseScratch(os::Vfs& vfs, const std::string& table);

struct SwapResult {
    /// The .dbf that keeps the old data; "" when nothing was lost.
    std::string backup;
    /// `loss` followed by the line naming the backup; "" when nothing was lost.
    std::string report;
};

/// Swaps the new files in; the table must not be open.  `loss` tells what
/// the rebuild lost ("" for nothing).  A failure before the first rename
/// leaves the old table as it was and erases the new files.
SwapResult swapIn(os::Vfs& vfs, const std::string& table, std::string_view loss = {});

}  // namespace plat::core
