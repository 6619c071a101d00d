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
// erased.  The old files' copy is erased after the swap unless asked to be
// kept.

#include <string>

namespace plat::os {
class Vfs;
}

namespace plat::core {

/// "<folder>/<name>_new.dbf" for the table "<folder>/<name>.dbf".
std::string scratchOf(const std::string& table);

/// Completes a swap that was stopped between its renames, else erases the
/// files of an unfinished rebuild.  Call before the table is opened.
void finishInterruptedSwap(os::Vfs& vfs, const std::string& table);

/// Erases the new files of an unfinished rebuild (not while a swap runs).
void eraseScratch(os::Vfs& vfs, const std::string& table);

/// Swaps the new files in; the table must not be open.  Returns the .dbf
/// that keeps the old data when `keepOld`, else "".  A failure before the
/// first rename leaves the old table as it was and erases the new files.
std::string swapIn(os::Vfs& vfs, const std::string& table, bool keepOld);

}  // namespace plat::core
