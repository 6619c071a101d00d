#pragma once
// The rules of the login, the program lock and the password change, over the
// users table `usern`, without a window.  The three dialogs (login_form.h,
// program_lock_form.h, password_form.h) type into these; everything they
// decide is decided here.
//
// Only user rows take part: a group row (`isgroup`) and a per-profile row
// (empty name) never match a typed name.  Names compare trimmed and to the
// letter (case included).  A password matches when the checksum of the typed
// text without its outer blanks equals the row's trimmed `password`; the
// checksum is the core's one (password_checksum.h), so stored users keep
// their passwords.
//
// The login remembers on the application object (login_checksum), for the
// session's life, the checksum of the password it was given, never the
// password: the program lock asks for it when the user's row has gone
// meanwhile, so that a deleted row never unlocks the program.  Messages go
// through the message-box seam.

#include <cstdint>
#include <string>
#include <string_view>

namespace plat::tables {
class DataSession;
class Table;
}  // namespace plat::tables
namespace plat::os {
class IniFile;
}
namespace plat::core {
class aplication;
}

namespace plat::admin {

/// The first user row of `usern` whose trimmed name is `name` (trimmed);
/// its record number, or 0.  The table's pointer does not move.
uint32_t findUserRow(tables::Table& usern, std::string_view name);

/// True when `typed` is the password whose checksum `stored` holds.
bool passwordMatches(std::string_view typed, std::string_view stored);

/// What one attempt of the login came to, and where the form goes next.
enum class LoginResult {
    LoggedIn,    // the session's user is set: the form closes with true
    NoSuchUser,  // "Нет пользователя с таким именем ...": to the name box
    WrongPassword,  // "Ошибка при вводе пароля ...": to the password box
    Disabled,  // the activation said "Пользователь отключен ...": to the name box
    Refused,  // the user's group or every allowed profile is missing: closes, false
};

/// getpass: finds the user, checks the password and activates the row
/// (Store_User_dat).  On success sets user_id and user_name, remembers the
/// password's checksum and, when `settings` is given, writes the name as
/// UserDefault.  A failure leaves the session's user as it was.
LoginResult logIn(core::aplication& app, tables::Table& usern, std::string_view name,
                  std::string_view password, os::IniFile* settings);

/// The program lock's test of a typed password: against the row of the
/// session's user when it still exists, else against the password the user
/// logged in with.  No message.
bool unlocks(core::aplication& app, tables::Table& usern, std::string_view typed);

/// The checksum of the password the session's user logged in with (or last
/// set); empty before any login.
std::string loginChecksum(const core::aplication& app);
/// Forgets what the login remembered for `app`.
void forgetLogin(core::aplication& app);

/// What the password change came to.
enum class PasswordChange {
    Saved,     // stored, event 4 logged: the form closes
    NoUser,    // "Нет пользователя " + the name: the form closes
    TooShort,  // "Длина пароля должна быть более 3 символов ...": to the first entry
    Mismatch,  // "Ошибка при вводе пароля ...": to the first entry
};

/// save of the password change: the row of the session's user (by user_id)
/// gets the checksum of the trimmed first entry, and event 4 is logged in
/// `session` (which must have the system tables open), in one transaction:
/// when the write fails nothing is kept and the error passes on.
PasswordChange changePassword(core::aplication& app, tables::DataSession& session,
                              tables::Table& usern, std::string_view first,
                              std::string_view second);

}  // namespace plat::admin
