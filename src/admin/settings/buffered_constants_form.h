#pragma once
// konst: "Константы" over the second pair of constants tables (konstw and
// its catalogue konsw_lst), every catalogue row listed, with the changes
// held back until they are saved or dropped together.  The values are
// edited as in the constants list (constant_cells.h) in a copy of konstw
// kept in memory under the alias konst; "Сохранить" (Enter) writes every
// changed value into konstw at once, in one transaction, over whatever
// another workstation wrote meanwhile, and closes; "Печать" (F3) exports
// the list to a workbook when it has rows; "Отмена" (Esc) drops every
// change and closes.  It has no colour or folder picker, and its values
// mirror no screen property.

#include <memory>
#include <set>

#include "framework/forms/myform.h"

namespace plat::framework {
class qfgrid;
}

namespace plat::admin {

class CellEditing;

/// The buffered constants form (given name).
class konst final : public framework::myform {
    Q_OBJECT
public:
    konst();
    ~konst() override;

    /// "Сохранить": the changes written; false (form left open) when they
    /// could not be.
    bool save();
    /// "Печать".
    void print();
    framework::qfgrid& grid() { return *grid_; }
    CellEditing& cells() { return *cells_; }

protected:
    bool opendata() override;
    bool befor_init() override;
    void commands(framework::dogr& registry) override;

private:
    std::unique_ptr<framework::qfgrid> grid_;  // before the session's tables go
    std::unique_ptr<CellEditing> cells_;
    std::set<uint32_t> changed_;  // records of the copy that were written
};

}  // namespace plat::admin
