#pragma once
// The one checksum of passwords and of the users table's rights check field:
// a 16-bit cyclic redundancy check (polynomial 0x1021, initial value 0xFFFF,
// no reflection) over the Windows-1251 bytes of the text, written as decimal digits
// without leading zeros.  Every comparison and every change of a password
// uses it, so that a checksum stored by one of them is accepted by the others.

#include <string>
#include <string_view>

namespace plat::core {

/// The constant whose value is the checksum of the password that new and
/// copied users get; its catalogue row gives the installation's first value.
inline constexpr int kNewUserPasswordConstant = 195;

/// The checksum of `text` with its outer blanks removed.  A character outside
/// the code page counts as the byte "?" (such a password cannot be typed).
std::string passwordChecksum(std::string_view text);

/// The users table's `crc` of a row: the checksum of the rights text without
/// its closing comma, the trimmed name and the id padded with zeros to four
/// digits.
std::string userRowChecksum(std::string_view userRight, std::string_view name, long id);

}  // namespace plat::core
