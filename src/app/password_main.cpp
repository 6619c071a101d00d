// plat_por_password: changes a password of the installation that is kept
// with its shared data.
//
//   plat_por_password --home DIR           the one new and copied users get
//   plat_por_password --home DIR --audit   the one of the audit report's sheets
//
// Asks for the new password twice on the terminal (not echoed) or reads two
// lines from its input, and stores it in every profile of the installation:
// the users' one only as its checksum (constant 195; admin/users/
// user_rules.h), the sheets' one as it is, since protecting a sheet needs it
// (constant 196; admin/journals/audit_password.h).  Exit status 0 when
// every profile has it, 1 with the reason on the error stream otherwise.
#include <termios.h>
#include <unistd.h>

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "admin/journals/audit_password.h"
#include "admin/users/user_rules.h"
#include "core/app/working_environment.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "platform/values/value.h"

namespace {

/// One line of input, not echoed when it comes from a terminal.
std::string readSecret(const char* prompt) {
    const bool terminal = isatty(STDIN_FILENO);
    termios before{};
    if (terminal) {
        std::cerr << prompt << std::flush;
        tcgetattr(STDIN_FILENO, &before);
        termios quiet = before;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    std::string line;
    std::getline(std::cin, line);
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSANOW, &before);
        std::cerr << "\n";
    }
    return line;
}

/// The number of characters of a UTF-8 text.
size_t characters(const std::string& text) {
    size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

/// The folders of a profile's folder list, "$" the program folder and "#"
/// the root, as the program finds them.
std::string searchPathOf(const std::string& folders, const std::string& program) {
    std::string path;
    for (char c : folders) {
        if (c == '$')
            path += program + "/";
        else if (c == '#')
            path += "/";
        else
            path += c;
    }
    return path;
}

}  // namespace

int main(int argc, char** argv) {
    std::string home;
    bool audit = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--home" && i + 1 < argc)
            home = argv[++i];
        else if (argument == "--audit")
            audit = true;
        else
            home.clear(), i = argc;
    }
    if (home.empty()) {
        std::cerr << "Вызов: plat_por_password --home КАТАЛОГ [--audit]\n";
        return 1;
    }
    const std::string first =
        readSecret(audit ? "Новый пароль листов аудита: " : "Новый пароль пользователей: ");
    const std::string second = readSecret("Повторите пароль: ");
    if (characters(plat::values::trimBlanks(first)) < 4) {
        std::cerr << "Длина пароля должна быть более 3 символов ...\n";
        return 1;
    }
    if (first != second) {
        std::cerr << "Ошибка при вводе пароля ...\n";
        return 1;
    }
    try {
        const std::string program = home + "/program";
        plat::tables::DataSession list;
        plat::tables::Table& profiles =
            list.open(program + "/setuplst.dbf", {.alias = "setuplst", .readOnly = true});
        int changed = 0;
        for (profiles.goTop(); !profiles.eof(); profiles.skip()) {
            const std::string name = plat::values::trimmedText(profiles.value("setupname"));
            plat::tables::DataSession session;
            plat::core::setenvir(session);
            session.setSearchPath(
                searchPathOf(plat::values::trimmedText(profiles.value("pathstr")), program));
            const bool stored = audit ? plat::admin::journals::setAuditSheetPassword(session, first)
                                      : plat::admin::users::setDefaultPassword(session, first);
            if (!stored) {
                std::cerr << "Профиль " << name << ": константа занята, пароль не изменен\n";
                return 1;
            }
            std::cout << "Профиль " << name
                      << (audit ? ": пароль листов аудита изменен\n"
                                : ": пароль новых пользователей изменен\n");
            ++changed;
        }
        if (changed == 0) {
            std::cerr << "В " << program << " нет ни одного профиля\n";
            return 1;
        }
    } catch (const std::exception& error) {
        std::cerr << "Пароль не изменен: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
