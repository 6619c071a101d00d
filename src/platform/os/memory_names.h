#pragma once
// The name table of the memory Vfs: which path names which file node, and
// which folders exist.  Private to platform/os; not thread-safe (the Vfs
// guards it with its mutex).
//
// Paths are kept as given after normalize(); a folder exists when it was made
// or when some file or made folder lies under it; "" and "/" always exist.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/os/memory_file.h"

namespace plat::os::detail {

/// Folds repeated slashes and drops a trailing one ("/" stays).
std::string normalize(const std::string& path);

class MemoryNames {
public:
    using Node = std::shared_ptr<MemoryNode>;

    /// The file's node, or null.
    Node file(const std::string& path) const;
    void setFile(const std::string& path, Node node) { files_[path] = std::move(node); }
    bool removeFile(const std::string& path) { return files_.erase(path) > 0; }

    bool isFolder(const std::string& path) const;
    /// True when a file or folder lies inside the folder.
    bool hasEntries(const std::string& dir) const;
    /// True when a folder part of the path is a file ("a.dbf/x" when "a.dbf" is).
    bool fileOnTheWay(const std::string& path) const;
    void addFolder(const std::string& path);
    /// Moves a folder and everything inside it; `to` has no entries.
    void moveFolder(const std::string& from, const std::string& to);
    /// Names of the entries directly inside the folder, sorted.
    std::vector<std::string> list(const std::string& dir) const;

private:
    std::map<std::string, Node> files_;
    std::set<std::string> folders_;  // made by createDirectories
};

}  // namespace plat::os::detail
