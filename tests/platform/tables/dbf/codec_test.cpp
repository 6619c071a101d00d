// What the record codec stores for each field type, what it reads from other
// programs' bytes, and the values it refuses.

#include <gtest/gtest.h>

#include <cstring>

#include "test_table.h"

namespace plat::tables::dbf {
namespace {

using testing::TestTable;
using values::CodePage;
using values::Date;
using values::DateTime;
using values::Decimal;
using values::Value;

// The text must be a valid number, because the result of parse is dereferenced without a check.
Decimal dec(const char* text) {
    return *Decimal::parse(text);
}

// Cuts the field out of the raw record by its offset and width. The length is passed explicitly,
// so zero bytes inside binary fields are kept.
std::string bytesOf(const std::vector<std::byte>& rec, const Field& f) {
    return {reinterpret_cast<const char*>(rec.data() + f.offset), static_cast<size_t>(f.width())};
}

// The cases' structs have constructors: built as aggregates in a table,
// they make GCC 12 at -O3 warn of strings it thinks uninitialized.
struct Stored {
    Stored(FieldDef d, Value i, std::string b, Value o)
        : def(std::move(d)), in(std::move(i)), bytes(std::move(b)), out(std::move(o)) {}
    FieldDef def;
    Value in;
    std::string bytes;  // as stored in the field
    // Differs from the input where storing changes the value: 12.345 in two decimals comes back as
    // 12.35, and "Абв" in a field of five comes back with two blanks.
    Value out;          // as read back
};

TEST(DbfRecordCodec, StoresEveryTypeAsTheFormatSays) {
    // Halves round away from zero, so 2.5 becomes 3 and -2.5 becomes -3. A number too tight for
    // its leading zero drops it: 0.5 in three places is ".50". Currency is a count of
    // ten-thousandths: 12.34567 rounds to 123457, or 0x1E241, stored low byte first as 41 E2 01.
    // One second past midnight is 1000 milliseconds, 0x03E8. Binary contents give their length,
    // since a plain literal would end at its first zero byte.
    const Stored cases[] = {
        {{"T", FieldType::Character, 5}, "Абв", "\xC0\xE1\xE2  ", "Абв  "},
        {{"T", FieldType::Character, 2}, "ab   ", "ab", "ab"},
        {{"T", FieldType::Character, 3}, "", "   ", "   "},
        {{"N", FieldType::Numeric, 8, 2}, dec("12.345"), "   12.35", dec("12.35")},
        {{"N", FieldType::Numeric, 8, 2}, dec("-12.345"), "  -12.35", dec("-12.35")},
        {{"N", FieldType::Numeric, 5}, dec("2.5"), "    3", 3},
        {{"N", FieldType::Numeric, 5}, dec("-2.5"), "   -3", -3},
        {{"N", FieldType::Numeric, 3, 2}, dec("0.5"), ".50", dec("0.5")},
        {{"N", FieldType::Numeric, 4, 2}, dec("-0.5"), "-.50", dec("-0.5")},
        {{"N", FieldType::Numeric, 20, 2},
         dec("999999999999999.99"),
         "  999999999999999.99",
         dec("999999999999999.99")},
        {{"F", FieldType::Float, 10, 3}, dec("1.5"), "     1.500", dec("1.5")},
        {{"D", FieldType::Date},
         *Date::fromYmd(2026, 12, 29),
         "20261229",
         *Date::fromYmd(2026, 12, 29)},
        {{"D", FieldType::Date}, Date(), "        ", Date()},
        {{"L", FieldType::Logical}, true, "T", true},
        {{"L", FieldType::Logical}, false, "F", false},
        {{"I", FieldType::Integer}, -7, std::string("\xF9\xFF\xFF\xFF", 4), -7},
        {{"I", FieldType::Integer}, dec("2.5"), std::string("\x03\0\0\0", 4), 3},
        {{"Y", FieldType::Currency},
         dec("12.34567"),
         std::string("\x41\xE2\x01\0\0\0\0\0", 8),
         dec("12.3457")},
        {{"B", FieldType::Double},
         dec("0.1"),
         std::string("\x9A\x99\x99\x99\x99\x99\xB9\x3F", 8),
         dec("0.1")},
        // 01.01.2000 is Julian day 2451545 (0x00256859).
        {{"T", FieldType::DateTime},
         *DateTime::fromParts(2000, 1, 1, 0, 0, 1),
         std::string("\x59\x68\x25\x00\xE8\x03\x00\x00", 8),
         *DateTime::fromParts(2000, 1, 1, 0, 0, 1)},
        {{"T", FieldType::DateTime},
         *Date::fromYmd(2000, 1, 1),
         std::string("\x59\x68\x25\x00\x00\x00\x00\x00", 8),
         DateTime(*Date::fromYmd(2000, 1, 1), 0)},
        {{"T", FieldType::DateTime}, DateTime(), std::string(8, '\0'), DateTime()},
    };
    for (const Stored& c : cases) {
        // Each case gets a table of its own with a single field, so the field index is 0
        // throughout.
        TestTable t({c.def});
        std::vector<std::byte> rec = t.codec.blankRecord();
        t.codec.encode(rec, 0, c.in);
        // The bytes are checked apart from the value read back, since an encoder and a decoder
        // that share a mistake would still agree with each other.
        EXPECT_EQ(bytesOf(rec, t.codec.structure().field(0)), c.bytes) << c.in.toDisplay();
        EXPECT_EQ(t.codec.decode(rec, 0), c.out) << c.in.toDisplay();
    }
}

// A case without an input value: the bytes go into the record directly, because our own encoder
// would not produce most of them.
struct Foreign {
    Foreign(FieldDef d, std::string b, Value o)
        : def(std::move(d)), bytes(std::move(b)), out(std::move(o)) {}
    FieldDef def;
    std::string bytes;
    Value out;
};

TEST(DbfRecordCodec, ReadsWhatOtherProgramsStore) {
    // A blank number reads as 0, and zero bytes after the digits are passed over like blanks. A
    // logical field is true for t, T, y and Y, while "?" and a blank read as false rather than as
    // null.
    const Foreign cases[] = {
        {{"N", FieldType::Numeric, 6, 2}, "      ", 0},
        {{"N", FieldType::Numeric, 6, 2}, "  1.5 ", dec("1.5")},
        {{"N", FieldType::Numeric, 6, 0}, std::string("12\0\0\0\0", 6), 12},
        {{"N", FieldType::Numeric, 6, 0}, "+0007 ", 7},
        {{"D", FieldType::Date}, "00000000", Date()},
        {{"L", FieldType::Logical}, "t", true},
        {{"L", FieldType::Logical}, "Y", true},
        {{"L", FieldType::Logical}, "y", true},
        {{"L", FieldType::Logical}, "?", false},
        {{"L", FieldType::Logical}, " ", false},
        {{"L", FieldType::Logical}, "N", false},
    };
    for (const Foreign& c : cases) {
        TestTable t({c.def});
        std::vector<std::byte> rec = t.codec.blankRecord();
        // Byte 0 of a record is the deletion mark, so the only field starts at byte 1. The bytes
        // of a case have to fill the whole field, or the rest would keep what blankRecord put
        // there.
        std::memcpy(rec.data() + 1, c.bytes.data(), c.bytes.size());
        EXPECT_EQ(t.codec.decode(rec, 0), c.out) << c.bytes;
    }
}

TEST(DbfRecordCodec, GarbledFieldBytesNameTheFileAndField) {
    // The last member is not looked at here, since decoding must throw. The first DateTime has day
    // number 1. The second has a good day, but 0x7FFFFFFF milliseconds, while a day has only
    // 86400000. The Double is the bit pattern of positive infinity, which no decimal can hold.
    const Foreign cases[] = {
        {{"SUMMA", FieldType::Numeric, 6, 2}, "12a.00", {}},
        {{"SUMMA", FieldType::Numeric, 6, 2}, "******", {}},
        {{"SUMMA", FieldType::Numeric, 6, 2}, "   -  ", {}},
        {{"SUMMA", FieldType::Date}, "2026x229", {}},
        {{"SUMMA", FieldType::DateTime}, std::string("\x01\0\0\0\0\0\0\0", 8), {}},
        {{"SUMMA", FieldType::DateTime}, std::string("\x59\x68\x25\x00\xFF\xFF\xFF\x7F", 8), {}},
        {{"SUMMA", FieldType::Double}, std::string("\0\0\0\0\0\0\xF0\x7F", 8), {}},
    };
    for (const Foreign& c : cases) {
        TestTable t({c.def}, CodePage::Windows1251, "garbled.dbf");
        std::vector<std::byte> rec = t.codec.blankRecord();
        std::memcpy(rec.data() + 1, c.bytes.data(), c.bytes.size());
        // Written out instead of EXPECT_THROW, because the exception's file and text are examined.
        // Reaching ADD_FAILURE means that decode returned a value.
        try {
            t.codec.decode(rec, 0);
            ADD_FAILURE() << "read " << c.bytes;
        } catch (const FormatError& e) {
            EXPECT_EQ(e.file(), "garbled.dbf");
            EXPECT_NE(std::string(e.what()).find("SUMMA"), std::string::npos) << e.what();
        }
    }
}

// The code page belongs to the case, because whether a text can be stored depends on it.
struct Refused {
    Refused(FieldDef d, CodePage c, Value v) : def(std::move(d)), cp(c), value(std::move(v)) {}
    FieldDef def;
    CodePage cp;
    Value value;
};

TEST(DbfRecordCodec, RefusesWhatDoesNotFitByFieldNameAndKeepsTheRecord) {
    const CodePage win = CodePage::Windows1251;
    const CodePage dos = CodePage::Cp866;
    // Width counts bytes in the table's code page: "Абвг" needs four. In N(5,2) the value 1000
    // would need "1000.00", seven places, and -100 in three places has no room for its sign.
    // 2147483648 is one more than a 32-bit integer holds. The Currency value times 10000 is 10^19,
    // above the 64-bit limit of about 9.22 * 10^18. The remaining cases have the wrong kind of
    // value: text is not parsed into a number or date, and a null needs a nullable field.
    const Refused cases[] = {
        {{"NAME", FieldType::Character, 3}, win, "abcd"},
        {{"NAME", FieldType::Character, 3}, win, "Абвг"},
        {{"NAME", FieldType::Character, 10}, win, "Улыбка ☺"},
        {{"NAME", FieldType::Character, 10}, dos, "Цена 5 €"},
        {{"NAME", FieldType::Memo}, win, "☺"},
        {{"NAME", FieldType::Character, 10}, win, 5},
        {{"NAME", FieldType::Character, 10}, win, Value()},
        {{"SUMMA", FieldType::Numeric, 5, 2}, win, 1000},
        {{"SUMMA", FieldType::Numeric, 5, 2}, win, dec("999.995")},
        {{"SUMMA", FieldType::Numeric, 3}, win, -100},
        {{"SUMMA", FieldType::Numeric, 10, 2}, win, "12"},
        {{"SUMMA", FieldType::Integer}, win, int64_t{2147483648}},
        {{"SUMMA", FieldType::Currency}, win, dec("1000000000000000")},
        {{"DATA", FieldType::Date}, win, "20261229"},
        {{"DATA", FieldType::Date}, win, *DateTime::fromParts(2026, 1, 1, 1, 1, 1)},
        {{"FLAG", FieldType::Logical}, win, 1},
        {{"STAMP", FieldType::DateTime}, win, "x"},
    };
    for (const Refused& c : cases) {
        // The field under test comes second, behind one that holds data, so damage to a neighbour
        // would show.
        TestTable t({{"KEEP", FieldType::Character, 4}, c.def}, c.cp, "refuse.dbf");
        std::vector<std::byte> rec = t.codec.blankRecord();
        t.codec.encode(rec, 0, "keep");
        // A full copy, taken after "keep" is stored, to compare with once the encode has failed.
        const std::vector<std::byte> before = rec;
        try {
            // The memo file is passed in every case, so that the Memo case fails because of its
            // text and not for want of a file.
            t.codec.encode(rec, 1, c.value, t.memo.get());
            ADD_FAILURE() << "stored " << c.value.toDisplay() << " in " << c.def.name;
        } catch (const FieldError& e) {
            EXPECT_EQ(e.field(), c.def.name);
            EXPECT_EQ(e.file(), "refuse.dbf");
            EXPECT_NE(std::string(e.what()).find(c.def.name), std::string::npos);
        }
        // A refused value must leave no trace, neither in its own field nor in the rest of the
        // record.
        EXPECT_EQ(rec, before) << c.value.toDisplay();
        // check() has to reach the same verdict without being given a record.
        EXPECT_THROW(t.codec.check(1, c.value), FieldError);
    }
}

TEST(DbfRecordCodec, EuroFitsWindows1251ButNotCp866) {
    TestTable win({{"NAME", FieldType::Character, 3}}, CodePage::Windows1251);
    std::vector<std::byte> rec = win.codec.blankRecord();
    win.codec.encode(rec, 0, "5€");
    // The euro sign takes one byte in Windows-1251, so the text fills two of the three places and
    // one blank follows.
    EXPECT_EQ(win.codec.decode(rec, 0), Value("5€ "));
    TestTable dos({{"NAME", FieldType::Character, 3}}, CodePage::Cp866);
    EXPECT_THROW(dos.codec.check(0, "5€"), FieldError);
    // The buffer of the first table is used again. Both tables have the same single field, so the
    // record layout is the same and only the code page differs.
    dos.codec.encode(rec, 0, "Ёж");
    EXPECT_EQ(bytesOf(rec, dos.codec.structure().field(0)), "\xF0\xA6 ");
    EXPECT_EQ(dos.codec.decode(rec, 0), Value("Ёж "));
}

TEST(DbfRecordCodec, NullFlagsAreKeptPerField) {
    TestTable t({{"A", FieldType::Numeric, 5, 0, true},
                 {"B", FieldType::Character, 3},
                 {"C", FieldType::Date, 0, 0, true}});
    std::vector<std::byte> rec = t.codec.blankRecord();
    EXPECT_FALSE(t.codec.isNull(rec, 0));
    // A blank numeric field without its null flag reads as 0, so only the flag makes a null.
    EXPECT_EQ(t.codec.decode(rec, 0), Value(0));
    t.codec.encode(rec, 0, Value());
    t.codec.encode(rec, 2, Value());
    EXPECT_TRUE(t.codec.decode(rec, 0).isNull());
    EXPECT_TRUE(t.codec.decode(rec, 2).isNull());
    // Bits are given to nullable fields only, in field order: A has bit 0 and C has bit 1, while B
    // between them takes none. Both set makes 0x03.
    EXPECT_EQ(static_cast<uint8_t>(rec[t.codec.structure().nullFlagsOffset()]), 0x03);
    // Storing a value clears the field's own flag. C stays null, which leaves 0x02.
    t.codec.encode(rec, 0, 42);
    EXPECT_EQ(t.codec.decode(rec, 0), Value(42));
    EXPECT_TRUE(t.codec.isNull(rec, 2));
    EXPECT_EQ(static_cast<uint8_t>(rec[t.codec.structure().nullFlagsOffset()]), 0x02);
    // A field that cannot be null has no bit; the answer is false, not an error.
    EXPECT_FALSE(t.codec.isNull(rec, 1));
}

TEST(DbfRecordCodec, MemosGoThroughTheMemoFile) {
    TestTable t({{"KOD", FieldType::Integer}, {"PRIM", FieldType::Memo, 0, 0, true}});
    std::string text;
    // Two bytes each in UTF-8 but one in Windows-1251, so 600 bytes of input become 300 in the
    // memo file.
    for (int i = 0; i < 300; ++i) text += "ж";
    std::vector<std::byte> rec = t.codec.blankRecord();
    t.codec.encode(rec, 1, Value(text), t.memo.get());
    // The record holds just the number of the block where the text starts. Block 8 at byte 512
    // means blocks of 64 bytes.
    const uint32_t block = t.codec.memoBlock(rec, 1);
    EXPECT_EQ(block, 8u);  // the first block after the 512-byte header
    EXPECT_EQ(t.codec.decode(rec, 1, t.memo.get()), Value(text));
    // Read past the codec, to show that the memo file holds the text in the table's code page.
    EXPECT_EQ(t.memo->read(block).bytes, std::string(300, '\xE6'));

    // Starts with other contents, since decodeText has to replace what the caller's buffer holds
    // and not append to it.
    std::string reused = "old contents";
    t.codec.decodeText(rec, 1, reused, t.memo.get());
    EXPECT_EQ(reused, text);

    // An empty text takes no block: the field gets number 0 and still reads as "", which differs
    // from the null stored next.
    t.codec.encode(rec, 1, "", t.memo.get());
    EXPECT_EQ(t.codec.memoBlock(rec, 1), 0u);
    EXPECT_EQ(t.codec.decode(rec, 1, t.memo.get()), Value(""));
    t.codec.encode(rec, 1, Value(), t.memo.get());
    EXPECT_TRUE(t.codec.decode(rec, 1, t.memo.get()).isNull());

    // Points the null field back at the first memo's block, so that the encode after it starts
    // from a field that already refers to one.
    t.codec.setMemoBlock(rec, 1, block);
    t.codec.encode(rec, 1, "x", t.memo.get());
    // With a block number in the record but no memo file to follow it into, decoding throws
    // instead of returning an empty text.
    EXPECT_THROW(t.codec.decode(rec, 1, nullptr), FormatError);
}

TEST(DbfRecordCodec, DecodesOneTextFieldIntoAReusedBuffer) {
    TestTable t({{"KOD", FieldType::Integer}, {"NAME", FieldType::Character, 6}});
    std::vector<std::byte> rec = t.codec.blankRecord();
    t.codec.encode(rec, 1, "Ёлка");
    // Longer than the decoded text, so any leftover of the old contents would show.
    std::string buffer = "previous value, longer";
    t.codec.decodeText(rec, 1, buffer);
    EXPECT_EQ(buffer, "Ёлка  ");
    // Asking for the text of an Integer field is an error of the caller, so it is an
    // invalid_argument and not a FormatError, which is for bad bytes.
    EXPECT_THROW(t.codec.decodeText(rec, 0, buffer), std::invalid_argument);
    EXPECT_FALSE(RecordCodec::isDeleted(rec));
    // The mark is the record's first byte, outside all fields, so these two calls need no
    // structure and are static.
    RecordCodec::setDeleted(rec, true);
    EXPECT_TRUE(RecordCodec::isDeleted(rec));
    EXPECT_EQ(static_cast<char>(rec[0]), '*');
}

}  // namespace
}  // namespace plat::tables::dbf
