#pragma once
// The text of one table's description:
//
//   # comment lines begin with "#"
//   table plat_por                 the name, as the file is called
//   place program|profile|work     where the table lives
//   list pack clear nomod autorepair   upkeep flags (any of them)
//   optional                       described only: not made, not required
//   field NAME TYPE WIDTH DEC [null]
//   tag NAME [desc] [unique] key=EXPRESSION
//   filter=EXPRESSION              the filter of the tag above it
//
// Fields and tags keep the order of their lines.  Names of fields and tags
// are kept upper case, the table's name lower case.

#include <string>
#include <string_view>

#include "core/dictionary/dictionary.h"

namespace plat::core::dictionary {

/// Throws DictionaryError naming `file` and the line.
TableDef parseTableText(std::string_view content, const std::string& file);

}  // namespace plat::core::dictionary
