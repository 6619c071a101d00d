#pragma once
// The component servers of the program, kept up to date in the system
// folder and registered there.
//
// The system folder is the user's own: <user data folder>/plat_por/system.
// RegServer brings one library there:
// - the source copy is the file as the caller names it, in the program
//   folder unless the name is to be used as given; the system copy is the
//   system folder followed by the file's name without its folder;
// - a system copy is kept when it is good: with an expected checksum, when
//   its checksum is that one; without, when it is not older than the source
//   copy and, for a class name, an object of that class can be made;
// - otherwise the system copy is unregistered (for a class name) and
//   erased, the source copy is copied in its place and, for a class name,
//   registered; without an expected checksum the answer is then whether an
//   object of the class can be made.
// Nothing here shows a message: false is the only failure, and a broken
// server shows up when its object is asked for (Create_obj).  A file that
// cannot be erased or copied is an IoError for the error handler.

#include <span>
#include <string>
#include <string_view>

#include "platform/os/file.h"

namespace plat::core {

/// The folder the servers are kept and registered in (not created).
std::string systemFolder();

/// The checksum that ax_data carries for a file: the CRC-32 of its bytes as
/// an unsigned decimal number.
std::string checksumText(std::span<const std::byte> bytes);
/// The checksum of the file; empty when it cannot be read.
std::string fileChecksum(const std::string& path, os::Vfs& vfs = os::realVfs());

/// RegisterControl: true when the file exists and its DllRegisterServer
/// answers 0.
bool RegisterControl(const std::string& file);
/// UnregisterControl: calls the file's DllUnregisterServer when it exists.
void UnregisterControl(const std::string& file);

struct ServerFile {
    /// The class whose object proves the server works; empty: no creation
    /// test and no unregistration.
    std::string progId;
    /// The library, as the caller names it.
    std::string file;
    /// The name is complete: not looked for in the program folder.
    bool asGiven = false;
    /// The expected checksum; empty: the copies are compared by date.
    std::string checksum;
    /// Where a name not used as given is looked for.
    std::string programFolder;
    /// Empty: systemFolder().
    std::string systemFolder;
    os::Vfs* vfs = nullptr;
};

/// RegServer: true when the system copy is current and, where tested, an
/// object of the class can be made; false when the source copy does not
/// exist or the creation test fails.
bool RegServer(const ServerFile& server);

}  // namespace plat::core
