#pragma once
// The inside of a Table: one cursor's position, order, range, filter,
// relations and row buffer over the session's TableFiles.  Shared by the
// table_*.cpp files.
//
// Every public call takes a ReadGuard (free inside a ReadHold or the
// table's own transaction), so the cursor sees the files as last committed.
// The record view holds the current record; `loadedVersion` tells whether
// it is still what the files hold.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/expr/expression.h"
#include "platform/tables/cdx/tag_cursor.h"
#include "platform/tables/table.h"
#include "platform/tables/table_files.h"

namespace plat::tables {

/// What other tables' expressions see of this cursor: its current values,
/// the row buffer included.  Dropped (view null) when the cursor closes.
struct CursorValues {
    RecordView* view = nullptr;
    std::map<size_t, values::Value>* pending = nullptr;
    const values::Value& get(size_t field) const;
    /// The field's stored bytes (RecordView::storedText) while no pending
    /// value stands in for them.
    std::optional<std::string_view> storedText(size_t field) const;
};

/// The names an expression of one table sees: its fields by bare name and
/// as alias.field, and every other table of its session as alias.field.
class TableNames final : public expr::Names {
public:
    TableNames(CursorState& owner) : owner_(owner) {}
    std::optional<expr::Binding> lookup(std::string_view alias,
                                        std::string_view name) const override;
    /// A field of another table, as alias.field sees it.
    static std::optional<expr::Binding> foreign(Table& table, std::string_view name);

private:
    CursorState& owner_;
};

struct Relation {
    std::string childAlias;
    expr::Program key;
};

struct CursorState {
    CursorState(DataSession& session, std::shared_ptr<TableFiles> files, std::string alias);
    ~CursorState();

    DataSession* session;
    std::shared_ptr<TableFiles> files;
    std::string alias;  // lower case
    bool registered = true;
    std::unique_ptr<RecordView> view;
    std::shared_ptr<CursorValues> values;
    TableNames names{*this};

    uint32_t recno = 1;
    bool bof = false, eof = true, found = false;
    uint64_t loadedVersion = 0;

    int order = -1;  // index into files->tags()
    std::string orderName;
    bool descending = false;
    std::optional<cdx::TagCursor> cursor;
    bool cursorFresh = false;  // `cursor` stands on the current record
    bool onEntry = false;
    uint64_t cursorVersion = 0;

    KeyRange range;
    std::optional<std::string> low, high;
    std::string filterText;
    std::optional<expr::Program> filter;
    std::vector<Relation> relations;
    std::optional<expr::Program> locateCondition;
    expr::Program* extraCondition = nullptr;  // a locate's condition while it searches
    uint64_t orderTagsVersion = 0;

    Buffering buffering = Buffering::None;
    std::map<size_t, values::Value> pending;

    int holds = 0;
    std::unique_ptr<ReadGuard> holdGuard;

    // Records read ahead in record order.
    std::vector<std::byte> block;
    uint32_t blockFirst = 0, blockCount = 0;
    uint64_t blockVersion = 0;

    // --- table_navigation.cpp ---
    SessionSettings& settings() const;
    void readInto(uint32_t recno, bool ahead, bool backwards);
    bool passes();  // deleted mark and filter of the record in the view
    void standOn(uint32_t recno);
    void standAtEnd();
    void afterMove();
    void relate(bool atEnd);
    void refreshView();
    /// Next visible record in record order from `from`, stepping by `step`.
    uint32_t scanRecords(int64_t from, int step);
    // tag walks
    TagState& orderTag();
    bool inBounds(const std::string& key, bool up, bool& beyond) const;
    bool locateCurrent();
    uint32_t walk(bool up, bool includeCurrent, const std::string* prefix = nullptr);
    uint32_t top(bool forward);
    bool seekBackward(const std::string& key);
    void moveBy(int64_t count);
    void commitPending();
    // --- table_order.cpp ---
    /// Finds the order's tag again after tags were added or dropped.
    void syncOrder();
    bool seekOn(int tag, const values::Value& key, bool moveOrder);
    void computeBounds();
    // --- table_write.cpp ---
    void write(uint32_t recno, const std::map<size_t, values::Value>& changes,
               std::optional<bool> deleted);
    void checkWritable() const;
    std::map<size_t, values::Value> resolve(std::span<const Assignment> assignments) const;
};

/// Re-reads the files under a read lock for the length of one call.
class CallGuard {
public:
    explicit CallGuard(CursorState& t) : guard_(*t.files) { t.syncOrder(); }

private:
    ReadGuard guard_;
};

}  // namespace plat::tables
