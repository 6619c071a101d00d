// The user's folders, and the registry file.
#include "platform/os/user_registry.h"

#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace plat::os {
namespace {

std::string homeFolder() {
    // A relative or empty $HOME is passed over just like an unset one, and the account's entry is
    // asked instead.
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r() returns 0 even when there is no such user, so `found` has to be tested as well.
    // pw_dir points into `buffer`; the returned string copies it before the buffer is freed.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir != nullptr && found->pw_dir[0] == '/')
        return found->pw_dir;
    throw IoError("~", "Не удалось определить домашнюю папку пользователя", ENOENT);
}

std::string baseFolder(const char* variable, std::string_view underHome) {
    // A relative value is to be ignored, as the base-directory rules say.
    if (const char* v = std::getenv(variable); v != nullptr && v[0] == '/') {
        // Trailing slashes are cut because callers append "/" and a name; a value of "/" alone is
        // kept.
        std::string folder = v;
        while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
        return folder;
    }
    return homeFolder() + "/" + std::string(underHome);
}

struct ValueName {
    std::string key;
    std::string name;
};

/// "HKCR\.frf\" -> {"HKCR\.frf", "@"}; "HKCR\a\Name" -> {"HKCR\a", "Name"}.
/// Slashes of either kind are folded into one backslash.
std::optional<ValueName> split(std::string_view valuePath) {
    // Collects the path with single backslashes: "HKCR//a/Name" becomes "HKCR\a\Name".
    std::string path;
    for (char c : valuePath) {
        if (c == '/') c = '\\';
        if (c == '\\' && !path.empty() && path.back() == '\\') continue;
        path += c;
    }
    const size_t last = path.rfind('\\');
    // Without a backslash ("HKCR") there is no value name, and with the only one in front
    // ("\Name") the key would be empty; both give nullopt.
    if (last == std::string::npos || last == 0) return std::nullopt;
    std::string name = path.substr(last + 1);
    return ValueName{path.substr(0, last), name.empty() ? "@" : name};
}

}  // namespace

std::string userConfigFolder() {
    return baseFolder("XDG_CONFIG_HOME", ".config");
}

std::string userDataFolder() {
    return baseFolder("XDG_DATA_HOME", ".local/share");
}

bool refreshMimeDatabase(const std::string& mimeFolder) {
    if (!mimeFolder.starts_with('/')) return false;  // never taken for an option
    posix_spawn_file_actions_t actions;
    if (::posix_spawn_file_actions_init(&actions) != 0) return false;
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Local copies, because argv wants writable char pointers; they live until the spawn call has
    // returned.
    std::string program = "update-mime-database";
    std::string folder = mimeFolder;
    char* argv[] = {program.data(), folder.data(), nullptr};
    pid_t pid = 0;
    // Looks the program up in PATH and returns the error number itself instead of setting errno.
    const int failed = ::posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    ::posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) return false;
    int status = 0;
    // Blocks until the program ends, which also reaps the child so that no zombie is left behind.
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    // A program ended by a signal counts as failed, like one with an exit status other than 0.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

UserRegistry::UserRegistry(Vfs& vfs, std::string path) : file_(vfs, std::move(path)) {}

std::optional<std::string> UserRegistry::read(std::string_view valuePath) const {
    const auto where = split(valuePath);
    // A path that names no key reads as a missing value, whereas write() throws for it, since the
    // value would otherwise be lost unnoticed.
    if (!where) return std::nullopt;
    return file_.value(where->key, where->name);
}

void UserRegistry::write(std::string_view valuePath, std::string_view value) {
    const auto where = split(valuePath);
    if (!where) throw std::invalid_argument("Путь реестра без раздела: " + std::string(valuePath));
    file_.write(where->key, where->name, value);
}

}  // namespace plat::os
