#pragma once
// The selection page classes, by name.
//
// A page class says what one selection page shows and marks: its caption,
// its grid's source, columns, key and name fields, the fields its marks are
// compared with, and, for a tree page, the tree beside the grid and the
// members of the marked groups.  The frames add pages by class name (their
// `remove_list`, or a list form's page string); a name without a class is
// skipped.  This library defines "evn" (events), "usr" (users) and "rep"
// (report kinds); the documents register "par", "fir" and "pgrp" (the
// program binds them at start, documents::registerSelectionPages).
//
// A class's `source` opens or makes the grid's source in the form's data
// session (the hook befor_podbor of the grid); an error there, or a source
// without a row, refuses the page.  No widget is made here.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/grids/grid_rows.h"
#include "framework/grids/selection.h"

class QWidget;

namespace plat::framework {
class myform;
}

namespace plat::tables {
class DataSession;
class Table;
}  // namespace plat::tables

namespace plat::reporting::selection {

class s_page;

/// The tree beside the grid of a tree page.
class PageTree {
public:
    virtual ~PageTree() = default;
    virtual QWidget& widget() = 0;
    /// True while only the root node is shown.
    virtual bool onlyRoot() const = 0;
    /// Loads the nodes from the table (cttree.load_data).
    virtual void load() = 0;
    /// Opens the root's branch.
    virtual void expand() = 0;
};

/// What a selection page is made of.
struct PageClass {
    std::string caption;
    std::string comment;  // Comment: the field that make_macro compares with the keys
    std::string tag;      // Tag: the field that make_filter compares with the keys
    std::string status;   // the grid's status text
    std::vector<framework::ColumnInfo> columns;
    std::string key;         // podbor_key
    std::string text;        // podbor_text: a marked row's name
    std::string ctagname;    // quick find from a letter; empty: letters start none
    std::string numtagname;  // quick find from a digit; empty: digits start none
    /// Opens or makes the grid's source; it is what the grid shows.
    std::function<tables::Table&(tables::DataSession&)> source;

    // --- a tree page ---
    /// macr1: the member cursor that make_macro joins; empty: a plain page.
    std::string memberCursor;
    /// mcreate: the member keys of the marked groups and of every group
    /// below them, each once.
    std::function<framework::Selection(tables::DataSession&, const framework::Selection& marked)>
        members;
    /// Makes the tree beside the grid; it loads when the page is first
    /// activated.
    std::function<std::unique_ptr<PageTree>(s_page&, framework::myform&)> tree;
};

using PageMaker = std::function<PageClass()>;

/// Makes the class of that name known (a later registration replaces it).
void registerPageClass(const std::string& name, PageMaker maker);
/// The class of that name (trimmed, any letter case); nullopt when none.
std::optional<PageClass> pageClass(const std::string& name);

/// The mark column "+-" of every selection grid.
framework::ColumnInfo markColumn();

}  // namespace plat::reporting::selection
