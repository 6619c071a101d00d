// grd_data: finding, writing and deleting a grid's row.

#include "framework/grids/layout_store.h"

#include <functional>

#include "platform/tables/data_session.h"
#include "platform/tables/storage/transaction.h"
#include "platform/values/codepage.h"

namespace plat::framework {

namespace {

constexpr std::string_view kAlias = "grd_data";

/// The table for one operation: the session's own opening, or one made for
/// the operation and closed after it.
class LayoutTable {
public:
    explicit LayoutTable(tables::DataSession& session) : session_(session) {
        table_ = session.find(kAlias);
        if (table_) return;
        auto path = session.findFile(kAlias);
        if (!path) return;
        tables::OpenOptions o;
        o.alias = std::string(kAlias);
        table_ = &session.open(*path, o);
        owned_ = true;
    }
    ~LayoutTable() {
        if (owned_) session_.close(*table_);
    }
    tables::Table* operator->() { return table_; }
    explicit operator bool() const { return table_ != nullptr; }

    /// Stands on the grid's row; false (at the end) when it has none.
    bool seekRow(std::string_view gridPath) {
        std::string wanted = values::toUpper(values::trimBlanks(gridPath));
        // A cleared layout is a deleted row, also where the session shows them.
        auto matches = [&] {
            return !table_->isDeleted() &&
                   values::toUpper(values::trimmedText(table_->value("grid_name"))) == wanted;
        };
        // The tag finds the row quickly; a table without it is walked.
        auto tag = table_->tag("grid_name");
        if (tag && !wanted.empty()) {
            std::string saved = table_->order();
            bool descending = table_->isDescending();
            table_->setOrder(tag->name, tables::Direction::Ascending);
            bool found = false;
            for (table_->seek(values::Value(wanted)); table_->found() && !table_->eof();
                 table_->skip()) {
                if (matches()) {
                    found = true;
                    break;
                }
                // Keys that begin with the path stand together: past them, stop.
                if (!values::toUpper(values::trimmedText(table_->value("grid_name")))
                         .starts_with(wanted))
                    break;
            }
            uint32_t at = table_->recno();
            table_->setOrder(
                saved, descending ? tables::Direction::Descending : tables::Direction::Ascending);
            if (found) table_->go(at);
            return found;
        }
        for (table_->goTop(); !table_->eof(); table_->skip())
            if (matches()) return true;
        return false;
    }

private:
    tables::DataSession& session_;
    tables::Table* table_ = nullptr;
    bool owned_ = false;
};

}  // namespace

bool LayoutStore::available() const {
    return session_.find(kAlias) || session_.findFile(kAlias);
}

std::optional<SavedLayout> LayoutStore::find(std::string_view gridPath) {
    LayoutTable t(session_);
    if (!t || !t.seekRow(gridPath)) return std::nullopt;
    SavedLayout layout;
    const values::Value& data = t->value("column_dat");
    if (data.isText()) layout.columnData = data.text();
    const values::Value& locked = t->value("lock_colum");
    if (locked.isNumber()) layout.lockedColumns = static_cast<int>(locked.number().toInt64());
    return layout;
}

bool LayoutStore::save(std::string_view gridPath, const SavedLayout& layout) {
    LayoutTable t(session_);
    if (!t) return false;
    std::vector<tables::Assignment> row = {
        {"grid_name", values::Value(std::string(gridPath))},
        {"column_dat", values::Value(layout.columnData)},
        {"lock_colum", values::Value(static_cast<int64_t>(layout.lockedColumns))}};
    tables::Transaction tx;
    if (t.seekRow(gridPath))
        t->replace(row);
    else
        t->append(row);
    tx.commit();
    return true;
}

bool LayoutStore::clear(std::string_view gridPath) {
    LayoutTable t(session_);
    if (!t || !t.seekRow(gridPath)) return false;
    tables::Transaction tx;
    t->markDeleted();
    tx.commit();
    return true;
}

}  // namespace plat::framework
