#pragma once
// konst_s: "Константы", the constants of the profile, each typed straight
// into the column of its type (constant_cells.h) and written to `konst`
// when its cell is left; constants hidden by the catalogue (noshow) are not
// listed, and none is added or removed here.
//
// F5 ("Выбрать цвет") and F6 ("Выбрать каталог") fill the current cell from
// the colour dialog (a Windows colour number, for a numeric constant) or
// the folder dialog (a path, for a text constant): the cell's selected
// text (all of it while no box is open) goes to the clipboard and starts
// the dialog; a choice replaces it and is written, a cancel changes
// nothing.  F7 and the print button export the list to a workbook, Esc
// closes.
//
// The screen properties that mirror constants keep their values while the
// list is open; closing it reloads them all.

#include <memory>

#include "framework/lists/datagrid.h"

namespace plat::admin {

class CellEditing;

/// The constants list (given name).
class konst_s final : public framework::datagrid {
    Q_OBJECT
public:
    konst_s();
    ~konst_s() override;

    /// F5: the colour dialog.
    void get_color();
    /// F6: the folder dialog.
    void get_dir();
    CellEditing& cells() { return *cells_; }

protected:
    bool opendata() override;
    bool befor_init() override;
    void commands(framework::dogr& registry) override;
    void print_report() override;
    void unload() override;

private:
    /// The selected text of the current cell, put on the clipboard
    /// (`opened`: its box was opened for it); false when the cell cannot
    /// be entered.
    bool takeSelection(QString& text, bool& opened);
    /// Replaces the selected text by `text` and writes the cell.
    void typeIn(const QString& text);

    std::unique_ptr<CellEditing> cells_;
};

}  // namespace plat::admin
