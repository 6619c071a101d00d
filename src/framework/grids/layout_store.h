#pragma once
// The saved column layouts of the grids: the shared table grd_data, one row
// per grid, found by the grid's path (its grid_name, compared trimmed and
// without regard to case).  A layout is shared by every user and
// workstation that reaches the same table; the last save wins.
//
// The table is looked for along the session's search path (the working
// folder first, then the profile's folders).  Where there is none, saving,
// reading and clearing do nothing and report nothing.  A table that the
// session already has open under the alias grd_data is used as it is;
// otherwise it is opened for the one operation and closed again, so the
// caller's work areas are left as they were.  Each write is one
// transaction: the row is written whole or not at all.

#include <optional>
#include <string>
#include <string_view>

namespace plat::tables {
class DataSession;
}

namespace plat::framework {

struct SavedLayout {
    std::string columnData;  // column_dat
    int lockedColumns = 0;   // lock_colum
};

class LayoutStore {
public:
    explicit LayoutStore(tables::DataSession& session) : session_(session) {}

    /// Whether a table grd_data is found.
    bool available() const;
    /// The row of `gridPath`, or nullopt.
    std::optional<SavedLayout> find(std::string_view gridPath);
    /// Replaces the row of `gridPath`, or appends one; false when there is
    /// no table.
    bool save(std::string_view gridPath, const SavedLayout& layout);
    /// Deletes the row of `gridPath`; false when there was none.
    bool clear(std::string_view gridPath);

private:
    tables::DataSession& session_;
};

}  // namespace plat::framework
