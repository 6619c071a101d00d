// Reading the source into a cross-tab plan, and writing the plan out.
#include "reporting/xtab/cross_plan.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "platform/tables/table.h"
#include "platform/values/codepage.h"

namespace plat::reporting::xtab {

namespace {

using tables::dbf::FieldDef;
using tables::dbf::FieldType;
using values::Decimal;
using values::Value;

// Turns a flat source table into a cross table held in memory, then writes it out. The source's
// fields are split by position into row, column and data fields, and the records are read once
// against that shape into rows, ordered column values and summed cells. Row totals are filled in a
// separate step, which has to run before the records are written, because writing copies the
// totals as they stand. Cells lie flat in each row, with the data fields of one column side by
// side, and summing, totalling, sizing and naming all depend on that layout.
constexpr int kTotalWidth = 20;
constexpr int kTotalDecimals = 5;

// These fields are dropped before positions are judged, so a memo after the column field is
// skipped rather than refused as a bad data field.
bool setAside(FieldType type) {
    return type == FieldType::Memo || type == FieldType::Double;
}

bool columnType(FieldType type) {
    return type == FieldType::Character || type == FieldType::Date || type == FieldType::Numeric ||
           type == FieldType::Integer || type == FieldType::Float;
}

bool dataType(FieldType type) {
    return type == FieldType::Numeric || type == FieldType::Integer || type == FieldType::Float ||
           type == FieldType::Currency;
}

// Compares keys value by value; the first difference decides. The loop runs over a's length, so
// both keys must be equally long, which holds because each is built from the same shape.keys. Two
// empty keys are equal, so without any key field all records fall into one result row.
struct ValuesLess {
    bool operator()(const std::vector<Value>& a, const std::vector<Value>& b) const {
        for (size_t i = 0; i < a.size(); ++i)
            if (int c = values::compareValues(a[i], b[i])) return c < 0;
        return false;
    }
};

struct ValueLess {
    bool operator()(const Value& a, const Value& b) const {
        return values::compareValues(a, b) < 0;
    }
};

// For types other than integer and currency the limit is the length of the printed number, so the
// sign and the decimal point take up width too: 123.45 needs 6 characters and does not fit a field
// of width 5 with 2 decimals.
bool fits(const FieldDef& def, const Decimal& value) {
    switch (def.type) {
        case FieldType::Integer:
            // The 64-bit test comes first so that toInt64 is only reached by values it can hold.
            return value.fitsInt64() && value.toInt64() >= INT32_MIN &&
                   value.toInt64() <= INT32_MAX;
        case FieldType::Currency:
            return true;
        default:
            return static_cast<int>(value.rounded(def.decimals).toFixed(def.decimals).size()) <=
                   def.width;
    }
}

/// The data field's definition, or a number wide enough for every sum of
/// its cells (at most 20 characters).
FieldDef cellDefinition(const FieldDef& data, const CrossPlan& plan, size_t field, size_t count) {
    FieldDef def = data;
    def.nullable = true;
    int wanted = 0;
    // Walks one data field through all columns by stepping over the others: field 1 of 2 visits
    // cells 1, 3, 5. Each sum is tested against the unchanged source definition, and the longest
    // misfit sets the width.
    for (const PlanRow& row : plan.rows)
        for (size_t cell = field; cell < row.cells.size(); cell += count)
            if (row.cells[cell] && !fits(def, *row.cells[cell])) {
                const int decimals = def.type == FieldType::Integer ? 0 : def.decimals;
                const int width =
                    static_cast<int>(row.cells[cell]->rounded(decimals).toFixed(decimals).size());
                wanted = std::max(wanted, width);
            }
    // Zero means that no sum was too large, so the field keeps its own type and width.
    if (wanted == 0) return def;
    if (def.type == FieldType::Integer) def.decimals = 0;
    def.type = FieldType::Numeric;
    // The width never shrinks below the source's and is capped at the numeric maximum. With a
    // field of width 5 and 2 decimals, a sum of 1234.50 prints as 7 characters and gives width 7.
    def.width = std::min(std::max(wanted, def.width), tables::dbf::kMaxNumericWidth);
    return def;
}

}  // namespace

std::optional<std::string> describeSource(tables::Table& source, const XtabRequest& request,
                                          const ColumnSort& sort, CrossShape& shape) {
    std::vector<size_t> remaining;
    // Table order is kept, because the part a field plays depends on whether it stands before or
    // after the column field.
    for (size_t i = 0; i < source.fieldCount(); ++i)
        if (!setAside(source.field(i).type())) remaining.push_back(i);
    const std::string wanted = values::toUpper(values::trimBlanks(request.columnField));
    auto at = std::find_if(remaining.begin(), remaining.end(),
                           [&](size_t i) { return source.field(i).name() == wanted; });
    if (wanted.empty() || at == remaining.end()) return "Не наидено поле для создания колонок";
    if (at == remaining.begin()) return "Не обнаружено полей для создания строк";
    // The shape is filled while the checks go on, so after a refusal it may be half filled and
    // must not be used. Its vectors are appended to and therefore have to be empty on entry.
    shape.column = *at;
    shape.columnDef = source.field(*at).def;
    if (!columnType(shape.columnDef.type)) return "Неверный тип поля для построения колонок";
    if (at + 1 == remaining.end()) return "Не обнаружено полей для данных x-таблицы";
    for (auto data = at + 1; data != remaining.end(); ++data) {
        if (!dataType(source.field(*data).type())) return "Неверный тип полей данных";
        shape.data.push_back(*data);
        shape.dataDefs.push_back(source.field(*data).def);
    }
    std::string keyList;
    for (char c : values::toUpper(request.keyFields))
        if (c != ' ') keyList += c;
    // Commas at both ends let a name match only as a whole: "id, name" becomes ",ID,NAME,", in
    // which ",NAM," is not found. An empty list becomes ",,", which below makes every row field a
    // key.
    keyList = "," + keyList + ",";
    for (auto row = remaining.begin(); row != at; ++row) {
        shape.rows.push_back(*row);
        shape.rowDefs.push_back(source.field(*row).def);
        if (keyList == ",," ||
            keyList.find("," + source.field(*row).name() + ",") != std::string::npos)
            shape.keys.push_back(*row);
    }
    if (!sort.field.empty()) {
        std::optional<size_t> field = source.fieldIndex(sort.field);
        if (!field) return "Не найдено поле для сортировки колонок: " + sort.field;
        // Sorting by the column field itself leaves sortField empty, which planCrossTab takes as
        // sorting by the column values.
        if (*field != shape.column) shape.sortField = field;
    }
    return std::nullopt;
}

CrossPlan planCrossTab(tables::Table& source, const CrossShape& shape, const ColumnSort& sort,
                       bool nullCells) {
    CrossPlan plan;
    plan.nullCells = nullCells;
    // Columns are numbered in the order of first occurrence while reading,
    // and renumbered once their order is known.
    std::map<Value, size_t, ValueLess> columnIndex;
    // Runs parallel to plan.columnValues, one sort key per column in order of first occurrence.
    std::vector<Value> sortKeys;
    struct Entry {
        size_t row;
        size_t column;
        std::vector<std::optional<Decimal>> data;
    };
    // Records are kept aside with their provisional column numbers, since the number and order of
    // columns are only known after the last record.
    std::vector<Entry> entries;
    std::map<std::vector<Value>, size_t, ValuesLess> rowIndex;
    const size_t count = shape.data.size();
    {
        tables::Table::ReadHold hold = source.holdRead();
        for (source.goTop(); !source.eof(); source.skip()) {
            const Value& value = source.value(shape.column);
            // The current size is the next free number, so a new value gets the index at which it
            // is pushed just below.
            auto [column, added] = columnIndex.try_emplace(value, plan.columnValues.size());
            if (added) {
                plan.columnValues.push_back(value);
                sortKeys.push_back(shape.sortField ? source.value(*shape.sortField) : Value());
            } else if (shape.sortField) {
                const Value& key = source.value(*shape.sortField);
                // Keeps the extreme key of the column: the largest when descending, otherwise the
                // smallest.
                const int c = values::compareValues(key, sortKeys[column->second]);
                if (sort.direction == SortDirection::Descending ? c > 0 : c < 0)
                    sortKeys[column->second] = key;
            }
            std::vector<Value> key;
            for (size_t field : shape.keys) key.push_back(source.value(field));
            auto [row, fresh] = rowIndex.try_emplace(std::move(key), plan.rows.size());
            if (fresh) {
                // Row fields outside the key take their values from the first record with that
                // key; later records do not change them.
                PlanRow& made = plan.rows.emplace_back();
                for (size_t field : shape.rows) made.fields.push_back(source.value(field));
            }
            Entry entry{row->second, column->second, {}};
            for (size_t field : shape.data) {
                const Value& data = source.value(field);
                // A value that is no number, such as null, is kept as empty so that summing can
                // tell it from 0.
                entry.data.push_back(data.isNumber() ? std::optional(data.number()) : std::nullopt);
            }
            entries.push_back(std::move(entry));
        }
    }

    std::vector<size_t> order(plan.columnValues.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    if (sort.direction != SortDirection::None) {
        const std::vector<Value>& keys = shape.sortField ? sortKeys : plan.columnValues;
        const bool descending = sort.direction == SortDirection::Descending;
        // The sort must be stable, so that columns with equal keys stay in order of first
        // occurrence.
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            const int c = values::compareValues(keys[a], keys[b]);
            return descending ? c > 0 : c < 0;
        });
    }
    // The inverse of order, leading from a provisional number to the final one. If C, A, B were
    // read as 0, 1, 2, ascending order is {1, 2, 0} and number is {2, 0, 1}, so entries of C go to
    // column 2.
    std::vector<size_t> number(order.size());
    std::vector<Value> ordered;
    for (size_t r = 0; r < order.size(); ++r) {
        number[order[r]] = r;
        ordered.push_back(plan.columnValues[order[r]]);
    }
    plan.columnValues = std::move(ordered);

    const std::optional<Decimal> blank = nullCells ? std::nullopt : std::optional(Decimal(0));
    // Tracks which columns of a row have had a record. The cell itself cannot tell, since its
    // blank 0 could also be a real sum.
    std::vector<std::vector<bool>> filled(plan.rows.size());
    for (size_t r = 0; r < plan.rows.size(); ++r) {
        plan.rows[r].cells.assign(plan.columnValues.size() * count, blank);
        plan.rows[r].totals.assign(count, blank);
        filled[r].assign(plan.columnValues.size(), false);
    }
    for (const Entry& entry : entries) {
        PlanRow& row = plan.rows[entry.row];
        const size_t column = number[entry.column];
        const size_t first = column * count;
        for (size_t i = 0; i < count; ++i) {
            std::optional<Decimal>& cell = row.cells[first + i];
            // The first record replaces the blank, even with null; later nulls are skipped and
            // later numbers count from 0. Null, 5, null thus gives 5, while nulls alone leave the
            // cell null even where blanks are 0.
            if (!filled[entry.row][column])
                cell = entry.data[i];
            else if (entry.data[i])
                cell = cell.value_or(Decimal(0)) + *entry.data[i];
        }
        // Set only after all data fields are done, because one flag covers the whole group of
        // cells.
        filled[entry.row][column] = true;
    }
    // Widths depend on the finished sums, so this has to follow the summing loop.
    for (size_t i = 0; i < count; ++i)
        plan.cellDefs.push_back(cellDefinition(shape.dataDefs[i], plan, i, count));
    return plan;
}

void computeRowTotals(CrossPlan& plan, size_t dataFields, int kind) {
    if (kind < 1 || kind > 4) return;
    const size_t columns = plan.columnValues.size();
    if (columns == 0) return;
    for (PlanRow& row : plan.rows)
        for (size_t i = 0; i < dataFields; ++i) {
            // A null cell counts as 0 and an average divides by all columns. Cells 10, null, 5
            // give sum 15, average 5, largest 10 and smallest 0.
            Decimal total = row.cells[i].value_or(Decimal(0));
            for (size_t r = 1; r < columns; ++r) {
                const Decimal cell = row.cells[r * dataFields + i].value_or(Decimal(0));
                if (kind == 1 || kind == 2)
                    total += cell;
                else if (kind == 3 ? cell > total : cell < total)
                    total = cell;
            }
            if (kind == 2)
                total = total.divided(Decimal(static_cast<int>(columns)), kTotalDecimals);
            row.totals[i] = total.rounded(kTotalDecimals);
        }
}

// Null is allowed because a null in the source's column field is a column value like the others.
FieldDef columnListField(const CrossShape& shape) {
    FieldDef def = shape.columnDef;
    def.name = "CF";
    def.nullable = true;
    return def;
}

std::vector<FieldDef> resultStructure(const CrossShape& shape, const CrossPlan& plan, bool totals) {
    std::vector<FieldDef> fields;
    for (FieldDef def : shape.rowDefs) {
        def.nullable = true;
        fields.push_back(std::move(def));
    }
    // Columns form the outer loop, matching the cell layout. Two columns with two data fields give
    // _1____1, _2____1, _1____2, _2____2.
    for (size_t r = 1; r <= plan.columnValues.size(); ++r)
        for (size_t i = 1; i <= plan.cellDefs.size(); ++i) {
            FieldDef def = plan.cellDefs[i - 1];
            def.name = GenFieldName(static_cast<int>(r), static_cast<int>(i));
            fields.push_back(std::move(def));
        }
    if (totals)
        for (size_t i = 1; i <= shape.dataDefs.size(); ++i)
            fields.push_back({rowTotalName(static_cast<int>(i)), FieldType::Numeric, kTotalWidth,
                              kTotalDecimals, true});
    return fields;
}

void writeRows(tables::Table& result, const CrossShape& shape, const CrossPlan& plan, bool totals) {
    auto number = [](const std::optional<Decimal>& cell) { return cell ? Value(*cell) : Value(); };
    std::vector<tables::Assignment> record;
    for (const PlanRow& row : plan.rows) {
        record.clear();
        for (size_t f = 0; f < shape.rowDefs.size(); ++f)
            record.push_back({shape.rowDefs[f].name, row.fields[f]});
        const size_t count = plan.cellDefs.size();
        // Splits the flat index back into the 1-based numbers used by resultStructure: with 2 data
        // fields, cell 3 is column 2, data field 2. The names must agree, as values are assigned
        // by name. The division relies on at least one data field, which describeSource demands.
        for (size_t c = 0; c < row.cells.size(); ++c)
            record.push_back(
                {GenFieldName(static_cast<int>(c / count + 1), static_cast<int>(c % count + 1)),
                 number(row.cells[c])});
        if (totals)
            for (size_t i = 0; i < row.totals.size(); ++i)
                record.push_back({rowTotalName(static_cast<int>(i + 1)), number(row.totals[i])});
        result.append(record);
    }
}

}  // namespace plat::reporting::xtab
