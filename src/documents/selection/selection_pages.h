#pragma once
// The selection pages of the documents: partners "par", the user's own
// firms "fir" and partner groups "pgrp" (a tree page: the group tree beside
// its grid, and the marks stand for the members of the marked groups and
// of every group below them).  The document lists offer them in their
// filter form, the journals on their report dialogs.
//
//   par   postav, opened again read-only, by name; key kod
//   fir   cursor firm_s of the partners marked as firms, by name; key kod
//   pgrp  cursor pgrp_s of the groups (kod, name, whether it has
//         subgroups), by name, beside the tree over partn_tree; key kod,
//         member cursor tmppgrp
//
// A group's members are the partner keys of its list id_p, one per line.
// A group whose parent is missing or that lies on a cycle of parents is
// still a group of its own; the walk below a group never visits a group
// twice.

#include <string>
#include <vector>

#include "framework/grids/selection.h"

namespace plat::tables {
class DataSession;
class Table;
}  // namespace plat::tables

namespace plat::documents {

/// Makes the three page classes known to the selection frames.
void registerSelectionPages();

/// mcreate: the member keys of the marked groups of `groups` (a table of
/// kod, parent_kod and id_p) and of every group below them, each once.
framework::Selection groupMembers(tables::Table& groups, const framework::Selection& marked);

/// The partner keys of a member list: one key per line, blanks and empty
/// lines ignored, lines that are no whole number skipped.
std::vector<long long> memberKeys(const std::string& list);

}  // namespace plat::documents
