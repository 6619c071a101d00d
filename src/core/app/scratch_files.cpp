// Clearing the scratch files that earlier runs left: in the working folder
// the names of the grids' and forms' scratch tables and fixed-name scratch
// files, and in this working folder's private scratch folder every
// temporary file.  Nothing outside these two folders is touched.

#include "core/app/application.h"
#include "platform/os/paths.h"
#include "platform/values/codepage.h"

namespace plat::core {

namespace {

bool isScratchName(const std::string& name) {
    const std::string lower = values::toLower(name);
    const std::string ext = os::extensionOf(lower);
    if (!lower.empty() && lower[0] == '_' &&
        (ext == "dbf" || ext == "cdx" || ext == "fpt" || ext == "frf"))
        return true;
    return lower.rfind("tmp", 0) == 0 || ext == "idx";
}

bool isTemporaryName(const std::string& name) {
    const std::string ext = values::toLower(os::extensionOf(name));
    return ext == "tmp" || ext == "cdx";
}

void eraseMatching(os::Vfs& vfs, const std::string& folder, bool (*matches)(const std::string&)) {
    for (const std::string& name : vfs.list(folder)) {
        const std::string path = os::joinPath(folder, name);
        if (!matches(name) || vfs.isDirectory(path)) continue;
        try {
            vfs.remove(path);
        } catch (const os::IoError&) {
            // In use by another program: left for the next start.
        }
    }
}

}  // namespace

std::string aplication::scratchFolder() {
    const std::string folder = os::joinPath(workingFolder_, ".scratch");
    if (!vfs_.isDirectory(folder)) vfs_.createDirectories(folder);
    return folder;
}

void aplication::clearScratchFiles() {
    eraseMatching(vfs_, workingFolder_, isScratchName);
    eraseMatching(vfs_, scratchFolder(), isTemporaryName);
}

}  // namespace plat::core
