#pragma once
// plat_por: the list of payment orders, newest first.  Opened from the main
// menu, or by a journal through the call protocol with show_id(id), which
// stands the list on that order; both need right 616.
//
// Ins, Ctrl+Ins and Enter (also a double click) open the edit form
// "plat_new" for a new order, a copy of the current one or the current one
// itself; it hands the saved order's key back to show_id.  Del deletes
// the current order (right 618).  Typing in the list finds an order: a
// digit by its number, a letter by its recipient.  F7 prints the current
// order with the report variant chosen in the picker (report kind 15,
// "pl_por.frf" by default; order_print.h).

#include "documents/common/list_head.h"
#include "framework/lists/datagrid.h"

namespace plat::documents::orders {

/// plat_por: the payment orders' list form (given name).
class plat_por final : public framework::datagrid {
    Q_OBJECT
public:
    plat_por();
    ~plat_por() override;

    framework::repsel& picker() { return *head_.picker; }
    /// F7 and the print button: prints the current order.
    void print_report() override;

protected:
    bool befor_init() override;

private:
    ListHead head_;
};

}  // namespace plat::documents::orders
