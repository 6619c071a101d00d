#pragma once
// The load plan of the multi-table tree (easytree.h), without a window:
// which tables it shows, how they hang together, and the keys of their
// nodes.
//
// A plan holds one row per table, numbered from 1 in the order they were
// added.  A row names its table, the key expression (also the name of a tag
// of the table), the caption, and optionally the parent-key field (also a
// tag), the parent table, a folder condition, a check field, an extra join
// condition and its images.  A table whose row has a parent-key field and no
// parent table refers to itself (a table of groups); a table with a parent
// table hangs its rows under the nodes of that table (the members of the
// groups).  Expressions and conditions are the statement language of the
// tables' queries, written by the program, never typed by a user.
//
// A node's key is its row's key as text (at most 20 characters, trimmed), a
// colon and the plan row as three digits: key 15 of plan row 2 is "15:002".
// The node that stands for a row's not yet loaded children has the key "*"
// followed by its parent's key.

#include <optional>
#include <string>
#include <vector>

#include "platform/values/value.h"

namespace plat::framework {

/// One table of the plan, as the program gives it (add_data).
struct PlanTable {
    std::string alias;     // the open table
    std::string id;        // key expression; also a tag of the table
    std::string text;      // caption expression
    std::string pid;       // parent-key field, also a tag; empty: no parent
    std::string palias;    // parent table; empty: a top table or its own
    std::string folder;    // folder condition; empty: no row is a folder
    int image = 0;         // image of a folder node; 0: the tree's image
    int expimage = 0;      // image of an expanded node; 0: the tree's
    int nofoldimage = 0;   // image of a node that is no folder; 0: `image`
    std::string check;     // logical field of the check box; empty: none
    std::string relation;  // extra condition joining other tables
};

/// A row of the plan: the table as given and what building the tree works
/// out of the whole plan.
struct PlanRow {
    PlanTable table;
    std::vector<int> children;  // plan rows whose rows hang under this row's nodes
    int parentRow = 0;          // the row of the parent table; 0: none
    char parentType = 0;        // type letter of the parent-key field
    char keyType = 0;           // type letter of the key expression
};

/// The load plan, rows numbered from 1.
class LoadPlan {
public:
    /// Appends a row; false (and nothing added) when the alias is in the
    /// plan already, compared without regard to letter case.
    bool add(PlanTable table);
    /// Works out children and parent rows (the type letters are the
    /// caller's, who knows the tables).
    void link();
    void clear() { rows_.clear(); }

    int size() const { return static_cast<int>(rows_.size()); }
    bool has(int row) const { return row >= 1 && row <= size(); }
    /// Row `row` (1-based); has(row) must hold.
    PlanRow& row(int row) { return rows_[static_cast<size_t>(row - 1)]; }
    const PlanRow& row(int row) const { return rows_[static_cast<size_t>(row - 1)]; }
    /// The plan row of an alias; 0 when none.
    int find(const std::string& alias) const;
    /// A row refers to itself: a parent-key field and no parent table.
    bool selfReferring(int row) const;

    /// A value of the plan as the plan's columns number them: 1 alias, 2
    /// parent table, 3 key expression, 4 parent-key field, 5 caption, 6
    /// relation, 7 folder image, 8 folder condition, 9 child rows (",2,3"),
    /// 10 parent row, 11 and 12 type letters, 13 expanded image, 14 image
    /// of a node that is no folder, 15 check field.  Null for another
    /// column or row.
    values::Value column(int row, int column) const;

private:
    std::vector<PlanRow> rows_;
};

/// The key text of a row's key value: numbers as they read, texts trimmed,
/// cut to 20 characters and trimmed again.
std::string keyText(const values::Value& key);
/// A node key: keyText, ":" and the plan row in three digits.
std::string nodeKey(const values::Value& key, int planRow);
/// The plan row of a node key; 0 when the key has none (the root, a
/// placeholder).
int planRowOf(const std::string& nodeKey);
/// The id part of a node key, as a number when `keyType` is numeric ("N",
/// "F", "I", "Y", "B"), else as text; null when the key has no plan row.
values::Value idOf(const std::string& nodeKey, char keyType);
/// The placeholder child of a node.
std::string placeholderKey(const std::string& nodeKey);
bool isPlaceholder(const std::string& nodeKey);

/// The tables a relation joins: each name written right after an "=" of it,
/// up to the "." that follows, once each, in the order they first appear;
/// quoted texts are passed over.
std::vector<std::string> joinedTables(const std::string& relation);

/// What a refused move's code means (easytree::_check_displacement).
enum class MoveRefusal {
    None = 0,
    SameNode = 1,
    MovesRoot = 2,
    BesideRoot = 3,
    IntoNoFolder = 4,
    ChildUnderRoot = 5,
    ChildAtTop = 6,
    WrongParentTable = 7,
};

}  // namespace plat::framework
