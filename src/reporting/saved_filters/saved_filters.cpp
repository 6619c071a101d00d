/*
 * Keeps named sort profiles per table in `datasort`, at most one of them the default, and edits
 * them in a small form. set_key limits the list to one object and remembers its name and the
 * calling form; new_ hands both to the editor, whose afte_new puts them into the row and the form.
 * Before saving, save_befor collects the current rows and selections from that calling form. The
 * default is switched by switchSavedDefault, which works on a cursor of its own and changes all
 * rows concerned in one transaction.
 */
#include "reporting/saved_filters/saved_filters.h"

#include <memory>
#include <vector>

#include "core/app/application.h"
#include "core/services/data_utilities.h"
#include "core/services/named_locks.h"
#include "core/services/record_locks.h"
#include "core/shell/form_registry.h"
#include "core/shell/workplace.h"
#include "core/ui/interaction.h"
#include "framework/grids/qfgrid.h"
#include "platform/tables/data_session.h"
#include "platform/tables/storage/transaction.h"
#include "platform/tables/table.h"
#include "reporting/filter/filter_form.h"
#include "reporting/selection/selection_frame.h"

namespace plat::reporting {

using values::Value;

namespace {

constexpr size_t kObjectNameWidth = 60;  // objectname in `datasort`

// A null or non-logical flag counts as not set.
bool marked(tables::Table& table) {
    const Value& flag = table.value("d_default");
    return flag.isLogical() && flag.logical();
}

/// objectname as the tag keeps it: upper case is not asked for, blanks are.
Value objectKey(const std::string& table) {
    // The length is counted in characters, not bytes, so names in a multi-byte encoding are padded
    // correctly: "orders" has 6 characters and gets 54 blanks. A name of 60 or more stays as it
    // is.
    std::string key = table;
    const size_t length = values::charCount(key);
    if (length < kObjectNameWidth) key.append(kObjectNameWidth - length, ' ');
    return Value(key);
}

std::string textOf(const Value& v) {
    return v.isText() ? values::trimBlanks(v.text()) : std::string();
}

// Frees the lock on every way out of switchSavedDefault, and does nothing when no lock was asked
// for or granted. Being declared before the row locks and the transaction, it is destroyed after
// them.
struct LockRelease {
    tables::DataSession& session;
    bool held = false;
    ~LockRelease() {
        if (held) core::unlock_db(session);
    }
};

}  // namespace

// Switches the mark of row `id` to its opposite and takes it from the other rows of the same
// object. With row 3 as default, choosing row 7 clears 3, sets 7 and returns Made; choosing 7
// again clears it and returns Cleared, leaving no default.
SavedDefault switchSavedDefault(tables::Table& table, const std::string& lockNumbers,
                                const Value& id) {
    tables::DataSession& session = table.session();
    std::unique_ptr<tables::Table> walk = session.independentCursor(table);
    // The key range and filter of the list must not apply here, or marked rows outside them would
    // be missed.
    walk->clearRange();
    walk->setFilter("");
    if (!walk->seek(id, "id")) return SavedDefault::NoRow;
    const uint32_t chosen = walk->recno();
    LockRelease lock{session};
    if (!lockNumbers.empty()) {
        if (!core::LOCK_DB(session, lockNumbers)) return SavedDefault::Locked;
        lock.held = true;
    }
    walk->go(chosen);  // read again under the lock
    const bool wasDefault = marked(*walk);
    const std::string owner = values::toUpper(textOf(walk->value("objectname")));
    // A list, not one number, so that several rows marked for the same object are all cleared.
    // Names are compared trimmed and in upper case.
    std::vector<uint32_t> others;
    for (walk->goTop(); !walk->eof(); walk->skip())
        if (walk->recno() != chosen && marked(*walk) &&
            values::toUpper(textOf(walk->value("objectname"))) == owner)
            others.push_back(walk->recno());
    core::RecordLocks rows;
    // Every row is locked before the first write, so Held means that nothing was changed.
    if (!rows.take(table, chosen)) return SavedDefault::Held;
    for (uint32_t recno : others)
        if (!rows.take(table, recno)) return SavedDefault::Held;
    // The old marks and the new one are committed together, so a failure between them does not
    // leave the object half switched.
    tables::Transaction tx;
    for (uint32_t recno : others) {
        walk->go(recno);
        walk->replace("d_default", Value(false));
    }
    walk->go(chosen);
    walk->replace("d_default", Value(!wasDefault));
    tx.commit();
    walk.reset();
    core::Data_Flush(session);
    table.go(chosen);
    return wasDefault ? SavedDefault::Cleared : SavedDefault::Made;
}

// --- datasort ---

datasort::datasort()
    : default_list(
          {.name = "datasort",
           .caption = "Сортировка данных",
           .table = "datasort",
           .order = "objectname",
           .columns =
               {{.source = "id", .caption = "Код", .width = 50, .name = "id"},
                {.source = "recordname", .caption = "Имя", .width = 300, .name = "recordname"},
                {.source = "d_default", .caption = "", .width = 25, .name = "d_default"}},
           .editor = "dsor_new"},
          "Установить сортировку по умолчанию") {
    using Args = std::vector<Value>;
    methods({{"set_key",
              [this](const Args& a) {
                  return Value(set_key(a.size() > 0 ? textOf(a[0]) : std::string(),
                                       a.size() > 1 ? textOf(a[1]) : std::string()));
              }},
             {"set_def", [this](const Args& a) {
                  set_def(a.empty() ? currentId() : a[0]);
                  return Value(true);
              }}});
}

datasort::~datasort() = default;

bool datasort::opendata() {
    // A `datasort` already open in the session is used again instead of being opened twice.
    tables::DataSession& s = session();
    tables::Table& table = s.find("datasort") ? s.table("datasort") : s.open("datasort");
    table.setOrder("objectname");
    table.goTop();
    setMainAlias(table.alias());
    return true;
}

bool datasort::set_key(const std::string& table, const std::string& formName) {
    objectname = table;
    mainform = formName;
    // Both ends of the range are the same padded key, which leaves only the rows of this one
    // object.
    datalist().setKeyRange(tables::KeyRange{objectKey(table), objectKey(table)});
    mainTable().goTop();
    datalist().refresh();
    datalist().showCurrent();
    return true;
}

void datasort::set_def(const Value& id) {
    if (id.isNull()) return;
    // The dictionary may give the lock as a number or as text. Zero, "0" and blank text all end as
    // an empty string, for which switchSavedDefault takes no lock: " 12 " becomes "12", 0 becomes
    // "".
    const Value lock = app().get_dict("datasort", "lock_num");
    std::string numbers;
    if (lock.isNumber() && !lock.number().isZero()) numbers = lock.number().toString();
    if (lock.isText()) numbers = values::trimBlanks(lock.text());
    if (numbers == "0") numbers.clear();
    const SavedDefault outcome = switchSavedDefault(mainTable(), numbers, id);
    if (outcome == SavedDefault::Locked) core::alert("Данные блокированны для изменения !!!");
    if (outcome == SavedDefault::Held) core::alert("Запись блокирована другим пользователем...");
    // The list is refreshed after every outcome, including a refused one; a row that no longer
    // exists (NoRow) gives no message.
    datalist().refresh();
    datalist().showCurrent();
}

void datasort::new_(int mode) {
    tables::Table& table = mainTable();
    // An empty list has no current row, so 0 stands in for its id. The four values line up with
    // the parameters of dsor_new::afte_new.
    const Value key = table.eof() ? Value(0) : table.value("id");
    core::workplace().forms->CallMetod(
        {.inMethod = "new",
         .outMethod = "show_id",
         .formName = "dsor_new",
         .values = {Value(mode), key, Value(objectname), Value(mainform)},
         .caller = this});
}

// --- dsor_new ---

dsor_new::dsor_new() : dataedit({.name = "dsor_new", .table = "datasort", .caption = "Профиль"}) {
    name_.setMinimumWidth(320);
    arrange(framework::Column{framework::Row{"Имя", name_}});
    start_control = &name_;
}

dsor_new::~dsor_new() = default;

bool dsor_new::afte_new(int mode, const Value& /*id*/, const Value& id2, const Value& id3) {
    framework::RecordCopy& row = record();
    // An edited row keeps the object it was saved for; only new and copied rows take the name
    // passed in.
    if (mode != static_cast<int>(framework::EditMode::Edit) && id2.isText())
        row["objectname"] = Value(values::trimBlanks(id2.text()));
    // A copy of the default is not one: a table has at most one.
    if (mode == static_cast<int>(framework::EditMode::Copy)) row["d_default"] = Value(false);
    mainform = textOf(id3);
    return true;
}

bool dsor_new::save_befor() {
    core::FormRegistry* forms = core::workplace().forms;
    // The calling form is looked up by name at the moment of saving, since it may have been closed
    // meanwhile. When it is gone or is not a filter form, objectdata and sprdata stay as the
    // record has them and the save still goes ahead.
    QWidget* window = forms && !mainform.empty() ? forms->GetWindow(mainform) : nullptr;
    if (auto* form = dynamic_cast<filter*>(window)) {
        form->filtbrow().get_filter();  // the rows text goes on the clipboard too
        framework::RecordCopy& row = record();
        row["objectdata"] = Value(form->filtbrow().rowsText());
        row["sprdata"] = Value(form->Sprlist().save_podbor());
    }
    return true;
}

}  // namespace plat::reporting
