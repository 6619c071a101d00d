#pragma once
// tbset, "Панели инструментов": the user ticks which of the program's
// toolbars this workstation shows.  The list is a copy of `tblist`
// (tmptblist) whose tick comes from each toolbar's Show in the settings
// file ("1" ticks it; any other value keeps the flag `tblist` holds).  A
// click or Space on the tick switches it.  "Запомнить" (Enter) applies the
// ticks (TBSetup: shown toolbars made and their placement written, the
// others closed with Show "0") and closes; "Закрыть" (Esc) closes without a
// change.

#include <QStyledItemDelegate>
#include <memory>

#include "framework/forms/myform.h"

namespace plat::tables {
class Table;
}
namespace plat::framework {
class qfgrid;
}

namespace plat::admin {

class tbset final : public framework::myform {
    Q_OBJECT
public:
    tbset();
    ~tbset() override;

    framework::qfgrid& Qfgrid1() { return *grid_; }
    tables::Table& tmptblist() { return *list_; }
    /// "Запомнить".
    void save();
    /// Switches the tick of the current row.
    void switchTick();

protected:
    bool opendata() override;
    bool befor_init() override;
    void commands(framework::dogr& registry) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    tables::Table* list_ = nullptr;
    std::unique_ptr<framework::qfgrid> grid_;
};

/// The picture of a toolbar in the list: the find picture for the search
/// toolbar, the cut picture for the editing toolbar, the toolbar picture
/// for the open-windows toolbar; none for others.
QIcon getcontrol(std::string_view tbname);

}  // namespace plat::admin
