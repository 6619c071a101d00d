// Finds and loads the office module on first need; without it the program
// runs on and `lastProblem()` says what is missing.

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <mutex>

#include "platform/os/user_registry.h"
#include "platform/sheets/module.h"

namespace plat::sheets {
namespace {

constexpr const char* kModuleName = "plat_sheets_uno.so";

struct Loader {
    std::mutex mutex;
    bool tried = false;
    detail::Bridge* bridge = nullptr;
    std::string problem;
    std::string moduleFile;
    detail::OfficeSettings settings;
    std::function<void(int, int)> hook;
};

Loader& loader() {
    static Loader l;
    return l;
}

std::string envText(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string programFolder() {
    char buf[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return {};
    std::string path(buf, static_cast<size_t>(n));
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool exists(const std::string& file) {
    return !file.empty() && ::access(file.c_str(), R_OK) == 0;
}

/// The module to load: the one named, else beside the program, else the build's.
std::string moduleFile(const Loader& l) {
    if (!l.moduleFile.empty()) return l.moduleFile;
    if (auto named = envText("PLAT_SHEETS_MODULE"); !named.empty()) return named;
    if (auto beside = programFolder() + "/" + kModuleName; exists(beside)) return beside;
#ifdef PLAT_SHEETS_BUILT_MODULE
    if (exists(PLAT_SHEETS_BUILT_MODULE)) return PLAT_SHEETS_BUILT_MODULE;
#endif
    return programFolder() + "/" + kModuleName;
}

void fillDefaults(Loader& l) {
    if (l.settings.profileFolder.empty()) l.settings.profileFolder = envText("PLAT_OFFICE_PROFILE");
    if (l.settings.profileFolder.empty()) {
        try {
            l.settings.profileFolder = os::userDataFolder() + "/plat_sheets";
        } catch (const std::exception&) {
            l.settings.profileFolder = "/tmp/plat_sheets-" + std::to_string(::getuid());
        }
    }
}

/// Loads the module once; the bridge, or nullptr with the problem told.
detail::Bridge* load(Loader& l) {
    if (l.tried) return l.bridge;
    l.tried = true;
    // The office is spoken to over a pipe: when it dies, a write into that
    // pipe must fail with an error the bridge reports, not end the program.
    std::signal(SIGPIPE, SIG_IGN);
    std::string file = moduleFile(l);
    if (!exists(file)) {
        l.problem = "Не найден модуль связи с LibreOffice Calc: " + file;
        return nullptr;
    }
    void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = ::dlerror();
        l.problem = "Не загружается модуль связи с LibreOffice Calc " + file +
                    " (не установлен LibreOffice?): " + (why ? why : "");
        return nullptr;
    }
    auto entry = reinterpret_cast<detail::Bridge* (*)()>(::dlsym(handle, "plat_sheets_bridge"));
    if (!entry) {
        l.problem = "Модуль " + file + " не подходит к программе";
        return nullptr;
    }
    l.bridge = entry();
    if (l.hook) l.bridge->setProgressHook(l.hook);
    return l.bridge;
}

}  // namespace

Office* office() {
    auto& l = loader();
    std::unique_lock lock(l.mutex);
    detail::Bridge* bridge = load(l);
    if (!bridge) return nullptr;
    fillDefaults(l);
    auto settings = l.settings;
    lock.unlock();
    Office* o = bridge->office(settings);
    lock.lock();
    l.problem = o ? std::string() : bridge->problem();
    return o;
}

std::string lastProblem() {
    auto& l = loader();
    std::lock_guard lock(l.mutex);
    return l.problem;
}

void shutdown() {
    auto& l = loader();
    std::unique_lock lock(l.mutex);
    detail::Bridge* bridge = l.bridge;
    lock.unlock();
    if (bridge) bridge->shutdown();
}

void setProgressHook(std::function<void(int done, int total)> hook) {
    auto& l = loader();
    std::lock_guard lock(l.mutex);
    l.hook = hook;
    if (l.bridge) l.bridge->setProgressHook(std::move(hook));
}

void setProfileFolder(const std::string& folder) {
    auto& l = loader();
    std::lock_guard lock(l.mutex);
    l.settings.profileFolder = folder;
}

void setModuleFile(const std::string& file) {
    auto& l = loader();
    std::lock_guard lock(l.mutex);
    if (l.tried && file != l.moduleFile) {
        // A module once loaded stays; another name counts from the next start.
        l.tried = l.bridge != nullptr;
    }
    l.moduleFile = file;
}

void setAnswerTimeout(int seconds) {
    auto& l = loader();
    std::lock_guard lock(l.mutex);
    l.settings.answerSeconds = seconds > 0 ? seconds : 60;
    if (l.bridge) l.bridge->configure(l.settings);
}

}  // namespace plat::sheets
