#pragma once
// DataSet: rows of the report data folder for outside readers.  `Open` runs
// one SQL statement over the folder's tables, read-only (the statement only
// reads, every table opens read-only, values are bound, never spliced), and
// `recordset` is its result: a cursor in memory, on its first row.  A bare
// table name is found in the folder and nowhere else.  Failures (no such table, a statement SQLite
// refuses) are the tables layer's errors and are left to the caller.

#include <memory>
#include <string>
#include <string_view>

#include "platform/tables/data_session.h"
#include "platform/tables/sql/query.h"
#include "platform/tables/table.h"

namespace plat::core {

class DataSet {
public:
    /// Over `folder`; the report data folder when empty.
    explicit DataSet(std::string folder = {});
    ~DataSet();
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    /// Runs `sql` with `params`; the previous result is dropped first.
    void Open(std::string_view sql, const tables::sql::Params& params = {});
    /// The rows of the last Open; nullptr before the first.
    tables::Table* recordset() const { return recordset_; }
    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
    std::unique_ptr<tables::DataSession> session_;
    tables::Table* recordset_ = nullptr;
};

}  // namespace plat::core
