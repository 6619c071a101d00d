#include "reporting/workbook/e_report_query.h"

#include <optional>

#include "platform/tables/table.h"
#include "reporting/workbook/template_scope.h"

namespace plat::reporting::workbook {

namespace {

/// How one column gets its value.
struct ColumnRead {
    std::optional<size_t> field;
    const std::string* expression = nullptr;
};

/// A field's value as the sheet gets it: a text without its trailing
/// blanks (character fields are padded to their width).
values::Value cellValue(const values::Value& v) {
    if (!v.isText()) return v;
    const std::string& t = v.text();
    const size_t end = t.find_last_not_of(' ');
    if (end + 1 == t.size()) return v;
    return values::Value(t.substr(0, end == std::string::npos ? 0 : end + 1));
}

}  // namespace

int reportedRowCount(tables::Table& source) {
    tables::Table::ReadHold hold = source.holdRead();
    const uint32_t count = source.recordCount();
    int reported = 0;
    for (uint32_t r = 1; r <= count; ++r)
        if (source.go(r) && !source.isDeleted()) ++reported;
    source.goTop();
    return reported;
}

QueryRows runQuery(tables::Table& source, const std::vector<ColumnDef>& columns,
                   TemplateScope& scope) {
    std::vector<ColumnRead> reads;
    reads.reserve(columns.size());
    for (const ColumnDef& c : columns) {
        ColumnRead read;
        if (c.source == ColumnSource::Field) {
            read.field = source.fieldIndex(c.name);
            if (!read.field)
                throw TemplateError("В таблице " + source.alias() + " нет поля " + c.name);
        } else if (c.source == ColumnSource::Expression) {
            read.expression = &c.sourceExpression;
        }
        reads.push_back(read);
    }

    QueryRows out;
    tables::Table::ReadHold hold = source.holdRead();
    const uint32_t count = source.recordCount();
    out.rows.reserve(count);
    out.recnos.reserve(count);
    const values::Value zero{values::Decimal(0)};
    for (uint32_t r = 1; r <= count; ++r) {
        if (!source.go(r) || source.isDeleted()) continue;
        std::vector<values::Value> row;
        row.reserve(reads.size());
        for (const ColumnRead& read : reads) {
            if (read.field)
                row.push_back(cellValue(source.value(*read.field)));
            else if (read.expression)
                row.push_back(scope.evaluate(*read.expression));
            else
                row.push_back(zero);
        }
        out.rows.push_back(std::move(row));
        out.recnos.push_back(r);
    }
    if (!out.recnos.empty())
        source.go(out.recnos.front());
    else
        source.goTop();
    return out;
}

}  // namespace plat::reporting::workbook
