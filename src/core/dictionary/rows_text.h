#pragma once
// The text of a catalogue's rows: a header line of field names, then one line
// per row, the values separated by tabs, in the order of the header.  Fields
// the header leaves out are blank in every row.
//
// Values: texts and memos as they stand, with \t, \n and \\ for a tab, a line
// break and a backslash; numbers in decimal notation; logicals T or F; dates
// YYYYMMDD; date and time YYYYMMDDhhmmss.  An empty cell is the blank value
// of its field (empty text, 0, false, the empty date).

#include <string>
#include <string_view>

#include "core/dictionary/dictionary.h"

namespace plat::core::dictionary {

/// Throws DictionaryError naming `file` and the line.
Rows parseRowsText(std::string_view content, const std::string& file, const TableDef& table);

/// The blank value of a field.
values::Value blankValue(const tables::dbf::FieldDef& field);

}  // namespace plat::core::dictionary
