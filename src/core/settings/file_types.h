#pragma once
// The association of the report-generator file types (.frf, .frp) with the
// report viewer.
//
// The registry of the program is a file of the user's (registry.ini beside
// the settings file, user_registry.h).  RegKeyTest tells whether a type still
// has to be associated; Reg_Exten writes the two registry values of the
// association and, so that the desktop opens such files in the viewer, its
// desktop equivalent under the user's folders:
// - <data>/mime/packages/plat_por-<ext>.xml: the file type
//   "application/x-plat-por-<ext>" for the names "*.<ext>";
// - <data>/applications/plat_por-<ext>_auto_file.desktop: the viewer as the
//   program that opens that type, the file handed over as its one argument;
// - <config>/mimeapps.list, section "Default Applications": the viewer as the
//   type's default.
// The desktop reads the file types from its compiled database, so Reg_Exten
// then rebuilds the user's one (update-mime-database, when it is installed).

#include <string>
#include <string_view>

#include "platform/os/file.h"
#include "platform/os/user_registry.h"

namespace plat::core {

/// The user's registry file.
os::UserRegistry userRegistry(os::Vfs& vfs = os::realVfs());

/// True unless the value at `regKey` is there and equals `expected` without
/// regard to letter case (true: the association still has to be written).
bool RegKeyTest(const os::UserRegistry& registry, std::string_view regKey,
                std::string_view expected);

/// Where the desktop's files go; an empty folder means the user's own one.
struct DesktopFolders {
    std::string data;
    std::string config;
};

/// Associates the extension `ext` (without the point: letters, digits, "_"
/// or "-") with the program file `program`: the default value of the key
/// "HKCR\<ext>_auto_file\shell\open\command" becomes `program` + ` "%1"`,
/// the one of "HKCR\.<ext>" becomes "<ext>_auto_file", then the desktop files
/// are written.  True when all was
/// written; false when a write failed, and when the extension or the program
/// cannot be named safely (then nothing is written).
bool Reg_Exten(os::UserRegistry& registry, std::string_view ext, std::string_view program,
               const DesktopFolders& desktop = {}, os::Vfs& vfs = os::realVfs());

}  // namespace plat::core
