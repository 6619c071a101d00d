/*
 * Clears a folder by listing it, testing the names with matchesMask, which lower-cases both sides
 * for the recursive matchFrom, and removing the entries that pass and are not directories.
 */
#include "core/shell/clear_dir.h"

#include "platform/os/paths.h"
#include "platform/values/codepage.h"

namespace plat::core {

namespace {

bool matchFrom(std::string_view name, std::string_view mask) {
    while (!mask.empty()) {
        if (mask.front() == '*') {
            mask.remove_prefix(1);
            // Tries each length for the star, from nothing to the whole rest, hence the <= bound:
            // for name "a.tmp" and mask "*.tmp", skip 0 fails and skip 1 leaves ".tmp", which
            // matches.
            for (size_t skip = 0; skip <= name.size(); ++skip)
                if (matchFrom(name.substr(skip), mask)) return true;
            return false;
        }
        if (name.empty() || (mask.front() != '?' && mask.front() != name.front())) return false;
        name.remove_prefix(1);
        mask.remove_prefix(1);
    }
    // A used-up mask needs a used-up name, so "a?" rejects "abc".
    return name.empty();
}

}  // namespace

bool matchesMask(std::string_view name, std::string_view mask) {
    const std::string lowerName = values::toLower(name);
    const std::string lowerMask = values::toLower(mask);
    // With "readme" and "*.*" this first try fails for want of a dot; the second one cuts the mask
    // to "*", which matches.
    if (matchFrom(lowerName, lowerMask)) return true;
    // As on the old systems, "name.*" also matches the name without extension.
    return lowerMask.ends_with(".*") && lowerName.find('.') == std::string::npos &&
           matchFrom(lowerName, std::string_view(lowerMask).substr(0, lowerMask.size() - 2));
}

int Clear_dir(const std::string& folder, std::string_view mask, os::Vfs& vfs) {
    const std::string where = folder.empty() ? std::string(".") : folder;
    int matched = 0;
    for (const std::string& name : vfs.list(where)) {
        const std::string path = os::joinPath(where, name);
        if (!matchesMask(name, mask) || vfs.isDirectory(path)) continue;
        ++matched;
        try {
            vfs.remove(path);
        } catch (const os::IoError&) {
            // In use elsewhere: left for the next start.
        }
    }
    return matched;
}

}  // namespace plat::core
