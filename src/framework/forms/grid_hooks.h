#pragma once
// What the form base asks of a list grid without knowing the grid classes
// (they live in a higher library and implement these).  The form's key
// handler finds the focused control's grid through findGridHook().
//
// QuickFindTarget: a grid whose typed characters open quick find.  The form
//  decides from the key alone whether quick find applies (the grid's own
//  settings below), then asks the grid to open it with the key; the grid
//  opens the quick-find window for its record source and index tag.
// ColumnLayoutOwner: a grid whose column layout is saved (Ctrl+K) and set
//  back to the default (Ctrl+R) in the layouts table.

#include <QWidget>
#include <string>

namespace plat::framework {

class QuickFindTarget {
public:
    virtual ~QuickFindTarget() = default;
    /// lqfenable: typed characters open quick find.
    virtual bool quickFindEnabled() const = 0;
    /// The 1-based display position of the active column.
    virtual int activeColumn() const = 0;
    /// disfind: the column positions quick find skips, as ",2,5,".
    virtual std::string disabledColumns() const = 0;
    /// lnonum and lnoalpha: digits, or letters, do not open it.
    virtual bool refusesDigits() const = 0;
    virtual bool refusesLetters() const = 0;
    /// Opens the quick-find window with its first key (0 for F2: none
    /// typed yet); the digit tells it to search by the number tag when the
    /// grid has one.  Returns when the window has closed.
    virtual void openQuickFind(QChar firstKey, bool digit) = 0;
};

class ColumnLayoutOwner {
public:
    virtual ~ColumnLayoutOwner() = default;
    /// The grid's status-bar text (the question's title).
    virtual std::string layoutTitle() const = 0;
    /// save_data and clear_data of the layouts table.
    virtual void saveLayout() = 0;
    virtual void clearLayout() = 0;
};

/// The hook of type `Hook` of the widget or of the nearest parent that has
/// one, up to (not beyond) `form`; nullptr when none.
template <class Hook>
Hook* findGridHook(QWidget* widget, const QWidget* form) {
    for (QWidget* w = widget; w && w != form; w = w->parentWidget())
        if (auto* hook = dynamic_cast<Hook*>(w)) return hook;
    return nullptr;
}

}  // namespace plat::framework
