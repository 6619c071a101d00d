/*
 * Turns the values read from a grid into a typed cursor and describes the workbook report built
 * over it. makeCursor settles a type per column, converts the cells to it, sizes the fields from
 * the converted cells and appends the rows. reportRequest ties that cursor and the published title
 * to the engine's request, and describeReport adds the columns by the same field names and refers
 * to the same title. Columns, types and the cells of a row are matched by index, so their order
 * must agree.
 */
#include "reporting/grid_export/export_table.h"

#include <algorithm>
#include <optional>

#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "platform/values/codepage.h"
#include "reporting/workbook/e_report.h"

namespace plat::reporting::grid_export {

namespace {

using tables::dbf::FieldDef;
using tables::dbf::FieldType;
using values::Type;
using values::Value;

std::string withoutTrailingBlanks(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

/// The field that holds a column's values.
FieldDef fieldFor(const std::string& name, Type type, const std::vector<std::vector<Value>>& rows,
                  size_t column) {
    FieldDef def{.name = name, .nullable = true};
    switch (type) {
        case Type::Number: {
            int scale = 0;
            // The width depends on the common scale, so the scale is found first. For 1.5 and
            // -10.25 the scale is 2, the texts are "1.50" and "-10.25", and the width becomes 6.
            for (const auto& row : rows)
                if (row[column].isNumber()) scale = std::max(scale, row[column].number().scale());
            scale = std::min(scale, values::Decimal::kMaxScale);
            size_t width = 1;
            for (const auto& row : rows)
                if (row[column].isNumber())
                    width = std::max(width, row[column].number().toFixed(scale).size());
            // Leaves room for at least one digit, the point and the decimals: scale 2 needs 4
            // characters, scale 0 needs 1.
            width = std::max(width, static_cast<size_t>(scale) + (scale > 0 ? 2 : 1));
            // A number too wide for a numeric field goes into a double instead, with at most 16
            // decimals declared.
            if (width > static_cast<size_t>(tables::dbf::kMaxNumericWidth)) {
                def.type = FieldType::Double;
                def.decimals = std::min(scale, 16);
            } else {
                def.type = FieldType::Numeric;
                def.width = static_cast<int>(width);
                def.decimals = scale;
            }
            return def;
        }
        case Type::Date:
            def.type = FieldType::Date;
            return def;
        case Type::DateTime:
            def.type = FieldType::DateTime;
            return def;
        case Type::Logical:
            def.type = FieldType::Logical;
            return def;
        default: {
            size_t width = 1;
            // Width is counted in characters, not bytes, and starts at 1 so that a column of empty
            // texts still gets a valid field.
            for (const auto& row : rows)
                if (row[column].isText())
                    width = std::max(width, values::charCount(row[column].text()));
            if (width > static_cast<size_t>(tables::dbf::kMaxCharWidth)) {
                def.type = FieldType::Memo;
            } else {
                def.type = FieldType::Character;
                def.width = static_cast<int>(width);
            }
            return def;
        }
    }
}

/// Characters a sheet name cannot hold anywhere.
bool forbidden(unsigned char c) {
    // The codes tested are all ASCII, so the bytes of a multi-byte UTF-8 character never match and
    // such letters stay whole.
    return c < 0x20 || c == 0x7F || c == '\\' || c == ':' || c == '/' || c == '-' || c == '?' ||
           c == '*' || c == '[' || c == ']';
}

/// A row's value in its column: as it stands, or, in a column of mixed
/// values (made a text one), as the grid shows it.
Value cellValue(const Value& value, Type type) {
    if (value.isNull() || value.type() == type) return value;
    // Reached when the value's type differs from the column's. Just a text column converts; a
    // logical value among mixed ones becomes an empty Value rather than a word.
    if (type != Type::Text || value.isLogical()) return Value();
    return Value(withoutTrailingBlanks(value.toDisplay()));
}

}  // namespace

Value exportedValue(const ExportColumn& column, const Value& value) {
    // A null or non-logical value also gives the empty text, so a logical column holds texts alone
    // and columnType later makes it Text.
    if (column.logical) return Value(std::string(value.isLogical() && value.logical() ? "a" : ""));
    if (value.isText()) return Value(withoutTrailingBlanks(value.text()));
    return value;
}

std::string sheetName(std::string_view caption) {
    std::string name(caption);
    for (char& c : name)
        if (forbidden(static_cast<unsigned char>(c))) c = ' ';
    // The first 30 characters, never cutting one in two.
    size_t chars = 0, at = 0;
    for (; at < name.size(); ++at) {
        // UTF-8 continuation bytes (10xxxxxx) are passed without counting, so the loop stops at
        // the first byte of character 31. Forty two-byte letters give a cut at byte 60.
        if ((static_cast<unsigned char>(name[at]) & 0xC0) == 0x80) continue;
        if (chars == kSheetNameLength) break;
        ++chars;
    }
    name.resize(at);
    // An apostrophe may stand inside a name, not at either end.
    if (!name.empty() && name.front() == '\'') name.front() = ' ';
    // Tested after the cut, which may itself leave an apostrophe at the end.
    if (!name.empty() && name.back() == '\'') name.back() = ' ';
    return name;
}

std::string numberFormat(Type type) {
    switch (type) {
        case Type::Date:
            return "dd/mm/yy;@";
        case Type::Text:
            return "@";
        case Type::DateTime:
            return "m/d/yy h:mm";
        default:
            return {};
    }
}

// Nulls do not vote: null, 5, 7 gives Number, while null, 5, "x" gives Text as soon as the second
// type is met.
Type columnType(const std::vector<std::vector<Value>>& rows, size_t column) {
    std::optional<Type> found;
    for (const auto& row : rows) {
        if (row[column].isNull()) continue;
        if (!found)
            found = row[column].type();
        else if (*found != row[column].type())
            return Type::Text;
    }
    return found.value_or(Type::Text);
}

tables::Table& makeCursor(tables::DataSession& session, const std::vector<ExportColumn>& columns,
                          const std::vector<std::vector<Value>>& rows) {
    if (session.find(kCursor)) session.close(kCursor);
    std::vector<Type> types;
    // Types come from the values as read, before conversion; each row must have a value for every
    // column.
    for (size_t i = 0; i < columns.size(); ++i) types.push_back(columnType(rows, i));
    std::vector<std::vector<Value>> cells;
    cells.reserve(rows.size());
    for (const auto& row : rows) {
        std::vector<Value> line(columns.size());
        for (size_t i = 0; i < columns.size(); ++i) line[i] = cellValue(row[i], types[i]);
        cells.push_back(std::move(line));
    }
    std::vector<FieldDef> fields;
    // Fields are measured on the converted cells, since a mixed column needs the width of its
    // display texts, not of the original numbers.
    for (size_t i = 0; i < columns.size(); ++i)
        fields.push_back(fieldFor(columns[i].field, types[i], cells, i));
    tables::Table& cursor = session.createCursor(kCursor, {.fields = std::move(fields)});
    std::vector<tables::Assignment> assignments(columns.size());
    // The field names are set once and the list is reused; each row replaces just the values.
    for (size_t i = 0; i < columns.size(); ++i) assignments[i].field = columns[i].field;
    for (auto& row : cells) {
        for (size_t i = 0; i < columns.size(); ++i) assignments[i].value = std::move(row[i]);
        cursor.append(assignments);
    }
    // Appending moves through the rows, so the pointer is put back on the first one for whoever
    // reads the cursor next.
    cursor.goTop();
    return cursor;
}

workbook::ReportRequest reportRequest(tables::Table& cursor, const std::string& sheet,
                                      const std::string& title) {
    workbook::ReportRequest request;
    request.cfile = kOutputName;
    request.nTHeight = Value(1);
    request.cSheetName = Value(sheet);
    request.nOrient = Value(1);
    // The request holds a pointer to the cursor, which must stay open for as long as the request
    // is used.
    request.source = &cursor;
    request.published[kTitleName] = Value(title);
    request.switches.lERNoShowMessage = true;
    return request;
}

void describeReport(workbook::e_report& report, const std::vector<ExportColumn>& columns,
                    const std::vector<Type>& types) {
    report.add_column({.name = "npp",
                       .caption = "N п\\п",
                       .width = 6,
                       .captionOrientation = 0,
                       .summed = false,
                       .formula = "~1"});
    // Indexes are sorted instead of the columns, so that columns[i] and types[i] still belong
    // together. Positions 3, 1, 2 give the order 1, 2, 0; columns of equal position keep their
    // field order.
    std::vector<size_t> shown(columns.size());
    for (size_t i = 0; i < shown.size(); ++i) shown[i] = i;
    std::stable_sort(shown.begin(), shown.end(),
                     [&](size_t a, size_t b) { return columns[a].position < columns[b].position; });
    for (size_t i : shown) {
        const ExportColumn& c = columns[i];
        workbook::ColumnDef def{.name = "*" + c.field,
                                .caption = c.header,
                                .width = 1,
                                .captionOrientation = 0,
                                .summed = c.total,
                                .numberFormat = numberFormat(types[i]),
                                .bold = c.bold,
                                .fontName = c.fontName};
        // Size 0 means the grid's font gave no point size; the definition then keeps its default.
        if (c.fontSize > 0) def.fontSize = c.fontSize;
        report.add_column(std::move(def));
    }
    // The cell refers to the title by the name under which reportRequest published it; both sides
    // use kTitleName and must go on doing so.
    report.add_value({.row = Value(1),
                      .column = Value(1),
                      .value = std::string("$") + kTitleName,
                      .noFit = true,
                      .wrap = false,
                      .bold = true,
                      .fontSize = 15});
    report.nopagesetup = true;
    report.autofilter();
    report.auto_fit(Value(2));
}

}  // namespace plat::reporting::grid_export
