#include "documents/powers/power_list.h"

#include <QContextMenuEvent>
#include <QHeaderView>

#include "core/shell/form_registry.h"
#include "core/shell/workplace.h"
#include "core/ui/interaction.h"
#include "documents/powers/power_print.h"
#include "documents/powers/power_rights.h"
#include "framework/grids/qfgrid.h"
#include "framework/layout/tags.h"
#include "framework/widgets/form_buttons.h"
#include "framework/widgets/pickers.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "reporting/registry/report_files.h"

namespace plat::documents::powers {

using values::Value;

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
    methods({{"get_sort", [this](const std::vector<Value>&) {
                  selection();
                  return Value(true);
              }}});
}

dover1::~dover1() = default;

bool dover1::opendata() {
    tables::DataSession& s = session();
    (s.find("dov_sod") ? s.table("dov_sod") : s.open("dov_sod")).setOrder("id");
    return datagrid::opendata();
}

bool dover1::befor_init() {
    if (!datagrid::befor_init()) return false;
    // A wider list gives its width to the employee, supplier and firm.
    framework::setComment(datalist(), "v:h:c3:c4:c5:");
    datalist().horizontalHeader()->installEventFilter(this);
    picker_ = std::make_unique<framework::repsel>(
        *this,
        framework::ReportPickerOptions{
            .r_id = static_cast<int>(reporting::ReportKind::PowerOfAttorneyList),
            .def_report =
                reporting::deliveredFiles(reporting::ReportKind::PowerOfAttorneyList).file1});
    export_ = std::make_unique<framework::excelb>(*this);
    export_->setClick(framework::Command("export_to_xls()", [this] { export_to_xls(); }));
    framework::setComment(*picker_, "");
    framework::setComment(*export_, "h+");
    arrange(framework::Column{
        framework::Row{"Печатать по шаблону", *picker_, framework::Stretch{}, *export_},
        datalist()});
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
            datalist().openQuickFind(QChar(), column == datalist().columnIndex("num"));
            return true;
        }
    }
    return datagrid::eventFilter(watched, event);
}

void dover1::selection() {
    const core::FormRegistry* forms = core::workplace().forms;
    if (forms && forms->knows("sort")) {
        get_sort();
        return;
    }
    core::alert("Отбор доверенностей по условию в этой установке программы недоступен");
}

void dover1::print_report() {
    tables::Table& powers = mainTable();
    std::optional<int64_t> current;
    if (!powers.eof() && powers.value("id").isNumber())
        current = powers.value("id").number().toInt64();
    printPower({.session = session(),
                .app = app(),
                .documentId = current,
                .reportFile = reporting::chosenReportFile(*this, 1)});
    datalist().my_setfocus();
}

}  // namespace plat::documents::powers
