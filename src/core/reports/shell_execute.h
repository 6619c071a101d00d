#pragma once
// ShExecute: hands a file, or an address (http:, https:, mailto:), to the
// program the desktop associates with it.  Tests replace the opener with
// `setShellOpener`.

#include <functional>
#include <string>
#include <string_view>

namespace plat::core {

/// Opens `path` (an absolute file name or an address) with `operation` ("open", "edit", "print"
/// ...); true when the desktop took it.
using ShellOpener = std::function<bool(const std::string& path, const std::string& operation)>;
/// Installs an opener; an empty one restores the desktop's.
void setShellOpener(ShellOpener opener);

/// The results of ShExecute.
inline constexpr int kShellNoName = -1;  // an empty name: nothing was tried
inline constexpr int kShellFailed = 0;   // the desktop could not open it
inline constexpr int kShellOpened = 1;

/// ShExecute: the trimmed name, relative to `folder` when it has no folder
/// of its own, opened with `operation` (default "Open", any letter case).
int ShExecute(std::string_view file, std::string_view folder = {},
              std::string_view operation = "Open");

}  // namespace plat::core
