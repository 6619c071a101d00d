// Saving an edit: the period test, the named lock, the key, and every write
// of the save in one transaction.

#include <string>

#include "core/app/application.h"
#include "core/services/data_utilities.h"
#include "core/services/event_log.h"
#include "core/services/named_locks.h"
#include "core/ui/interaction.h"
#include "framework/editing/new_keys.h"
#include "framework/editing/record_editor.h"
#include "platform/tables/data_session.h"
#include "platform/tables/errors.h"
#include "platform/tables/storage/transaction.h"
#include "platform/tables/table.h"

namespace plat::framework {

namespace {

using values::Value;

/// The copy as the assignments of a write of `table`: every field the copy
/// has, in the table's order.
std::vector<tables::Assignment> assignmentsFor(tables::Table& table, const RecordCopy& copy) {
    // The table's structure leads, so a name in the copy that the table does not have is passed
    // over.
    std::vector<tables::Assignment> row;
    for (const tables::dbf::Field& field : table.structure().fields()) {
        const auto it = copy.find(values::toLower(field.name()));
        if (it != copy.end()) row.push_back({field.name(), it->second});
    }
    return row;
}

// Replaces the field's value if the row has it and adds it otherwise. `field` must be in lower
// case, because only the row's own names are folded before comparing.
void setField(std::vector<tables::Assignment>& row, const std::string& field, const Value& v) {
    if (field.empty()) return;
    for (tables::Assignment& a : row)
        if (values::toLower(a.field) == field) {
            a.value = v;
            return;
        }
    row.push_back({field, v});
}

/// Holds the session's named locks until the end of the save.
struct NamedLockHold {
    tables::DataSession& session;
    // As a destructor this runs on a normal return, on a refusal and when an exception passes
    // through.
    ~NamedLockHold() { core::unlock_db(session); }
};

}  // namespace

SaveOutcome RecordEditor::save(const SaveSteps& steps) {
    // The settings are read afresh, so a change made in the dictionary while the form was open
    // applies to this save.
    settings_ = readEditSettings(app_, dictAlias_);
    if (settings_.periodBound) {
        const auto date = record().find(settings_.dateField);
        // A copy without the date field is tested as a null value, which is refused whenever a
        // boundary is set.
        if (beyondBoundary(date == record().end() ? Value() : date->second)) {
            refuse(boundaryMessage());
            return SaveOutcome::Refused;  // nothing written, the edit lock kept
        }
    }
    // This hook runs before the snapshot below, so what it changes in the copies survives a failed
    // save.
    if (steps.afterChecks) steps.afterChecks();

    const RecordCopies typed = copies_;  // what the form shows, for a failed save
    if (settings_.lockNumber > 0 &&
        !core::LOCK_DB_waiting(session_, std::to_string(settings_.lockNumber)))
        return SaveOutcome::Refused;  // given up: nothing written
    std::string failure;              // told once the named lock is given back
    try {
        // Declared before the transaction and therefore destroyed after it: the named lock is held
        // until the commit or the abandoned transaction is over, and no one else can compute the
        // same key in between.
        NamedLockHold hold{session_};
        Value key;
        if (!makeKey(steps, key)) {
            // A refusal by underKeyLock leaves `failure` empty, so no message is shown here for
            // it.
            failure = "Ошибка кодирования !!!\nобратитесь к программисту";
        } else if (!steps.underKeyLock || steps.underKeyLock()) {
            tables::Transaction transaction;
            // The tables join before the first write, so that all the writes below belong to this
            // transaction.
            tables::joinInOrder(tablesWritten());
            writeAll(key);
            if (steps.beforeCommit) steps.beforeCommit();
            core::Data_Flush(session_);  // buffered row edits join the one commit
            transaction.commit();
            // Without a key field the number comes from the main table's current record, which
            // writeAll() has just written.
            savedKey_ =
                settings_.idField.empty() ? Value(static_cast<int64_t>(table().recno())) : key;
            // The edit lock goes only after the commit; until then another editor is still
            // refused.
            release();
            return SaveOutcome::Saved;
        }
    } catch (const tables::FieldError& e) {
        failure = e.what();
    } catch (...) {
        // Errors other than a field error go on to the caller, but the form gets its typed values
        // back first.
        copies_ = typed;
        throw;
    }
    // makeKey() and the hooks may have changed the copies. A generated key left behind would, with
    // noAutoId, pass for a typed one at the next attempt and be used without a new check of the
    // largest key.
    copies_ = typed;
    if (!failure.empty()) refuse(failure);
    return SaveOutcome::Refused;
}

// Settles the key that links the main, companion and detail rows. An edited record keeps the key
// in its copy and runs neither key hook; false means that no key could be made.
bool RecordEditor::makeKey(const SaveSteps& steps, Value& key) {
    if (mode_ == EditMode::Edit) {
        key = settings_.idField.empty() ? Value(static_cast<int64_t>(editRecno_))
                                        : record()[settings_.idField];
        return true;
    }
    if (!settings_.idField.empty()) {
        // A reference into the record copy, so the assignment below also puts the key into the row
        // that writeAll() appends.
        Value& own = record()[settings_.idField];
        // With noAutoId a typed key of 15 is kept, and an empty one is still generated; without
        // it, a new key replaces whatever the copy holds.
        if (!settings_.noAutoId || own.isEmpty()) {
            const Value made = steps.newKey ? steps.newKey(table())
                                            : getnewid(table(), settings_.idField, settings_.newId);
            // Any logical value counts as failure, including one returned by the form's own newKey
            // hook.
            if (made.isLogical()) return false;
            own = made;
        }
        key = own;
    }
    if (steps.afterNewKey) steps.afterNewKey();
    // Read again because afterNewKey may have changed the key field in the copy.
    if (!settings_.idField.empty()) key = record()[settings_.idField];
    return true;
}

std::vector<tables::Table*> RecordEditor::tablesWritten() {
    // The log joins under the same event number that decides whether writeAll() logs. Null entries
    // stand for tables this save does not use.
    const int event = mode_ == EditMode::Edit ? settings_.eventEdit : settings_.eventNew;
    return {&table(), settings_.companion.empty() ? nullptr : &session_.table(settings_.companion),
            settings_.detail.empty() ? nullptr : &session_.table(settings_.detail),
            event > 0 ? session_.find("log") : nullptr};
}

void RecordEditor::writeAll(const Value& key) {
    tables::Table& main = table();
    if (mode_ == EditMode::Edit) {
        // The main table may have moved since begin(), so it is put back on the locked record
        // before replace().
        main.go(editRecno_);
        // An edit is logged twice, with "/" before the main row is replaced and "\" after it; a
        // new record gets one entry, after its append.
        if (settings_.eventEdit > 0) log(settings_.eventEdit, "/");
        writeCompanion(key);
        main.replace(assignmentsFor(main, record()));
        if (settings_.eventEdit > 0) log(settings_.eventEdit, "\\");
    } else {
        writeCompanion(key);
        main.append(assignmentsFor(main, record()));
        if (settings_.eventNew > 0) log(settings_.eventNew, "");
    }
    writeDetails(key);
}

void RecordEditor::writeCompanion(const Value& key) {
    if (settings_.companion.empty()) return;
    tables::Table& companion = session_.table(settings_.companion);
    std::vector<tables::Assignment> row = assignmentsFor(companion, copies_[settings_.companion]);
    // The copy may hold a blank key or that of the copied source, so the settled key is set over
    // it.
    setField(row, settings_.companionKey, key);
    std::unique_ptr<tables::Table> cursor = session_.independentCursor(companion);
    // An edited record that has no companion row yet falls through to the append and gets one.
    if (mode_ == EditMode::Edit && cursor->seek(key, settings_.companionKey) &&
        sameKey(cursor->value(settings_.companionKey), key)) {
        companion.go(cursor->recno());
        companion.replace(row);
    } else {
        companion.append(row);
    }
}

// Detail rows are not matched one by one: the old set is marked deleted and the rows of tmpdata
// are appended. Three old rows and two edited ones leave three deleted and two new records.
void RecordEditor::writeDetails(const Value& key) {
    if (settings_.detail.empty()) return;
    tables::Table& detail = session_.table(settings_.detail);
    if (mode_ == EditMode::Edit) {
        std::unique_ptr<tables::Table> cursor = session_.independentCursor(detail);
        cursor->setFilter("");
        cursor->setOrder(settings_.detailKey, tables::Direction::Ascending);
        // The record numbers are collected first, so that marking records cannot disturb the walk
        // that finds them.
        std::vector<uint32_t> old;
        for (cursor->seek(key); !cursor->eof() && sameKey(cursor->value(settings_.detailKey), key);
             cursor->skip())
            old.push_back(cursor->recno());
        cursor.reset();
        for (const uint32_t recno : old) {
            detail.go(recno);
            detail.markDeleted();
        }
    }
    tables::Table* rows = session_.find("tmpdata");
    if (!rows) return;
    // A cursor of its own leaves the form's position in tmpdata where it was.
    std::unique_ptr<tables::Table> cursor = session_.independentCursor(*rows);
    for (cursor->goTop(); !cursor->eof(); cursor->skip()) {
        std::vector<tables::Assignment> row = assignmentsFor(detail, copyOf(*cursor));
        setField(row, settings_.detailKey, key);
        detail.append(row);
    }
}

void RecordEditor::log(int event, const std::string& mark) {
    core::Add_Log(
        session_,
        {.event = event,
         .mark = mark,
         .event_f2 = settings_.eventF2,
         .alias_f2 = settings_.companion},
        {.user_id = app_.user_id, .user_name = app_.user_name, .computer = app_.computerForLog()});
}

}  // namespace plat::framework
