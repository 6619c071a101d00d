#pragma once
// Rebuilding one table into a new structure, beside the old one.
//
// The records are copied into new files beside the table, with the new
// fields and the context's code page; fields are matched by name, a field
// that is gone is dropped, a new one starts empty, and a value whose field
// changed type or width is converted.  Deleted records stay behind.  Only
// when the copy is complete and on disk are the new files swapped in
// (table_swap.h), so an interruption at any moment leaves the old table or
// the new one whole.  The table comes out without an index file: the index
// step builds its tags afterwards.
//
// When the copy loses data (a field that held values is dropped, or a value
// had to be cut or emptied to fit its new field), the copy of the old files
// is kept and the user is told which file holds it.
//
// The program's own openings of the table (in the context's session and in
// the main session) are handled here: one held for exclusive use is read
// from and closed only while the files are swapped, then opened again for
// exclusive use; shared ones are closed for the rebuild and opened again
// after it (set_aside.h).

#include <string>
#include <string_view>
#include <vector>

#include "platform/tables/dbf/structure.h"

namespace plat::core {

struct UpkeepContext;

struct RebuildResult {
    /// The rebuilt table's .dbf.
    std::string path;
    /// Fields that held data and are no longer in the table.
    std::vector<std::string> droppedFields;
    /// Fields in which at least one value was cut or emptied.
    std::vector<std::string> cutFields;
    /// The .dbf that keeps the old data; empty when nothing was lost.
    std::string backup;
};

/// ReStruct: rebuilds the table `file_upd` (found through the search path)
/// with `fields`.  No other program may have it open.  Throws the engine's
/// errors; the old table is then as it was and the scratch files are gone.
RebuildResult ReStruct(const UpkeepContext& context, std::string_view file_upd,
                       const std::vector<tables::dbf::FieldDef>& fields);

/// Completes a swap of `table` (a .dbf path) that an earlier run was cut
/// off in, with this program's openings of it set aside meanwhile, and tells
/// the user what that run lost; erases the files of an unfinished rebuild.
void completeCutSwap(const UpkeepContext& context, const std::string& table);

}  // namespace plat::core
