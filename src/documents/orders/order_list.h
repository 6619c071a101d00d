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

#include <memory>

#include "framework/lists/datagrid.h"

namespace plat::framework {
class excelb;
class repsel;
}  // namespace plat::framework

namespace plat::documents::orders {

/// plat_por: the payment orders' list form (given name).
class plat_por final : public framework::datagrid {
    Q_OBJECT
public:
    plat_por();
    ~plat_por() override;

    framework::repsel& picker() { return *picker_; }
    /// F7 and the print button: prints the current order.
    void print_report() override;

protected:
    bool befor_init() override;

private:
    /// Ctrl+F2 while the program has no filter dialog says so.
    void selection();

    std::unique_ptr<framework::repsel> picker_;
    std::unique_ptr<framework::excelb> export_;  // "Экспорт списка в Excel"
};

}  // namespace plat::documents::orders
