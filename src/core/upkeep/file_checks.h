#pragma once
// The services that read db_list directly: the presence check of every
// start, packing, emptying and the file name of a dictionary row.

#include <string>
#include <string_view>

namespace plat::core {

struct UpkeepContext;

/// GetFullName: `cfname` trimmed with the extension of a db_list row's
/// `type`: ".dbf" for a table (1), ".so" for a compiled program module (2),
/// ".frf" for a report layout (3), ".frl" for a label layout (4), none for
/// any other.
std::string GetFullName(std::string_view cfname, int type);

/// FileFind: true when every file of db_list, and the .cdx of every row with
/// `db_index`, is found through the search path.  Stops at the first one
/// missing and reports it.  Shows each name in the status bar while it
/// looks, and clears it at the end.
bool FileFind(const UpkeepContext& context);

/// PackFile: packs every table flagged `db_pack` (deleted records removed,
/// memos compacted, tags built again), showing the progress window.  A
/// table that cannot be had for exclusive use throws (a ConflictError),
/// for the global error handler.
void PackFile(const UpkeepContext& context);

/// data_zap: empties every table of type 1 flagged `db_clear` that is
/// found; one that cannot be opened exclusively is skipped and makes the
/// result false.
bool data_zap(const UpkeepContext& context);

}  // namespace plat::core
