// The fields of a query's result cursor.

#include "platform/tables/sql/result_shape.h"

#include <algorithm>
#include <set>

#include "platform/values/codepage.h"

namespace plat::tables::sql {

namespace {

using dbf::FieldDef;
using dbf::FieldType;
using values::Value;

// Works out a field definition for each column of a query result and later shapes single values to
// it. resultFields makes a unique name, tests the origin's definition against every row with fits,
// and falls back on fromValues, which scans the column's values. fitValue converts a value for the
// field chosen here, so its conversions must match what fits accepts and what fromValues measures.
// Rows are indexed by column position, so each row needs a value for every column.
std::string asText(const Value& v) {
    return v.isText() ? v.text() : v.toDisplay();
}

bool blankText(const Value& v) {
    return v.isText() && v.text().empty();
}

/// Characters left of the point, the sign included.
int wholeWidth(const values::Decimal& n) {
    return n.integerDigits() + (n.isNegative() ? 1 : 0);
}

bool fits(const Value& v, const FieldDef& f) {
    if (v.isNull()) return true;
    switch (f.type) {
        case FieldType::Character:
            return v.isText() && values::charCount(v.text()) <= static_cast<size_t>(f.width);
        case FieldType::Memo:
            return v.isText();
        case FieldType::Logical:
            return v.isLogical();
        case FieldType::Date:
            return v.isDate() || blankText(v);
        case FieldType::DateTime:
            return v.isDateTime() || blankText(v);
        default:
            break;
    }
    // Only numeric types are left. Normalizing drops trailing zeros of the decimals, so 1.50
    // counts as one decimal and fits a field that has one.
    if (!v.isNumber()) return false;
    const values::Decimal n = v.number().normalized();
    switch (f.type) {
        case FieldType::Integer:
            return n.scale() == 0 && n.fitsInt64() && n.toInt64() >= INT32_MIN &&
                   n.toInt64() <= INT32_MAX;
        case FieldType::Currency: {  // 64 bits of ten-thousandths
            // The negative side reaches one ten-thousandth further, as in two's complement: from
            // 922337203685477.5807 down to -922337203685477.5808.
            const values::Decimal most = values::Decimal::fromParts(INT64_MAX, 4);
            return n.scale() <= 4 && n <= most && -n <= most + values::Decimal::fromParts(1, 4);
        }
        case FieldType::Double:
            return true;
        default:
            // The point takes a place only when the field has decimals. With width 8 and 2
            // decimals, 12345.67 needs 5 + 3 = 8 and fits; -12345.67 needs 6 + 3 = 9 and does not.
            return n.scale() <= f.decimals &&
                   wholeWidth(n) + (f.decimals > 0 ? f.decimals + 1 : 0) <= f.width;
    }
}

FieldDef fromValues(const std::string& name, const std::vector<ResultRow>& rows, size_t column) {
    bool numbers = false, texts = false, dates = false, times = false, logicals = false;
    bool blanks = false;  // '' goes with dates as the empty date, else with texts
    int scale = 0, whole = 1;
    size_t chars = 1;
    for (const ResultRow& row : rows) {
        const Value& v = row[column];
        if (v.isNull()) continue;
        if (blankText(v)) {
            blanks = true;
            continue;
        }
        numbers |= v.isNumber(), texts |= v.isText(), dates |= v.isDate();
        times |= v.isDateTime(), logicals |= v.isLogical();
        if (v.isNumber()) {
            scale = std::max(scale, v.number().scale());
            whole = std::max(whole, wholeWidth(v.number()));
        }
    }
    if (blanks && !dates && !times) texts = true;
    // Dates and date-times count as one kind, and times is tested before dates below, so a mix of
    // both becomes DateTime; fitValue then gives the plain dates a zero time.
    int kinds = numbers + texts + (dates || times) + logicals;
    if (kinds == 1 && numbers) {
        // Values 12.5 and -3.25 give whole 2 and scale 2, hence width 2 + 3 = 5. When whole digits
        // crowd the width, decimals are cut: with a limit of 20, whole 15 and scale 8 leave 4. A
        // negative result means there is no room even for the point, and the column becomes
        // Double.
        int decimals = std::min(scale, dbf::kMaxNumericWidth - whole - 1);
        if (decimals < 0) return {name, FieldType::Double, 0, 0, false};
        return {name, FieldType::Numeric, whole + (decimals > 0 ? decimals + 1 : 0), decimals,
                false};
    }
    if (kinds == 1 && logicals) return {name, FieldType::Logical, 0, 0, false};
    if (kinds == 1 && times) return {name, FieldType::DateTime, 0, 0, false};
    if (kinds == 1 && dates) return {name, FieldType::Date, 0, 0, false};
    // Reached by texts, mixtures and columns without values. The length is measured on asText, the
    // same text fitValue gives; when all values are null, chars stays 1.
    for (const ResultRow& row : rows)
        if (!row[column].isNull()) chars = std::max(chars, values::charCount(asText(row[column])));
    if (chars > static_cast<size_t>(dbf::kMaxCharWidth))
        return {name, FieldType::Memo, 0, 0, false};
    return {name, FieldType::Character, static_cast<int>(chars), 0, false};
}

std::string fieldName(const std::string& column, std::set<std::string>& taken) {
    std::string base;
    // A run of other characters becomes one underscore, and none at the start, so sum(a.b) ends as
    // SUM_A_B once the trailing one is dropped.
    for (char c : column) {
        bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (letter || c == '_')
            base += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
        else if (!base.empty() && base.back() != '_')
            base += '_';
    }
    while (!base.empty() && base.back() == '_') base.pop_back();
    if (base.empty()) base = "EXP";
    if (base[0] >= '0' && base[0] <= '9') base = "F" + base;
    base = base.substr(0, dbf::kMaxNameLength);
    std::string name = base;
    // The base is shortened to make room for the suffix: with a limit of 10, a second CUSTOMERID
    // becomes CUSTOMER_2.
    for (int n = 2; taken.count(name); ++n) {
        std::string suffix = std::string("_").append(std::to_string(n));
        name = base.substr(0, dbf::kMaxNameLength - suffix.size()) + suffix;
    }
    taken.insert(name);
    return name;
}

}  // namespace

std::vector<FieldDef> resultFields(const std::vector<ResultColumn>& columns,
                                   const std::vector<ResultRow>& rows) {
    std::vector<FieldDef> fields;
    std::set<std::string> taken;
    for (size_t c = 0; c < columns.size(); ++c) {
        std::string name = fieldName(columns[c].name, taken);
        auto fitsAll = [&](const FieldDef& f) {
            return std::all_of(rows.begin(), rows.end(),
                               [&](const ResultRow& row) { return fits(row[c], f); });
        };
        FieldDef field;
        // With no rows the test holds trivially, so the origin's definition is kept.
        if (columns[c].origin && fitsAll(columns[c].origin->def)) {
            field = columns[c].origin->def;
            field.name = name;
        } else {
            field = fromValues(name, rows, c);
        }
        field.nullable =
            field.nullable || std::any_of(rows.begin(), rows.end(),
                                          [&](const ResultRow& row) { return row[c].isNull(); });
        fields.push_back(field);
    }
    return fields;
}

Value fitValue(const Value& value, const FieldDef& field) {
    if (value.isNull()) return value;
    switch (field.type) {
        case FieldType::Character:
        case FieldType::Memo:
            return asText(value);
        case FieldType::Date:
            return blankText(value) ? Value(values::Date()) : value;
        case FieldType::DateTime:
            if (blankText(value)) return values::DateTime();
            return value.isDate() ? Value(values::DateTime(value.date(), 0)) : value;
        default:
            return value;
    }
}

}  // namespace plat::tables::sql
