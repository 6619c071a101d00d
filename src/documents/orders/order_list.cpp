/*
 * Configures the list through one options record passed to the datagrid base and adds the list
 * head when the form is initialised. For a print, printCurrent supplies the current order's id, or
 * none, and the lambda passes it to printOrder with the report file chosen in the head's picker.
 * head_ is filled only in befor_init, so picker() has nothing to return before that step has
 * succeeded.
 */
#include "documents/orders/order_list.h"

#include "documents/orders/order_print.h"
#include "documents/orders/order_rights.h"
#include "framework/grids/qfgrid.h"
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
    // The arguments are ignored and the answer is true whatever selectOrSay did, so a caller
    // cannot learn from it whether a selection was made.
    methods({{"get_sort", [this](const std::vector<Value>&) {
                  selectOrSay(
                      *this,
                      "Отбор платежных поручений по условию в этой установке программы недоступен");
                  return Value(true);
              }}});
}

plat_por::~plat_por() = default;

bool plat_por::befor_init() {
    // When the base refuses, the form stops before a head is made and head_ stays as constructed.
    if (!datagrid::befor_init()) return false;
    // A wider list gives its width to the recipient, payer and purpose.
    head_ = makeListHead(*this, reporting::ReportKind::PaymentOrder, "v:h:c4:c5:c6:");
    // The row comes out of head_, so the head has to be made before this call.
    arrange(framework::Column{head_.row(), datalist()});
    return true;
}

void plat_por::print_report() {
    // An empty id is passed on as it is: printOrder answers it with a message, so no check is
    // needed here.
    printCurrent(*this, [this](std::optional<int64_t> id) {
        printOrder({.session = session(),
                    .app = app(),
                    .orderId = id,
                    .reportFile = reporting::chosenReportFile(*this, 1)});
    });
}

}  // namespace plat::documents::orders
