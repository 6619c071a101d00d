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

#include "documents/common/list_head.h"
#include "framework/lists/datagrid.h"

namespace plat::documents::contracts {

/// dogovor: the contracts' list form (given name).
class dogovor final : public framework::datagrid {
    Q_OBJECT
public:
    dogovor();
    ~dogovor() override;

    framework::repsel& picker() { return *head_.picker; }
    /// F7 and the print button: prints the current contract.
    void print_report() override;

protected:
    bool opendata() override;
    bool befor_init() override;

private:
    ListHead head_;
};

}  // namespace plat::documents::contracts
