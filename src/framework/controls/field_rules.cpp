/*
 * Reduces a table field to a small shape and judges typed text against it, without a widget.
 * shapeOf() fills the shape, the check functions return a state with a message, and parseNumber()
 * and parseDate() turn text into values that the format functions write back. Nothing is kept
 * between calls, so a check can run on each keystroke. parseDate() runs checkDate() itself, but
 * parseNumber() knows no shape: width and decimals need checkNumber() on the text or numberFits()
 * on the number.
 */
#include "framework/controls/field_rules.h"

#include <cctype>
#include <vector>

#include "platform/values/codepage.h"

namespace plat::framework {

namespace {

using tables::dbf::FieldType;

InputCheck refused(std::string message) {
    return {InputState::Invalid, std::move(message)};
}

std::string quoted(const FieldShape& field) {
    return "«" + field.label + "»";
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isDateSeparator(char c) {
    return c == '.' || c == '/' || c == '-';
}

/// The parts of a date text between its separators.
std::vector<std::string> dateParts(std::string_view text) {
    // Starting with one empty part means parts[0] exists even for empty text. "1." gives "1" and
    // "", which tells checkDate() that the day is finished.
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (isDateSeparator(c))
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

}  // namespace

FieldShape shapeOf(const tables::dbf::FieldDef& field, std::string label) {
    FieldShape shape;
    shape.label = label.empty() ? values::toLower(field.name) : std::move(label);
    // Types that set no width here keep 0, which the checks read as no limit.
    switch (field.type) {
        case FieldType::Character:
            shape.width = field.width;
            break;
        case FieldType::Numeric:
        case FieldType::Float:
            shape.number = true, shape.width = field.width, shape.decimals = field.decimals;
            break;
        case FieldType::Integer:
            shape.number = true, shape.width = 11;
            break;
        case FieldType::Currency:
            shape.number = true, shape.width = 20, shape.decimals = 4;
            break;
        case FieldType::Double:
            shape.number = true, shape.width = 20, shape.decimals = field.decimals;
            break;
        case FieldType::Date:
        case FieldType::DateTime:
            shape.date = true;
            break;
        case FieldType::Logical:
            shape.logical = true;
            break;
        case FieldType::Memo:
            shape.memo = true;
            break;
    }
    return shape;
}

InputCheck checkText(std::string_view utf8, const FieldShape& field) {
    const values::EncodeResult encoded = values::encode(utf8, values::CodePage::Windows1251);
    if (!encoded.ok()) {
        const std::string_view rest = utf8.substr(encoded.badOffset);
        const std::string character(values::substrChars(rest, 0, 1));
        return refused("Символа «" + character + "» нет в кодовой странице Windows-1251: поле " +
                       quoted(field) + " его не примет");
    }
    // The encoded bytes are counted, one per character in Windows-1251; the UTF-8 length would
    // count a Cyrillic letter twice.
    if (field.width > 0 && static_cast<int>(encoded.bytes.size()) > field.width)
        return refused("Поле " + quoted(field) + " вмещает не более " +
                       std::to_string(field.width) + " символов");
    return {};
}

InputCheck checkNumber(std::string_view typed, const FieldShape& field) {
    size_t i = 0;
    const bool negative = !typed.empty() && typed[0] == '-';
    if (negative) ++i;
    int whole = 0, fraction = 0;
    bool point = false;
    for (; i < typed.size(); ++i) {
        const char c = typed[i];
        if (c == '.' || c == ',') {
            if (point) return refused("В числе может быть лишь одна запятая");
            if (field.decimals == 0)
                return refused("Поле " + quoted(field) + " принимает только целые числа");
            point = true;
        } else if (isDigit(c)) {
            (point ? fraction : whole) += 1;
        } else {
            return refused("Поле " + quoted(field) + " принимает только число");
        }
    }
    if (fraction > field.decimals)
        return refused("Поле " + quoted(field) + " принимает не более " +
                       std::to_string(field.decimals) + " знаков после запятой");
    if (field.width > 0) {
        // Leading zeros take no place once the number is written.
        std::string_view digits = typed.substr(negative ? 1 : 0);
        // For 007 the loop drops two zeros and leaves 1; in 0,5 the zero stays, as no digit
        // follows it.
        int significant = whole;
        for (size_t k = 0; k + 1 < digits.size() && digits[k] == '0' && isDigit(digits[k + 1]); ++k)
            --significant;
        // All the decimals count even before they are typed: with width 6 and 2 decimals, -12
        // takes 1 + 2 + 3 = 6 and fits, while -123 takes 7 and is refused.
        const int written = (negative ? 1 : 0) + std::max(significant, 1) +
                            (field.decimals > 0 ? field.decimals + 1 : 0);
        if (written > field.width)
            return refused("Число не помещается в поле " + quoted(field) + " (" +
                           std::to_string(field.width) + " знаков, из них " +
                           std::to_string(field.decimals) + " после запятой)");
    }
    // A lone minus or point may still become a number. Empty text is acceptable, in step with the
    // zero that parseNumber() gives for it.
    if (whole == 0 && fraction == 0 && (negative || point)) return {InputState::Intermediate, {}};
    return {};
}

std::optional<values::Decimal> parseNumber(std::string_view typed) {
    std::string text(typed);
    for (char& c : text)
        if (c == ',') c = '.';
    if (values::trimBlanks(text).empty()) return values::Decimal(0);
    return values::Decimal::parse(text);
}

bool numberFits(const values::Decimal& number, const FieldShape& field) {
    // A number that rounding changes has too many decimals: 1.25 fails in a field with one.
    if (number.rounded(field.decimals) != number) return false;
    return field.width <= 0 || static_cast<int>(formatNumber(number, field).size()) <= field.width;
}

std::string formatNumber(const values::Decimal& number, const FieldShape& field) {
    return number.toFixed(field.decimals);
}

InputCheck checkDate(std::string_view typed, const FieldShape& field) {
    const auto wrong = [&] { return refused("Такой даты нет: поле " + quoted(field)); };
    if (values::trimBlanks(typed).empty()) return {};
    if (typed.size() > 10) return wrong();
    for (char c : typed)
        if (!isDigit(c) && !isDateSeparator(c)) return wrong();
    const std::vector<std::string> parts = dateParts(typed);
    if (parts.size() > 3) return wrong();
    // Each use below comes after a test of the part's length, so std::stoi gets at most four
    // digits and cannot overflow. An empty part counts as 0.
    const auto number = [](const std::string& s) { return s.empty() ? 0 : std::stoi(s); };
    // A part is whole once it has two digits or a separator follows it;
    // then it cannot be 0.
    const auto whole = [&](size_t i) { return parts[i].size() == 2 || parts.size() > i + 1; };
    const std::string& day = parts[0];
    // "0" alone waits for its second digit, while "00" and "0." are refused.
    if (day.size() > 2 || number(day) > 31 || (whole(0) && number(day) == 0)) return wrong();
    if (parts.size() == 1) return {InputState::Intermediate, {}};
    const std::string& month = parts[1];
    if (month.size() > 2 || number(month) > 12 || (whole(1) && number(month) == 0)) return wrong();
    // The year is not known yet, so February is given 29 days. 30.2 is refused at once, but 31.1
    // passes because it may become 31.12.
    if (number(month) > 0 &&
        number(day) > values::Date::daysInMonth(2000, number(month)))  // a leap year
        return wrong();
    if (parts.size() == 2) return {InputState::Intermediate, {}};
    const std::string& year = parts[2];
    if (year.size() > 4) return wrong();
    if (year.size() == 4) {
        // Only here does the leap year count: 29.02.2024 passes and 29.02.2023 is refused.
        if (!values::Date::fromYmd(number(year), number(month), number(day))) return wrong();
        return {};
    }
    // A two-digit year that gives no real day is not refused, since two more digits may still make
    // it one.
    if (year.size() == 2 && values::Date::parse(typed)) return {};
    return {InputState::Intermediate, {}};  // more digits of the year to come
}

std::optional<values::Date> parseDate(std::string_view typed) {
    if (values::trimBlanks(typed).empty()) return values::Date();
    // The shape would only name the field in a message that is dropped here, so an empty one will
    // do. Unfinished text gives nullopt too.
    if (checkDate(typed, FieldShape{}).state != InputState::Acceptable) return std::nullopt;
    return values::Date::parse(typed);
}

std::string formatDate(const values::Date& date) {
    if (date.isEmpty()) return {};
    const std::string shortForm = date.toString();
    const auto back = values::Date::parse(shortForm);
    // 1930 shortened to 30 reads back as 2030, so the comparison fails and the long form is used.
    return back && *back == date ? shortForm : date.toLongString();
}

}  // namespace plat::framework
