// Adding, dropping and rebuilding the tags of a Table.

#include "platform/tables/data_session.h"
#include "platform/tables/errors.h"
#include "platform/tables/table_impl.h"

namespace plat::tables {

namespace {

/// Tags in the .cdx change only under sole use (a cursor in memory is its
/// session's alone).
void needSoleUse(CursorState& s) {
    s.checkWritable();
    if (!s.files->config().exclusive && !s.files->config().temporary)
        throw ConflictError(s.files->path(),
                            "Таблица " + s.alias + " должна быть открыта монопольно",
                            ConflictError::Reason::SoleUseNeeded);
}

}  // namespace

void Table::addTag(const TagRequest& wanted) {
    CursorState& s = *impl_;
    s.commitPending();
    TagRequest t = wanted;
    // The setting can only add uniqueness: a request without it still gives a unique tag while
    // uniqueTags is on.
    t.unique = t.unique || s.settings().uniqueTags;
    if (t.temporary) {
        // A temporary tag needs neither sole use nor a transaction, only an up-to-date view of the
        // files.
        CallGuard g(s);
        s.files->buildTags({t});
    } else {
        needSoleUse(s);
        s.files->ensureIndexFile();
        Transaction tx;
        tx.enlist(*s.files);
        s.files->buildTags({t});
        tx.commit();
    }
    // The new tag becomes the order, which also drops any range; the cursor keeps its record.
    setOrder(t.name);
}

void Table::deleteTag(std::string_view name) {
    CursorState& s = *impl_;
    int i = s.files->findTag(name);
    if (i < 0) throw std::out_of_range("Нет тега " + std::string(name) + " в таблице " + alias());
    if (s.files->tags()[i].temporary) {
        s.files->dropTag(name);
    } else {
        needSoleUse(s);
        Transaction tx;
        tx.enlist(*s.files);
        s.files->dropTag(name);
        tx.commit();
    }
    // If the dropped tag was the order, the cursor falls back to record order. Otherwise the
    // order's index is looked up again, as it may have shifted.
    s.syncOrder();
}

void Table::deleteAllTags() {
    CursorState& s = *impl_;
    needSoleUse(s);
    Transaction tx;
    tx.enlist(*s.files);
    s.files->dropAllTags();
    tx.commit();
    s.syncOrder();
}

void Table::reindex() {
    CursorState& s = *impl_;
    // Buffered edits go in first, so that the rebuilt tags cover them.
    s.commitPending();
    needSoleUse(s);
    Transaction tx;
    tx.enlist(*s.files);
    s.files->reindex();
    tx.commit();
    s.syncOrder();
}

}  // namespace plat::tables
