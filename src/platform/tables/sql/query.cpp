// A query into a temporary cursor.

#include "platform/tables/sql/query.h"
#include "platform/tables/data_session.h"
#include "platform/tables/sql/connection.h"
#include "platform/tables/sql/result_shape.h"
#include "platform/tables/storage/transaction.h"

namespace plat::tables::sql {

namespace {

// Runs a statement to its end in memory and only then builds the temporary cursor from it. run()
// collects the rows and derives the fields from them; query() then frees the alias, creates the
// cursor and appends the rows in one transaction.
struct Result {
    std::vector<dbf::FieldDef> fields;
    std::vector<ResultRow> rows;
};

Result run(DataSession& session, std::string_view sql, const Params& params) {
    // Declared before the statement, so that it is destroyed after it. Both are gone when run()
    // returns, before query() changes the session.
    Connection connection(session);
    Statement statement = connection.prepare(sql, params);
    Result result;
    std::vector<ResultColumn> columns;  // their origins close with the connection
    std::vector<const dbf::Field*> origins;
    for (int i = 0; i < sqlite3_column_count(statement.get()); ++i) {
        origins.push_back(connection.origin(statement.get(), i));
        columns.push_back({sqlite3_column_name(statement.get(), i), origins.back()});
    }
    while (connection.step(statement.get()))
        result.rows.push_back(connection.row(statement.get(), origins));
    // Needs all the rows, since a computed column gets its type from its values, and must run
    // while the connection still keeps the origin fields alive.
    result.fields = resultFields(columns, result.rows);
    return result;
}

}  // namespace

Table& query(DataSession& session, std::string_view sql, const Params& params,
             const QueryOptions& options) {
    // Running first lets the statement read the old cursor of the same alias, and a statement that
    // fails leaves that cursor in place.
    Result result = run(session, sql, params);
    if (Table* old = session.find(options.alias)) {
        if (!old->isTemporary())
            throw TableError(old->path(),
                             "Псевдоним " + options.alias + " уже занят таблицей " + old->path());
        session.close(*old);
    }
    CreateOptions create;
    create.fields = result.fields;
    Table& cursor = session.createCursor(options.alias, create);
    // One list serves every row: the names are set once, and only the values change. Values,
    // fields and assignments are matched by position.
    std::vector<Assignment> assignments(result.fields.size());
    for (size_t i = 0; i < result.fields.size(); ++i) assignments[i].field = result.fields[i].name;
    Transaction transaction;
    for (const ResultRow& row : result.rows) {
        for (size_t i = 0; i < row.size(); ++i)
            assignments[i].value = fitValue(row[i], result.fields[i]);
        cursor.append(assignments);
    }
    transaction.commit();
    cursor.goTop();
    return cursor;
}

}  // namespace plat::tables::sql
