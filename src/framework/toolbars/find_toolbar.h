#pragma once
// tblocate, the search toolbar "Поиск" (held as `olocate`): finds a text in
// the current column of the grid that has the focus in the active form.
//
// The search text (the combo Combo1, trimmed and upper-cased) is looked for
// anywhere inside the column's value as text, upper-cased, row by row in
// the grid's order and filter.  Enter in the combo or the button bt_find
// finds the first hit; Ctrl+Enter or bt_findnext the next one after the
// current row.  A next hit whose text or column differs from the grid's
// last search (its clocateexp) becomes a first-hit search.  A hit stays
// current ("Наидено ..."); without one the grid goes back to the row it
// stood on ("Не найдено ...").  A first hit in a list form also sets its
// is_locate and hands it the search, so that the list's own next-hit
// command (Ctrl+N) continues it from its current row.
//
// The text typed is data: it is compared, never parsed.  Every text of a
// first-hit search enters the drop-down history once; an empty one never.
// The buttons take no focus, so the grid keeps it; the search text takes
// the keyboard only when clicked.

#include <QComboBox>
#include <QToolBar>
#include <QToolButton>
#include <string>

#include "framework/controls/base_controls.h"

namespace plat::framework {

class _grid;

class tblocate final : public _toolbar {
    Q_OBJECT
public:
    tblocate();

    /// One search: `next` true for the next hit, false for the first.
    void dblocate(bool next = false);
    /// The same over a given grid (the active form's focused one above).
    void dblocate(_grid& grid, bool next);

    QComboBox& Combo1() { return *combo_; }
    QToolButton& bt_find() { return *find_; }
    QToolButton& bt_findnext() { return *findNext_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void remember(const QString& text);

    QComboBox* combo_;
    QToolButton* find_;
    QToolButton* findNext_;
};

/// The grid that has the focus in the active form, or nullptr.
_grid* focusedGrid();

}  // namespace plat::framework
