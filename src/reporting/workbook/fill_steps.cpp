/*
 * Supplies the steps a report fill is put together from: reading template options, ordering
 * records, and turning values and formulas into cells. Some functions just work out a value,
 * others write into a CellModel, and others append operations to a sheets::Script, so their call
 * order is the order of the operations. numberingOf produces the entries writeDataColumns takes
 * for its numbering columns. Column formulas are translated once by f_trans and then adapted row
 * by row. RegionFormats keeps state between calls: add collects areas and emit writes them out.
 */
#include "reporting/workbook/fill_steps.h"

#include <algorithm>
#include <cctype>

#include "platform/values/codepage.h"
#include "reporting/workbook/fill_model.h"
#include "reporting/workbook/fill_references.h"
#include "reporting/workbook/template_scope.h"

namespace plat::reporting::workbook {

std::vector<std::string> columnNames(const std::vector<ColumnDef>& columns) {
    std::vector<std::string> names;
    names.reserve(columns.size());
    for (const auto& c : columns) names.push_back(c.name);
    return names;
}

void replaceAll(std::string& text, const std::string& what, const std::string& with) {
    // An empty pattern is found at every position, so the loop would not end. The loop steps past
    // the inserted text, so a replacement that contains the pattern is not replaced again.
    if (what.empty()) return;
    for (size_t pos = 0; (pos = text.find(what, pos)) != std::string::npos; pos += with.size())
        text.replace(pos, what.size(), with);
}

// The character after the first tilde picks the code; anything but 2 or 3, or nothing at all,
// means 1. For ~3$10 the text after the dollar is evaluated and gives start 10. An empty
// expression or a result that is not a number leaves start at 1.
Numbering numberingOf(const std::string& formula, TemplateScope& scope) {
    Numbering n;
    const size_t tilde = formula.find('~');
    if (tilde == std::string::npos) return n;
    const char digit = tilde + 1 < formula.size() ? formula[tilde + 1] : '1';
    n.code = digit == '2' ? 2 : digit == '3' ? 3 : 1;
    const size_t dollar = formula.find('$', tilde);
    if (n.code != 2 && dollar != std::string::npos) {
        const std::string expression = values::trimBlanks(formula.substr(dollar + 1));
        if (!expression.empty()) {
            const values::Value v = scope.evaluate(expression);
            if (v.isNumber()) n.start = static_cast<int>(v.number().toInt64());
        }
    }
    return n;
}

// An exact column name wins; otherwise the key is translated like a formula and its first
// reference is taken. With a third column named Sum and data from row 5, the key Sum@ becomes C$5
// and gives 3. The result counts from 1. A key that leads to no report column throws, since 0
// already means that no sort is asked for.
int sortKeyColumn(const ReportDefinition& def, const NameTable& names, int firstDataRow) {
    const std::string key = values::trimBlanks(def.options.sortColumn);
    if (key.empty()) return 0;
    for (size_t i = 0; i < def.columns.size(); ++i)
        if (def.columns[i].name == key) return static_cast<int>(i) + 1;
    const int c =
        firstReferenceColumn(f_trans(key, names, firstDataRow, firstDataRow, firstDataRow));
    if (c < 1 || c > static_cast<int>(def.columns.size()))
        throw TemplateError("Нет колонки отчета \"" + key + "\", по которой задана сортировка");
    return c;
}

namespace {

int sortClass(const values::Value& v) {
    // isEmpty alone does not decide: a number or a logical keeps its own class even if it counts
    // as empty, so a zero sorts among the numbers.
    if (v.isEmpty() && !v.isNumber() && !v.isLogical()) return 3;  // empty cells
    if (v.isNumber() || v.isDate() || v.isDateTime()) return 0;
    if (v.isText()) return 1;
    return 2;
}

// Classes are compared before values, so the comparisons further down see two values of one class.
// Inside class 0 a date meets a number through its Julian day number.
int compareForSort(const values::Value& a, const values::Value& b) {
    const int ca = sortClass(a), cb = sortClass(b);
    if (ca != cb) return ca < cb ? -1 : 1;
    if (ca == 1) return values::compareText(values::toUpper(a.text()), values::toUpper(b.text()));
    if (ca == 0 && a.type() != b.type()) {
        auto number = [](const values::Value& v) {
            return v.isNumber() ? v.number().toDouble()
                                : static_cast<double>(v.isDate() ? v.date().julianDay() : 0);
        };
        const double x = number(a), y = number(b);
        return x < y ? -1 : x > y ? 1 : 0;
    }
    return values::compareValues(a, b);
}

}  // namespace

// `column` counts from 0 here, while sortKeyColumn returns a number that counts from 1. The rows
// stay where they are; the indexes in `order` are what moves.
void sortRecords(std::vector<int>& order, const std::vector<std::vector<values::Value>>& rows,
                 int column, bool descending) {
    // Static because key returns a reference, and a record too short for the column must still
    // have a value to refer to.
    static const values::Value kNull;
    auto key = [&](int record) -> const values::Value& {
        const auto& r = rows[static_cast<size_t>(record)];
        return static_cast<size_t>(column) < r.size() ? r[static_cast<size_t>(column)] : kNull;
    };
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
        const values::Value& a = key(x);
        const values::Value& b = key(y);
        // Empty values are settled before the direction is looked at, so a descending sort does
        // not bring them to the top. Two empty values compare as equal, which the strict ordering
        // of stable_sort requires.
        const bool emptyA = sortClass(a) == 3, emptyB = sortClass(b) == 3;
        if (emptyA || emptyB) return !emptyA && emptyB;
        const int c = compareForSort(a, b);
        return descending ? c > 0 : c < 0;
    });
}

const char* dateFormatOf(const values::Value& value) {
    if (value.isDate()) return value.date().isEmpty() ? nullptr : kDateFormat;
    if (value.isDateTime()) return value.dateTime().isEmpty() ? nullptr : kDateTimeFormat;
    return nullptr;
}

// `column` counts from 0. Nulls are passed over and the first other value decides for the whole
// column, so a text there gives nullptr even when dates follow. A row too short for the column
// ends the search at once. Unlike dateFormatOf, no test is made for an empty date.
const char* columnDateFormat(const std::vector<std::vector<values::Value>>& rows, int column) {
    for (const auto& r : rows) {
        if (static_cast<size_t>(column) >= r.size()) return nullptr;
        const values::Value& v = r[static_cast<size_t>(column)];
        if (v.isNull()) continue;
        if (v.isDate()) return kDateFormat;
        if (v.isDateTime()) return kDateTimeFormat;
        return nullptr;
    }
    return nullptr;
}

// An argument that is absent or of the wrong type is not an error: the request keeps its default,
// no value wanted and a row shift of 0.
ItogRequest itogRequest(const std::vector<values::Value>& args) {
    ItogRequest r;
    if (!args.empty()) r.alias = valueText(args[0]);
    r.wantValue = args.size() > 1 && args[1].isLogical() && args[1].logical();
    if (args.size() > 2 && args[2].isNumber())
        r.rowShift = static_cast<int>(args[2].number().toInt64());
    return r;
}

// Without a compute hook `pending` is left untouched. With one, the swap hands the planned
// operations over and leaves `pending` empty, so the caller does not send them a second time;
// operations planned later start a new script.
values::Value computedNumber(const FillHooks& hooks, sheets::Script& pending, int sheet, int row,
                             const std::string& formula) {
    if (!hooks.compute) return values::Value(0);
    sheets::Script before;
    before.swap(pending);
    const sheets::Cell cell = hooks.compute(before, sheet, row, 1, formula);
    if (const double* d = std::get_if<double>(&cell))
        return values::Value(values::Decimal::fromDouble(*d));
    return values::Value(0);
}

values::Value crossTabValue(
    const std::vector<values::Value>& args,
    const std::function<std::optional<values::Value>(const std::string&, int)>& crossValue) {
    const std::string name = args.empty() ? std::string() : valueText(args[0]);
    std::string list = "c_list";
    if (args.size() > 1 && args[1].isText() && !values::trimBlanks(args[1].text()).empty())
        list = values::trimBlanks(args[1].text());
    // The record number is taken from three characters of the name, after the first four, with
    // underscores dropped: fld_12_ gives 12 and fld_007 gives 7. Any other character among them
    // makes the record 0, and then the name itself is the result.
    std::string digits(values::substrChars(name, 4, 3));
    std::erase(digits, '_');
    int record = 0;
    for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            record = 0;
            break;
        }
        record = record * 10 + (c - '0');
    }
    if (crossValue && record > 0)
        if (auto v = crossValue(list, record)) return valueText(*v);
    return name;
}

std::string expressionOf(const std::string& text) {
    std::string s = text;
    std::erase(s, '$');
    return values::trimBlanks(s);
}

bool callsItog(const std::string& expression) {
    return values::toUpper(expression).find("ITOG(") != std::string::npos;
}

void writeExpression(sheets::Script& script, int sheet, int row, int column,
                     const values::Value& value, int cut, bool totalFormula) {
    if (totalFormula && value.isText() && value.text().starts_with('=')) {
        // itog() without a value wanted gives the total's formula: it stays live.
        script.emplace_back(sheets::op::SetFormulas{sheet, row, column, {value.text()}});
        return;
    }
    sheets::Cell cell;
    if (!value.isEmpty()) {
        // `cut` counts characters, not bytes, and applies to texts alone.
        if (value.isText())
            cell = cut > 0
                       ? std::string(values::substrChars(value.text(), 0, static_cast<size_t>(cut)))
                       : value.text();
        else
            cell = toCell(value);
    }
    script.emplace_back(sheets::op::SetValues{sheet, row, column, {{cell}}});
    // An empty date has no format here, so a cell that was just emptied gets no format operation.
    if (const char* format = dateFormatOf(value))
        script.emplace_back(
            sheets::op::SetNumberFormat{sheet, {{row, column, row, column}}, format});
}

// Cells are cleared before the merged text is set, because the text goes into the top left cell of
// the same area. Both ends of the rows and of each column pair are included.
void RegionFormats::add(CellModel& model, const std::vector<std::pair<int, int>>& columns,
                        const group_action::Region& region) {
    for (auto [a, b] : columns) {
        const sheets::Area area{region.first, a, region.last, b};
        for (int r = area.top; r <= area.bottom; ++r)
            for (int c = area.left; c <= area.right; ++c) model.clear(r, c);
        if (region.merge) {
            merged_.push_back(area);
            model.setValue(area.top, area.left, toCell(region.text));
        } else {
            cleared_.push_back(area);
        }
    }
    // Outside the column loop, so that a region with several column pairs lists each of its rows
    // once.
    if (region.merge)
        for (int r = region.first; r <= region.last; ++r) fitRows_.push_back(r);
}

// Areas from every add call go out together in one operation of each kind, and a kind without
// areas adds nothing to the script. The lists are not emptied, so a second call would append the
// same operations again.
void RegionFormats::emit(int sheet, sheets::Script& script) const {
    if (!merged_.empty()) {
        script.emplace_back(sheets::op::Merge{sheet, merged_});
        script.emplace_back(sheets::op::AutoFitRows{sheet, fitRows_});
    }
    if (!cleared_.empty()) {
        script.emplace_back(sheets::op::SetFill{sheet, cleared_, 2});
        script.emplace_back(sheets::op::SetBorders{sheet, cleared_, {11, 12}, 0, 0});
    }
}

// `numbering` needs an entry for each column, and `sheetRows` at least as many rows as `order` has
// records. It may have more: formulas fill every row shown, values just the rows that have a
// record.
void writeDataColumns(CellModel& model, const std::vector<ColumnDef>& columns,
                      const std::vector<Numbering>& numbering,
                      const std::vector<std::vector<values::Value>>& records,
                      const std::vector<int>& order, const std::vector<int>& sheetRows,
                      const NameTable& names, int firstDataRow, bool grouped,
                      const std::function<int(int)>* moved) {
    const int n = static_cast<int>(order.size());
    const int displayRows = static_cast<int>(sheetRows.size());
    auto rowAt = [&](int d) { return sheetRows[static_cast<size_t>(d)]; };
    for (int c = 1; c <= static_cast<int>(columns.size()); ++c) {
        const ColumnDef& col = columns[static_cast<size_t>(c - 1)];
        const Numbering& num = numbering[static_cast<size_t>(c - 1)];
        if (num.code) {
            // Without records a numbering column stays blank, while a formula column is still
            // written into the rows shown.
            if (n == 0) continue;
            // Each number is a formula on the row shown before it, so rows standing between them
            // do not break the count. With sheet rows 5, 6 and 9 in column A, A5 holds the start,
            // A6 gets =A5+1 and A9 gets =A6+1. Code 2 in a grouped area matches neither branch and
            // writes nothing here.
            if (num.code == 1 || !grouped) {
                const std::string letters = numtoexel(c);
                model.setValue(rowAt(0), c, static_cast<double>(num.start));
                for (int d = 1; d < displayRows; ++d)
                    model.setFormula(rowAt(d), c,
                                     "=" + letters + std::to_string(rowAt(d - 1)) + "+1");
            } else if (num.code == 3) {
                for (int d = 0; d < displayRows; ++d)
                    model.setValue(rowAt(d), c, static_cast<double>(num.start + d));
            }
            continue;
        }
        if (!col.formula.empty()) {
            std::string formula = col.formula;
            // Also strips the marker from this copy, so it must come before the formula is
            // written; the column definition keeps its text.
            const bool r1 = is_r1c1(formula);
            formula =
                f_trans(formula, names, firstDataRow, firstDataRow, firstDataRow + displayRows);
            for (int d = 0; d < displayRows; ++d) {
                // Rows are counted as if the area were unbroken, and `moved` then leads to the
                // real ones. With data from row 5, =B5*2 becomes =B7*2 for d = 2; if row 7 now
                // stands at 9, `moved` makes it =B9*2, which matches the row it is written to.
                std::string text =
                    r1 ? r1c1ToA1(formula, firstDataRow + d, c) : moveA1(formula, d, 0);
                if (moved) text = moveA1(text, 0, 0, *moved);
                model.setFormula(rowAt(d), c, std::move(text));
            }
            continue;
        }
        if (col.source == ColumnSource::Zero) continue;
        for (int d = 0; d < n; ++d) {
            const auto& record = records[static_cast<size_t>(order[static_cast<size_t>(d)])];
            if (static_cast<size_t>(c - 1) < record.size())
                model.setValue(rowAt(d), c, toCell(record[static_cast<size_t>(c - 1)]));
        }
    }
}

// The total function goes before the column's own formula when both marks are set. The formula is
// translated for the first total row and then moved by the distance to each other one: B8 in row 8
// reads B12 in row 12, while a reference to `grandRow` has an absolute row and stays. An R1C1
// formula is worked out anew for each row instead.
bool writeTotalRowFormula(CellModel& model, const ColumnDef& column, int c, const NameTable& names,
                          int firstDataRow, const std::vector<int>& totalRows, int grandRow) {
    std::string formula;
    if (column.noFit && !column.totalFunction.empty())
        formula = "=" + column.totalFunction;
    else if (column.groupFormula && !column.formula.empty())
        formula = column.formula;
    if (formula.empty()) return false;
    if (totalRows.empty()) return true;
    const bool r1 = is_r1c1(formula);
    formula = f_trans(formula, names, firstDataRow, totalRows.front(), grandRow);
    for (int row : totalRows)
        model.setFormula(
            row, c, r1 ? r1c1ToA1(formula, row, c) : moveA1(formula, row - totalRows.front(), 0));
    return true;
}

}  // namespace plat::reporting::workbook
