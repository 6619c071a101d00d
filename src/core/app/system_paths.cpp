/*
 * Builds file paths as plain strings, without checking that they exist, and switches the session's
 * search path and default folder. The path functions share no state, while the others work on the
 * session and the screen properties.
 */
#include "core/app/system_paths.h"

#include "core/app/application.h"
#include "core/upkeep/search_path.h"
#include "core/upkeep/upkeep_context.h"
#include "platform/os/paths.h"

namespace plat::core {

std::string GetExeDir(const aplication& app, std::string_view addPath) {
    std::string folder = app.programFolder();
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder + std::string(addPath);
}

std::string ForceExePath(const aplication& app, std::string_view fileName) {
    // Slashes are normalized first so that the last part is found: with program folder "/app",
    // "data\a.dbf" becomes "/app/a.dbf".
    return GetExeDir(app, os::fileNameOf(os::normalizeSlashes(fileName)));
}

std::string GetNewFileName(std::string_view fileName, std::string_view newName) {
    const std::string path = os::normalizeSlashes(fileName);
    std::string folder = os::parentOf(path);
    if (!folder.empty() && folder.back() != '/') folder += '/';
    const std::string ext = os::extensionOf(path);
    // "data\old.dbf" with "new" gives "data/new.dbf"; without an extension no dot is added.
    return folder + std::string(newName) + (ext.empty() ? std::string() : "." + ext);
}

void RestorePath(aplication& app) {
    const std::string saved = app.screen().text("set_path");
    if (app.session().searchPath() != saved) app.session().setSearchPath(saved);
    app.store_var("tmp_set_path", std::string());
}

void SetNewPath(aplication& app, std::string_view folders) {
    std::string list(folders);
    const size_t first = list.find_first_not_of(' ');
    // A list of blanks only leaves the current path untouched.
    if (first == std::string::npos) return;
    list = list.substr(first, list.find_last_not_of(' ') - first + 1);
    const UpkeepContext context = app.upkeepContext();
    app.session().setSearchPath(Trans_path(context, list));
    if (app.ismakepath) NetPath_Make(context);
}

void SetDefDir(aplication& app) {
    // The program's working folder is the fallback for the property.
    const std::string folder = app.screen().text("Default_Dir", app.workingFolder());
    if (app.session().defaultFolder() != folder) app.session().setDefaultFolder(folder);
}

}  // namespace plat::core
