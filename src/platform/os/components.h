#pragma once
// Components: shared libraries that serve objects by class name, and the
// per-user registry that says which library serves which class.
//
// The registry keeps, for each registered class, the value
// "HKCR\<class>\InprocServer32\" holding the full path of the library that
// serves it (user_registry.h); letter case of class names does not count.
// An emptied value is no registration.  The server libraries themselves
// write these values, through the registrar that their registration entry
// points receive (component_server.h).
//
// Contract:
// - Only libraries named by an absolute path are loaded, so that no search
//   of the system's library folders ever picks one.
// - A library loaded only to be registered or unregistered is unloaded
//   again; an object keeps the library that made it loaded while it lives.
// - createObject and activeObject never throw: nullptr is their failure.
//   Registration reports its outcome; a registry file that cannot be
//   written counts as a failed registration.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/os/component_server.h"
#include "platform/os/user_registry.h"

namespace plat::os {

using ComRef = std::shared_ptr<ComObject>;

/// Which library serves which class.
class ComponentRegistry {
public:
    /// `registry` must outlive the object.
    explicit ComponentRegistry(UserRegistry& registry) : registry_(registry) {}

    /// The library that serves the class; empty when none does.
    std::string serverOf(std::string_view className) const;
    void add(std::string_view className, std::string_view serverPath);
    /// Forgets the class when `serverPath` serves it, or whoever serves it
    /// when `serverPath` is empty.
    void remove(std::string_view className, std::string_view serverPath = {});

private:
    UserRegistry& registry_;
};

/// How a call of a registration entry point went.
enum class ServerCall {
    Done,
    /// No such file, or a path that is not absolute.
    Missing,
    /// The file is no library that loads here.
    NotLoaded,
    /// The library lacks the entry point.
    NoEntry,
    /// The entry point answered with an error, or the registry refused.
    Failed,
};

/// Loads the library, calls DllRegisterServer / DllUnregisterServer, and
/// unloads it again.
ServerCall registerServer(const std::string& path, ComponentRegistry& registry);
ServerCall unregisterServer(const std::string& path, ComponentRegistry& registry);

/// A new object of the class from the library the registry names.
ComRef createObject(const ComponentRegistry& registry, std::string_view className);
/// The object of the class that is running already; nullptr when none runs
/// or no library serves the class.
ComRef activeObject(const ComponentRegistry& registry, std::string_view className);

/// CRC-32 of the bytes (the polynomial of zip files, reflected, inverted).
uint32_t crc32(std::span<const std::byte> bytes);
inline uint32_t crc32(std::string_view bytes) {
    return crc32(std::as_bytes(std::span(bytes.data(), bytes.size())));
}

}  // namespace plat::os
