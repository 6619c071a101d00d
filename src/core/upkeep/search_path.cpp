/*
 * Builds the session's search path and expands the place-holders of a folder list. path_make fills
 * an empty path from the file list, NetPath_Make puts one together from fixed folders under the
 * program folder, and Trans_path only returns text and changes no setting. Folders are joined with
 * ";" throughout.
 */
#include "core/upkeep/search_path.h"

#include "core/upkeep/dictionary_rows.h"
#include "core/upkeep/upkeep_context.h"
#include "platform/os/paths.h"
#include "platform/tables/data_session.h"

namespace plat::core {

namespace {

bool isSlash(char c) {
    return c == '/' || c == '\\';
}

// A lone "/" is kept, since stripping it would turn the root into an empty path.
std::string withoutTrailingSlash(std::string folder) {
    while (folder.size() > 1 && isSlash(folder.back())) folder.pop_back();
    return folder;
}

/// The program's own kind of slash: "\\" for a path written the Windows way.
char slashOf(const std::string& path) {
    // A path with both kinds of slash, or with none, counts as written with "/".
    return path.find('\\') != std::string::npos && path.find('/') == std::string::npos ? '\\' : '/';
}

}  // namespace

void path_make(const UpkeepContext& context) {
    tables::DataSession& session = context.session;
    // Set before the early return, so deleted records are hidden even when a search path already
    // exists.
    session.settings().deletedHidden = true;
    if (!session.searchPath().empty()) return;
    std::vector<std::string> seen;
    std::string list;
    for (const ListRow& row : readFileList(session).value_or(std::vector<ListRow>{})) {
        if (row.path.empty()) continue;
        // Whole folders are compared: "data" is not taken for a part of "mydata".
        bool known = false;
        // The comparison is exact, so "data" and "Data" give two entries.
        for (const std::string& s : seen) known = known || s == row.path;
        if (known) continue;
        seen.push_back(row.path);
        list += row.path + ";";
    }
    session.setSearchPath(list);
}

std::string Trans_path(const UpkeepContext& context, std::string_view cpath) {
    const std::string program = withoutTrailingSlash(context.programFolder);
    const char slash = slashOf(program);
    std::string folder = program;
    if (context.ismakepath) {
        // For a program in "/app" the cut is at 0, and one character is kept so that the parent is
        // "/" and not empty.
        size_t cut = program.find_last_of("/\\");
        if (cut != std::string::npos) folder = program.substr(0, cut == 0 ? 1 : cut);
    }
    // With the program in "/srv/app", "$dbf" becomes "/srv/app/dbf", or "/srv/dbf" when
    // `ismakepath` is on. A folder already ending in a slash gets no second one.
    const std::string dollar = folder.empty() || isSlash(folder.back()) ? folder : folder + slash;
    size_t first = program.find_first_of("/\\");
    // "C:\app" gives "C:\" and "/srv/app" gives "/"; a program folder without a slash gives the
    // slash alone.
    const std::string drive =
        first == std::string::npos ? std::string(1, slash) : program.substr(0, first + 1);
    std::string out;
    for (char c : cpath) {
        if (c == '$')
            out += dollar;
        else if (c == '#')
            out += drive;
        else
            out += c;
    }
    return out;
}

void NetPath_Make(const UpkeepContext& context, bool lnoadd) {
    tables::DataSession& session = context.session;
    const std::string p = withoutTrailingSlash(context.programFolder);
    std::string list = p + ";" + os::joinPath(p, "dbf") + ";" + os::joinPath(p, "report") + ";" +
                       os::joinPath(p, "userrep") + ";";
    // The list already ends in ";", which separates it from the old path.
    if (!lnoadd) list += session.searchPath();
    session.setSearchPath(list);
}

}  // namespace plat::core
