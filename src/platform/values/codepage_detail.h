#pragma once
// The two code pages as tables; not part of the interface.

#include <cstdint>

#include "platform/values/codepage.h"

namespace plat::values::detail {

/// The characters of bytes 0x80..0xFF (bytes below 0x80 are ASCII).
const char16_t* upperHalf(CodePage cp);
/// The byte of a character above U+007F in the page, or -1.
int byteOfChar(CodePage cp, char32_t c);

}  // namespace plat::values::detail
