#pragma once
// The shape of a tree table without a window: which row hangs under which,
// and what a move would make of the parent links.  The table-bound tree
// (cttree.h) builds its nodes from parentsOf() and tests a move against
// the table as it stands with moveFault().
//
// A row hangs under the first row (in record order) that carries its
// parent key.  It hangs under the root instead when its parent key is 0 or
// less, names no row, or when the row lies on a cycle of parent links (a
// row that is its own ancestor): the links of such a row are not followed,
// so every row ends up in the tree exactly once.  Costs are linear in the
// number of rows.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace plat::framework {

/// One row of a tree table, as a load reads it.
struct TreeRow {
    int64_t key = 0;
    int64_t parent = 0;
    std::string caption;
    std::string subtext;
    bool checked = false;
};

/// For each row, the index of the row it hangs under; -1 for the root.
std::vector<int> parentsOf(const std::vector<TreeRow>& rows);

/// The parent links of a table as it stands: key -> parent key.
using ParentLinks = std::unordered_map<int64_t, int64_t>;

enum class MoveFault { None, Missing, Cycle, TooDeep };

/// What moving row `moved` under `parent` (0: the top level) would make of
/// `links`: Missing when no row has the key `moved` (or `parent`, unless
/// 0), Cycle when `parent` is `moved` or lies in its branch, TooDeep when
/// the deepest row of the moved branch would lie more than `maxLevel`
/// levels below the root.  Links that already run in a cycle count as
/// ending at the root.
MoveFault moveFault(const ParentLinks& links, int64_t moved, int64_t parent, int maxLevel);

}  // namespace plat::framework
