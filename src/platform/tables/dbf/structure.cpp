// Field types, field checks and the layout of a new table.

#include "platform/tables/dbf/structure.h"

#include <algorithm>
#include <set>

#include "platform/tables/dbf/header.h"
#include "platform/tables/dbf/structure_builder.h"
#include "platform/tables/errors.h"

namespace plat::tables::dbf {

namespace {

// Changes only a to z and leaves other bytes alone, so the result does not depend on the locale.
// make() and indexOf() both use it, which lets a lookup match the stored names by plain
// comparison.
std::string upperAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

}  // namespace

std::optional<FieldType> fieldTypeFromLetter(char letter) {
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    switch (letter) {
        case 'C':
        case 'N':
        case 'F':
        case 'D':
        case 'L':
        case 'I':
        case 'Y':
        case 'B':
        case 'T':
        case 'M':
            // The enumerators have the header letters as their values, so a cast is enough once
            // the letter is known to be listed. A new type must be added to this list too; the "0"
            // of "_NullFlags" gives nullopt.
            return static_cast<FieldType>(letter);
        default:
            return std::nullopt;
    }
}

char fieldTypeLetter(FieldType type) {
    return static_cast<char>(type);
}

int fixedWidth(FieldType type, uint8_t version) {
    switch (type) {
        case FieldType::Date:
            return 8;
        case FieldType::Logical:
            return 1;
        case FieldType::Integer:
            return 4;
        case FieldType::Currency:
        case FieldType::Double:
        case FieldType::DateTime:
            return 8;
        case FieldType::Memo:
            return version == kVersionMemoDigits ? 10 : 4;
        default:
            return 0;
    }
}

std::string checkFieldName(const std::string& name) {
    // The size is in bytes, which equals characters for every accepted name, as the loop below
    // admits only ASCII.
    if (name.empty() || name.size() > kMaxNameLength) {
        return "имя поля должно содержать от 1 до 10 символов";
    }
    if (name[0] >= '0' && name[0] <= '9') return "имя поля не может начинаться с цифры";
    for (char c : name) {
        bool ok =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return "имя поля может содержать только латинские буквы, цифры и \"_\"";
    }
    return {};
}

std::string checkFieldShape(const FieldDef& def, uint8_t version) {
    const int w = def.width;
    const int d = def.decimals;
    switch (def.type) {
        case FieldType::Character:
            if (w < 1 || w > kMaxCharWidth) return "ширина символьного поля от 1 до 254";
            if (d != 0) return "у символьного поля нет десятичных знаков";
            return {};
        case FieldType::Numeric:
        case FieldType::Float:
            if (w < 1 || w > kMaxNumericWidth) return "ширина числового поля от 1 до 20";
            // Decimals must leave at least one place of the width over: N(5,4) passes and N(5,5)
            // does not. With no decimals, the width test alone decides.
            if (d < 0 || d > 18 || (d > 0 && d >= w)) {
                return "число десятичных знаков должно быть меньше ширины поля";
            }
            return {};
        default:
            // The width must match exactly, and 0 is refused here; make() replaces a 0 by the
            // fixed width before it calls this.
            if (w != fixedWidth(def.type, version)) return "неверная ширина поля";
            if (d < 0 || d > 18) return "неверное число десятичных знаков";
            return {};
    }
}

TableStructure TableStructure::make(std::vector<FieldDef> defs, const StructureOptions& options) {
    if (defs.empty()) throw FieldError(options.fileName, "", "В таблице нет ни одного поля");
    if (defs.size() > kMaxFields) {
        // Index 255 is the 256th definition, the first one over the limit, so the error names that
        // field.
        throw FieldError(options.fileName, defs[kMaxFields].name,
                         "Поле " + defs[kMaxFields].name + ": в таблице больше 255 полей");
    }
    StructureBuilder::Parts parts;
    parts.codePage = options.codePage;
    parts.hasCdx = options.hasCdx;
    std::set<std::string> seen;
    // Byte 0 is the deletion mark, so the first field starts at 1. The sum is kept in 32 bits so
    // that it can be compared with 0xFFFF before it is narrowed.
    uint32_t offset = 1;
    int nullable = 0;
    for (FieldDef& def : defs) {
        // Done before the test for repeats, so "Sum" and "SUM" count as the same name.
        def.name = upperAscii(def.name);
        auto refuse = [&](const std::string& why) {
            throw FieldError(options.fileName, def.name, "Поле " + def.name + ": " + why);
        };
        if (std::string why = checkFieldName(def.name); !why.empty()) refuse(why);
        if (!seen.insert(def.name).second) refuse("имя поля повторяется");
        if (def.width == 0) def.width = fixedWidth(def.type, kVersionCurrent);
        // C, N and F have a fixed width of 0 and skip this test. Double is exempt as well: its
        // decimals go on to checkFieldShape(), which takes 0 to 18.
        if (def.type != FieldType::Double && fixedWidth(def.type, kVersionCurrent) != 0 &&
            def.decimals != 0) {
            refuse("у поля этого типа нет десятичных знаков");
        }
        if (std::string why = checkFieldShape(def, kVersionCurrent); !why.empty()) refuse(why);
        // Bits are numbered in field order and only nullable fields use one: if the first and
        // third of three fields are nullable, they get 0, -1 and 1. `def` is copied, not moved,
        // because a later error may still need the names in `defs`.
        Field f{def, offset, def.nullable ? nullable++ : -1};
        offset += static_cast<uint32_t>(def.width);
        parts.fields.push_back(std::move(f));
    }
    // Rounds up to whole bytes: 8 nullable fields need one byte, 9 need two, and none needs zero.
    parts.nullFlagsWidth = (nullable + 7) / 8;
    parts.nullFlagsOffset = parts.nullFlagsWidth > 0 ? offset : 0;
    // The flags follow the last field. With C(10) and a nullable D, the fields start at 1 and 11,
    // the flags at 19, and the record is 20 bytes long.
    offset += static_cast<uint32_t>(parts.nullFlagsWidth);
    // "_NullFlags" is not among `fields` but has a descriptor of its own in the header, so it
    // counts towards the header length.
    const size_t descriptors = parts.fields.size() + (parts.nullFlagsWidth > 0 ? 1 : 0);
    parts.headerLength = static_cast<uint16_t>(kPrefixLength + kDescriptorLength * descriptors + 1 +
                                               kBacklinkLength);
    if (offset > 0xFFFF) {
        throw FieldError(options.fileName, defs.back().name, "Слишком длинная запись таблицы");
    }
    parts.recordLength = static_cast<uint16_t>(offset);
    return StructureBuilder::assemble(std::move(parts));
}

std::optional<size_t> TableStructure::indexOf(std::string_view name) const {
    const std::string wanted = upperAscii(name);
    for (size_t i = 0; i < fields_.size(); ++i) {
        if (fields_[i].def.name == wanted) return i;
    }
    return std::nullopt;
}

bool TableStructure::hasMemo() const {
    return std::any_of(fields_.begin(), fields_.end(),
                       [](const Field& f) { return f.def.type == FieldType::Memo; });
}

// Copies the parts without testing them, so the caller must have checked the fields, offsets and
// lengths first.
TableStructure StructureBuilder::assemble(Parts parts) {
    TableStructure s;
    s.fields_ = std::move(parts.fields);
    s.version_ = parts.version;
    s.codePage_ = parts.codePage;
    s.hasCdx_ = parts.hasCdx;
    s.headerLength_ = parts.headerLength;
    s.recordLength_ = parts.recordLength;
    s.nullFlagsOffset_ = parts.nullFlagsOffset;
    s.nullFlagsWidth_ = parts.nullFlagsWidth;
    return s;
}

TableStructure StructureBuilder::withCodePage(const TableStructure& s, values::CodePage cp) {
    TableStructure copy = s;
    copy.codePage_ = cp;
    return copy;
}

}  // namespace plat::tables::dbf
