#pragma once
// The condition that the filter rows and the period make.
//
// The rows become one bracketed condition, which the period then narrows:
//
//     " .and. (UPPER(RTRIM(plat_por.pol)) == PARAM(1) .or. plat_por.summa > PARAM(2))
//      .and. plat_por.data >= PARAM(3) .and. plat_por.data <= PARAM(4)"
//
// so that "A или B" never lets an A through outside the period, and the
// connector of the first row counts for nothing.  The text begins with its
// connector, for a consumer that writes it after ".T.".  What the user typed
// never becomes expression text: each value is kept as a value and named by
// number, PARAM(n), through the functions that `values.functions()` adds;
// whoever compiles the condition takes its functions from there.  So a value
// holding quotes, brackets or braces compares as that text and changes
// nothing of the condition's shape, and the 255 characters a list allows
// count the condition's own text.
//
// Rows are read with the usual precedence (negation before "И", "И" before
// "ИЛИ"), brackets grouping.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/filters/filter_fields.h"
#include "framework/filters/filter_rows.h"
#include "framework/grids/key_sets.h"
#include "platform/expr/functions.h"
#include "platform/values/codepage.h"
#include "platform/values/date.h"
#include "platform/values/value.h"

namespace plat::framework {

/// The values a condition names by number.
class ConditionValues {
public:
    /// Keeps `value` and gives the call that names it.
    std::string term(values::Value value);
    size_t size() const { return values_->size(); }
    const values::Value& value(size_t number) const { return values_->at(number - 1); }
    /// `base` with PARAM(n) over these values.
    expr::FunctionLibrary functions(
        const expr::FunctionLibrary& base = expr::FunctionLibrary::builtins()) const;

private:
    std::shared_ptr<std::vector<values::Value>> values_ =
        std::make_shared<std::vector<values::Value>>();
};

/// The name of the function that gives a kept value.
inline constexpr const char* kParam = "PARAM";
/// HOLDS(n, text): kept value n (upper case) occurs in the text, its letters
/// compared without regard to case; the way "Содержит" reads a field without
/// making an upper-case copy of every record's text.
inline constexpr const char* kHolds = "HOLDS";

/// What HOLDS tells: `upperNeedle` occurs in `hay`, letters in either case.
bool holdsIgnoringCase(std::string_view hay, std::string_view upperNeedle);

/// The same test with the needle's letters in both cases worked out once,
/// for a needle held to every record of a table.
class CaselessNeedle {
public:
    explicit CaselessNeedle(std::string_view upper);
    bool foundIn(std::string_view hay) const;
    /// The same test over a field's stored bytes in code page `page`, read
    /// as they stand: no record's text is decoded.
    bool foundInBytes(std::string_view bytes, values::CodePage page) const;

private:
    bool matchesAt(std::string_view hay, size_t at) const;
    struct Letter {
        uint32_t offset, length;
    };
    /// The needle in the bytes of one code page: for each letter, the bytes
    /// that stand for it in either case (a bit per byte value).
    struct InPage {
        std::vector<std::array<uint64_t, 4>> letters;
        std::vector<unsigned char> first;  // the bytes of the first letter
        bool blankAtEnd = false;
        bool possible = true;  // false: a letter that no byte stands for
        bool matchesAt(std::string_view bytes, size_t at) const;
    };
    static InPage inPage(std::string_view upper, std::string_view lower,
                         const std::vector<Letter>& letters, values::CodePage page);
    std::string upper_, lower_;  // letter for letter of the same byte lengths
    std::vector<Letter> letters_;
    bool sameLengths_ = true;
    std::array<InPage, 2> pages_;  // Windows-1251, CP866
};

/// `base` with INSEL over the marked keys of `keys`, looked up by hashing:
/// a condition over 5,000 marked partners then costs about what one over 5
/// does.  Keys compare as the selection keeps them (texts trimmed, numbers
/// by value).
expr::FunctionLibrary markedKeyFunctions(const KeySets& keys, const expr::FunctionLibrary& base);

/// The period on the table's date field.
struct FilterPeriod {
    std::string dateField;  // table.field; empty: the table has none
    values::Date start, end;
};

struct BuiltCondition {
    std::string text;  // empty: no condition
    ConditionValues values;
    /// A value that is no number or no date: the message naming its row;
    /// the text is then empty and the dialog should stay open.
    std::string valueError;
    /// The brackets do not balance: the text is empty.
    bool unbalanced = false;
};

/// One comparison of the field `reference` with a typed value.
struct Znak {
    std::string text;       // empty: the row adds no term
    bool badValue = false;  // the value names no number, or no date
};
/// get_znak: field `reference` of `type` against `value` under condition
/// `condition` of its type's list; the value is kept in `values`.
Znak get_znak(const std::string& reference, const std::string& value, int condition,
              FilterFieldType type, ConditionValues& values);

/// get_filter's condition over `rows` (in `npp` order).
BuiltCondition buildCondition(const std::vector<FilterRow>& rows, const FilterFields& fields,
                              const FilterPeriod& period = {});

/// The message of unbalanced brackets.
inline constexpr const char* kUnbalanced = "Нарушен баланс скобок !!!";

}  // namespace plat::framework
