/*
 * Lists the session registry with its deleted rows in view and paints red those that were deleted
 * without an exit time. opendata sets up two cursors: the main table drives the list, while look_
 * answers the painting callbacks by record number. befor_init passes these callbacks to the row
 * delegate. The two commands only change the row test of the list and redraw it.
 */
#include "admin/journals/session_journal.h"

#include "admin/journals/journal_keys.h"
#include "admin/journals/session_rows.h"
#include "framework/grids/qfgrid.h"
#include "framework/layout/tags.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::admin::journals {

namespace {

// The first column has no source: the delegate paints its mark, and befor_init finds the column by
// the name "deleted", so that name must stay the same in both places.
framework::ListOptions journalSetup() {
    return {
        .name = "ugurnal",
        .caption = "Журнал регистрации ",
        .table = "reset",
        .columns =
            {{.source = "", .caption = "", .width = 18, .name = "deleted", .sortable = false},
             {.source = "tstart", .caption = "Начало работы", .width = 125, .name = "tstart"},
             {.source = "texit", .caption = "Окончание работы", .width = 125, .name = "texit"},
             {.source = "fio", .caption = "Имя оператора", .width = 140, .name = "fio"},
             {.source = "pathstr", .caption = "Профиль", .width = 130, .name = "pathstr"},
             {.source = "comp_info", .caption = "Компьютер", .width = 220, .name = "comp_info"}},
        .access = static_cast<core::Right>(330)};
}

}  // namespace

// Registers the two commands under their names for callers that use the call protocol; arguments
// are ignored and the answer is true.
ugurnal::ugurnal() : datagrid(journalSetup()) {
    methods({{"showall",
              [this](const std::vector<values::Value>&) {
                  showall();
                  return values::Value(true);
              }},
             {"showbad", [this](const std::vector<values::Value>&) {
                  showbad();
                  return values::Value(true);
              }}});
}

ugurnal::~ugurnal() = default;

bool ugurnal::opendata() {
    tables::DataSession& s = session();
    // The journal is the deleted rows: this session shows them.
    s.settings().deletedHidden = false;
    tables::Table& reset = s.open("reset", {.readOnly = true, .exclusive = false});
    reset.goTop();
    look_ = s.independentCursor(reset);
    setMainAlias(reset.alias());
    return true;
}

void ugurnal::unload() {
    look_.reset();  // before the session closes the registry
    datagrid::unload();
}

// Moves look_ to the record first, so the values read belong to that row. A row that cannot be
// reached, or a call after unload, gives false. A row with no exit time that is not deleted also
// gives false, since its session may still be running.
bool ugurnal::isRed(uint32_t recno) {
    if (!look_ || !look_->go(recno)) return false;
    const values::Value& exit = look_->value("texit");
    return look_->isDeleted() && (exit.isNull() || exit.isEmpty());
}

// The base class goes first, and its refusal ends the set-up before the grid is touched. The 6 in
// the layout tag counts from one: comp_info is the sixth column of journalSetup, so a column added
// before it changes the tag too.
bool ugurnal::befor_init() {
    if (!datagrid::befor_init()) return false;
    framework::qfgrid& grid = datalist();
    framework::setComment(grid, "v:h:c6:");  // the computer's column takes the width
    const int mark = grid.columnIndex("deleted");
    // A Qt view does not own its delegate; this one is freed with the grid, which its constructor
    // makes its parent. The callbacks test look_ before using it, so a repaint after unload draws
    // plain rows.
    grid.setItemDelegate(new SessionRows(
        grid,
        {.red = [this](uint32_t r) { return isRed(r); },
         .deleted = [this](uint32_t r) { return look_ && look_->go(r) && look_->isDeleted(); },
         .markColumn = mark}));
    return true;
}

// The journal's own commands come first, then a separator, then the keys shared with the error
// journal.
void ugurnal::commands(framework::dogr& registry) {
    registry.setkey({.pad = "Показать все",
                     .key = "F3",
                     .keyInfo = "F3",
                     .message = "Показать все регистрации",
                     .command = framework::Command("showall()", [this] { showall(); }),
                     .button = true,
                     .buttonCaption = "Все"});
    registry.setkey({.pad = "Красные строки",
                     .key = "F4",
                     .keyInfo = "F4",
                     .message = "Показать регистрации с некорректным завершением работы",
                     .command = framework::Command("showbad()", [this] { showbad(); }),
                     .button = true,
                     .buttonCaption = "Красные"});
    registry.setkey({.pad = "-"});
    addJournalKeys(registry);
}

// An empty row test lets every row through. The pointer goes to the top only after the refresh,
// when the list already holds the new set of rows.
void ugurnal::showall() {
    bad_ = false;
    datalist().rows().setRowTest({});
    datalist().refresh();
    datalist().rows().goTop();
    datalist().my_setfocus();
}

// The test repeats the rule of isRed, but on the current row of the main table, as it receives no
// record number. Change both together, or the filter and the red colour will disagree.
void ugurnal::showbad() {
    bad_ = true;
    tables::Table& reset = mainTable();
    datalist().rows().setRowTest([&reset] {
        const values::Value& exit = reset.value("texit");
        return reset.isDeleted() && (exit.isNull() || exit.isEmpty());
    });
    datalist().refresh();
    datalist().rows().goTop();
    datalist().my_setfocus();
}

}  // namespace plat::admin::journals
