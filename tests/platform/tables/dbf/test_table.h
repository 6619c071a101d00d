/*
 * Builds a table and its memo file in two in-memory stores, so tests can garble single bytes and
 * read the result back. The constructor writes the header and, if a field needs it, creates the
 * memo file; append then encodes values through the codec, which puts long texts into the memo
 * file. The record count is kept both in count and in the header.
 */
#pragma once
// A table in memory, written through the format code, for the tests.

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "memory_store.h"
#include "platform/tables/dbf/header.h"
#include "platform/tables/dbf/memo_file.h"
#include "platform/tables/dbf/record_codec.h"

namespace plat::tables::dbf::testing {

class TestTable {
public:
    // The last four characters of the name are replaced, so "t.dbf" gives "t.fpt"; the name needs
    // a three-letter extension.
    explicit TestTable(std::vector<FieldDef> defs,
                       values::CodePage cp = values::CodePage::Windows1251,
                       const std::string& name = "test.dbf")
        : dbf(name),
          fpt(name.substr(0, name.size() - 4) + ".fpt"),
          codec(TableStructure::make(std::move(defs), {.codePage = cp, .fileName = name}), name) {
        writeHeader(dbf, codec.structure(), {.lastChange = *values::Date::fromYmd(2026, 12, 29)});
        if (codec.structure().hasMemo()) {
            MemoFile::create(fpt);
            memo = std::make_unique<MemoFile>(fpt);
        }
    }

    /// Appends a record with the given values (fewer values leave the rest blank).
    void append(const std::vector<values::Value>& row, bool deleted = false) {
        std::vector<std::byte> rec = codec.blankRecord();
        // memo is null in a table without memo fields.
        for (size_t i = 0; i < row.size(); ++i) codec.encode(rec, i, row[i], memo.get());
        RecordCodec::setDeleted(rec, deleted);
        const TableStructure& s = codec.structure();
        dbf.write(s.recordOffset(++count), rec);
        const std::byte end[1] = {std::byte{kFileEnd}};
        // The end mark sits where the next record will start, so the next append overwrites it.
        dbf.write(s.recordOffset(count + 1), end);
        writeRecordCount(dbf, count, *values::Date::fromYmd(2026, 12, 29));
    }

    // Returns a copy; a changed record must be written back to dbf.
    std::vector<std::byte> record(uint32_t recno) {
        std::vector<std::byte> rec(codec.structure().recordLength());
        dbf.read(codec.structure().recordOffset(recno), rec);
        return rec;
    }

    static void save(MemoryStore& store, const std::string& path) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(store.bytes().data()),
                  static_cast<std::streamsize>(store.bytes().size()));
    }

    MemoryStore dbf;
    MemoryStore fpt;
    RecordCodec codec;
    // Works on fpt, so it is declared after it and destroyed before it.
    std::unique_ptr<MemoFile> memo;
    uint32_t count = 0;
};

}  // namespace plat::tables::dbf::testing
