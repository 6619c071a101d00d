#pragma once
// Bringing the tables of the current profile into line with the field
// dictionary, and the whole upgrade of one profile.
//
// Both need every table of the profile for exclusive use: the caller makes
// sure beforehand that no other copy of the program runs, and switches the
// session's exclusive default off again after the last profile.

#include <string_view>

namespace plat::core {

struct UpkeepContext;

/// Dict_Upd: for every table of db_list (type 1, not `nomod`) that the
/// done-list does not hold, compares its fields (by position: name, type,
/// width except for memos, decimals) and its code page with dbfdict and
/// rebuilds it when they differ.  `ltest_cdx` false is full mode: the index
/// files are deleted on the way.  `caddinfo` begins each progress line.
/// False when dbfdict or a listed table is missing (reported), or when a
/// table cannot be opened even after a repair (reported, and the program
/// ends through the context).  Leaves exclusive opening the session default.
bool Dict_Upd(const UpkeepContext& context, bool ltest_cdx, std::string_view caddinfo = {});

/// cd_remake: Dict_Upd and, when that succeeded, the index step, both with
/// `lnocdxdel` as compare mode and `cinfo` (the profile) in the progress
/// window.  True when both succeeded.
bool cd_remake(const UpkeepContext& context, bool lnocdxdel, std::string_view cinfo);

}  // namespace plat::core
