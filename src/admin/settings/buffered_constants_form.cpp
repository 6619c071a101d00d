// konst: the buffered constants form, its copy in memory and its save.
#include "admin/settings/buffered_constants_form.h"

#include <stdexcept>

#include "admin/settings/cell_editing.h"
#include "admin/settings/constant_cells.h"
#include "core/services/data_utilities.h"
#include "core/services/lock_wait.h"
#include "core/ui/interaction.h"
#include "framework/controls/bound_control.h"
#include "framework/grids/qfgrid.h"
#include "framework/lists/grid_export.h"
#include "platform/tables/data_session.h"
#include "platform/tables/storage/transaction.h"
#include "platform/tables/table.h"

namespace plat::admin {

using values::Value;

namespace {

constexpr const char* kFile = "konstw";  // the table of values on disk
constexpr const char* kCopy = "konst";   // its copy, which the form edits
constexpr const char* kCatalogue = "konsw_lst";
// The fields that save() copies back to konstw. Other fields of a row are left as they stand on
// disk, so a new kind of value has to be added here.
constexpr const char* kValueFields[] = {"nvalue", "cvalue", "lvalue", "dvalue"};

}  // namespace

konst::konst() : myform({.name = "konst", .caption = "Константы"}) {
    // "save" hands on whether the changes were written; "print" gives true in every case, even
    // when there was nothing to export.
    methods({{"save", [this](const std::vector<Value>&) { return Value(save()); }},
             {"print", [this](const std::vector<Value>&) {
                  print();
                  return Value(true);
              }}});
}

// The cell editor holds a reference to the grid, so it goes first. Both must be gone before the
// session's tables, which the grid reads.
konst::~konst() {
    cells_.reset();
    grid_.reset();
}

bool konst::opendata() {
    tables::DataSession& s = session();
    tables::Table& file = s.open(kFile);
    // The copy: every value row as it stands now, edited in memory.
    tables::CreateOptions shape{.tags = {{.name = "ID", .key = "id"}}};
    // The copy takes its fields from the file itself, so a field added to konstw appears in it
    // without a change here.
    for (size_t i = 0; i < file.fieldCount(); ++i) shape.fields.push_back(file.field(i).def);
    tables::Table& copy = s.createCursor(kCopy, shape);
    copy.appendFrom(file);
    // The relation set below looks up the catalogue's id in the copy's current order, so the copy
    // has to be ordered by id first.
    copy.setOrder("id");
    tables::Table& catalogue = s.open(kCatalogue, {.readOnly = true});
    catalogue.setOrder("id");
    catalogue.setRelation("id", copy);
    // Moving after the relation is set also brings the copy to the value row of the first
    // constant.
    catalogue.goTop();
    setMainAlias(catalogue.alias());
    return true;
}

bool konst::befor_init() {
    tables::DataSession& s = session();
    framework::QfgridOptions options{
        .grid = {.name = "grid1", .columns = constantColumns(kCopy), .path = "konst.grid1"}};
    grid_ = std::make_unique<framework::qfgrid>(s.table(kCatalogue), std::move(options), this);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setMinimumSize(820, 300);
    arrange(framework::Column{*grid_});
    start_control = grid_.get();
    // The grid walks the catalogue while its cells are written into the copy; nothing reaches
    // konstw before save().
    cells_ = constantCells(*grid_, s.table(kCopy));
    tables::Table& copy = s.table(kCopy);
    // Notes the record number of the copy, not the constant's id. It is a set, so a constant
    // edited three times is written once. At the end of the copy there is no value row to note.
    cells_->written = [this, &copy] {
        if (!copy.eof()) changed_.insert(copy.recno());
    };
    // Puts the cursor on the right cell of the first row, before any change of row could do it.
    cells_->followSteer();
    return true;
}

void konst::commands(framework::dogr& registry) {
    registry.setkey({.pad = "Сохранить",
                     .key = "Enter",
                     .keyInfo = "Enter",
                     .message = "Сохранить",
                     .tooltip = "Сохранить (Enter)",
                     .command = framework::Command("save()", [this] { save(); }),
                     .button = true,
                     .icon = "save.bmp"});
    registry.setkey({.pad = "Печать",
                     .key = "F3",
                     .keyInfo = "F3",
                     .message = "Печать",
                     .tooltip = "Печать (F3)",
                     .command = framework::Command("print()", [this] { print(); }),
                     .button = true,
                     .icon = "excel.bmp"});
    registry.setkey({.pad = "Отмена",
                     .key = "Esc",
                     .keyInfo = "Esc",
                     .message = "Отказаться",
                     .tooltip = "Отказаться (Esc)",
                     .command = framework::Command("release()", [this] { release(); }),
                     .button = true,
                     .icon = "exit.bmp"});
}

void konst::print() {
    if (session().table(kCatalogue).eof()) return;
    // The export is an optional part: without one the user gets a message and the form stays as it
    // was.
    if (framework::GridExport* exporter = framework::gridExport()) {
        exporter->print_grid(*this, *grid_, {});
        return;
    }
    core::alert("Экспорт списка в Excel в этой установке программы недоступен");
}

bool konst::save() {
    // A box still open holds a value that is neither in the copy nor in changed_. It is written
    // first, and if it is refused nothing is saved and the box stays open.
    if (!cells_->finish()) return false;
    if (const std::optional<std::string> refusal = framework::commitControls(*this)) {
        core::alert(*refusal);
        return false;
    }
    tables::DataSession& s = session();
    tables::Table& file = s.table(kFile);
    tables::Table& copy = s.table(kCopy);
    // Only the locks taken here are listed. A record that was locked before the save keeps its
    // lock afterwards.
    std::vector<uint32_t> locked;
    auto unlock = [&] {
        for (uint32_t recno : locked) file.unlockRecord(recno);
    };
    try {
        // The transaction lives inside the try block, so after a failure it has ended without a
        // commit before the handler releases the locks. Either all changed constants are written
        // or none.
        tables::Transaction tx;
        for (uint32_t recno : changed_) {
            copy.go(recno);
            // The row is found by id, because the copy's record numbers need not be those of the
            // file.
            if (!file.seek(copy.value("id"), "id")) continue;  // deleted elsewhere meanwhile
            const uint32_t row = file.recno();
            if (!file.isRecordLocked(row)) {
                // If the wait ends without the lock, the exception abandons the whole save,
                // including the rows already replaced in this loop.
                if (!core::retryUntil([&] { return file.lockRecord(row); },
                                      "Ожидаю блокировки ..."))
                    throw std::runtime_error("Константы заблокированы другим пользователем ...");
                locked.push_back(row);
            }
            std::vector<tables::Assignment> values;
            // All four fields are written, whichever of them was edited.
            for (const char* field : kValueFields) values.push_back({field, copy.value(field)});
            file.replace(values);
        }
        tx.commit();
    } catch (const std::runtime_error& failure) {
        // changed_ is left as it is, so a second "Сохранить" tries every change again.
        unlock();
        core::alert(std::string("Изменения не сохранены: ") + failure.what());
        return false;
    }
    // The locks are held until the commit is done, so no other workstation can lock a row that is
    // only half saved.
    unlock();
    core::Data_Flush(s);
    changed_.clear();
    release();
    return true;
}

}  // namespace plat::admin
