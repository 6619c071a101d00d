#pragma once
// The user's own places, and the registry kept as a file of the user's.
//
// Folders follow the desktop's base-directory rules: $XDG_CONFIG_HOME and
// $XDG_DATA_HOME when they hold an absolute path, otherwise ".config" and
// ".local/share" in the home folder ($HOME, or the account's home when $HOME
// is not set).
//
// UserRegistry keeps registry values as an IniFile (so with its locking and
// its whole-file writes): the key path is the section, the value name the key,
// and a key's default value is stored under the name "@".  Paths are written
// as the registry writes them, "HKCR\.frf\" naming the default value of the
// key "HKCR\.frf" and "HKCR\.frf\Content" its value "Content"; either slash
// serves, and letter case does not count.  Every value is text.

#include <optional>
#include <string>
#include <string_view>

#include "platform/os/file.h"
#include "platform/os/ini_file.h"

namespace plat::os {

/// The user's configuration folder and data folder (no trailing slash).
/// Throw IoError when neither the variables nor a home folder are known.
std::string userConfigFolder();
std::string userDataFolder();

/// Rebuilds the desktop's compiled file-type database in `mimeFolder`
/// (<data folder>/mime) with update-mime-database, run directly, without a
/// shell.  False when it is not installed or fails.
bool refreshMimeDatabase(const std::string& mimeFolder);

class UserRegistry {
public:
    /// `vfs` must outlive the object; `path` is the file's full path.
    UserRegistry(Vfs& vfs, std::string path);

    /// The value at `valuePath`, or nullopt when it is missing (or the path
    /// names no key).
    std::optional<std::string> read(std::string_view valuePath) const;
    /// Stores the value; IoError on a failing write, std::invalid_argument
    /// for a path without a key or a value the file cannot hold.
    void write(std::string_view valuePath, std::string_view value);

    const std::string& path() const { return file_.path(); }

private:
    IniFile file_;
};

}  // namespace plat::os
