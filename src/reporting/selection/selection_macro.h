#pragma once
// What the marks of a selection page frame give a report or a list.
//
// make_macro fills the run variables of a report program: the names of the
// marked rows for the report's heading (cinfo) and three texts that the
// program appends to its query (SQLite's dialect):
//
//   cDat1Macro  ", <table>" per contributing page: the tables to join;
//   cDat2Macro  " AND <table>.podbor " per plain page: its marks hold;
//   cDat3Macro  " AND <field> = <table>.p_key " (a tree page:
//               " AND <field> = <members>.id "): the record's field is one
//               of the page's keys.
//
// The texts hold only names: the page's field, and the selection key
// tables that make_macro writes into the dialog's data session as cursors
// (p_key, podbor: the marked keys) and the member cursor of a tree page
// (id: the members of the marked groups).  No key value ever becomes query
// text.  So
//
//   "SELECT ... FROM plat_por" + v.cDat1Macro +
//   " WHERE plat_por.data >= ?" + v.cDat2Macro + v.cDat3Macro
//
// keeps the orders whose fields match a marked key of every page that has
// marks and a field.
//
// make_filter gives a list's filter the same restriction as a condition of
// the expression language whose keys travel as bound sets (key_sets.h):
// the text stays short whatever the number of marks.

#include <string>

#include "framework/grids/key_sets.h"

namespace plat::reporting::selection {

/// The run variables of a report program.
struct RunVariables {
    std::string cinfo;
    std::string cDat1Macro;
    std::string cDat2Macro;
    std::string cDat3Macro;
};

/// The optional arguments of make_macro.
struct MacroOptions {
    /// Page names separated by commas; empty: every enabled page.
    std::string pages;
    /// The pages' Tag instead of their Comment.
    bool useTags = false;
    /// With a page list: the pages not named take part.
    bool exclude = false;
};

/// What make_filter hands the filter form.
struct SelectionFilter {
    /// " .and. INSEL(field, n)" per marked page with a field; empty: none.
    std::string condition;
    /// The key sets the condition names.
    framework::KeySets keys;
    /// The marked names, as make_macro gives them.
    std::string cinfo;
};

/// The field of a selection key table's key and mark, and of a member
/// cursor's key.
inline constexpr const char* kKeyField = "p_key";
inline constexpr const char* kMarkField = "podbor";
inline constexpr const char* kMemberField = "id";

}  // namespace plat::reporting::selection
