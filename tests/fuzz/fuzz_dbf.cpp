// Decodes a fuzzed .dbf: its header, every field of every record (memos from
// a small sound .fpt), and the header repair.  Damage must end in a
// FormatError; a repaired header must pass the full check.

#include <cstdlib>
#include <cstring>
#include <vector>

#include "../platform/tables/dbf/memory_store.h"
#include "platform/tables/dbf/header.h"
#include "platform/tables/dbf/memo_file.h"
#include "platform/tables/dbf/record_codec.h"

using namespace plat::tables;
using namespace plat::tables::dbf;

namespace {

void decodeEverything(testing::MemoryStore& table, Validation level) {
    testing::MemoryStore fpt("fuzz.fpt");
    MemoFile::create(fpt);
    MemoFile memo(fpt);
    memo.append("memo");

    const OpenedHeader h = readHeader(table, level);
    RecordCodec codec(h.structure, table.name());
    const uint32_t records = std::min(h.recordsInFile, h.prefix.recordCount);
    std::vector<std::byte> record(h.structure.recordLength());
    std::string text;
    for (uint32_t recno = 1; recno <= records && recno <= 1000; ++recno) {
        table.read(h.structure.recordOffset(recno), record);
        for (size_t i = 0; i < h.structure.fieldCount(); ++i) {
            try {
                const plat::values::Value v = codec.decode(record, i, &memo);
                const FieldType type = h.structure.field(i).type();
                if (type == FieldType::Character || type == FieldType::Memo) {
                    codec.decodeText(record, i, text, &memo);
                }
                codec.encode(record, i, v, &memo);
            } catch (const FormatError&) {
            } catch (const FieldError&) {
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::byte> bytes(size);
    if (size > 0) std::memcpy(bytes.data(), data, size);
    testing::MemoryStore table("fuzz.dbf", bytes);
    try {
        decodeEverything(table, Validation::Structure);
    } catch (const FormatError&) {
        return 0;
    }
    testing::MemoryStore copy("fuzz.dbf", bytes);
    repairHeader(copy, {});
    try {
        decodeEverything(copy, Validation::Full);
    } catch (const FormatError&) {
        std::abort();  // the repair left a header that the full check refuses
    }
    return 0;
}
