#pragma once
// The header repair of a table that fails to open, and the creation of an
// empty table from the field dictionary.

#include <string_view>

namespace plat::core {

struct UpkeepContext;

/// Fixing: opens the table shared with the record count checked.  When that
/// fails for another reason than a refused access or a missing index file
/// and `lisrepair` is set, the header's record count is made to agree with
/// the file; a failure of the repair is ignored (the caller's next opening
/// decides).  With `lclosedb` the table is closed again; otherwise it stays
/// open under its own name when the opening worked.  The session's
/// validation level is left as it was.
void Fixing(const UpkeepContext& context, std::string_view cdbfname, bool lisrepair, bool lclosedb);

/// new_dbf: creates the empty table `cdb_creat` in the folder `cdb_path`
/// (empty: the working folder of the session) with the dictionary's fields
/// for it, in order, without an index.  False when the dictionary has no
/// fields for it.  An existing table of that name is not overwritten: the
/// engine refuses it with a TableError.
bool new_dbf(const UpkeepContext& context, std::string_view cdb_creat,
             std::string_view cdb_path = {});

}  // namespace plat::core
