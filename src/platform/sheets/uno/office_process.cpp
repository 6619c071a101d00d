// The private office: its own profile, a pipe of its own name, started
// without a window of its own (headless where there is no display).

#include "platform/sheets/uno/office_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <osl/file.hxx>
#include <thread>

// Finds an installed LibreOffice through PATH and hands the caller a connection to an office that
// runs on a given profile folder. The pipe name is derived from that folder, so connectOffice
// first tries the pipe and starts a process only when nothing accepts there. After a start it
// polls the pipe until the office answers, the process ends or the time runs out. The Connection
// gathers the result: process number, remote context and desktop, which answers() later uses to
// probe the office. The small converters at the top translate paths, properties and 1-based areas
// into the office's own types.
extern char** environ;

namespace plat::sheets::uno {

std::string fileUrl(const std::string& path) {
    std::string absolute = path;
    // A file URL needs an absolute path, so a relative one is taken from the current directory of
    // this process. An empty path is left as it is.
    if (!path.empty() && path[0] != '/') absolute = std::filesystem::absolute(path).string();
    OUString url;
    osl::FileBase::getFileURLFromSystemPath(u(absolute), url);
    return s(url);
}

std::string pathOfUrl(const OUString& url) {
    if (url.isEmpty()) return {};
    OUString path;
    // A URL that names no local file has no system path and comes back unchanged, so the caller
    // may get a URL instead of a path.
    if (osl::FileBase::getSystemPathFromFileURL(url, path) != osl::FileBase::E_None) return s(url);
    return s(path);
}

css::beans::PropertyValue prop(const char* name, const Any& value) {
    css::beans::PropertyValue p;
    p.Name = OUString::createFromAscii(name);
    p.Value = value;
    return p;
}

css::table::CellRangeAddress address(int sheet, const Area& a) {
    // Only the area is shifted here: Area counts from 1 with both ends included, while `sheet`
    // must already count from 0. The office takes columns before rows, so sheet 0 with rows 1 to 2
    // and columns 1 to 3 becomes (0, 0, 0, 2, 1).
    return css::table::CellRangeAddress(static_cast<sal_Int16>(sheet), a.left - 1, a.top - 1,
                                        a.right - 1, a.bottom - 1);
}

namespace {

/// The office's exit code that asks for a new start (after it made a profile).
constexpr int kRestart = 81;

/// soffice on PATH, followed to the office's program folder.
std::string findProgramFolder() {
    const char* path = std::getenv("PATH");
    std::string list = path ? path : "";
    size_t start = 0;
    // `<=` lets the last entry end the loop without a trailing colon. For "/a:/b", 5 characters
    // long, start goes 0, 3, 6 and the loop stops after both folders.
    while (start <= list.size()) {
        size_t end = list.find(':', start);
        if (end == std::string::npos) end = list.size();
        std::string dir = list.substr(start, end - start);
        start = end + 1;
        if (dir.empty()) continue;
        std::string candidate = dir + "/soffice";
        if (::access(candidate.c_str(), X_OK) != 0) continue;
        char real[PATH_MAX];
        // The soffice on PATH is often a symbolic link, and only its resolved target lies in the
        // program folder.
        if (!::realpath(candidate.c_str(), real)) continue;
        std::string folder = std::filesystem::path(real).parent_path().string();
        // spawnOffice runs soffice.bin directly, so a soffice without it alongside, such as a
        // wrapper script, is passed over and the search goes on.
        if (::access((folder + "/soffice.bin").c_str(), X_OK) == 0) return folder;
    }
    return {};
}

/// The context of this process that the bridge to the office needs; made
/// once, after naming the office's type library (calls on office interfaces
/// fail without it).
Reference<css::uno::XComponentContext> localContext(const std::string& program) {
    static std::mutex mutex;
    static Reference<css::uno::XComponentContext> context;
    // Held through the whole creation, so that two threads cannot both bootstrap. The context is
    // kept for the life of the process, and later calls get it whatever `program` they pass.
    std::lock_guard lock(mutex);
    if (!context.is()) {
        std::string types = fileUrl(program + "/types/offapi.rdb");
        if (const char* more = std::getenv("URE_MORE_TYPES"); more && *more)
            types = std::string(more) + " " + types;
        ::setenv("URE_MORE_TYPES", types.c_str(), 1);
        context = cppu::defaultBootstrap_InitialComponentContext(u(fileUrl(program + "/unorc")));
    }
    return context;
}

std::string pipeName(const std::string& profile) {
    // One pipe per profile: a program started again finds its office.
    size_t h = std::hash<std::string>{}(profile);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%016zx", h);
    // The user number keeps users with equal profile paths apart. The hash covers the path as
    // spelled, so two spellings of one folder lead to two pipes.
    return "plat_sheets_" + std::to_string(::getuid()) + "_" + buf;
}

bool haveDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x && *x) || (w && *w);
}

pid_t spawnOffice(const std::string& program, const std::string& profile, const std::string& pipe) {
    std::vector<std::string> args = {
        program + "/soffice.bin",
        "-env:UserInstallation=" + fileUrl(profile),
        "--accept=pipe,name=" + pipe + ";urp;StarOffice.ComponentContext",
        "--norestore",
        "--nologo",
        "--nodefault",
        "--nolockcheck",
        haveDisplay() ? "--invisible" : "--headless",
    };
    std::vector<char*> argv;
    // argv points into the strings of `args`, so `args` must not change or go away before
    // posix_spawn returns.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    // The office may outlive this program, so it must not hold on to the caller's terminal or
    // pipes; a reader at the far end of an inherited pipe would never see it close.
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // Its own session: a workbook left to the user outlives this program.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
    pid_t pid = 0;
    // posix_spawn returns its error number rather than setting errno, hence strerror(rc) below.
    int rc = ::posix_spawn(&pid, argv[0], &files, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attr);
    if (rc != 0)
        throw SheetError("Не удалось запустить LibreOffice Calc (" + args[0] +
                         "): " + std::strerror(rc));
    return pid;
}

/// The office that accepts on `pipe`, when this program did not start it
/// (a program started again finds its office still running): 0 if unknown.
pid_t officeOnPipe(const std::string& pipe) {
    // The closing semicolon makes the name match whole: without it, a pipe whose name merely
    // begins with this one would match too.
    const std::string needle = "pipe,name=" + pipe + ";";
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
        const std::string name = entry.path().filename().string();
        // Only the folders named by a number are processes; the check also ensures that stol below
        // gets nothing but digits.
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream in(entry.path() / "cmdline", std::ios::binary);
        // The arguments in cmdline are separated by zero bytes, so the file is read whole as
        // binary. A process that has ended meanwhile gives an empty string and does not match.
        std::string cmd((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (cmd.find("soffice.bin") != std::string::npos && cmd.find(needle) != std::string::npos)
            return static_cast<pid_t>(std::stol(name));
    }
    return 0;
}

Reference<css::uno::XComponentContext> tryConnect(
    const Reference<css::bridge::XUnoUrlResolver>& resolver, const std::string& pipe) {
    try {
        auto x = resolver->resolve(u("uno:pipe,name=" + pipe + ";urp;StarOffice.ComponentContext"));
        return Reference<css::uno::XComponentContext>(x, UNO_QUERY);
    } catch (const css::connection::NoConnectException&) {
        // Nobody accepting on the pipe yet is an ordinary answer while the office starts, reported
        // as an empty reference. Other exceptions pass to the caller.
        return {};
    }
}

}  // namespace

std::shared_ptr<Connection> connectOffice(const detail::OfficeSettings& settings) {
    auto c = std::make_shared<Connection>();
    c->answerSeconds = settings.answerSeconds;
    std::string program = findProgramFolder();
    if (program.empty())
        throw SheetError(
            "Необходимо установить LibreOffice Calc: программа soffice не найдена в PATH");
    std::error_code ec;
    // A folder that already exists is no error here.
    std::filesystem::create_directories(settings.profileFolder, ec);
    if (ec)
        throw SheetError("Не создается папка профиля LibreOffice " + settings.profileFolder + ": " +
                         ec.message());
    std::string pipe = pipeName(settings.profileFolder);
    c->starting = true;
    wait(*c, "Запуск LibreOffice Calc", [&] {
        auto local = localContext(program);
        auto resolver = css::bridge::UnoUrlResolver::create(local);
        Reference<css::uno::XComponentContext> remote = tryConnect(resolver, pipe);
        if (remote.is()) c->pid = officeOnPipe(pipe);  // so that a hang can end it
        if (!remote.is()) {
            c->pid = spawnOffice(program, settings.profileFolder, pipe);
            int restarts = 0;
            // Set once before the loop, so restarts share the same allowance instead of getting a
            // new one.
            auto deadline =
                std::chrono::steady_clock::now() + std::chrono::seconds(settings.answerSeconds);
            while (!remote.is()) {
                if (c->dead) throw SheetError("LibreOffice Calc завершился при запуске");
                int status = 0;
                // WNOHANG returns 0 while the office runs. Once it returns the pid, the process is
                // reaped and its number may be reused, so the pid is cleared at once.
                if (c->pid > 0 && ::waitpid(c->pid, &status, WNOHANG) == c->pid) {
                    c->pid = 0;
                    // A new profile is made on the first start, which then
                    // asks to be started again.
                    if (WIFEXITED(status) && WEXITSTATUS(status) == kRestart && restarts++ < 3) {
                        c->pid = spawnOffice(program, settings.profileFolder, pipe);
                        // `remote` is still empty, so the loop goes on to watch the new process.
                        // Three restarts are allowed; a fourth exit with kRestart falls through to
                        // the error.
                        continue;
                    }
                    // The code is shown as -1 when the office was ended by a signal and so has no
                    // exit code.
                    throw SheetError("LibreOffice Calc завершился при запуске (код " +
                                     std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) +
                                     ")");
                }
                if (std::chrono::steady_clock::now() > deadline)
                    throw SheetError("LibreOffice Calc не ответил при запуске");
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                // With the pause above, an allowance of 30 seconds gives at most about 300
                // attempts.
                remote = tryConnect(resolver, pipe);
            }
        }
        c->context = remote;
        c->desktop = css::frame::Desktop::create(remote);
        c->starting = false;
    });
    return c;
}

bool answers(Connection& c) {
    if (c.dead || !c.desktop.is()) return false;
    try {
        // The list of components is thrown away; what counts is that the call makes the trip to
        // the office and back. Only a SheetError is turned into false.
        wait(c, "Проверка LibreOffice Calc", [&] { c.desktop->getComponents(); });
        return true;
    } catch (const SheetError&) {
        return false;
    }
}

}  // namespace plat::sheets::uno
