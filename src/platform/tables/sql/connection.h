#pragma once
// One SQLite connection in memory over a data session, for one statement.
//
// Contract:
// - A statement is prepared again and again until it names no table that
//   the connection lacks: each missing name becomes a virtual table over the
//   session's table of that alias, or over the file of that name, opened
//   read-only in a private session that closes with the connection.
// - Before its first row a statement takes the read holds of every table it
//   may read, in the engine's lock order (so that it never waits in a circle
//   with a commit); they are released when it ends or fails.
// - An exception thrown inside one of SQLite's callbacks is kept and thrown
//   again by step(); every other failure is an SqlError.
// - The connection outlives its statements; its tables outlive it.

#include <sqlite3.h>

#include <exception>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tables/sql/index_plan.h"
#include "platform/tables/sql/query.h"
#include "platform/tables/sql/sql_values.h"
#include "platform/tables/table.h"

namespace plat::tables::sql {

/// A table as the statement names it.
struct SourceTable {
    std::string name;  // lower case
    Table* table = nullptr;
    std::vector<TagUse> tags;
};

struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

class Connection {
public:
    explicit Connection(DataSession& session);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// One statement that only reads, with its parameters bound.
    Statement prepare(std::string_view sql, const Params& params);
    /// Runs the statement to its next row: true for a row, false at the end.
    bool step(sqlite3_stmt* statement);
    /// The field that a result column shows plainly, or null.
    const dbf::Field* origin(sqlite3_stmt* statement, int column) const;
    /// The current row's values; SqlError for a number no Decimal holds
    /// (an infinity of SQLite's arithmetic).
    std::vector<values::Value> row(sqlite3_stmt* statement,
                                   const std::vector<const dbf::Field*>& origins);

    BigNumbers& bigNumbers() { return big_; }

    // --- for the virtual tables ---
    /// The table of a name; SqlError when there is none.
    SourceTable& attach(std::string_view name);
    void keep(std::exception_ptr error);

private:
    void addTable(const std::string& name);
    void bind(sqlite3_stmt* statement, const Params& params);
    void holdTables();
    /// Throws the kept exception, or SQLite's message as an SqlError.
    [[noreturn]] void fail();

    DataSession& session_;
    std::unique_ptr<DataSession> files_;  // tables the session does not have open
    std::map<std::string, std::unique_ptr<SourceTable>> sources_;
    std::vector<Table::ReadHold> holds_;
    bool holding_ = false;
    BigNumbers big_;
    std::exception_ptr kept_;
    std::string current_;  // the statement being run, for messages
    sqlite3* db_ = nullptr;
};

}  // namespace plat::tables::sql
