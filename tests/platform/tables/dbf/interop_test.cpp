// Independent readers and writers agree with the format code: dbfread reads
// every field type we write, and we read the tables that the dbf module of
// Debian's Python writes in Windows-1251 and in CP866.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "../../../support/command_output.h"
#include "test_table.h"

namespace plat::tables::dbf {
namespace {

namespace fs = std::filesystem;
using testing::MemoryStore;
using testing::TestTable;
using values::CodePage;
using values::Date;
using values::DateTime;
using values::Decimal;
using values::Value;

class DbfInterop : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X in place, so it needs a writable string, which afterwards
        // holds the name of the new directory.
        std::string pattern = (fs::temp_directory_path() / "dbf-interop-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    // Removes the script, the tables and the memo files together, as all of them are written below
    // this directory.
    void TearDown() override { fs::remove_all(dir_); }

    /// Runs a script with Debian's own interpreter (its modules live there)
    /// and returns what it prints.
    std::string python(const std::string& script) {
        const fs::path file = dir_ / "script.py";
        // The temporary stream closes at the end of the statement, so the script is completely on
        // disk before the interpreter starts.
        std::ofstream(file) << script;
        // The script gets the directory as its first argument and finds or leaves its tables
        // there.
        const std::string command =
            "/usr/bin/python3 '" + file.string() + "' '" + dir_.string() + "'";
        int status = 0;
        std::string out = plat::test::commandOutput(command, &status);
        // An exception in the script gives a non-zero status, so callers need not check it. What
        // it printed goes into the failure message.
        EXPECT_EQ(status, 0) << out;
        return out;
    }

    // Copies a file from the directory into memory, so what a test then writes does not reach the
    // disk. A file that cannot be opened gives an empty store.
    MemoryStore load(const std::string& name) {
        std::ifstream in(dir_ / name, std::ios::binary);
        // The extra parentheses keep this from being parsed as a function declaration. The empty
        // braces are the end-of-stream iterator.
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
        std::vector<std::byte> data(bytes.size());
        std::memcpy(data.data(), bytes.data(), bytes.size());
        return MemoryStore(name, std::move(data));
    }

    fs::path dir_;
};

// The text must be a valid number, as the result is dereferenced unchecked.
Decimal dec(const char* text) {
    return *Decimal::parse(text);
}

TEST_F(DbfInterop, DbfreadReadsEveryTypeWeWrite) {
    // Every field type that holds a value of its own is here. Those marked nullable can show a
    // null as distinct from an empty value or zero.
    TestTable t({{"NAME", FieldType::Character, 24},
                 {"SUMMA", FieldType::Numeric, 12, 2, true},
                 {"KOD", FieldType::Integer},
                 {"CENA", FieldType::Currency},
                 {"VES", FieldType::Double, 0, 3},
                 {"STAMP", FieldType::DateTime},
                 {"DATA", FieldType::Date, 0, 0, true},
                 {"FLAG", FieldType::Logical, 0, 0, true},
                 {"RATE", FieldType::Float, 8, 4},
                 {"PRIM", FieldType::Memo, 0, 0, true}},
                CodePage::Windows1251, "every.dbf");
    t.append({"ООО «Ромашка», Ёлкино", dec("-1234.56"), -42, dec("12.3456"), dec("0.1"),
              *DateTime::fromParts(2026, 12, 29, 13, 45, 10), *Date::fromYmd(2026, 2, 28), true,
              dec("3.1416"), "Первая строка\r\nвторая строка"});
    // Nulls go to the nullable fields only. KOD, CENA, VES and RATE take 0 instead, and STAMP
    // takes an empty DateTime.
    t.append({"пусто", Value(), 0, 0, 0, DateTime(), Value(), Value(), 0, Value()});
    // The last argument marks the record as deleted, so dbfread must list it under "deleted" and
    // not among the live ones.
    t.append({"удалённая", 1, 1, 1, 1, DateTime(), Date(), false, 1, ""}, true);
    // Both files share a base name in one directory, because dbfread looks for the memo file next
    // to the table.
    TestTable::save(t.dbf, (dir_ / "every.dbf").string());
    TestTable::save(t.fpt, (dir_ / "every.fpt").string());

    // With strict decoding a byte outside the code page raises an error and fails the script. The
    // field of null flags is left out of the output, since its name and contents are not data of
    // the table.
    const std::string out = python(R"(
import sys, os, dbfread
table = dbfread.DBF(os.path.join(sys.argv[1], 'every.dbf'), char_decode_errors='strict')
print(table.encoding)
for kind, records in (('live', table), ('deleted', table.deleted)):
    for r in records:
        print(kind, *(f'{k}={v!r}' for k, v in r.items() if k.upper() != '_NULLFLAGS'), sep='|')
)");
    // Python's types show in the output: Numeric and Float come as float, Currency as Decimal. An
    // empty date, an empty DateTime and an empty memo all print as None, just like a null, so this
    // reader cannot tell them apart.
    EXPECT_EQ(out,
              "cp1251\n"
              "live|NAME='ООО «Ромашка», Ёлкино'|SUMMA=-1234.56|KOD=-42|CENA=Decimal('12.3456')"
              "|VES=0.1|STAMP=datetime.datetime(2026, 12, 29, 13, 45, 10)"
              "|DATA=datetime.date(2026, 2, 28)|FLAG=True|RATE=3.1416"
              "|PRIM='Первая строка\\r\\nвторая строка'\n"
              "live|NAME='пусто'|SUMMA=None|KOD=0|CENA=Decimal('0')|VES=0.0|STAMP=None|DATA=None"
              "|FLAG=None|RATE=0.0|PRIM=None\n"
              "deleted|NAME='удалённая'|SUMMA=1.0|KOD=1|CENA=Decimal('1')|VES=1.0|STAMP=None"
              "|DATA=None|FLAG=False|RATE=1.0|PRIM=None\n");
}

// Tables that the dbf module writes, in the three versions it can write: 0x30
// (with every field type, in both code pages), 0x03 (no memos) and 0xF5 (memo
// numbers as digits).  Its kind of table for a version is found by writing a
// probe of each kind and looking at the version byte.
constexpr const char* kWriteWithDbf = R"(
import sys, os, datetime, dbf
folder = sys.argv[1]

def kind_writing(version, fields):
    probe = os.path.join(folder, 'probe.dbf')
    for kind in dbf.table_types:
        try:
            table = dbf.Table(probe, fields, dbf_type=kind)
            table.open(dbf.READ_WRITE)
            table.close()
        except Exception:
            continue
        with open(probe, 'rb') as f:
            if f.read(1)[0] == version:
                return kind
    raise SystemExit('no kind of table writes version %#x' % version)

wide = kind_writing(0x30, 'kod I; prim M')
for name, kind, codepage in (('win', wide, 'cp1251'), ('dos', wide, 'cp866'),
                             ('plain', kind_writing(0x03, 'kod N(5,0)'), 'cp866'),
                             ('digits', kind_writing(0xF5, 'prim M'), 'cp1251')):
    fields = 'name C(25); summa N(10,2); data D; flag L'
    first = ['Иванов Пётр "ёж"', 1234.5, datetime.date(2026, 12, 29), True]
    second = ['Ёлка', -0.25, None, False]
    if kind == wide:
        fields += '; kod I; cena Y; ves B; stamp T'
        first += [-5, 1.5, 2.25, datetime.datetime(2026, 1, 2, 3, 4, 5)]
        second += [0, 0, 0, None]
    if name != 'plain':
        fields += '; prim M'
        first += ['Примечание: ёмкость']
        second += ['']
    table = dbf.Table(os.path.join(folder, name + '.dbf'), fields, dbf_type=kind,
                      codepage=codepage)
    table.open(dbf.READ_WRITE)
    table.append(tuple(first))
    table.append(tuple(second))
    dbf.delete(table[1])
    table.close()
)";

TEST_F(DbfInterop, WeReadTablesTheDbfModuleWrites) {
    // The output is not needed; a failure of the script is already reported inside python().
    python(kWriteWithDbf);
    struct Case {
        const char* name;
        uint8_t version;
        CodePage cp;
        // True for the tables that the script makes with the extra columns kod, cena, ves and
        // stamp.
        bool allTypes;
        bool memo;
    };
    const Case cases[] = {
        {"win.dbf", 0x30, CodePage::Windows1251, true, true},
        {"dos.dbf", 0x30, CodePage::Cp866, true, true},
        {"plain.dbf", 0x03, CodePage::Cp866, false, false},
        {"digits.dbf", 0xF5, CodePage::Windows1251, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryStore dbf = load(c.name);
        std::string memoName = c.name;
        // Swaps the last three letters, so "win.dbf" becomes "win.fpt".
        memoName.replace(memoName.size() - 3, 3, "fpt");
        // A table without memos has no such file to load, so an empty store takes its place. The
        // memo pointer is then null and that store is not read.
        MemoryStore fpt = c.memo ? load(memoName) : MemoryStore(memoName);
        // The strictest level, so the tables of another program also have to pass the checks of
        // record count and file size.
        const OpenedHeader h = readHeader(dbf, Validation::Full);
        EXPECT_EQ(h.prefix.version, c.version);
        EXPECT_EQ(h.structure.codePage(), c.cp);
        // An ASSERT, because both records are read below.
        ASSERT_EQ(h.prefix.recordCount, 2u);
        RecordCodec codec(h.structure, c.name);
        std::unique_ptr<MemoFile> memo = c.memo ? std::make_unique<MemoFile>(fpt) : nullptr;

        // One buffer serves both records, and each read fills it completely. Records are numbered
        // from 1.
        std::vector<std::byte> rec(h.structure.recordLength());
        dbf.read(h.structure.recordOffset(1), rec);
        // The name has 16 characters in a field of 25, hence nine blanks. These values must stay
        // in step with the lists in the script.
        std::vector<Value> first = {"Иванов Пётр \"ёж\"         ", dec("1234.5"),
                                    *Date::fromYmd(2026, 12, 29), true};
        if (c.allTypes) {
            // Added in the script's field order: the four extra columns follow flag, and the memo,
            // where there is one, comes last.
            first.insert(first.end(),
                         {-5, dec("1.5"), dec("2.25"), *DateTime::fromParts(2026, 1, 2, 3, 4, 5)});
        }
        if (c.memo) first.push_back("Примечание: ёмкость");
        EXPECT_EQ(codec.decodeAll(rec, memo.get()), first);
        EXPECT_FALSE(RecordCodec::isDeleted(rec));

        dbf.read(h.structure.recordOffset(2), rec);
        // The script stores None for the date, which reads as an empty Date and not as a null. The
        // same goes for stamp below.
        std::vector<Value> second = {"Ёлка                     ", dec("-0.25"), Date(), false};
        if (c.allTypes) second.insert(second.end(), {0, 0, 0, DateTime()});
        if (c.memo) second.push_back("");
        EXPECT_EQ(codec.decodeAll(rec, memo.get()), second);
        EXPECT_TRUE(RecordCodec::isDeleted(rec));

        // A table of another program takes new values in its own code page.
        codec.encode(rec, 0, "Новое имя", memo.get());
        // The change is made in the buffer only and is not written back to the table. Nine
        // characters and 16 blanks fill the field.
        EXPECT_EQ(codec.decode(rec, 0), Value("Новое имя                "));
        if (c.memo) {
            // Looked up by name, because the memo is field 8 in the tables with the extra columns
            // and field 4 in "digits.dbf".
            const size_t m = *h.structure.indexOf("PRIM");
            // Appends to a memo file that another program laid out, so reading the text back also
            // shows that its block size and free position were understood.
            codec.encode(rec, m, "ещё одно примечание", memo.get());
            EXPECT_EQ(codec.decode(rec, m, memo.get()), Value("ещё одно примечание"));
        }
    }
}

}  // namespace
}  // namespace plat::tables::dbf
