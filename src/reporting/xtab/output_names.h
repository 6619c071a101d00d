#pragma once
// The names under which the cross-tab builder leaves its outputs, and how
// the column order is asked for.  Plain rules; no table is touched here.

#include <optional>
#include <string>

#include "platform/values/value.h"
#include "reporting/xtab/er_xtab.h"

namespace plat::reporting::xtab {

/// Where one output goes: a cursor `alias`, or a table file `file` (a bare
/// name in the default folder) opened under `alias`.
struct OutputName {
    std::string file;  // empty for a cursor
    std::string alias;
};

struct OutputNames {
    OutputName result;
    OutputName columns;
};

/// The result is `resultName` or er_xtab; the column list `columnListName`,
/// else c_list.  As tables, a column list named after the result is its
/// stem with ".fld" under the alias c_list.  As cursors it stays c_list, so
/// that it never takes the result's own name.
OutputNames outputNames(const XtabRequest& request);

enum class SortDirection { None, Ascending, Descending };

struct ColumnSort {
    std::string field;  // empty: by the column value
    SortDirection direction = SortDirection::None;
};

/// The column order that `columnSort` asks for; nullopt for a direction
/// that is not accepted (a text direction other than 0 to 3).
std::optional<ColumnSort> parseColumnSort(const values::Value& columnSort);

}  // namespace plat::reporting::xtab
