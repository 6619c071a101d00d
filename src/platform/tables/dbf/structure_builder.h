#pragma once
// Assembly of a TableStructure, shared by make() and the header reader.
// Internal to the .dbf format code.

#include <string>
#include <vector>

#include "platform/tables/dbf/structure.h"

namespace plat::tables::dbf {

/// The fixed width of a type, or 0 for C, N and F.  M is 4 (10 in 0xF5).
int fixedWidth(FieldType type, uint8_t version);

/// Empty when `def` is acceptable in a table of `version`, otherwise why not
/// (a Russian text for the user).  Names are checked by checkFieldName().
std::string checkFieldShape(const FieldDef& def, uint8_t version);
/// Empty when `name` is 1 to 10 letters, digits or "_" not starting with a
/// digit.
std::string checkFieldName(const std::string& name);

class StructureBuilder {
public:
    struct Parts {
        std::vector<Field> fields;
        uint8_t version = kVersionCurrent;
        values::CodePage codePage = values::CodePage::Windows1251;
        bool hasCdx = false;
        uint16_t headerLength = 0;
        uint16_t recordLength = 0;
        uint32_t nullFlagsOffset = 0;
        int nullFlagsWidth = 0;
    };
    static TableStructure assemble(Parts parts);
    /// The same structure with another code page.
    static TableStructure withCodePage(const TableStructure& s, values::CodePage cp);
};

}  // namespace plat::tables::dbf
