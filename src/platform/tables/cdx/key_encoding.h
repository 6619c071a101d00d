#pragma once
// Index keys as the .cdx file stores them.
//
// A key is a string of bytes that sorts correctly when compared bytewise
// (memcmp), equal keys being ordered by record number.  The engine evaluates a
// tag's key expression and turns the value into bytes with these functions:
//
//   text      the bytes (already in the table's code page), padded with blanks
//             or cut to the key length
//   number    8 bytes: the big-endian double with the sign bit set when not
//             negative, every bit inverted when negative
//   date      the Julian day as a number; the empty date (day 0) sorts first
//   logical   "T" or "F"
//   integer   4 bytes big-endian with the sign bit inverted
//
// A key of a concatenated text expression is the text of the whole
// expression, given to textKey with the tag's key length.
// Text and logical keys are compressed by their trailing blanks, the others by
// trailing zero bytes: that is the tag's KeyPadding, which the file does not
// record.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/values/date.h"
#include "platform/values/decimal.h"

namespace plat::tables::cdx {

/// The byte that fills a key's tail and is left out when the key is stored.
enum class KeyPadding : char { Blank = ' ', Zero = '\0' };

/// Padding that belongs to keys of a given kind of value.
enum class KeyKind { Text, Number, Date, Logical, Integer };
KeyPadding paddingOf(KeyKind kind);
/// Key length of a fixed-size kind (8, 8, 1, 4); 0 for Text.
int fixedLengthOf(KeyKind kind);

/// `bytes` padded with blanks, or cut, to `length` bytes.
std::string textKey(std::string_view bytes, int length);
std::string numberKey(double value);
inline std::string numberKey(const values::Decimal& value) {
    return numberKey(value.toDouble());
}
std::string dateKey(int32_t julianDay);
inline std::string dateKey(const values::Date& date) {
    return dateKey(date.julianDay());
}
std::string logicalKey(bool value);
std::string integerKey(int32_t value);

/// The inverse of numberKey (for dumps and tests); `key` must be 8 bytes.
double decodeNumberKey(std::string_view key);
int32_t decodeIntegerKey(std::string_view key);

}  // namespace plat::tables::cdx
