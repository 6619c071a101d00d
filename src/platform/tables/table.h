#pragma once
// A table opened in a data session: a cursor over one .dbf with its .fpt
// and .cdx.
//
// A Table has a record pointer, an order (record order or a tag, either
// direction), a key range, a filter and relations.  Navigation skips
// records that the filter, the range or the session's deletedHidden
// setting hide.  At the end of the file recno() is recordCount() + 1 and the
// fields read blank; bof() is set by a skip past the first record, which
// leaves the pointer on that record.
//
// Every read sees the last committed state of the files: a change made by
// another opening, session or process is seen by the next call.  Every
// write is one transaction (or joins the one that is running) and keeps
// every tag up.  A value that does not fit its field is refused with a
// FieldError naming the field; a damaged file gives a FormatError naming
// it; a lock, exclusive use or unique key that cannot be had gives a
// ConflictError, except for the lock calls, which answer false.
//
// The session owns its tables; code holds them as Table&.  A Table is used
// by one thread.  References returned by value() stay valid until the
// pointer moves or the record changes.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tables/dbf/structure.h"
#include "platform/tables/options.h"
#include "platform/values/value.h"

namespace plat::expr {
class Program;
}

namespace plat::tables {

class DataSession;
class TableNames;
struct CursorState;

class Table {
public:
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // --- identity ---
    const std::string& alias() const;
    /// Full path of the .dbf (as the session's file system knows it).
    const std::string& path() const;
    DataSession& session() const;
    const dbf::TableStructure& structure() const;
    size_t fieldCount() const;
    const dbf::Field& field(size_t index) const;
    /// Index of a field by name, any letter case.
    std::optional<size_t> fieldIndex(std::string_view name) const;
    bool isReadOnly() const;
    bool isExclusive() const;
    /// Switches this opening to sole use and back while it stays open: the
    /// object, its position, order and locks remain valid for whoever holds
    /// it.  Every opening of the file in this session shares the change.
    /// ConflictError (SoleUseNeeded) when the file is open anywhere else;
    /// TableError inside a transaction or for a read-only opening.
    void reopen(bool exclusive);
    /// A cursor in memory (DataSession::createCursor).
    bool isTemporary() const;

    // --- position ---
    /// Records in the file, deleted ones included.
    uint32_t recordCount();
    uint32_t recno() const;
    bool bof() const;
    bool eof() const;
    /// Whether the last seek, locate or continueLocate found a record.
    bool found() const;
    /// Goes to a record whatever the order, filter and deleted marks hide;
    /// false (and end of file) when there is no such record.
    bool go(uint32_t recno);
    void goTop();
    void goBottom();
    void skip(int64_t count = 1);

    // --- the current record ---
    const values::Value& value(size_t field);
    /// By name, any letter case; std::out_of_range names an unknown field.
    const values::Value& value(std::string_view field);
    bool isDeleted();

    // --- writes ---
    void replace(size_t field, const values::Value& value);
    void replace(std::string_view field, const values::Value& value);
    /// Several fields of the current record in one write; when one value is
    /// refused nothing is written.
    void replace(std::span<const Assignment> assignments);
    /// Appends a record holding `assignments` (blank elsewhere) and goes to
    /// it; returns its record number.
    uint32_t append(std::span<const Assignment> assignments = {}, AppendOptions options = {});
    /// Marks the current record as deleted / removes the mark.
    void markDeleted();
    void recall();

    // --- buffered edits of the current row ---
    void setBuffering(Buffering mode);
    Buffering buffering() const;
    /// The row buffer holds changes not yet written.
    bool isModified() const;
    void commit();
    void revert();

    // --- orders ---
    std::vector<TagInfo> tags() const;
    std::optional<TagInfo> tag(std::string_view name) const;
    /// A tag by name, any letter case; empty: record order.  The record
    /// pointer stays.  std::out_of_range names an unknown tag.
    void setOrder(std::string_view tag, Direction direction = Direction::AsTag);
    /// The tag of the current order, upper case; empty for record order.
    const std::string& order() const;
    bool isDescending() const;
    /// Builds a tag over the records (the key's type and width come from the
    /// key expression) and makes it the order.  A tag of that name is
    /// replaced.
    void addTag(const TagRequest& wanted);
    void deleteTag(std::string_view name);
    void deleteAllTags();
    /// Builds every tag again from the records.
    void reindex();

    // --- seek, ranges, filters, relations ---
    /// Seeks `key` in the current order (or in `tag` without changing the
    /// order).  Found: the pointer is on the first matching record.  Not
    /// found: the next record in the order when the session's nearSeek is
    /// on, else end of file.
    bool seek(const values::Value& key);
    bool seek(const values::Value& key, std::string_view tag);
    /// Limits navigation to keys of the current order within the range.
    void setRange(KeyRange range);
    void clearRange();
    /// The range in force: both bounds empty when there is none.  A new
    /// order drops it.
    const KeyRange& range() const;
    /// A condition over this table's fields (and other aliases); empty
    /// clears.  The pointer stays until the next move.
    void setFilter(std::string_view condition);
    /// The same, with the functions the condition may call.
    void setFilter(std::string_view condition, const expr::FunctionLibrary& functions);
    const std::string& filter() const;
    /// Whenever this table's pointer moves, `child` seeks the value of
    /// `keyExpression` (over this table) in its current order.
    void setRelation(std::string_view keyExpression, Table& child);
    /// Searches from the top, in the current order, for the first visible
    /// record where `condition` holds; continueLocate() goes on after it.
    bool locate(std::string_view condition);
    bool locate(std::string_view condition, const expr::FunctionLibrary& functions);
    bool continueLocate();

    // --- locks (tried once; false when another session holds them) ---
    bool lockRecord();  // the current record
    bool lockRecord(uint32_t recno);
    bool lockFile();
    bool canLockRecord(uint32_t recno);
    bool canLockFile();
    bool isRecordLocked(uint32_t recno) const;  // by this session
    bool isFileLocked() const;
    std::vector<uint32_t> lockedRecords() const;
    void unlockRecord(uint32_t recno);
    /// The file lock and every record lock of this table.
    void unlockAll();

    // --- the whole table (pack and zap need exclusive use) ---
    /// Removes deleted records, compacts the memos and builds the tags again.
    void pack();
    /// Removes every record.
    void zap();
    /// Writes the visible records (in the current order) to a new table.
    void copyTo(std::string_view path, const CopyOptions& options = {});
    /// Appends the visible records of `source`, matching fields by name and
    /// converting type and width; a value that cannot convert is refused by
    /// field name and nothing is appended.
    AppendFromResult appendFrom(Table& source, const AppendFromOptions& options = {});

    /// Compiles an expression that sees this table's fields by bare name and
    /// every table of the session as alias.field.
    expr::Program compile(std::string_view text);
    expr::Program compile(std::string_view text, const expr::FunctionLibrary& functions);

    /// While held, the table takes its read lock once and trusts its caches
    /// (no re-check per call); for scans and queries.  Other processes'
    /// commits to this table wait until it is released.
    class ReadHold {
    public:
        ReadHold(ReadHold&&) noexcept;
        ReadHold& operator=(ReadHold&& other) noexcept;
        ~ReadHold();

    private:
        friend class Table;
        explicit ReadHold(Table& table);
        void release() noexcept;
        Table* table_;
    };
    ReadHold holdRead();

    /// Joins the transaction this thread runs, as the table's first write in
    /// it would: takes the table's write lock, waiting for it only where the
    /// order of tables allows (storage/transaction.h).  Outside a
    /// transaction it leaves nothing held.
    void joinTransaction();

private:
    friend class DataSession;
    friend class TableNames;
    friend struct CursorState;
    explicit Table(std::unique_ptr<CursorState> state);
    std::unique_ptr<CursorState> impl_;
};

/// Joins the tables to the running transaction in the order in which their
/// locks may be waited for; null pointers and repeats are passed by.  A save
/// that writes several tables joins them all first, so that it waits for
/// each in turn where another writer holds it, instead of failing on the
/// first that comes out of order.
void joinInOrder(std::vector<Table*> tables);

}  // namespace plat::tables
