#pragma once
// Opening a report template for editing.
//
// `Edit_report` opens a registered report file by the end of its name:
// .xls, .xlsx, .rtf go to the desktop (ShExecute, shell_execute.h); .frf to
// the report generator's designer (Create_fr), or "Необходимо установить
// FastReport !!!" when it cannot be started; any other name gets a message
// that names the file, since the program has no designer for it.  A name
// that merely holds a type (".xls.bak") is not that type.

#include <string>
#include <string_view>

namespace plat::core {

/// Said when a template must be designed and the generator cannot start.
inline constexpr const char* kNoGenerator = "Необходимо установить FastReport !!!";

/// Edit_report: `file` is the full path; `label` is the variant's label flag,
/// which no designer of this program distinguishes.
void Edit_report(const std::string& file, bool label = false);

}  // namespace plat::core
