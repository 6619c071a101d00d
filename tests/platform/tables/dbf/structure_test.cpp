// The layout of a new table and the field definitions it refuses.

#include <gtest/gtest.h>

#include "platform/tables/dbf/structure.h"
#include "platform/tables/errors.h"

namespace plat::tables::dbf {
namespace {

TEST(DbfStructure, LaysOutFieldsNullFlagsAndHeader) {
    const TableStructure s = TableStructure::make({{"name", FieldType::Character, 20},
                                                   {"Summa", FieldType::Numeric, 12, 2, true},
                                                   {"DATA", FieldType::Date},
                                                   {"PRIM", FieldType::Memo},
                                                   {"FLAG", FieldType::Logical, 0, 0, true},
                                                   {"STAMP", FieldType::DateTime}},
                                                  {.fileName = "t.dbf"});
    ASSERT_EQ(s.fieldCount(), 6u);
    EXPECT_EQ(s.field(0).name(), "NAME");
    EXPECT_EQ(s.field(1).name(), "SUMMA");
    // Byte 0 of a record is the deletion mark, so fields start at 1 and each begins where the last
    // one ends: 1 + 20 = 21, 21 + 12 = 33, and so on up to 46 + 8 = 54, where the null flags go.
    const uint32_t offsets[] = {1, 21, 33, 41, 45, 46};
    const int widths[] = {20, 12, 8, 4, 1, 8};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(s.field(i).offset, offsets[i]) << i;
        EXPECT_EQ(s.field(i).width(), widths[i]) << i;
    }
    // Bits are handed out to nullable fields only, in field order: FLAG is the fifth field but
    // gets bit 1, and a field that can't be null has -1.
    EXPECT_EQ(s.field(0).nullBit, -1);
    EXPECT_EQ(s.field(1).nullBit, 0);
    EXPECT_EQ(s.field(4).nullBit, 1);
    EXPECT_EQ(s.nullFlagsOffset(), 54u);
    EXPECT_EQ(s.nullFlagsWidth(), 1);
    EXPECT_EQ(s.recordLength(), 55);
    // Prefix, seven descriptors (with "_NullFlags"), terminator, backlink area.
    EXPECT_EQ(s.headerLength(), 32 + 7 * 32 + 1 + 263);
    EXPECT_TRUE(s.hasMemo());
    // Names are kept in capitals and looked up in any case.
    EXPECT_EQ(s.indexOf("summa"), 1u);
    EXPECT_EQ(s.indexOf("NONE"), std::nullopt);
    // Record numbers start at 1, so two records of 55 bytes lie before record 3: 520 + 110 = 630.
    EXPECT_EQ(s.recordOffset(3), s.headerLength() + 2u * 55);
}

TEST(DbfStructure, NullFlagsGrowByteByByte) {
    // Nine nullable fields are one more than a byte of flags can hold, so bit 8 opens a second
    // byte. The record is then 1 + 36 + 2 = 39 bytes.
    std::vector<FieldDef> defs;
    for (int i = 0; i < 9; ++i) {
        defs.push_back(
            {std::string("F").append(std::to_string(i)), FieldType::Integer, 0, 0, true});
    }
    const TableStructure s = TableStructure::make(defs, {});
    EXPECT_EQ(s.nullFlagsWidth(), 2);
    EXPECT_EQ(s.field(8).nullBit, 8);
    EXPECT_EQ(s.recordLength(), 1 + 9 * 4 + 2);
}

// A set of fields that must be refused, with the name the error has to give.
struct Refusal {
    std::vector<FieldDef> defs;
    std::string field;
};

TEST(DbfStructure, RefusesBadDefinitionsByFieldName) {
    std::vector<FieldDef> many;
    // Makes 256 fields, F0 to F255. The error must name the last, the first one past the limit of
    // 255.
    for (int i = 0; i <= 255; ++i)
        many.push_back({std::string("F").append(std::to_string(i)), FieldType::Logical});
    // Names fail on a leading digit, an eleventh character, a letter outside ASCII, a space, or a
    // repeat in other case, which is reported in capitals. Widths fail at both ends of the range
    // for text and above it for numbers. Five decimals in a width of five leave no room for the
    // point, a date is 8 wide, and an integer takes no decimals.
    const std::vector<Refusal> cases = {
        {{{"1ABC", FieldType::Character, 5}}, "1ABC"},
        {{{"ELEVENCHARS", FieldType::Character, 5}}, "ELEVENCHARS"},
        {{{"ИМЯ", FieldType::Character, 5}}, "ИМЯ"},
        {{{"A B", FieldType::Character, 5}}, "A B"},
        {{{"KOD", FieldType::Integer}, {"kod", FieldType::Character, 5}}, "KOD"},
        {{{"TEXT", FieldType::Character, 0}}, "TEXT"},
        {{{"TEXT", FieldType::Character, 255}}, "TEXT"},
        {{{"SUMMA", FieldType::Numeric, 21}}, "SUMMA"},
        {{{"SUMMA", FieldType::Numeric, 5, 5}}, "SUMMA"},
        {{{"DATA", FieldType::Date, 10}}, "DATA"},
        {{{"KOD", FieldType::Integer, 4, 2}}, "KOD"},
        {many, "F255"},
    };
    for (const Refusal& c : cases) {
        try {
            TableStructure::make(c.defs, {.fileName = "bad.dbf"});
            ADD_FAILURE() << "accepted " << c.field;
        } catch (const FieldError& e) {
            // The field is checked on its own and again within the message, so a refusal for the
            // wrong field doesn't pass.
            EXPECT_EQ(e.field(), c.field);
            EXPECT_EQ(e.file(), "bad.dbf");
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace plat::tables::dbf
