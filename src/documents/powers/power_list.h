#pragma once
// dover1: the list of powers of attorney, newest first.  Opened from the
// main menu, or by the journal through the call protocol with show_id(id);
// both need right 401.
//
// Ins, Ctrl+Ins and Enter (also a double click) open the edit form
// "dov_new" for a new document, a copy of the current one (with its lines)
// or the current one itself; it hands the saved document's key back to
// show_id.  Del deletes the current document with its lines (right 625).
// A typed digit finds a document by its number, a letter by its employee;
// a right click on the header "N" or "Сотрудник" opens the same search.
// F7 prints the current document with the variant chosen in the picker
// (report kind 2, "dover.frf" by default; power_print.h).  The button
// "Экспорт списка в Excel" and Ctrl+F7 export the list.

#include "documents/common/list_head.h"
#include "framework/lists/datagrid.h"

namespace plat::documents::powers {

/// dover1: the powers of attorney's list form (given name).
class dover1 final : public framework::datagrid {
    Q_OBJECT
public:
    dover1();
    ~dover1() override;

    framework::repsel& picker() { return *head_.picker; }
    /// F7 and the print button: prints the current document.
    void print_report() override;

protected:
    bool opendata() override;
    bool befor_init() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ListHead head_;
};

}  // namespace plat::documents::powers
