#pragma once
// One value of a field, a variable or an expression.
//
// Texts are UTF-8 in memory; they meet a code page only at a file's edge
// (codepage.h).  Numbers of every numeric field type are Decimals.  Null is a
// value of its own, as is the empty date.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/values/date.h"
#include "platform/values/decimal.h"

namespace plat::values {

enum class Type { Null, Logical, Number, Text, Date, DateTime };

/// A one-letter name of the type as the expression language's TYPE() tells it:
/// "X" null, "L", "N", "C", "D", "T".
char typeLetter(Type t);

class Value {
public:
    Value() = default;                                 // null
    Value(bool v) : v_(v) {}                           // NOLINT: implicit by design
    Value(int v) : v_(Decimal(v)) {}                   // NOLINT
    Value(int64_t v) : v_(Decimal(v)) {}               // NOLINT
    Value(Decimal v) : v_(v) {}                        // NOLINT
    Value(std::string v) : v_(std::move(v)) {}         // NOLINT
    Value(std::string_view v) : v_(std::string(v)) {}  // NOLINT
    Value(const char* v) : v_(std::string(v)) {}       // NOLINT
    Value(Date v) : v_(v) {}                           // NOLINT
    Value(DateTime v) : v_(v) {}                       // NOLINT

    Type type() const { return static_cast<Type>(v_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isLogical() const { return type() == Type::Logical; }
    bool isNumber() const { return type() == Type::Number; }
    bool isText() const { return type() == Type::Text; }
    bool isDate() const { return type() == Type::Date; }
    bool isDateTime() const { return type() == Type::DateTime; }

    // Accessors throw std::bad_variant_access on a type mismatch.
    bool logical() const { return std::get<bool>(v_); }
    const Decimal& number() const { return std::get<Decimal>(v_); }
    const std::string& text() const { return std::get<std::string>(v_); }
    Date date() const { return std::get<Date>(v_); }
    DateTime dateTime() const { return std::get<DateTime>(v_); }
    /// The value's text to be filled in place, keeping its storage (a
    /// value that holds no text becomes an empty one first).
    std::string& textBuffer() {
        if (!isText()) v_ = std::string();
        return std::get<std::string>(v_);
    }

    /// The expression language's EMPTY(): null, .F., 0, blank text, empty date.
    bool isEmpty() const;
    /// A value as a user reads it: numbers with their own decimals, dates
    /// dd.mm.yy, logicals .T./.F., null ".NULL.".
    std::string toDisplay() const;

    /// Exact equality of type and content (texts to the letter).
    friend bool operator==(const Value& a, const Value& b) = default;

private:
    std::variant<std::monostate, bool, Decimal, std::string, Date, DateTime> v_;
};

/// Order of two values of one type as an index keeps them: null first, .F.
/// before .T., numbers by value, dates with the empty one first, texts by the
/// bytes of their Windows-1251 form (the machine collation).  Values of
/// different types order by type.  Texts compare in full (trailing blanks
/// count).
int compareValues(const Value& a, const Value& b);

/// A text without its leading and trailing blanks.
std::string trimBlanks(std::string_view text);
/// The text of a value without its leading and trailing blanks; empty for a
/// value that is not text.  Fields of width come padded with blanks, so this
/// is how a name or a key is read out of a record.
std::string trimmedText(const Value& v);
/// The items of a list such as "616, 617,,619", each without its blanks;
/// empty items are left out.
std::vector<std::string> listItems(std::string_view list, char separator = ',');

/// Machine collation of two UTF-8 texts: the order of their Windows-1251 bytes.
/// A character outside the code page orders after every one inside it.
int compareText(std::string_view a, std::string_view b);

}  // namespace plat::values
