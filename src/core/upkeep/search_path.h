#pragma once
// The search path of the current profile: built from db_list, from a
// profile's folder list with its place-holders, or as the fixed network
// path under the program folder.
//
// On this platform the program's drive is the root "/": the program's path
// up to and including its first slash.  A program on a share path
// ("//server/share/...") thus also gets "/", a single slash.

#include <string>
#include <string_view>

namespace plat::core {

struct UpkeepContext;

/// path_make: hides deleted records in the session and, only when it has no
/// search path, sets one from the `path` values of db_list in table order,
/// each folder once (the first time it occurs) and followed by ";".
void path_make(const UpkeepContext& context);

/// Trans_path: `cpath` with every "$" replaced by the program folder with a
/// trailing slash (its parent when `ismakepath` is on) and every "#" by the
/// program's drive.  The replacements themselves are not searched again.
std::string Trans_path(const UpkeepContext& context, std::string_view cpath);

/// NetPath_Make: sets the search path P;P/dbf;P/report;P/userrep; (P the
/// program folder), followed by the current one unless `lnoadd`.
void NetPath_Make(const UpkeepContext& context, bool lnoadd = false);

}  // namespace plat::core
