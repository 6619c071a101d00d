/*
 * Works on path text alone, without asking the file system, so links are not followed and the
 * paths need not exist. Unless they hand back their input early, relativeTo() and resolve() split
 * with parts() and rebuild with join(), which drops doubled slashes and single dots.
 */
#include "platform/tables/storage/journal.h"

namespace plat::tables::journal {

// "/d/t.dbf" gives "/d", "/t.dbf" gives "/", and a bare "t.dbf" gives an empty folder.
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? "/" : path.substr(0, slash);
}

namespace {

std::vector<std::string> parts(const std::string& path) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at <= path.size()) {
        size_t slash = path.find('/', at);
        if (slash == std::string::npos) slash = path.size();
        std::string part = path.substr(at, slash - at);
        if (part == "..") {
            // A ".." cancels the part before it, so "a/b/../c" becomes a, c; one with nothing to
            // cancel is kept, as in "../a".
            if (!out.empty() && out.back() != "..")
                out.pop_back();
            else
                out.push_back(part);
        } else if (!part.empty() && part != ".") {
            out.push_back(part);
        }
        at = slash + 1;
    }
    return out;
}

std::string join(const std::vector<std::string>& p, size_t from, bool absolute) {
    std::string out = absolute ? "/" : "";
    for (size_t i = from; i < p.size(); ++i) out += (i > from ? "/" : "") + p[i];
    return out;
}

}  // namespace

std::string relativeTo(const std::string& folder, const std::string& path) {
    bool absFolder = !folder.empty() && folder[0] == '/';
    bool absPath = !path.empty() && path[0] == '/';
    if (absFolder != absPath) return path;
    auto a = parts(folder), b = parts(path);
    size_t common = 0;
    while (common < a.size() && common < b.size() && a[common] == b[common]) ++common;
    if (common < a.size() && a[common] == "..") return path;
    std::string out;
    // One step up for each folder part past the shared ones: "/d/a" and "/d/b/t.dbf" share d,
    // which gives "../b/t.dbf".
    for (size_t i = common; i < a.size(); ++i) out += "../";
    return out + join(b, common, false);
}

std::string resolve(const std::string& folder, const std::string& relative) {
    if (!relative.empty() && relative[0] == '/') return relative;
    std::string joined = folder.empty() ? relative : folder + "/" + relative;
    // Folder "/" and "t.dbf" join to "//t.dbf"; the empty part is dropped, leaving "/t.dbf".
    return join(parts(joined), 0, !joined.empty() && joined[0] == '/');
}

}  // namespace plat::tables::journal
