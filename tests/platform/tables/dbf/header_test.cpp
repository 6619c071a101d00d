// Header round trips, the damage that opening a table detects, the repair of
// a record count, and the code page of unmarked tables.

#include <gtest/gtest.h>

#include <functional>

#include "test_table.h"

namespace plat::tables::dbf {
namespace {

using testing::MemoryStore;
using testing::TestTable;
using values::CodePage;
using values::Date;
using values::Value;

// The order is relied on below: EveryKindOfDamage works out descriptor positions from it. SUMMA is
// nullable, which adds a hidden fifth descriptor for the null flags.
std::vector<FieldDef> sampleFields() {
    return {{"NAME", FieldType::Character, 10},
            {"SUMMA", FieldType::Numeric, 12, 2, true},
            {"DATA", FieldType::Date},
            {"PRIM", FieldType::Memo}};
}

// Record 1 is live and filled. Record 2 is deleted and has a null number, an empty date and an
// empty memo. Several tests count on exactly these two.
TestTable sampleTable(const std::string& name = "sample.dbf") {
    TestTable t(sampleFields(), CodePage::Windows1251, name);
    t.append({"первый", 1, *Date::fromYmd(2026, 1, 2), "примечание"});
    t.append({"второй", Value(), Date(), ""}, true);
    return t;
}

TEST(DbfHeader, ReadsBackWhatWasWritten) {
    TestTable t = sampleTable();
    const OpenedHeader h = readHeader(t.dbf);
    EXPECT_EQ(h.prefix.version, 0x30);
    EXPECT_EQ(h.prefix.recordCount, 2u);
    EXPECT_EQ(h.recordsInFile, 2u);
    EXPECT_EQ(h.prefix.lastChange, *Date::fromYmd(2026, 12, 29));
    EXPECT_EQ(t.dbf.at(1), 126);  // years since 1900
    EXPECT_EQ(h.prefix.flags, kFlagMemo);
    EXPECT_EQ(h.prefix.codePageMark, 0xC9);
    EXPECT_EQ(h.prefix.headerLength, t.codec.structure().headerLength());
    // The end mark of the descriptors stands just before the backlink area that closes the header.
    EXPECT_EQ(t.dbf.at(h.prefix.headerLength - kBacklinkLength - 1), kHeaderEnd);
    // The file is the header, two records and one byte for the end mark, with nothing between
    // them.
    EXPECT_EQ(t.dbf.bytes().size(), h.prefix.headerLength + 2u * h.prefix.recordLength + 1);
    EXPECT_EQ(t.dbf.at(t.dbf.bytes().size() - 1), kFileEnd);
    // The hidden field for the null flags is not counted. An ASSERT, because the loop below reads
    // four fields by index.
    ASSERT_EQ(h.structure.fieldCount(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(h.structure.field(i).def, t.codec.structure().field(i).def);
        EXPECT_EQ(h.structure.field(i).offset, t.codec.structure().field(i).offset);
    }
    EXPECT_EQ(h.structure.nullFlagsOffset(), t.codec.structure().nullFlagsOffset());

    // Built from the structure just read, not from the writer's, so the decoding rests on the
    // header alone.
    RecordCodec codec(h.structure, "sample.dbf");
    MemoFile memo(t.fpt);
    const std::vector<std::byte> second = t.record(2);
    EXPECT_TRUE(RecordCodec::isDeleted(second));
    EXPECT_TRUE(codec.decode(second, 1).isNull());
    EXPECT_EQ(codec.decode(t.record(1), 3, &memo), Value("примечание"));
}

TEST(DbfHeader, ChangeCounterSurvivesEveryRewrite) {
    TestTable t(sampleFields());
    writeHeader(t.dbf, t.codec.structure(), {.changeCounter = 41});
    EXPECT_EQ(readChangeCounter(t.dbf), 41u);
    // Without a counter among the options, writeHeader has to keep the one already in the file.
    writeHeader(t.dbf, t.codec.structure(), {});
    EXPECT_EQ(readChangeCounter(t.dbf), 41u);
    // Four different bytes, so a counter that is partly overwritten or written in another byte
    // order would not compare equal.
    writeChangeCounter(t.dbf, 0xA1B2C3D4);
    t.append({"a"});
    writeFlags(t.dbf, kFlagCdx | kFlagMemo);
    // Byte 4 is the lowest byte of the record count. The file holds one record, so repair must
    // report 7 as the old count and 1 as the new.
    t.dbf.set(4, 7);  // a count that the file does not hold
    const RepairResult r = repairHeader(t.dbf, *Date::fromYmd(2027, 1, 1));
    EXPECT_EQ(r.oldCount, 7u);
    EXPECT_EQ(r.newCount, 1u);
    // Since the counter was set, an append, a change of flags and a repair have each written to
    // the header, and none may touch it.
    EXPECT_EQ(readChangeCounter(t.dbf), 0xA1B2C3D4);
    EXPECT_EQ(readPrefix(t.dbf).flags, kFlagCdx | kFlagMemo);
    EXPECT_TRUE(readHeader(t.dbf).structure.hasCdx());
}

TEST(DbfHeader, ReadsTheOlderVersions) {
    for (const uint8_t version : {kVersionPlain, kVersionAutoInc}) {
        TestTable t({{"NAME", FieldType::Character, 10}, {"KOD", FieldType::Numeric, 5}});
        t.append({"Иванов", 17});
        // Only the version byte changes; the rest stays as our own writer left it.
        t.dbf.set(0, version);
        if (version == kVersionPlain) {
            // Old writers left memory addresses where the offsets are kept.
            for (size_t d = 32; d < 96; d += 32) t.dbf.set(d + 12, 0xEE), t.dbf.set(d + 15, 0x7F);
        }
        const OpenedHeader h = readHeader(t.dbf);
        EXPECT_EQ(h.structure.version(), version);
        // The offset has to come from the widths, not from the descriptor: the deletion mark takes
        // byte 0 and NAME bytes 1 to 10, so KOD starts at 11.
        EXPECT_EQ(h.structure.field(1).offset, 11u);
        EXPECT_EQ(RecordCodec(h.structure, "t").decodeAll(t.record(1)),
                  (std::vector<Value>{"Иванов    ", 17}));
    }
}

// The function edits the raw bytes of a good table; the text names the case when a test fails.
struct Damage {
    const char* what;
    std::function<void(MemoryStore&)> spoil;
};

TEST(DbfHeader, EveryKindOfDamageNamesTheFile) {
    // Offsets of the sample's first descriptor (NAME) and the DATA descriptor.
    constexpr size_t name = 32;
    // The fixed part of the header takes 32 bytes and each descriptor another 32. DATA is the
    // third field, so two descriptors precede it and it starts at 96.
    constexpr size_t data = 32 + 2 * 32;
    // Numbers in the header are stored low byte first: 0x7F in byte 9 alone makes a header length
    // of at least 32512, far beyond this file. The sample has two records, so counts of 3 and 1
    // miss in both directions. Within a descriptor, byte 11 is the type, 12 the offset, 16 the
    // width and 17 the decimals.
    const std::vector<Damage> cases = {
        {"shorter than a prefix", [](MemoryStore& s) { s.resize(20); }},
        {"unknown version", [](MemoryStore& s) { s.set(0, 0x99); }},
        {"header length too small", [](MemoryStore& s) { s.set(8, 40), s.set(9, 0); }},
        {"header beyond the file", [](MemoryStore& s) { s.set(9, 0x7F); }},
        {"header cut", [](MemoryStore& s) { s.resize(200); }},
        {"record count too high", [](MemoryStore& s) { s.set(4, 3); }},
        {"record count too low", [](MemoryStore& s) { s.set(4, 1); }},
        {"last record truncated", [](MemoryStore& s) { s.resize(s.size() - 5); }},
        {"record length", [](MemoryStore& s) { s.set(10, s.at(10) + 1); }},
        {"field offset", [](MemoryStore& s) { s.set(name + 32 + 12, 5); }},
        {"date width", [](MemoryStore& s) { s.set(data + 16, 9); }},
        {"numeric decimals", [](MemoryStore& s) { s.set(name + 32 + 17, 12); }},
        {"unknown type", [](MemoryStore& s) { s.set(name + 11, 'Q'); }},
        {"bad field name", [](MemoryStore& s) { s.set(name, '#'); }},
        {"repeated field name",
         [](MemoryStore& s) {
             // Overwrites "DATA" with "NAME". Both have four letters, so the rest of the name
             // field can stay.
             s.set(data, 'N'), s.set(data + 1, 'A'), s.set(data + 2, 'M'), s.set(data + 3, 'E');
         }},
        {"no terminator",
         [](MemoryStore& s) {
             // Five descriptors, the hidden one included, end at byte 192. Everything after them
             // is overwritten, so no end mark can be found further on either.
             for (size_t i = 32 + 5 * 32; i < s.size(); ++i) s.set(i, 'C');
         }},
    };
    for (const Damage& c : cases) {
        // A new table for each case, so that one kind of damage cannot hide another.
        TestTable t = sampleTable("damaged.dbf");
        c.spoil(t.dbf);
        try {
            // Full validation is needed here, because the Structure level accepts a wrong record
            // count.
            readHeader(t.dbf, Validation::Full);
            ADD_FAILURE() << "accepted: " << c.what;
        } catch (const FormatError& e) {
            EXPECT_EQ(e.file(), "damaged.dbf") << c.what;
            EXPECT_NE(std::string(e.what()).find("damaged.dbf"), std::string::npos) << c.what;
        }
    }
    TestTable plain({{"NAME", FieldType::Character, 10}}, CodePage::Windows1251, "plain.dbf");
    plain.dbf.set(name + 18, 0x02);  // nullable, but no "_NullFlags" to keep the flag in
    EXPECT_THROW(readHeader(plain.dbf), FormatError);
}

TEST(DbfHeader, StructureLevelTakesTheCountAsStoredAndRepairMendsIt) {
    TestTable t = sampleTable();
    const size_t full = t.dbf.bytes().size();
    // Seven bytes are less than one record, as NAME alone has ten, so the file still holds two
    // whole records.
    t.dbf.resize(full - 1 + 7);  // drop the end mark, add a partial record
    t.dbf.set(4, 9);
    EXPECT_THROW(readHeader(t.dbf, Validation::Full), FormatError);
    // The two counts are reported apart: the 9 that the header claims and the 2 that the file's
    // size allows.
    const OpenedHeader lenient = readHeader(t.dbf, Validation::Structure);
    EXPECT_EQ(lenient.prefix.recordCount, 9u);
    EXPECT_EQ(lenient.recordsInFile, 2u);

    const RepairResult r = repairHeader(t.dbf, *Date::fromYmd(2027, 3, 4));
    EXPECT_EQ(r.newCount, 2u);
    EXPECT_TRUE(r.cutPartialRecord);
    // Repair cuts the partial record and puts the end mark back, which gives exactly the original
    // size.
    EXPECT_EQ(t.dbf.bytes().size(), full);
    const OpenedHeader mended = readHeader(t.dbf, Validation::Full);
    EXPECT_EQ(mended.prefix.recordCount, 2u);
    EXPECT_EQ(mended.prefix.lastChange, *Date::fromYmd(2027, 3, 4));
    EXPECT_EQ(RecordCodec(mended.structure, "x").decode(t.record(1), 0), Value("первый    "));

    // A second repair finds nothing to cut and leaves the size alone.
    EXPECT_FALSE(repairHeader(t.dbf, Date()).cutPartialRecord);
    EXPECT_EQ(t.dbf.bytes().size(), full);
}

TEST(DbfHeader, UnmarkedTablesGetTheCodePageOfTheirText) {
    struct Case {
        CodePage written;
        uint8_t mark;
        CodePage read;
    };
    // With mark 0 the text decides. So it does with 0x57, where the CP866 text is still
    // recognised. The other marks name their code page themselves.
    const std::vector<Case> cases = {
        {CodePage::Cp866, 0, CodePage::Cp866},
        {CodePage::Windows1251, 0, CodePage::Windows1251},
        {CodePage::Cp866, 0x26, CodePage::Cp866},
        {CodePage::Cp866, 0x65, CodePage::Cp866},
        {CodePage::Cp866, 0x57, CodePage::Cp866},  // a mark of no Russian code page
        {CodePage::Windows1251, 0xC9, CodePage::Windows1251},
    };
    for (const Case& c : cases) {
        TestTable t({{"NAME", FieldType::Character, 30}}, c.written);
        t.append({"Общество с ограниченной"});
        t.append({"ответственностью \"Ромашка\""});
        // Byte 29 of the header is the code page mark. The records keep the bytes they were
        // written with.
        t.dbf.set(29, c.mark);
        const OpenedHeader h = readHeader(t.dbf);
        EXPECT_EQ(h.structure.codePage(), c.read) << int(c.mark);
        EXPECT_EQ(RecordCodec(h.structure, "t").decode(t.record(1), 0),
                  Value("Общество с ограниченной       "));
    }
    // ASCII text has the same bytes in both code pages and gives no hint, so the default,
    // Windows-1251, is expected although the table was written as CP866.
    TestTable ascii({{"NAME", FieldType::Character, 5}}, CodePage::Cp866);
    ascii.append({"plain"});
    ascii.dbf.set(29, 0);
    EXPECT_EQ(readHeader(ascii.dbf).structure.codePage(), CodePage::Windows1251);
}

}  // namespace
}  // namespace plat::tables::dbf
