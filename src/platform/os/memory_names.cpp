// MemoryNames: two sorted tables, so that everything inside a folder is one
// range of keys.

#include "platform/os/memory_names.h"

namespace plat::os::detail {
namespace {

/// "a/b" -> "a/b/", "/" -> "/", "" -> "": what the names inside begin with.
std::string insidePrefix(const std::string& dir) {
    if (dir.empty() || dir == "/") return dir;
    // The slash keeps "a/bc" from counting as an entry of "a/b".
    return dir + "/";
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

std::string normalize(const std::string& path) {
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        if (c == '/' && !out.empty() && out.back() == '/') continue;
        out.push_back(c);
    }
    // "//a//b/" has become "/a/b/" here and ends as "/a/b"; the length test keeps "/" whole.
    if (out.size() > 1 && out.back() == '/') out.pop_back();
    return out;
}

MemoryNames::Node MemoryNames::file(const std::string& path) const {
    const auto it = files_.find(path);
    return it == files_.end() ? nullptr : it->second;
}

bool MemoryNames::isFolder(const std::string& path) const {
    if (path.empty() || path == "/") return true;
    return folders_.count(path) > 0 || hasEntries(path);
}

bool MemoryNames::hasEntries(const std::string& dir) const {
    const std::string prefix = insidePrefix(dir);
    // Keys are sorted, so if any begins with the prefix, the first one not below it does.
    const auto file = files_.lower_bound(prefix);
    if (file != files_.end() && startsWith(file->first, prefix)) return true;
    const auto folder = folders_.lower_bound(prefix);
    return folder != folders_.end() && startsWith(*folder, prefix);
}

bool MemoryNames::fileOnTheWay(const std::string& path) const {
    // Starts at 1 to pass over a leading slash. "/a/b/c" tests "/a" and "/a/b", not the full path.
    for (size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        if (files_.count(path.substr(0, slash)) > 0) return true;
    }
    return false;
}

void MemoryNames::addFolder(const std::string& path) {
    if (!path.empty()) folders_.insert(path);
}

void MemoryNames::moveFolder(const std::string& from, const std::string& to) {
    const std::string oldPrefix = insidePrefix(from), newPrefix = insidePrefix(to);
    // Moving "a/b" to "c" turns "a/b/x/y" into "c/x/y".
    auto moved = [&](const std::string& path) { return newPrefix + path.substr(oldPrefix.size()); };
    // Moved entries are gathered apart, so the scan cannot meet a new key that falls into the old
    // range. The nodes stay the same, so open files keep working.
    std::map<std::string, Node> files;
    for (auto it = files_.lower_bound(oldPrefix);
         it != files_.end() && startsWith(it->first, oldPrefix);) {
        files.emplace(moved(it->first), std::move(it->second));
        it = files_.erase(it);
    }
    files_.merge(files);
    // Begins with the target itself, so that an empty folder survives the move.
    std::set<std::string> folders{to};
    for (auto it = folders_.lower_bound(oldPrefix);
         it != folders_.end() && startsWith(*it, oldPrefix);) {
        folders.insert(moved(*it));
        it = folders_.erase(it);
    }
    // The prefix ends in a slash, so the loop did not match the folder's own name. Erasing before
    // the merge keeps the folder when both names are equal.
    folders_.erase(from);
    folders_.merge(folders);
}

std::vector<std::string> MemoryNames::list(const std::string& dir) const {
    const std::string prefix = insidePrefix(dir);
    std::set<std::string> names;
    auto collect = [&](const std::string& path) {
        if (!startsWith(path, prefix)) return false;
        const std::string rest = path.substr(prefix.size());
        // Inside "a", the path "a/b/c" yields "b"; the set folds the repeats from other paths
        // under "b".
        const std::string name = rest.substr(0, rest.find('/'));
        // The name is empty for the root itself, and for a path such as "/x" when listing "".
        if (!name.empty()) names.insert(name);
        return true;
    };
    for (auto it = files_.lower_bound(prefix); it != files_.end() && collect(it->first); ++it) {
    }
    for (auto it = folders_.lower_bound(prefix); it != folders_.end() && collect(*it); ++it) {
    }
    return {names.begin(), names.end()};
}

}  // namespace plat::os::detail
