// RegServer and the registration entry points of the servers.
#include "core/components/com_servers.h"

#include <vector>

#include "core/reports/report_objects.h"
#include "core/settings/file_types.h"
#include "platform/os/components.h"

namespace plat::core {
namespace {

std::string nameOf(std::string_view file) {
    const size_t slash = file.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? file : file.substr(slash + 1));
}

std::vector<std::byte> readWhole(const std::string& path, os::Vfs& vfs) {
    auto file = vfs.open(path, {.readOnly = true});
    std::vector<std::byte> bytes(file->size());
    file->readExact(0, bytes);
    return bytes;
}

/// The copy is written beside and renamed over, so that no half-written
/// library ever stands under the server's name.
void copyFile(const std::string& from, const std::string& to, os::Vfs& vfs) {
    const std::vector<std::byte> bytes = readWhole(from, vfs);
    const std::string beside = to + ".part";
    try {
        auto out = vfs.open(beside, {.create = true, .truncate = true});
        out->write(0, bytes);
        out->sync();
        out.reset();
        vfs.rename(beside, to);
    } catch (const os::IoError&) {
        if (vfs.exists(beside)) vfs.remove(beside);
        throw;
    }
}

bool objectMade(const std::string& progId) {
    return Create_obj(progId) != nullptr;  // the test object goes at once
}

}  // namespace

std::string systemFolder() {
    return os::userDataFolder() + "/plat_por/system";
}

std::string checksumText(std::span<const std::byte> bytes) {
    return std::to_string(os::crc32(bytes));
}

std::string fileChecksum(const std::string& path, os::Vfs& vfs) {
    try {
        return checksumText(readWhole(path, vfs));
    } catch (const os::IoError&) {
        return {};
    }
}

bool RegisterControl(const std::string& file) {
    try {
        os::UserRegistry registry = userRegistry();
        os::ComponentRegistry classes(registry);
        return os::registerServer(file, classes) == os::ServerCall::Done;
    } catch (const os::IoError&) {
        return false;
    }
}

void UnregisterControl(const std::string& file) {
    try {
        os::UserRegistry registry = userRegistry();
        os::ComponentRegistry classes(registry);
        os::unregisterServer(file, classes);
    } catch (const os::IoError&) {
        // Its outcome is not used: the copy is replaced all the same.
    }
}

bool RegServer(const ServerFile& server) {
    os::Vfs& vfs = server.vfs ? *server.vfs : os::realVfs();
    const std::string source =
        server.asGiven ? server.file : server.programFolder + "/" + server.file;
    if (nameOf(server.file).empty() || !vfs.exists(source) || vfs.isDirectory(source)) return false;
    const std::string folder = server.systemFolder.empty() ? systemFolder() : server.systemFolder;
    const std::string system = folder + "/" + nameOf(server.file);

    if (vfs.exists(system)) {
        bool good = false;
        if (server.checksum.empty()) {
            const bool current = vfs.modifiedTime(system) >= vfs.modifiedTime(source);
            good = current && (server.progId.empty() || objectMade(server.progId));
        } else {
            good = fileChecksum(system, vfs) == server.checksum;
        }
        if (good) return true;
        if (!server.progId.empty()) UnregisterControl(system);
        vfs.remove(system);
    }
    vfs.createDirectories(folder);
    copyFile(source, system, vfs);
    if (server.progId.empty()) return true;
    RegisterControl(system);
    return server.checksum.empty() ? objectMade(server.progId) : true;
}

}  // namespace plat::core
