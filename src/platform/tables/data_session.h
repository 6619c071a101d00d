#pragma once
// A data session: the tables one form or task has open, by alias, with the
// session's working environment, search path, locks and temporary cursors.
//
// Names of tables are found whatever their letter case and with either
// slash: a name with a folder is taken as it is; a bare name is looked for
// in the default folder, then in each folder of the search path (a ";"
// list) in order.  The extension ".dbf" is added when a name has none.
//
// Record and file locks belong to the session: they hold against every
// other session, of this process or another, and are released when the
// session closes the table.  Two openings of one file in one session
// (OpenOptions::again) share its locks.
//
// Temporary cursors live in a file system in memory that belongs to the
// session; they run the same code as tables on disk and vanish when closed.
//
// The session owns its tables; a Table& stays valid until that table is
// closed or the session ends.  One thread uses a session.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/file.h"
#include "platform/tables/dbf/header.h"
#include "platform/tables/options.h"
#include "platform/tables/settings.h"
#include "platform/tables/table.h"

namespace plat::expr {
class Names;
}

namespace plat::tables {

struct HeaderCheck {
    std::string path;
    bool ok = true;
    /// The Russian message of the damage found; empty when ok.
    std::string problem;
    uint32_t recordCount = 0;    // as the header says
    uint32_t recordsInFile = 0;  // complete records the file holds
};

class DataSession {
public:
    /// Tables are reached through `vfs`, which must outlive the session.
    explicit DataSession(os::Vfs& vfs = os::realVfs());
    ~DataSession();
    DataSession(const DataSession&) = delete;
    DataSession& operator=(const DataSession&) = delete;

    SessionSettings& settings();
    const SessionSettings& settings() const;
    os::Vfs& vfs();

    /// Folder searched first for bare names (the working folder); empty:
    /// the process's current folder.
    void setDefaultFolder(std::string_view folder);
    const std::string& defaultFolder() const;
    /// The ";" list of folders searched after the default folder.
    void setSearchPath(std::string_view folderList);
    const std::string& searchPath() const;
    /// The existing file a name leads to, or nullopt.  `extension` (without
    /// the point) is added when the name has none.
    std::optional<std::string> findFile(std::string_view name,
                                        std::string_view extension = "dbf") const;

    /// Opens a table.  Throws TableError when it is not found, when the
    /// alias is taken or the file is open here already without `again`;
    /// ConflictError when exclusive use cannot be had; FormatError for a
    /// damaged file.
    Table& open(std::string_view name, const OpenOptions& options = {});
    /// Creates a table (with its .fpt when it has memos and its .cdx when
    /// it has tags) and opens it.  A bare name is created in the default
    /// folder.
    Table& create(std::string_view path, const CreateOptions& options);
    /// A temporary cursor in memory under `alias`.
    Table& createCursor(std::string_view alias, const CreateOptions& options);
    /// A cursor of its own over an opening of this session: own pointer,
    /// order, range and filter; shared locks and files; not known by alias.
    /// It must be dropped before `table` is closed.
    std::unique_ptr<Table> independentCursor(Table& table);

    /// nullptr when no table has that alias (any letter case).
    Table* find(std::string_view alias);
    /// Throws std::out_of_range naming the alias.
    Table& table(std::string_view alias);
    /// Open tables in the order they were opened.
    std::vector<Table*> tables();

    void close(Table& table);
    void close(std::string_view alias);
    void closeAll();

    /// Reads the header of a table that need not be open.
    HeaderCheck checkHeader(std::string_view name, dbf::Validation level = dbf::Validation::Full);
    /// Makes the header's record count agree with the file (the table must
    /// not be open elsewhere).  Throws FormatError when the structure itself
    /// is garbled.
    dbf::RepairResult repairHeader(std::string_view name);

    /// The names an expression of code sees: alias.field of every open
    /// table.  Valid while the session lives.
    const expr::Names& names();

private:
    friend class Table;
    os::Vfs& scratchVfs();
    std::string newCursorFolder();
    std::string inDefaultFolder(const std::string& path) const;
    Table& createIn(os::Vfs& vfs, const std::string& path, const CreateOptions& options,
                    bool temporary);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace plat::tables
