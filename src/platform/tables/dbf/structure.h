#pragma once
// The structure of a .dbf table: its fields, their places in a record, the
// file version and the code page.
//
// A TableStructure is built either from field definitions (make(), for a new
// table; it checks every definition and names the field it refuses) or from
// the header of an existing file (readHeader() in header.h).  Once built it
// is immutable and cheap to copy.  Field names are kept in upper case.
//
// Fields that accept null are marked in the hidden system field "_NullFlags"
// (type '0'), one bit per such field in field order, set when the value is
// null.  That field is not one of fields(); nullFlagsOffset() gives its place.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/values/codepage.h"

namespace plat::tables::dbf {

/// The field types the engine reads and writes, by their header letter.
enum class FieldType : char {
    Character = 'C',
    Numeric = 'N',
    Float = 'F',
    Date = 'D',
    Logical = 'L',
    Integer = 'I',
    Currency = 'Y',
    Double = 'B',
    DateTime = 'T',
    Memo = 'M',
};

/// The field type of a header letter (either case); nullopt for others.
std::optional<FieldType> fieldTypeFromLetter(char letter);
char fieldTypeLetter(FieldType type);

/// One field as a dictionary row or a caller describes it.  For D, L, I, Y,
/// B, T and M the width is fixed by the type and may be given as 0.
struct FieldDef {
    std::string name;  // at most 10 letters, digits or "_"; kept upper case
    FieldType type = FieldType::Character;
    int width = 0;
    int decimals = 0;
    bool nullable = false;

    friend bool operator==(const FieldDef&, const FieldDef&) = default;
};

/// A field of an opened or created table.
struct Field {
    FieldDef def;
    uint32_t offset = 0;  // in the record; the deletion mark is byte 0
    int nullBit = -1;     // bit in "_NullFlags", -1 when the field is not nullable

    const std::string& name() const { return def.name; }
    FieldType type() const { return def.type; }
    int width() const { return def.width; }
    int decimals() const { return def.decimals; }
};

/// Header versions.
constexpr uint8_t kVersionPlain = 0x03;       // read only
constexpr uint8_t kVersionCurrent = 0x30;     // written
constexpr uint8_t kVersionAutoInc = 0x31;     // read only
constexpr uint8_t kVersionMemoDigits = 0xF5;  // read only; memo numbers as 10 digits

constexpr int kMaxFields = 255;
constexpr int kMaxNameLength = 10;
constexpr int kMaxCharWidth = 254;
constexpr int kMaxNumericWidth = 20;

struct StructureOptions {
    values::CodePage codePage = values::CodePage::Windows1251;
    bool hasCdx = false;
    std::string fileName;  // named in the errors
};

class TableStructure {
public:
    /// A new table of version 0x30.  Throws FieldError naming the field for a
    /// bad name, a repeated name, a width or decimals the type does not allow,
    /// and for more than 255 fields.
    static TableStructure make(std::vector<FieldDef> defs, const StructureOptions& options);

    const std::vector<Field>& fields() const { return fields_; }
    size_t fieldCount() const { return fields_.size(); }
    const Field& field(size_t index) const { return fields_.at(index); }
    /// Index of a field by name, ignoring letter case.
    std::optional<size_t> indexOf(std::string_view name) const;

    uint8_t version() const { return version_; }
    values::CodePage codePage() const { return codePage_; }
    bool hasCdx() const { return hasCdx_; }
    /// True when any field is a memo: the table has a .fpt.
    bool hasMemo() const;
    /// Memo block numbers stored as 10 digits (version 0xF5) instead of 4 bytes.
    bool memoAsDigits() const { return version_ == kVersionMemoDigits; }
    uint16_t headerLength() const { return headerLength_; }
    uint16_t recordLength() const { return recordLength_; }
    /// Place and width of "_NullFlags"; width 0 when no field is nullable.
    uint32_t nullFlagsOffset() const { return nullFlagsOffset_; }
    int nullFlagsWidth() const { return nullFlagsWidth_; }
    /// File offset of record `recno` (1-based).
    uint64_t recordOffset(uint32_t recno) const {
        return headerLength_ + uint64_t{recno - 1} * recordLength_;
    }

private:
    friend class StructureBuilder;
    std::vector<Field> fields_;
    uint8_t version_ = kVersionCurrent;
    values::CodePage codePage_ = values::CodePage::Windows1251;
    bool hasCdx_ = false;
    uint16_t headerLength_ = 0;
    uint16_t recordLength_ = 0;
    uint32_t nullFlagsOffset_ = 0;
    int nullFlagsWidth_ = 0;
};

}  // namespace plat::tables::dbf
