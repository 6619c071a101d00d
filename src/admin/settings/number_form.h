#pragma once
// number: "Номера документов", the document number counters (`nom_doc`)
// by firm and document kind.  The last number issued ("Номер") and the
// prefix ("Префикс") of each counter are typed straight into the list and
// written at once under the counter's record lock, the lock that the
// numbering takes too (cell_editing.h); Ctrl+Del deletes a counter after a
// question (the next document of its kind and firm starts it again at 0),
// F7 and the print button export the list to a workbook, Esc closes.
//
// The counters stand in the order of their firm's name in upper case, the
// counters common to all firms (firm 0, no name) first, each firm's
// counters by kind.  The order is kept in memory; rows that other
// workstations add take their place when the list next looks at the files.
//
// Modal, without a maximise button; the menu opens it only while no other
// form is open.

#include <memory>

#include "framework/lists/datagrid.h"

namespace plat::admin {

class CellEditing;

/// The counters list (given name).
class number final : public framework::datagrid {
    Q_OBJECT
public:
    number();
    ~number() override;

    CellEditing& cells() { return *cells_; }

protected:
    bool opendata() override;
    bool befor_init() override;
    bool init2() override;
    void commands(framework::dogr& registry) override;
    void print_report() override;

private:
    /// Walks the counters in the order of their firms' names.
    void orderByFirm();

    std::unique_ptr<CellEditing> cells_;
};

}  // namespace plat::admin
