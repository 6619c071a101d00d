#pragma once
// Fast conversion of field bytes to UTF-8, for scans that decode a text field
// of every record into one reused buffer.  Internal to the .dbf format code.

#include <string>
#include <string_view>

#include "platform/values/codepage.h"

namespace plat::tables::dbf {

/// Appends the UTF-8 text of `bytes` (in code page `cp`) to `out`.
void appendDecoded(std::string_view bytes, values::CodePage cp, std::string& out);

}  // namespace plat::tables::dbf
