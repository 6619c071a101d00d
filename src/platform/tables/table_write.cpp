// Writing records: replace, append, delete marks and the row buffer.
//
// A write checks everything that can be refused (the values, the locks of
// other sessions, unique keys, a damaged file) before it writes a byte, so
// a refusal leaves an outer transaction as it was; then it writes the memos,
// the record and the tags inside one transaction.

#include <algorithm>
#include <utility>

#include "platform/tables/data_session.h"
#include "platform/tables/errors.h"
#include "platform/tables/storage/table_locks.h"
#include "platform/tables/table_impl.h"

namespace plat::tables {

namespace {

// Carries out replaces, appends and delete marks, at once or through the row buffer. Changes to an
// existing record end in CursorState::write, which reads the record afresh, lays the changes over
// it and compares its tag keys before and after; append does the same from a blank record. Memo
// texts are stored only once nothing can be refused any more, so until then the key view shows the
// new ones as overrides. Under row buffering replace only fills `pending`, and commitPending
// writes it on commit or before the cursor moves.
bool isMemo(const dbf::Field& f) {
    return f.type() == dbf::FieldType::Memo;
}

[[noreturn]] void noRecord(const CursorState& s) {
    throw TableError(s.files->path(), "Нет текущей записи в таблице " + s.alias);
}

}  // namespace

void CursorState::checkWritable() const {
    if (files->readOnly())
        throw TableError(files->path(), "Таблица " + alias + " открыта только для чтения");
}

std::map<size_t, values::Value> CursorState::resolve(
    std::span<const Assignment> assignments) const {
    // Changes are keyed by field index. An unknown field or a value the codec refuses throws
    // before anything is written, and when a field is named twice the last value wins.
    std::map<size_t, values::Value> changes;
    for (const Assignment& a : assignments) {
        std::optional<size_t> i = files->structure().indexOf(a.field);
        if (!i)
            throw FieldError(files->path(), a.field, "Нет поля " + a.field + " в таблице " + alias);
        files->codec().check(*i, a.value);
        changes[*i] = a.value;
    }
    return changes;
}

/// Encodes the changes other than memos into `record`, and shows every
/// change to the key view.
static void prepareRecord(TableFiles& files, std::vector<std::byte>& record,
                          const std::map<size_t, values::Value>& changes) {
    // Memo fields keep their old stored bytes here; writeMemos fills them in after the checks.
    for (const auto& [i, v] : changes)
        if (!isMemo(files.structure().field(i))) files.codec().encode(record, i, v, nullptr);
}

static TableFiles::Keys keysWith(TableFiles& files, const std::vector<std::byte>& record,
                                 const std::map<size_t, values::Value>& changes) {
    RecordView& kv = files.keyView();
    kv.assign(record);
    // A new memo text is not stored yet, so a key expression that reads the field would see the
    // old one without this override.
    for (const auto& [i, v] : changes)
        if (isMemo(files.structure().field(i))) kv.setOverride(i, v);
    TableFiles::Keys keys;
    for (TagState& t : files.tags()) keys.push_back(t.keys->keyOf());
    // The key view is shared by the files' users, locateCurrent among them; an override left
    // behind would find its way into their keys.
    kv.clearOverrides();
    return keys;
}

static void writeMemos(TableFiles& files, std::vector<std::byte>& record,
                       const std::map<size_t, values::Value>& changes) {
    // Storing a memo also changes the field's bytes in `record`, so this must run before the
    // record itself is written.
    for (const auto& [i, v] : changes)
        if (isMemo(files.structure().field(i))) files.codec().encode(record, i, v, files.memo());
}

void CursorState::write(uint32_t r, const std::map<size_t, values::Value>& changes,
                        std::optional<bool> deleted) {
    checkWritable();
    // The write lock comes before any read lock, so that writers queue.
    Transaction tx;
    tx.enlist(*files);
    // Enlisting may bring in tags changed since the last call, so the order is found again before
    // the tags are used.
    syncOrder();
    const size_t length = files->structure().recordLength();
    std::vector<std::byte> before(length), after;
    TableFiles::Keys beforeKeys, afterKeys;
    try {
        files->checkIntact();
        if (r < 1 || r > files->recordCount()) noRecord(*this);
        if (files->writeBlocked(r))
            throw ConflictError(files->path(), "Запись " + std::to_string(r) + " таблицы " + alias +
                                                   " заблокирована другим пользователем");
        // Read under the write lock, so the changes are laid over the record as it stands now. A
        // change another session made to a different field is kept.
        files->readRecord(r, before);
        after = before;
        prepareRecord(*files, after, changes);
        if (deleted) dbf::RecordCodec::setDeleted(after, *deleted);
        // The old keys come from the stored record, not from the view; applyKeys needs both sets
        // to replace the tag entries that differ.
        beforeKeys = files->keysOf(before);
        afterKeys = keysWith(*files, after, changes);
        files->checkUnique(r, beforeKeys, afterKeys);
    } catch (...) {
        tx.commit();  // nothing was written: an outer transaction stays as it was
        throw;
    }
    writeMemos(*files, after, changes);
    files->dbfPager().write(files->structure().recordOffset(r), after);
    files->applyKeys(r, beforeKeys, afterKeys);
    // Moves the version on, so the view, the read-ahead block and the tag cursor no longer count
    // as current. refreshView would otherwise keep showing the old record.
    files->bump();
    tx.commit();
}

void Table::joinTransaction() {
    CursorState& s = *impl_;
    s.checkWritable();
    // Written before joining, so the buffer goes through the usual checks first, and a refusal
    // throws before this table is enlisted here.
    s.commitPending();
    Transaction tx;  // joins the running one
    tx.enlist(*s.files);
    tx.commit();
}

// Makes several tables join the running transaction in the order of their lock keys. Two sessions
// that name the same tables in different orders then take the locks in the same sequence and do
// not wait for each other in a circle. Null pointers are dropped, and of several cursors on one
// file only one joins: for keys b, a, b the calls are a, then b.
void joinInOrder(std::vector<Table*> tables) {
    std::erase(tables, nullptr);
    std::vector<std::pair<std::string, Table*>> ordered;
    for (Table* table : tables) ordered.emplace_back(locks::orderKeyOf(table->path()), table);
    std::sort(ordered.begin(), ordered.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < ordered.size(); ++i)
        if (i == 0 || ordered[i].first != ordered[i - 1].first)
            ordered[i].second->joinTransaction();
}

uint32_t Table::append(std::span<const Assignment> assignments, AppendOptions options) {
    CursorState& s = *impl_;
    s.checkWritable();
    // The buffer belongs to the record the cursor is on, which this call leaves.
    s.commitPending();
    std::map<size_t, values::Value> changes = s.resolve(assignments);
    TableFiles& f = *s.files;
    // The write lock comes before any read lock, so that writers queue.
    Transaction tx;
    tx.enlist(f);
    s.syncOrder();
    std::vector<std::byte> record = f.codec().blankRecord();
    // One empty key per tag: a new record has no old entries to compare with or remove.
    TableFiles::Keys before(f.tags().size()), after;
    uint32_t r = 0;
    bool locked = false;
    try {
        f.checkIntact();
        // Record 0 stands for the table as a whole here, as the new record has no number yet.
        if (f.writeBlocked(0))
            throw ConflictError(f.path(),
                                "Таблица " + s.alias + " заблокирована другим пользователем");
        // In a table of 10 records the new one is 11, and the end mark below moves to where record
        // 12 would begin.
        r = f.recordCount() + 1;
        prepareRecord(f, record, changes);
        after = keysWith(f, record, changes);
        f.checkUnique(r, before, after);
        if (options.lock) {
            // The lock is taken before anything is written, so a refusal adds no record.
            if (!f.lockRecord(r, s.settings().multipleLocks))
                throw ConflictError(f.path(),
                                    "Не удалось заблокировать новую запись таблицы " + s.alias);
            locked = true;
        }
    } catch (...) {
        tx.commit();
        throw;
    }
    try {
        writeMemos(f, record, changes);
        f.dbfPager().write(f.structure().recordOffset(r), record);
        const std::byte end{dbf::kFileEnd};
        f.dbfPager().write(f.structure().recordOffset(r + 1), std::span<const std::byte>(&end, 1));
        f.setRecordCount(r);
        f.applyKeys(r, before, after);
        f.bump();
        tx.commit();
    } catch (...) {
        // The new record did not come about, so its lock must not stay behind.
        if (locked) f.unlockRecord(r);
        throw;
    }
    CallGuard g(s);
    s.readInto(r, false, false);
    // The tag cursor is not on the new record. The record becomes current even if the filter or
    // the range hides it.
    s.cursorFresh = false;
    s.standOn(r);
    return r;
}

void Table::replace(size_t field, const values::Value& value) {
    if (field >= fieldCount()) throw std::out_of_range("Нет поля номер " + std::to_string(field));
    // The index is turned into a name, and resolve() turns it back, so all forms of replace share
    // the same checks.
    Assignment a{this->field(field).name(), value};
    replace(std::span<const Assignment>(&a, 1));
}

void Table::replace(std::string_view field, const values::Value& value) {
    Assignment a{std::string(field), value};
    replace(std::span<const Assignment>(&a, 1));
}

void Table::replace(std::span<const Assignment> assignments) {
    CursorState& s = *impl_;
    s.checkWritable();
    if (s.eof) noRecord(s);
    std::map<size_t, values::Value> changes = s.resolve(assignments);
    // Buffered values have passed the codec's check, but locks and unique keys are looked at only
    // when the buffer is written, so that is when a conflict shows.
    if (s.buffering == Buffering::Row) {
        // The buffer shows each value as the field will hold it.
        std::vector<std::byte> scratch = s.files->codec().blankRecord();
        for (auto& [i, v] : changes) {
            if (isMemo(s.files->structure().field(i))) {
                // A memo is kept as given, since encoding it would need the memo file.
                s.pending[i] = std::move(v);
                continue;
            }
            s.files->codec().encode(scratch, i, v, nullptr);
            s.pending[i] = s.files->codec().decode(scratch, i, nullptr);
        }
        return;
    }
    s.write(s.recno, changes, std::nullopt);
    CallGuard g(s);
    // The write moved the version on but not the cursor, so the same record is read again.
    s.refreshView();
}

static void mark(CursorState& s, bool deleted) {
    s.checkWritable();
    if (s.eof) noRecord(s);
    std::map<size_t, values::Value> changes;
    // Buffered edits and the delete mark go out in one write, so both are stored or neither is. If
    // it is refused, the edits return to the buffer.
    changes.swap(s.pending);
    try {
        s.write(s.recno, changes, deleted);
    } catch (...) {
        s.pending.swap(changes);
        throw;
    }
    CallGuard g(s);
    s.refreshView();
}

void Table::markDeleted() {
    mark(*impl_, true);
}
void Table::recall() {
    mark(*impl_, false);
}

void Table::setBuffering(Buffering mode) {
    // Edits still in the buffer are written before the mode changes; if that throws, the old mode
    // and the buffer stay.
    if (mode == Buffering::None) commit();
    impl_->buffering = mode;
}

Buffering Table::buffering() const {
    return impl_->buffering;
}
bool Table::isModified() const {
    return !impl_->pending.empty();
}

void Table::commit() {
    impl_->commitPending();
    CallGuard g(*impl_);
    impl_->refreshView();
}

void Table::revert() {
    // The view holds only stored values, with the buffer laid over it, so clearing the buffer is
    // enough and nothing is read again.
    impl_->pending.clear();
}

}  // namespace plat::tables
