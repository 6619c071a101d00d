#pragma once
// Clear_dir: erases the files of one folder whose names match a mask, as
// the start does with the scratch files of earlier runs.  A mask holds "*"
// (any run of characters) and "?" (one character) and is matched without
// regard to letter case; a mask that ends in ".*" also matches names without
// an extension, so "*.*" matches every name.
// A file that cannot be erased (another program holds it) is skipped
// without a message and tried again next time.

#include <string>
#include <string_view>

#include "platform/os/file.h"

namespace plat::core {

/// True when `name` matches `mask`.
bool matchesMask(std::string_view name, std::string_view mask);

/// Erases the matching files of `folder` (empty: the current folder); the
/// number of files that matched, erased or not.
int Clear_dir(const std::string& folder, std::string_view mask = "*.*",
              os::Vfs& vfs = os::realVfs());

}  // namespace plat::core
