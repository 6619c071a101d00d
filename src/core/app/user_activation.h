#pragma once
// The user activation at login: once the login form has matched the name
// and the password, the user's row of `usern` becomes the session's rights.
// A user in a group gets the group's deny-list and profile binding; the
// per-profile row (empty name, `profil` naming the profile) of the profile
// being entered then replaces them there, as the profile choice would: the
// row with the user's own id, else the one with the group's.
//
// Groups are looked up among the named rows only.  When none of the
// profiles the row allows exists, the login is refused and nothing in the
// session changes.

#include <cstdint>
#include <functional>

namespace plat::tables {
class Table;
}

namespace plat::core {

class aplication;

enum class Activation {
    /// The rights of the row (or of its group) are now the session's.
    Done = 1,
    /// The row is switched off.
    Disabled = 2,
    /// The row's group, or every profile it allows, is missing.
    Refused = 3,
};

/// Store_User_dat over the current row of `usern`.  `lnoalert` silences the
/// messages; `lnogroup` makes the row's own rights apply even in a group.
Activation Store_User_dat(aplication& app, tables::Table& usern, bool lnoalert = false,
                          bool lnogroup = false);

/// Enable_Prof: opens the profile that row `nrecord` of `usern` binds to
/// (0: the first named row whose id is usergroup_id); a row that allows
/// every profile leaves the profile as it is.
void Enable_Prof(aplication& app, tables::Table& usern, uint32_t nrecord);

/// The first row of the users table that `accept` takes, read through a
/// cursor of its own so that the table's pointer stays; its record number,
/// or 0 for none.
uint32_t firstUserRow(tables::Table& usern, const std::function<bool(tables::Table&)>& accept);

}  // namespace plat::core
