#include "framework/filters/filter_condition.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "platform/values/codepage.h"
#include "platform/values/decimal.h"

namespace plat::framework {

using values::Value;

namespace {

bool upperAsciiEquals(unsigned char hay, unsigned char upperNeedle) {
    return (hay >= 'a' && hay <= 'z' ? hay - 32 : hay) == upperNeedle;
}

/// The upper-case byte pair of a two-byte Cyrillic letter (the case of
/// these letters keeps their length).
void upperPair(unsigned char first, unsigned char second, unsigned char& u0, unsigned char& u1) {
    const char32_t code = (char32_t(first & 0x1F) << 6) | char32_t(second & 0x3F);
    const char32_t upper = values::upperChar(code);
    u0 = static_cast<unsigned char>(0xC0 | (upper >> 6));
    u1 = static_cast<unsigned char>(0x80 | (upper & 0x3F));
}

/// Whether `needle` (upper case) matches `hay` at `at`, letters compared
/// without regard to case.
bool matchesAt(std::string_view hay, size_t at, std::string_view needle) {
    size_t a = at, b = 0;
    while (b < needle.size()) {
        if (a >= hay.size()) return false;
        const auto c = static_cast<unsigned char>(hay[a]);
        const auto n = static_cast<unsigned char>(needle[b]);
        if (c < 0x80) {
            if (!upperAsciiEquals(c, n)) return false;
            ++a, ++b;
        } else if ((c == 0xD0 || c == 0xD1 || c == 0xD2) && a + 1 < hay.size() &&
                   b + 1 < needle.size()) {
            unsigned char u0, u1;
            upperPair(c, static_cast<unsigned char>(hay[a + 1]), u0, u1);
            if (u0 != n || u1 != static_cast<unsigned char>(needle[b + 1])) return false;
            a += 2, b += 2;
        } else {
            if (c != n) return false;
            ++a, ++b;
        }
    }
    return true;
}

}  // namespace

bool holdsIgnoringCase(std::string_view hay, std::string_view upperNeedle) {
    if (upperNeedle.empty()) return false;
    // A field is padded with blanks, which a needle without trailing blanks
    // never needs.
    if (upperNeedle.back() != ' ') {
        const size_t end = hay.find_last_not_of(' ');
        hay = hay.substr(0, end == std::string_view::npos ? 0 : end + 1);
    }
    // The first character of the needle, in either case, finds the places
    // worth comparing.
    const auto n0 = static_cast<unsigned char>(upperNeedle[0]);
    const bool twoByte = n0 >= 0xC0 && upperNeedle.size() > 1;
    const auto n1 = twoByte ? static_cast<unsigned char>(upperNeedle[1]) : 0;
    unsigned char lower0 = n0, lower1 = n1;
    if (twoByte) {
        const char32_t lower = values::lowerChar((char32_t(n0 & 0x1F) << 6) | char32_t(n1 & 0x3F));
        lower0 = static_cast<unsigned char>(0xC0 | (lower >> 6));
        lower1 = static_cast<unsigned char>(0x80 | (lower & 0x3F));
    } else if (n0 >= 'A' && n0 <= 'Z') {
        lower0 = static_cast<unsigned char>(n0 + 32);
    }
    const size_t last = hay.size();
    for (size_t i = 0; i < last; ++i) {
        const auto c = static_cast<unsigned char>(hay[i]);
        if (c != n0 && c != lower0) continue;
        if (twoByte) {
            if (i + 1 >= last) return false;
            const auto h1 = static_cast<unsigned char>(hay[i + 1]);
            if (!((c == n0 && h1 == n1) || (c == lower0 && h1 == lower1))) continue;
        }
        if (matchesAt(hay, i, upperNeedle)) return true;
    }
    return false;
}

std::string ConditionValues::term(Value value) {
    values_->push_back(std::move(value));
    return std::string(kParam) + "(" + std::to_string(values_->size()) + ")";
}

expr::FunctionLibrary ConditionValues::functions(const expr::FunctionLibrary& base) const {
    expr::FunctionLibrary library = base;
    std::shared_ptr<const std::vector<Value>> kept = values_;
    library.add({.name = kParam,
                 .minArgs = 1,
                 .maxArgs = 1,
                 .body =
                     [kept](const expr::Args& args) {
                         const int number = args.integer(0);
                         if (number < 1 || static_cast<size_t>(number) > kept->size())
                             args.fail("Нет значения условия номер " + std::to_string(number));
                         return kept->at(number - 1);
                     },
                 .shape = {},
                 .takesNulls = false});
    library.add({.name = kHolds,
                 .minArgs = 2,
                 .maxArgs = 2,
                 .body =
                     [kept](const expr::Args& args) {
                         const int number = args.integer(0);
                         if (number < 1 || static_cast<size_t>(number) > kept->size())
                             args.fail("Нет значения условия номер " + std::to_string(number));
                         const Value& needle = kept->at(number - 1);
                         return Value(needle.isText() &&
                                      holdsIgnoringCase(args.text(1), needle.text()));
                     },
                 .shape = [](const expr::ShapeArgs&) { return expr::Shape{values::Type::Logical}; },
                 .takesNulls = false});
    return library;
}

namespace {

/// The marked keys of one set, by hash.
struct KeyIndex {
    std::unordered_set<int64_t> numbers;
    std::unordered_set<std::string> texts;
    bool exact = true;  // false: a key the hash cannot hold (a fraction, a date)
};

std::optional<int64_t> wholeNumber(const Value& v) {
    if (!v.isNumber()) return std::nullopt;
    const values::Decimal whole = v.number().rounded(0);
    if (values::Decimal::compare(whole, v.number()) != 0) return std::nullopt;
    return whole.toInt64();
}

}  // namespace

expr::FunctionLibrary markedKeyFunctions(const KeySets& keys, const expr::FunctionLibrary& base) {
    expr::FunctionLibrary library = keys.functions(base);
    auto indexes = std::make_shared<std::vector<KeyIndex>>(keys.size());
    for (size_t n = 1; n <= keys.size(); ++n) {
        KeyIndex& index = (*indexes)[n - 1];
        for (const Value& key : keys.set(n).markedKeys()) {
            if (key.isText())
                index.texts.insert(values::trimBlanks(key.text()));
            else if (auto whole = wholeNumber(key))
                index.numbers.insert(*whole);
            else
                index.exact = false;
        }
    }
    const expr::Function* general = library.find(kInSelection);
    if (!general) return library;
    auto fallback = std::make_shared<expr::Function>(*general);
    library.add({.name = kInSelection,
                 .minArgs = 2,
                 .maxArgs = 2,
                 .body =
                     [indexes, fallback](const expr::Args& args) {
                         const int number = args.integer(1);
                         if (number >= 1 && static_cast<size_t>(number) <= indexes->size()) {
                             const KeyIndex& index = (*indexes)[number - 1];
                             const Value& v = args[0];
                             if (index.exact && v.isText())
                                 return Value(index.texts.count(values::trimBlanks(v.text())) > 0);
                             if (index.exact && v.isNumber())
                                 if (auto whole = wholeNumber(v))
                                     return Value(index.numbers.count(*whole) > 0);
                         }
                         return fallback->body(args);
                     },
                 .shape = [](const expr::ShapeArgs&) { return expr::Shape{values::Type::Logical}; },
                 .takesNulls = true});
    return library;
}

namespace {

size_t characters(const std::string& text) {
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

bool hasDigit(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// What the value box holds, for the test whether a row needs a value.
bool valueIsEmpty(const FilterField& field, const std::string& value) {
    if (field.kind() == FilterFieldType::Date) return !hasDigit(value);
    return values::trimBlanks(value).empty();
}

std::optional<values::Decimal> numberOf(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c != ' ') digits += c == ',' ? '.' : c;
    return values::Decimal::parse(digits);
}

struct Comparison {
    std::string text;
    std::string error;
};

std::string rowName(const FilterRow& row, const FilterField& field) {
    return "Строка " + std::to_string(row.npp) + ", «" + field.caption + "»: «" +
           values::trimBlanks(row.value_fld) + "»";
}

const char* const kOperators[] = {"", " = ", "", " < ", " <= ", " > ", " >= "};

Comparison compare(const FilterRow& row, const FilterField& field, ConditionValues& values) {
    const std::string f = field.reference();
    const int c = row.condit_fld;
    if (field.hasList()) {
        if (field.kind() == FilterFieldType::Logical) return {f, {}};
        if (c < 1 || static_cast<size_t>(c) > field.values.size()) return {};
        if (field.expressions.empty()) return {f + " = " + std::to_string(c), {}};
        if (static_cast<size_t>(c) > field.expressions.size()) return {};
        return {field.expressions[c - 1], {}};
    }
    switch (field.kind()) {
        case FilterFieldType::Character: {
            std::string v = row.value_fld;
            v.erase(v.find_last_not_of(' ') + 1);
            switch (c) {
                case 1:
                    return {"UPPER(RTRIM(" + f + ")) == " + values.term(Value(values::toUpper(v))),
                            {}};
                case 2:
                    return {"EMPTY(" + f + ")", {}};
                case 3: {
                    // HOLDS(n, F): value n occurs in F, letters in either case.
                    std::string number = values.term(Value(values::toUpper(v)));
                    number = number.substr(number.find('(') + 1);
                    number.pop_back();
                    return {std::string(kHolds) + "(" + number + ", " + f + ")", {}};
                }
                case 4: {
                    // The leading blanks of a typed beginning count as little
                    // as its trailing ones.
                    const std::string begin = values::toUpper(values::trimBlanks(v));
                    const size_t n = characters(begin);
                    return {"UPPER(LEFT(" + f + ", " + std::to_string(n) +
                                ")) == " + values.term(Value(begin)),
                            {}};
                }
                default:
                    return {};
            }
        }
        case FilterFieldType::Numeric: {
            if (c < 1 || c > 6) return {};
            if (c == kEmptyCondition) return {f + " = 0", {}};
            auto number = numberOf(row.value_fld);
            if (!number) return {{}, rowName(row, field) + " не является числом"};
            return {f + kOperators[c] + values.term(Value(*number)), {}};
        }
        case FilterFieldType::Date: {
            if (c < 1 || c > 6) return {};
            if (c == kEmptyCondition) return {"EMPTY(" + f + ")", {}};
            auto date = values::Date::parse(values::trimBlanks(row.value_fld));
            if (!date || date->isEmpty()) return {{}, rowName(row, field) + " не является датой"};
            return {f + kOperators[c] + values.term(Value(*date)), {}};
        }
        default:
            return {};
    }
}

}  // namespace

BuiltCondition buildCondition(const std::vector<FilterRow>& rowsIn, const FilterFields& fields,
                              const FilterPeriod& period) {
    std::vector<FilterRow> rows = rowsIn;
    sortRows(rows);
    BuiltCondition result;
    std::string terms;
    int depth = 0;
    bool closedTooEarly = false;
    for (const FilterRow& row : rows) {
        const FilterField* field = fields.find(row.id_fld);
        if (!field) continue;
        if (!field->hasList() && valueIsEmpty(*field, row.value_fld) &&
            row.condit_fld != kEmptyCondition)
            continue;
        Comparison c = compare(row, *field, result.values);
        if (!c.error.empty()) {
            result.valueError = c.error;
            result.text.clear();
            return result;
        }
        if (c.text.empty()) continue;
        std::string term = c.text;
        if (row.not_fld == kMarked) term = ".not.(" + term + ")";
        if (row.skobka == kMarked) {
            term = "(" + term;
            ++depth;
        }
        if (row.skobka2 == kMarked) {
            term += ")";
            if (--depth < 0) closedTooEarly = true;
        }
        if (!terms.empty()) terms += row.and_fld == kAnd ? " .and. " : " .or. ";
        terms += term;
    }
    if (depth != 0 || closedTooEarly) {
        result.unbalanced = true;
        return result;
    }
    if (!terms.empty()) result.text = " .and. (" + terms + ")";
    if (!period.dateField.empty() && !period.start.isEmpty() && period.end.isEmpty())
        result.text +=
            " .and. " + period.dateField + " = " + result.values.term(Value(period.start));
    if (!period.dateField.empty() && !period.start.isEmpty() && !period.end.isEmpty())
        result.text +=
            " .and. " + period.dateField + " >= " + result.values.term(Value(period.start));
    if (!period.dateField.empty() && !period.end.isEmpty())
        result.text +=
            " .and. " + period.dateField + " <= " + result.values.term(Value(period.end));
    return result;
}

}  // namespace plat::framework
