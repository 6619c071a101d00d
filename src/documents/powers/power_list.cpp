/*
 * Lists the documents of "dover", with most of the behaviour set by the description passed to the
 * datagrid base. The lines table is readied before the base opens its data, and the head with the
 * report picker is placed above the grid once the base has initialised. Printing passes the
 * current document's id and the picker's chosen file to printPower.
 */
#include "documents/powers/power_list.h"

#include <QContextMenuEvent>
#include <QHeaderView>

#include "documents/powers/power_print.h"
#include "documents/powers/power_rights.h"
#include "framework/grids/qfgrid.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "reporting/registry/report_files.h"

namespace plat::documents::powers {

using values::Value;

// The number column shows an expression, so it is given the name "num", by which eventFilter finds
// it. The expression leaves number 0 blank and sets 42 right-aligned in ten characters.
dover1::dover1()
    : datagrid(
          {.name = "dover1",
           .caption = "Доверенности",
           .table = "dover",
           .order = "data",
           .columns = {{.source = "data", .caption = "Дата", .width = 80},
                       {.source = "IIF(num = 0, '', STR(num, 10))",
                        .caption = "N",
                        .width = 80,
                        .name = "num",
                        .alignment = Qt::AlignRight | Qt::AlignVCenter},
                       {.source = "sotrud", .caption = "Сотрудник", .width = 260, .name = "sotrud"},
                       {.source = "postav", .caption = "Поставщик", .width = 260},
                       {.source = "firma", .caption = "Фирма", .width = 220}},
           .podbor_key = "id",
           .podbor_text = "sotrud",
           .quickFindTag = "txt_find",
           .quickFindNumberTag = "num_find",
           .dblclick_as_enter = true,
           .editor = "dov_new",
           .access = right(PowerRight::List),
           .deleteRight = right(PowerRight::Delete),
           .journal = true,
           .sort_spr = "{par,dover.sot_kod}{fir,dover.firm_kod}{pgrp,dover.sot_kod}"}) {
    // A caller of get_sort receives true once the user has been told that the selection is
    // unavailable; the list itself stays as it was.
    methods({{"get_sort", [this](const std::vector<Value>&) {
                  selectOrSay(
                      *this,
                      "Отбор доверенностей по условию в этой установке программы недоступен");
                  return Value(true);
              }}});
}

dover1::~dover1() = default;

// A cursor for the lines that is already open in this session is reused instead of opened twice.
// On both paths it ends up in the order "id", which groups the lines by document.
bool dover1::opendata() {
    tables::DataSession& s = session();
    (s.find("dov_sod") ? s.table("dov_sod") : s.open("dov_sod")).setOrder("id");
    return datagrid::opendata();
}

bool dover1::befor_init() {
    if (!datagrid::befor_init()) return false;
    // A wider list gives its width to the employee, supplier and firm.
    head_ = makeListHead(*this, reporting::ReportKind::PowerOfAttorneyList, "v:h:c3:c4:c5:");
    // The header is a widget of its own, so its right clicks reach this form only through an event
    // filter.
    datalist().horizontalHeader()->installEventFilter(this);
    arrange(framework::Column{head_.row(), datalist()});
    return true;
}

bool dover1::eventFilter(QObject* watched, QEvent* event) {
    // A right click on the header "N" searches by number, on "Сотрудник"
    // by the employee's name.
    if (event->type() == QEvent::ContextMenu && watched == datalist().horizontalHeader()) {
        auto* menu = static_cast<QContextMenuEvent*>(event);
        const int column = datalist().horizontalHeader()->logicalIndexAt(menu->pos());
        if (column == datalist().columnIndex("num") || column == datalist().columnIndex("sotrud")) {
            datalist().setFocus(Qt::OtherFocusReason);
            // The empty QChar opens the search without a first typed character; the flag is true
            // for the number column and false for the employee. Returning true then ends the
            // handling of the click.
            datalist().openQuickFind(QChar(), column == datalist().columnIndex("num"));
            return true;
        }
    }
    return datagrid::eventFilter(watched, event);
}

void dover1::print_report() {
    // The id stays optional all the way, because printPower itself answers a missing one with a
    // message.
    printCurrent(*this, [this](std::optional<int64_t> id) {
        printPower({.session = session(),
                    .app = app(),
                    .documentId = id,
                    .reportFile = reporting::chosenReportFile(*this, 1)});
    });
}

}  // namespace plat::documents::powers
