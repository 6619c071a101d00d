#pragma once
// The rules of the users table `usern` that need no window: the rights text
// of a row, the ids and names a save may take, the password a new user
// gets, and switching a user off or on.
//
// Rows: a user (a name, not a group), a group (a name, `isgroup`) and a
// per-profile row (no name; `profil` names the profile, `id` repeats the id
// of the user or group whose rights it replaces there).  A user's
// `group_id` holds its group's id right-aligned in five characters, blank
// for none.
//
// Rights text: ",0," followed by every denied code and a comma
// (",0,401,616,").  A save writes the checked rights of the catalogue in
// the order of their names, then the codes the row denied before that the
// catalogue does not list, so that a right the catalogue lost (or has not
// got yet) is never silently granted.
//
// Ids: a new user or group takes one more than the largest id that any row
// has or that any user's `group_id` names, so that it inherits neither the
// members of a deleted group nor a per-profile row left behind.  For the
// same reason a named row may not take an id that a `group_id` names.
//
// The default password of new and copied users is kept only as its
// checksum, in constant 195 of the profile (`kDefaultPasswordConstant`);
// its catalogue row in `kons_lst` gives the first value and keeps it out
// of the constants editor.  No screen, export or log shows it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/dictionary/password_checksum.h"

namespace plat::tables {
class DataSession;
class Table;
}  // namespace plat::tables
namespace plat::core {
class aplication;
}

namespace plat::admin::users {

/// The constant that holds the checksum of the new users' password.
inline constexpr int kDefaultPasswordConstant = core::kNewUserPasswordConstant;

/// The rights text denying `codes`, in the order given (code 0 is left out).
std::string rightsText(const std::vector<int64_t>& codes);
/// The codes a rights text denies, in its order, without 0 and repeats.
std::vector<int64_t> deniedCodes(std::string_view text);

/// group_id of a row that belongs to group `id` (0: blank).
std::string groupIdText(int64_t id);
/// The id a group_id names; 0 when blank or not a number.
int64_t groupIdOf(std::string_view text);

/// One more than the largest id of a row or of a user's group_id; 1 for an
/// empty table.
int64_t nextUserId(tables::Table& usern);
/// True when a row has `id` or a user's group_id names it; the row
/// `except` (a record number, 0: none) is not looked at.
bool idTaken(tables::Table& usern, int64_t id, uint32_t except = 0);
/// True when a row with a name has `id`.
bool namedRowHas(tables::Table& usern, int64_t id);
/// True when a row's trimmed name is `name` (trimmed), letter case counting.
bool nameTaken(tables::Table& usern, std::string_view name, uint32_t except = 0);

/// What a save of the user editor may not do, checked against the table
/// as it stands.
struct RowCheck {
    int mode = 1;  // 1 new, 2 copy, 3 edit
    int64_t id = 0;
    std::string name;  // trimmed; empty: a per-profile row
    int64_t old_id = 0;
    std::string old_name;
    uint32_t recno = 0;  // the edited row (mode 3), else 0
};
/// Why a save is refused, and the field to correct.
struct Refusal {
    std::string message;
    bool nameField = false;  // the name; else the id
};
/// The refusal of a save, or nullopt when the row may be written.
std::optional<Refusal> refusal(tables::Table& usern, const RowCheck& row);

/// The checksum that a new or copied user's `password` gets; nullopt when
/// the profile has no such constant and the catalogue gives none.
std::optional<std::string> defaultPasswordChecksum(tables::DataSession& session);
/// Stores the checksum of `password` as the new users' password.
bool setDefaultPassword(tables::DataSession& session, std::string_view password);

enum class StatusChange { Done, Locked };
/// change_status: switches the current row of `usern` off (true) or on,
/// under its record lock (tried once; "Запись заблокирована другим
/// пользователем" when another workstation holds it), logs event 6 or 8 in
/// the table's session (which must have the system tables open) and
/// flushes, in one transaction.
StatusChange change_status(core::aplication& app, tables::Table& usern, bool off);

}  // namespace plat::admin::users
