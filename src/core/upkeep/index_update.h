#pragma once
// Building the index tags of the current profile's tables from cdxdict.

#include <string_view>

namespace plat::core {

struct UpkeepContext;

enum class ReindexResult {
    Done = 0,
    /// cdxdict is not found through the search path.
    NoIndexDictionary = 1,
    /// A table could not be opened for exclusive use; the tables after it
    /// were not handled.
    TableNotOpened = 2,
};

/// Ind_Dict_Upd: for every indexed table of db_list (type 1, `db_index`, not
/// `nomod`) that the done-list does not hold and that cdxdict gives tags
/// for, deletes its tags and builds the dictionary's tags in dictionary
/// order.  With `lcdxcomare` a table whose tags already match (count, then
/// by position: name, key, filter, descending, unique) is left alone.
/// Handled tables join the done-list; when the session has none, a list of
/// this call's own is used and dropped.  Reports nothing; leaves exclusive
/// opening the session default; the unique-keys mode is restored.
ReindexResult Ind_Dict_Upd(const UpkeepContext& context, bool lcdxcomare = false,
                           std::string_view caddinfo = {});

}  // namespace plat::core
