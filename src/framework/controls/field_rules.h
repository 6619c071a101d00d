#pragma once
// What a box may hold, decided without any widget: the text of a character
// field (its width, the Windows-1251 code page), a number (its width and
// decimals, comma or point), a date (day.month.year with two or four digits
// of year, below 50 meaning 20xx).
//
// The typing checks answer as a validator does: Acceptable (the text is a
// whole value), Intermediate (it may still become one), Invalid (no further
// typing can make it one; the keystroke or the paste is refused).  A refusal
// carries a message in Russian that names the field.

#include <optional>
#include <string>
#include <string_view>

#include "platform/tables/dbf/structure.h"
#include "platform/values/value.h"

namespace plat::framework {

enum class InputState { Invalid, Intermediate, Acceptable };

/// What a field holds, as far as a box needs it.
struct FieldShape {
    std::string label;     // how messages name the field
    int width = 0;         // characters; 0 without a limit
    int decimals = 0;      // numbers only
    bool number = false;   // a numeric field of any type
    bool date = false;     // a date field
    bool logical = false;  // a logical field
    bool memo = false;     // a memo (no width)
};

/// The shape of a table field; `label` names it in messages (the field's
/// own name in lower case when empty).
FieldShape shapeOf(const tables::dbf::FieldDef& field, std::string label = {});

struct InputCheck {
    InputState state = InputState::Acceptable;
    std::string message;  // why it was refused; empty when not refused
};

/// A text for a character or memo field: every character in the code page
/// and no more characters than the width.
InputCheck checkText(std::string_view utf8, const FieldShape& field);

/// A number as typed: an optional minus, digits, one point (a comma counts
/// as the point); no more decimals than the field has and no wider than it
/// is once written with all its decimals.
InputCheck checkNumber(std::string_view typed, const FieldShape& field);
/// The number a typed text gives (comma or point; empty text is zero);
/// nullopt when it is no number.
std::optional<values::Decimal> parseNumber(std::string_view typed);
/// True when the number fits the field written with its decimals.
bool numberFits(const values::Decimal& number, const FieldShape& field);
/// A number as the box shows it: all the field's decimals.
std::string formatNumber(const values::Decimal& number, const FieldShape& field);

/// A date as typed, possibly not complete yet.
InputCheck checkDate(std::string_view typed, const FieldShape& field);
/// The date of a complete text (empty text is the empty date); nullopt for
/// a text that is no real day.
std::optional<values::Date> parseDate(std::string_view typed);
/// A date as the box shows it: dd.mm.yy, or dd.mm.yyyy for a year that two
/// digits would read back as another one.
std::string formatDate(const values::Date& date);

}  // namespace plat::framework
