#include "documents/orders/order_list.h"

#include "core/shell/form_registry.h"
#include "core/shell/workplace.h"
#include "core/ui/interaction.h"
#include "documents/orders/order_print.h"
#include "documents/orders/order_rights.h"
#include "framework/grids/qfgrid.h"
#include "framework/layout/tags.h"
#include "framework/widgets/form_buttons.h"
#include "framework/widgets/pickers.h"
#include "platform/tables/table.h"
#include "reporting/registry/report_files.h"

namespace plat::documents::orders {

using values::Value;

plat_por::plat_por()
    : datagrid({.name = "plat_por",
                .caption = "Платежные поручения",
                .table = "plat_por",
                .order = "data",
                .columns = {{.source = "nomd", .caption = "Номер", .width = 70},
                            {.source = "data", .caption = "Дата", .width = 80},
                            {.source = "summa", .caption = "Сумма", .width = 110, .tag = "s:"},
                            {.source = "pol", .caption = "Получатель", .width = 220},
                            {.source = "plat", .caption = "Плательщик", .width = 200},
                            {.source = "sod_plat", .caption = "Содержание", .width = 260}},
                .podbor_key = "id",
                .podbor_text = "pol",
                .quickFindTag = "pol",
                .quickFindNumberTag = "nomfind",
                .dblclick_as_enter = true,  // a double click edits the order
                .editor = "plat_new",
                .access = right(OrderRight::List),
                .deleteRight = right(OrderRight::Delete),
                .journal = true,
                .sort_spr = "{par,plat_por.p_id}{fir,plat_por.fr_id}{pgrp,plat_por.p_id}"}) {
    methods({{"get_sort", [this](const std::vector<Value>&) {
                  selection();
                  return Value(true);
              }}});
}

plat_por::~plat_por() = default;

bool plat_por::befor_init() {
    if (!datagrid::befor_init()) return false;
    // A wider list gives its width to the recipient, payer and purpose.
    framework::setComment(datalist(), "v:h:c4:c5:c6:");
    picker_ = std::make_unique<framework::repsel>(
        *this,
        framework::ReportPickerOptions{
            .r_id = static_cast<int>(reporting::ReportKind::PaymentOrder),
            .def_report = reporting::deliveredFiles(reporting::ReportKind::PaymentOrder).file1});
    export_ = std::make_unique<framework::excelb>(*this);
    export_->setClick(framework::Command("export_to_xls()", [this] { export_to_xls(); }));
    // The picker stays beside its label; the export button keeps to the
    // right edge.
    framework::setComment(*picker_, "");
    framework::setComment(*export_, "h+");
    arrange(framework::Column{
        framework::Row{"Печатать по шаблону", *picker_, framework::Stretch{}, *export_},
        datalist()});
    return true;
}

void plat_por::selection() {
    const core::FormRegistry* forms = core::workplace().forms;
    if (forms && forms->knows("sort")) {
        get_sort();
        return;
    }
    core::alert("Отбор платежных поручений по условию в этой установке программы недоступен");
}

void plat_por::print_report() {
    tables::Table& orders = mainTable();
    std::optional<int64_t> current;
    if (!orders.eof() && orders.value("id").isNumber())
        current = orders.value("id").number().toInt64();
    printOrder({.session = session(),
                .app = app(),
                .orderId = current,
                .reportFile = reporting::chosenReportFile(*this, 1)});
    datalist().my_setfocus();
}

}  // namespace plat::documents::orders
