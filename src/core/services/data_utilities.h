#pragma once
// Small services for the tables of a data session: flushing buffered edits,
// opening the system tables of a form, and walking self-referencing trees (a numeric key and a
// numeric parent key, 0 for a root).
//
// The tables opened here belong to the caller's session and stay open in
// it.  Nothing is told to the user: an error of the table engine (a table
// that is missing or damaged, a value that does not fit) passes on to the
// caller as the engine threw it.

#include <span>
#include <string>
#include <string_view>

#include "platform/tables/options.h"

namespace plat::tables {
class DataSession;
class Table;
}  // namespace plat::tables

namespace plat::core {

/// Data_Flush: writes the buffered row edits of every open table.  Every
/// other write of the engine is on disk when its call returns.
void Data_Flush(tables::DataSession& session);

/// open_sysdata: opens `lock`, `konst` (order id), `log` and `event` (order
/// id) in the session, each unless it is open already.
void open_sysdata(tables::DataSession& session);

struct TreeColumns {
    std::string key;     // the key column (also its tag, for tree_path)
    std::string parent;  // the parent column
};

/// GetAllChildren: the number of nodes of the subtree under `id` (itself
/// included); every key joins the node list `target` (a cursor with one
/// column `id` wide enough for any key and a tag `id`, created when it is not open).  A node met a
/// second time on the way down (a cycle of parent links) is not descended
/// again, so the walk always ends.
int GetAllChildren(tables::DataSession& session, long long id, std::string_view source,
                   std::string_view target, const TreeColumns& columns);

/// tree_path: the node's three nearest levels, root side first, as
/// "grandparent,parent,self", "parent,self," or "self,,"; a key that is not
/// found counts as a root.
std::string tree_path(tables::Table& tree, long long id, const TreeColumns& columns);

/// A text cut to `width` characters (UTF-8 code points).
std::string fitText(std::string_view text, int width);

/// The row's text values cut to the widths of the table's character fields,
/// so that a long name or description never refuses the whole row.
void fitToFields(const tables::Table& table, std::span<tables::Assignment> row);

}  // namespace plat::core
