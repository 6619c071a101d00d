#pragma once
// _dataenvironment: the tables a form declares, as cursors of a data
// session.  It opens and closes no table by itself and has no data source
// of its own: its owner calls OpenTables() with the session the tables are
// to live in, and CloseTables() when they are done with.

#include <string>
#include <vector>

namespace plat::tables {
class DataSession;
class Table;
}  // namespace plat::tables

namespace plat::framework {

/// One declared table.
struct DeclaredCursor {
    std::string table;   // the table's name, found through the session's path
    std::string alias;   // empty: the file's stem
    std::string order;   // tag set once it is open; empty: record order
    std::string filter;  // condition set once it is open; empty: none
    bool readOnly = false;
    bool exclusive = false;
};

class _dataenvironment {
public:
    /// The tables are not opened at creation nor closed at the end: only
    /// OpenTables and CloseTables do.
    std::vector<DeclaredCursor> cursors;

    /// Opens, in declared order, every cursor whose alias the session does
    /// not have open yet, and sets its order and filter.  A table that
    /// cannot be opened throws as the session does; the cursors opened
    /// before it stay open.
    void OpenTables(tables::DataSession& session);
    /// Closes the tables that OpenTables opened and that are still open.
    void CloseTables(tables::DataSession& session);

private:
    std::vector<std::string> opened_;  // aliases, in opening order
};

}  // namespace plat::framework
