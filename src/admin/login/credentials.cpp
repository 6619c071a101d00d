#include "admin/login/credentials.h"

#include "core/app/application.h"
#include "core/app/user_activation.h"
#include "core/dictionary/password_checksum.h"
#include "core/services/data_utilities.h"
#include "core/services/event_log.h"
#include "core/settings/settings_file.h"
#include "core/ui/interaction.h"
#include "platform/tables/data_session.h"
#include "platform/tables/storage/transaction.h"
#include "platform/tables/table.h"

namespace plat::admin {

namespace {

constexpr int kPasswordChanged = 4;  // event "Смена пароля"
constexpr size_t kShortestPassword = 4;

bool isOn(const values::Value& value) {
    return value.isLogical() && value.logical();
}

long long idOf(const values::Value& value) {
    return value.isNumber() ? value.number().toInt64() : 0;
}

size_t characters(std::string_view utf8) {
    size_t count = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

uint32_t findUserRow(tables::Table& usern, std::string_view name) {
    const std::string wanted = values::trimBlanks(name);
    if (wanted.empty()) return 0;
    return core::firstUserRow(usern, [&](tables::Table& row) {
        return !isOn(row.value("isgroup")) && values::trimmedText(row.value("name")) == wanted;
    });
}

bool passwordMatches(std::string_view typed, std::string_view stored) {
    return core::passwordChecksum(typed) == values::trimBlanks(stored);
}

LoginResult logIn(core::aplication& app, tables::Table& usern, std::string_view name,
                  std::string_view password, os::IniFile* settings) {
    const uint32_t row = findUserRow(usern, name);
    if (!row) {
        core::alert("Нет пользователя с таким именем ...");
        return LoginResult::NoSuchUser;
    }
    usern.go(row);
    if (!passwordMatches(password, values::trimmedText(usern.value("password")))) {
        core::alert("Ошибка при вводе пароля ...");
        return LoginResult::WrongPassword;
    }
    const int id = static_cast<int>(idOf(usern.value("id")));
    const std::string userName = values::trimmedText(usern.value("name"));
    switch (core::Store_User_dat(app, usern)) {
        case core::Activation::Disabled:
            return LoginResult::Disabled;
        case core::Activation::Refused:
            return LoginResult::Refused;
        case core::Activation::Done:
            break;
    }
    app.user_id = id;
    app.user_name = userName;
    app.login_checksum = core::passwordChecksum(password);
    if (settings) core::WritePrivStr(core::kProgDefaults, core::kUserDefault, userName, *settings);
    return LoginResult::LoggedIn;
}

bool unlocks(core::aplication& app, tables::Table& usern, std::string_view typed) {
    if (const uint32_t row = findUserRow(usern, app.user_name)) {
        std::unique_ptr<tables::Table> cursor = usern.session().independentCursor(usern);
        cursor->go(row);
        return passwordMatches(typed, values::trimmedText(cursor->value("password")));
    }
    // The row has gone since the login: only the password of the login opens.
    const std::string known = loginChecksum(app);
    return !known.empty() && core::passwordChecksum(typed) == known;
}

std::string loginChecksum(const core::aplication& app) {
    return app.login_checksum;
}

void forgetLogin(core::aplication& app) {
    app.login_checksum.clear();
}

PasswordChange changePassword(core::aplication& app, tables::DataSession& session,
                              tables::Table& usern, std::string_view first,
                              std::string_view second) {
    const uint32_t row = core::firstUserRow(usern, [&](tables::Table& candidate) {
        return idOf(candidate.value("id")) == app.user_id &&
               !values::trimmedText(candidate.value("name")).empty();
    });
    if (!row) {
        core::alert("Нет пользователя " + app.user_name);
        return PasswordChange::NoUser;
    }
    if (characters(values::trimBlanks(first)) < kShortestPassword) {
        core::alert("Длина пароля должна быть более 3 символов ...");
        return PasswordChange::TooShort;
    }
    if (first != second) {
        core::alert("Ошибка при вводе пароля ...");
        return PasswordChange::Mismatch;
    }
    const std::string checksum = core::passwordChecksum(first);
    {
        tables::Transaction transaction;
        usern.go(row);
        usern.replace("password", values::Value(checksum));
        core::Add_Log(
            session, {.event = kPasswordChanged},
            {.user_id = app.user_id, .user_name = app.user_name, .computer = app.computerForLog()});
        core::Data_Flush(session);
        transaction.commit();
    }
    app.login_checksum = checksum;
    return PasswordChange::Saved;
}

}  // namespace plat::admin
