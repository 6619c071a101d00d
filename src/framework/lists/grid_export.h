#pragma once
// The export of a list to a workbook (the list's "В Excel", Ctrl+F7): the
// reporting layer implements it and installs it at start; the list forms
// only call it.  Until one is installed, the command says so.

#include <string>

namespace plat::framework {

class myform;
class _grid;

class GridExport {
public:
    virtual ~GridExport() = default;
    /// print_grid: every row of the grid's table in its present order and
    /// filter, its visible columns, titled `title` (empty: the form's
    /// caption).
    virtual void print_grid(myform& form, _grid& grid, const std::string& title) = 0;
};

/// The export in use, or nullptr.
GridExport* gridExport();
/// Installs one; nullptr removes it.  The caller keeps it alive.
void setGridExport(GridExport* exporter);

}  // namespace plat::framework
