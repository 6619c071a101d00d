#pragma once
// Path names as the office types them: either slash, any letter case.
//
// The text functions only work on the text: they touch no file, keep no
// state and never fail.  resolveCaseInsensitive reads folders through the
// Vfs it is given and passes on its IoError (a missing folder is no error:
// the answer is then nullopt); sameVolume asks the system and answers false
// for what it cannot reach.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/file.h"

namespace plat::os {

/// "C:\data/Main\" -> "C:/data/Main"; repeated slashes folded, a trailing one
/// dropped (but "/" stays).
std::string normalizeSlashes(std::string_view path);
/// Folder part and file part of a path ("a/b/c.dbf" -> "a/b", "c.dbf").
std::string parentOf(std::string_view path);
std::string fileNameOf(std::string_view path);
/// File name without its last extension, and the extension without the point.
std::string stemOf(std::string_view path);
std::string extensionOf(std::string_view path);
/// The path with its extension replaced (ext without the point; empty removes).
std::string withExtension(std::string_view path, std::string_view ext);
std::string joinPath(std::string_view dir, std::string_view name);

/// The existing path whose letters match `path` ignoring case (of Latin and
/// Cyrillic letters), folder by folder; the exact name wins when it exists.
std::optional<std::string> resolveCaseInsensitive(Vfs& vfs, std::string_view path);

/// Whether two existing paths lie on one volume (a drive of its own); false
/// when either cannot be reached.
bool sameVolume(std::string_view a, std::string_view b);

/// A folder list separated by ";" (either slash, blanks around each trimmed,
/// empty entries dropped).
std::vector<std::string> splitFolderList(std::string_view list);

}  // namespace plat::os
