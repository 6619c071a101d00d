#pragma once
// Openings of tables closed for a while and opened again as they were.
//
// Whole-data work needs each table for sole use, and no opening at all
// while a rebuilt table's files are swapped in; the program's own sessions
// may keep such a table open meanwhile (the main window's system tables,
// the session registry held for exclusive use, the entry lock).  A SetAside
// closes those openings and remembers each one's session, file, alias,
// mode, order, record and locks; restore() opens them again in the order
// they were closed and takes their locks again where they can be had.
// Filters, ranges and relations are not kept.
//
// The sessions must outlive the guard.  Call restore() on the normal path:
// it tries every opening and then throws the first failure.  The destructor
// restores what is still set aside and swallows failures, since it may run
// while an error unwinds.

#include <cstdint>
#include <string>
#include <vector>

namespace plat::tables {
class DataSession;
class Table;
}  // namespace plat::tables

namespace plat::core {

class SetAside {
public:
    SetAside() = default;
    ~SetAside();
    SetAside(const SetAside&) = delete;
    SetAside& operator=(const SetAside&) = delete;

    /// Closes `table` (a table of a data session, not a cursor in memory).
    void close(tables::Table& table);
    /// Closes every shared opening of `session` that is not a cursor in
    /// memory; openings for exclusive use stay.
    void closeShared(tables::DataSession& session);
    /// Opens again everything set aside.
    void restore();
    bool empty() const { return closed_.empty(); }

private:
    struct Opening {
        tables::DataSession* session = nullptr;
        std::string path, alias, order;
        bool readOnly = false;
        bool exclusive = false;
        uint32_t recno = 0;
        std::vector<uint32_t> lockedRecords;
        bool fileLocked = false;
    };
    static void reopen(const Opening& opening);
    std::vector<Opening> closed_;
};

}  // namespace plat::core
