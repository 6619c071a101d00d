/*
 * Runs a statement and copies its rows into a cursor that already has its fields, matching them by
 * column name, so the order of the SELECT list does not matter.
 */
#include "admin/journals/query_rows.h"

#include "platform/tables/data_session.h"
#include "platform/tables/sql/query.h"
#include "platform/tables/table.h"

namespace plat::admin::journals {

void appendQueryRows(tables::DataSession& session, const std::string& sql,
                     const std::vector<values::Value>& values, tables::Table& result) {
    tables::sql::Params params;
    for (const values::Value& v : values) params.add(v);
    {
        tables::sql::RowReader rows = tables::sql::rows(session, sql, params);
        const size_t columns = rows.columnCount();
        // One row buffer serves the whole loop: the names are set once, and each pass overwrites
        // every value, so nothing carries over from the previous row.
        std::vector<tables::Assignment> row(columns);
        for (size_t c = 0; c < columns; ++c) row[c].field = rows.columnName(c);
        while (rows.next()) {
            for (size_t c = 0; c < columns; ++c) {
                const values::Value& v = rows.value(c);
                row[c].value = v.isNull() ? values::Value() : v;
            }
            result.append(row);
        }
    }
    result.goTop();
}

}  // namespace plat::admin::journals
