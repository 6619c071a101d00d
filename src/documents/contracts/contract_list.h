#pragma once
// dogovor: the list of contracts, newest first, with the names of their
// firms and partners read from the partner table as they stand now.
// Opened from the main menu, or by the contracts' journal through the call
// protocol with show_id(id); both need right 402.
//
// Ins, Ctrl+Ins and Enter (also a double click) open the edit form
// "dog_new" for a new contract, a copy of the current one or the current
// one itself; it hands the saved contract's key back to show_id.  Del
// deletes the current contract (right 622).  A typed digit finds a contract
// by its number; letters do not search.  F7 prints the current contract
// with the variant chosen in the picker (report kind 1, "dogrea.frf" by
// default; contract_print.h).  The button "Экспорт списка в Excel" and
// Ctrl+F7 export the list.

#include <memory>

#include "framework/lists/datagrid.h"

namespace plat::framework {
class excelb;
class repsel;
}  // namespace plat::framework

namespace plat::documents::contracts {

/// dogovor: the contracts' list form (given name).
class dogovor final : public framework::datagrid {
    Q_OBJECT
public:
    dogovor();
    ~dogovor() override;

    framework::repsel& picker() { return *picker_; }
    /// F7 and the print button: prints the current contract.
    void print_report() override;

protected:
    bool opendata() override;
    bool befor_init() override;

private:
    /// Ctrl+F2 while the program has no filter dialog says so.
    void selection();

    std::unique_ptr<framework::repsel> picker_;
    std::unique_ptr<framework::excelb> export_;  // "Экспорт списка в Excel"
};

}  // namespace plat::documents::contracts
