// Path names: either slash, any letter case.
#include "platform/os/paths.h"

#include <sys/stat.h>

#include <algorithm>

#include "platform/values/codepage.h"

namespace plat::os {

namespace {

bool isSlash(char c) {
    return c == '/' || c == '\\';
}

/// Position of the point that begins the extension of the last name, or npos.
size_t extensionPoint(std::string_view path) {
    // Stays 0 when the path has no slash: the whole text is then the name.
    size_t nameStart = 0;
    // i is one past the character examined, so the unsigned counter can stop at 0 without wrapping
    // round.
    for (size_t i = path.size(); i > 0; --i) {
        if (isSlash(path[i - 1])) {
            nameStart = i;
            break;
        }
    }
    const size_t dot = path.rfind('.');
    // A point at or before the start of the name begins no extension. In "a.b/c" the point is at 1
    // and the name at 4, so the result is npos; ".frf" has its point at 0, the name's start, and
    // counts as a name without extension.
    return dot == std::string_view::npos || dot <= nameStart ? std::string_view::npos : dot;
}

}  // namespace

std::string normalizeSlashes(std::string_view path) {
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        if (!isSlash(c)) {
            out += c;
        } else if (out.empty() || out.back() != '/') {
            out += '/';
        }
    }
    // The size test spares the root: "/" stays, while "a/" becomes "a".
    if (out.size() > 1 && out.back() == '/') out.pop_back();
    return out;
}

std::string parentOf(std::string_view path) {
    // Normalizing first drops a trailing slash, so "a/b/" has the parent "a" and not "a/b".
    const std::string n = normalizeSlashes(path);
    const size_t slash = n.rfind('/');
    if (slash == std::string::npos) return std::string();
    // A slash at 0 is the root itself and has to stay: "/a" gives "/", not an empty text, which
    // would mean a relative name.
    return slash == 0 ? std::string("/") : n.substr(0, slash);
}

std::string fileNameOf(std::string_view path) {
    const std::string n = normalizeSlashes(path);
    const size_t slash = n.rfind('/');
    return slash == std::string::npos ? n : n.substr(slash + 1);
}

std::string stemOf(std::string_view path) {
    const std::string name = fileNameOf(path);
    const size_t dot = extensionPoint(name);
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string extensionOf(std::string_view path) {
    const std::string name = fileNameOf(path);
    const size_t dot = extensionPoint(name);
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string withExtension(std::string_view path, std::string_view ext) {
    // Cuts the text as given, without normalizing, so backslashes survive: "C:\a.b\c" with "txt"
    // gives "C:\a.b\c.txt". With no extension, npos is clamped to the full length and nothing is
    // cut.
    std::string out(path.substr(0, std::min(extensionPoint(path), path.size())));
    if (!ext.empty()) {
        out += '.';
        out += ext;
    }
    return out;
}

std::string joinPath(std::string_view dir, std::string_view name) {
    // Joining an empty folder would put a slash in front and turn the relative "x" into the
    // absolute "/x".
    if (dir.empty()) return normalizeSlashes(name);
    if (name.empty()) return normalizeSlashes(dir);
    std::string joined(dir);
    joined += '/';
    joined += name;
    return normalizeSlashes(joined);
}

std::optional<std::string> resolveCaseInsensitive(Vfs& vfs, std::string_view path) {
    const std::string n = normalizeSlashes(path);
    if (n.empty()) return std::nullopt;
    // Saves listing folders when the name is already right, and lets the exact spelling win.
    if (vfs.exists(n)) return n;

    // Holds the part resolved so far, in the spelling found on disk. For an absolute path it
    // starts as "/" and pos as 1, past the root slash; otherwise they start as empty and 0.
    std::string current = n.front() == '/' ? "/" : "";
    size_t pos = current.size();
    while (pos < n.size()) {
        size_t end = n.find('/', pos);
        if (end == std::string::npos) end = n.size();
        const std::string_view part = std::string_view(n).substr(pos, end - pos);
        pos = end + 1;

        std::string exact = joinPath(current, part);
        // "." and ".." are taken as they stand, since a folder listing need not contain them.
        if (part == "." || part == ".." || vfs.exists(exact)) {
            current = std::move(exact);
            continue;
        }
        // The first match in plain byte order, so that the answer does not
        // depend on the order in which the folder lists its entries.
        const std::string wanted = values::toLower(part);
        std::optional<std::string> match;
        for (const std::string& entry : vfs.list(current.empty() ? "." : current)) {
            // With "Data" and "DATA" both present and "data" wanted, "DATA" is chosen, as 'A'
            // sorts before 'a'.
            if (values::toLower(entry) == wanted && (!match || entry < *match)) match = entry;
        }
        if (!match) return std::nullopt;
        current = joinPath(current, *match);
    }
    return current;
}

std::vector<std::string> splitFolderList(std::string_view list) {
    std::vector<std::string> out;
    size_t pos = 0;
    while (pos <= list.size()) {
        size_t end = list.find(';', pos);
        // The last item has no separator after it; pos then becomes size + 1, which ends the loop
        // before substr could be given a position out of range.
        if (end == std::string_view::npos) end = list.size();
        std::string_view item = list.substr(pos, end - pos);
        const size_t b = item.find_first_not_of(" \t");
        // npos here means an empty or all-blank item, which is dropped. Past this test
        // find_last_not_of must find something, so the length is at least 1.
        if (b != std::string_view::npos) {
            item = item.substr(b, item.find_last_not_of(" \t") - b + 1);
            out.push_back(normalizeSlashes(item));
        }
        pos = end + 1;
    }
    return out;
}

bool sameVolume(std::string_view a, std::string_view b) {
    // stat() follows symbolic links, so it is the volume of the target that counts. The views are
    // copied into strings because stat() needs a terminating zero.
    struct stat first = {};
    struct stat second = {};
    if (::stat(std::string(a).c_str(), &first) != 0) return false;
    if (::stat(std::string(b).c_str(), &second) != 0) return false;
    return first.st_dev == second.st_dev;
}

}  // namespace plat::os
