// The component registry, the servers' entry points and the objects they make.
#include "platform/os/components.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <array>
#include <exception>

namespace plat::os {
namespace {

std::string keyOf(std::string_view className) {
    return "HKCR\\" + std::string(className) + "\\InprocServer32\\";
}

bool isLibraryFile(const std::string& path) {
    struct stat st {};
    return path.starts_with('/') && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

/// A loaded library, unloaded when the last holder lets it go.
using Library = std::shared_ptr<void>;

Library load(const std::string& path) {
    if (!isLibraryFile(path)) return nullptr;
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    return Library(handle, [](void* h) { ::dlclose(h); });
}

template <class Entry>
Entry entry(const Library& library, const char* name) {
    return reinterpret_cast<Entry>(::dlsym(library.get(), name));
}

/// The program's side of a registrar.
struct Host {
    ComponentRegistry& registry;
    bool failed = false;
};

int addClass(const PlatComRegistrar* self, const char* className) {
    auto& host = *static_cast<Host*>(self->host);
    if (!className || !*className) return 1;
    try {
        host.registry.add(className, self->serverPath);
        return 0;
    } catch (const std::exception&) {
        host.failed = true;
        return 1;
    }
}

int removeClass(const PlatComRegistrar* self, const char* className) {
    auto& host = *static_cast<Host*>(self->host);
    if (!className || !*className) return 1;
    try {
        host.registry.remove(className, self->serverPath);
        return 0;
    } catch (const std::exception&) {
        host.failed = true;
        return 1;
    }
}

ServerCall callRegistration(const std::string& path, ComponentRegistry& registry,
                            const char* name) {
    if (!isLibraryFile(path)) return ServerCall::Missing;
    const Library library = load(path);
    if (!library) return ServerCall::NotLoaded;
    const auto call = entry<PlatComRegisterEntry>(library, name);
    if (!call) return ServerCall::NoEntry;
    Host host{registry};
    const PlatComRegistrar registrar{path.c_str(), addClass, removeClass, &host};
    const int answer = call(&registrar);
    return answer == 0 && !host.failed ? ServerCall::Done : ServerCall::Failed;
}

ComRef object(const ComponentRegistry& registry, std::string_view className, bool running) {
    try {
        const std::string path = registry.serverOf(className);
        if (path.empty()) return nullptr;
        const Library library = load(path);
        if (!library) return nullptr;
        const auto make = entry<PlatComObjectEntry>(library, "DllGetObject");
        if (!make) return nullptr;
        ComObject* made = make(std::string(className).c_str(), running ? 1 : 0);
        if (!made) return nullptr;
        // The deleter holds the library: the object's code stays loaded.
        return ComRef(made, [library](ComObject* o) { delete o; });
    } catch (...) {
        return nullptr;
    }
}

std::array<uint32_t, 256> crcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

}  // namespace

std::string ComponentRegistry::serverOf(std::string_view className) const {
    if (className.empty()) return {};
    return registry_.read(keyOf(className)).value_or(std::string());
}

void ComponentRegistry::add(std::string_view className, std::string_view serverPath) {
    registry_.write(keyOf(className), serverPath);
}

void ComponentRegistry::remove(std::string_view className, std::string_view serverPath) {
    const std::string now = serverOf(className);
    if (now.empty() || (!serverPath.empty() && now != serverPath)) return;
    registry_.write(keyOf(className), "");
}

ServerCall registerServer(const std::string& path, ComponentRegistry& registry) {
    return callRegistration(path, registry, "DllRegisterServer");
}

ServerCall unregisterServer(const std::string& path, ComponentRegistry& registry) {
    return callRegistration(path, registry, "DllUnregisterServer");
}

ComRef createObject(const ComponentRegistry& registry, std::string_view className) {
    return object(registry, className, false);
}

ComRef activeObject(const ComponentRegistry& registry, std::string_view className) {
    return object(registry, className, true);
}

uint32_t crc32(std::span<const std::byte> bytes) {
    static const std::array<uint32_t, 256> table = crcTable();
    uint32_t c = 0xFFFFFFFFu;
    for (std::byte b : bytes) c = table[(c ^ static_cast<uint8_t>(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

}  // namespace plat::os
