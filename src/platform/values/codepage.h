#pragma once
// The code pages of table files and the Russian letter case.
//
// Windows-1251 is the code page of the program's own tables; CP866 tables
// written by other programs are read and converted.  Conversions to a code
// page report the first character that it cannot hold instead of writing "?".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plat::values {

enum class CodePage : uint8_t { Windows1251, Cp866 };

/// The byte of the table header that marks a code page (0xC9, 0x65).
uint8_t codePageMark(CodePage cp);
/// The code page of a header mark: 0xC9 Windows-1251, 0x65 or 0x26 CP866, 0
/// (unmarked) Windows-1251.  nullopt for any other mark.
std::optional<CodePage> codePageFromMark(uint8_t mark);

/// UTF-8 text of bytes in a code page.  Every byte has a character.
std::string decode(std::string_view bytes, CodePage cp);

struct EncodeResult {
    /// The bytes of the whole text, or of the part before badOffset.
    std::string bytes;
    /// Byte offset into the UTF-8 input of the first character that the code
    /// page cannot hold (or of invalid UTF-8); npos when all was encoded.
    size_t badOffset = std::string::npos;
    bool ok() const { return badOffset == std::string::npos; }
};
EncodeResult encode(std::string_view utf8, CodePage cp);

/// The Windows-1251 byte of a code point, or nullopt.
std::optional<uint8_t> toCp1251(char32_t cp);
char32_t fromCp1251(uint8_t b);

/// Upper and lower case for Latin and Cyrillic letters, "Ё" and "ё" included.
/// Other characters pass unchanged.  Invalid UTF-8 bytes pass unchanged.
std::string toUpper(std::string_view utf8);
std::string toLower(std::string_view utf8);
char32_t upperChar(char32_t c);
char32_t lowerChar(char32_t c);

/// Number of characters (code points) in UTF-8 text.
size_t charCount(std::string_view utf8);
/// Byte offset of character number `index` (0-based); text size when beyond.
size_t byteOffsetOfChar(std::string_view utf8, size_t index);
/// Characters [from, from + count) by character position, clipped to the text.
std::string_view substrChars(std::string_view utf8, size_t from, size_t count);

}  // namespace plat::values
