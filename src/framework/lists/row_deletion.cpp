/*
 * Deletes the current row of a list together with what depends on it. Checks that need no lock
 * come first, then the user's confirmation, then the record lock, after which the row is read
 * again and checked once more. References and subordinate groups refuse the deletion, while child,
 * detail and companion rows go with it in one transaction. Each refusal leaves the data as it was.
 */
#include "framework/lists/row_deletion.h"

#include <optional>

#include "core/services/data_utilities.h"
#include "core/services/record_locks.h"
#include "core/ui/interaction.h"
#include "platform/tables/data_session.h"
#include "platform/tables/errors.h"
#include "platform/tables/storage/transaction.h"

namespace plat::framework {

namespace {

using values::Value;

constexpr const char* kLocked = "Запись блокирована другим пользователем...";

/// The record of `table` whose `tag` holds `key`, or nullopt.
std::optional<uint32_t> findByTag(tables::Table& table, std::string_view tag, const Value& key) {
    // The separate cursor lets the search run in the list's own table without moving its current
    // row.
    std::unique_ptr<tables::Table> cursor = table.session().independentCursor(table);
    if (!cursor->seek(key, tag)) return std::nullopt;
    return cursor->recno();
}

void say(const std::string& text, core::AlertIcon icon = core::AlertIcon::Exclamation) {
    core::alert(text, icon);
}

}  // namespace

std::string outOfRangeMessage(const values::Date& boundary) {
    return "Дата документа вне рабочего диапазона (" + boundary.toString() + ")  ...";
}

// An undated table passes always. A dated one needs a current row, a named date field and a filled
// date strictly later than the boundary: a document of the boundary day itself is outside.
bool insideWorkingRange(tables::Table& table, const TableFacts& facts,
                        const values::Date& boundary) {
    if (!facts.dated) return true;
    if (table.eof() || facts.dateField.empty()) return false;
    const Value& date = table.value(facts.dateField);
    const values::Date day = date.isDate()       ? date.date()
                             : date.isDateTime() ? date.dateTime().date()
                                                 : values::Date();
    return !day.isEmpty() && day > boundary;
}

bool deleteCurrentRow(const DeletionRequest& request) {
    tables::DataSession& session = *request.session;
    tables::Table& table = *request.table;
    const TableFacts& facts = request.facts;
    if (!insideWorkingRange(table, facts, request.boundary)) {
        say(outOfRangeMessage(request.boundary));
        return false;
    }
    if (request.denied) {
        say("У вас нет прав на удаление документа ...");
        return false;
    }
    // A dated table at its end was refused above; this catches an undated one, which passes the
    // range check without a row.
    if (table.eof()) return false;
    // No lock is held while the question waits, so other users are not blocked by an open dialog.
    if (!core::alert({.text = "Удалить документ из списка ?",
                      .icon = core::AlertIcon::Question,
                      .yesNo = true,
                      .defaultButton = 2,
                      .title = request.title}))
        return false;

    // Later steps may move the table's pointer, so the row is remembered by number and returned to
    // before each use.
    const uint32_t recno = table.recno();
    OpenedTables opened(session);  // outlives the transaction below
    // Declared after `opened` and outside the try block, so the locks are held until the
    // transaction has ended and are released before the tables close.
    core::RecordLocks locks;
    if (!locks.take(table, recno)) {
        say(kLocked);
        return false;
    }
    // What another workstation may have changed before the lock held.
    if (!table.go(recno) || table.isDeleted()) {
        say("Не найдена запись");
        return false;
    }
    // The date may have changed while the question was open, so the first check no longer counts.
    if (!insideWorkingRange(table, facts, request.boundary)) {
        say(outOfRangeMessage(request.boundary));
        return false;
    }
    // Read under the lock, because every search and deletion below depends on it.
    const Value key = facts.idField.empty() ? Value() : table.value(facts.idField);

    if (!facts.parentTag.empty() && findByTag(table, facts.parentTag, key)) {
        say("Группа является родителем для другой группы !!!");
        return false;
    }
    // The search description is requested only when there are references to look for, since it is
    // supplied by a callback.
    if (!facts.references.empty() && request.referenceSearch) {
        const std::string refusal = get_relation(request.referenceSearch(), facts.references, key);
        if (!refusal.empty()) {
            say(refusal);
            return false;
        }
    }
    tables::Table* companion = nullptr;
    std::optional<uint32_t> companionRow;
    if (!facts.companion.empty() && !facts.companionTag.empty()) {
        companion = &opened.get(facts.companion);
        companionRow = findByTag(*companion, facts.companionTag, key);
        // The companion row is locked too, before anything is written. A key without a companion
        // row does not stop the deletion.
        if (companionRow && !locks.take(*companion, *companionRow)) {
            say(kLocked);
            return false;
        }
    }

    try {
        tables::Transaction tx;
        const bool hasDetail = !facts.detail.empty() && !facts.detailField.empty();
        // All tables named here join in one fixed order before the first change. Null marks one
        // that this list does not use or, for the log, that is not open.
        tables::joinInOrder({&table, companion, hasDetail ? &opened.get(facts.detail) : nullptr,
                             facts.deleteEvent > 0 ? session.find("log") : nullptr});
        del_relat(opened, facts.children, key);
        if (hasDetail) deleteMatching(opened.get(facts.detail), facts.detailField, key);
        if (companionRow && companion->go(*companionRow)) companion->markDeleted();
        if (request.beforeDelete) request.beforeDelete();
        // The hook and the deletions above may have moved the pointer, and the log entry should be
        // written with the deleted row current. The same step is repeated after Add_Log, so that
        // markDeleted() cannot hit another row.
        table.go(recno);
        if (facts.deleteEvent > 0)
            core::Add_Log(session, {.event = facts.deleteEvent}, request.author);
        table.go(recno);
        table.markDeleted();
        tx.commit();
    } catch (const tables::ConflictError&) {
        // The transaction object is already destroyed here, without a commit. The pointer goes
        // back to the row the user tried to delete; other exceptions pass to the caller.
        table.go(recno);
        say(kLocked);
        return false;
    }
    // Runs only after a successful commit, so a refused or failed deletion never gets here.
    core::Data_Flush(session);
    return true;
}

}  // namespace plat::framework
