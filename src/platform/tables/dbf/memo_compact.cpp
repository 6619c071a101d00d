// Copying the live memos of a table into a fresh memo file, for a pack.

#include <unordered_map>
#include <vector>

#include "platform/tables/dbf/record_codec.h"

namespace plat::tables::dbf {

// Rewrites block numbers in the table's own records while the texts go from one memo file to the
// other. Afterwards the table matches `to` and no longer `from`. Deleted records are not skipped,
// so their memos are copied too.
void compactMemos(ByteStore& table, const RecordCodec& codec, uint32_t recordCount, MemoFile& from,
                  MemoFile& to) {
    const TableStructure& s = codec.structure();
    std::vector<size_t> memoFields;
    for (size_t i = 0; i < s.fieldCount(); ++i) {
        if (s.field(i).type() == FieldType::Memo) memoFields.push_back(i);
    }
    if (memoFields.empty()) return;
    std::unordered_map<uint32_t, uint32_t> moved;  // a memo that two records share stays shared
    std::vector<std::byte> record(s.recordLength());
    Memo memo;
    for (uint32_t recno = 1; recno <= recordCount; ++recno) {
        table.read(s.recordOffset(recno), record);
        bool changed = false;
        for (size_t i : memoFields) {
            const uint32_t block = codec.memoBlock(record, i);
            // Zero means no memo and must stay zero.
            if (block == 0) continue;
            // The first sight of a block copies its memo; later ones reuse the new number. If
            // blocks 20 and 20 appear in two records, both end up with the same new block.
            auto [it, fresh] = moved.try_emplace(block, 0);
            if (fresh) {
                memo.kind = from.readInto(block, memo.bytes);
                it->second = to.append(memo.bytes, memo.kind);
            }
            codec.setMemoBlock(record, i, it->second);
            changed = true;
        }
        if (changed) table.write(s.recordOffset(recno), record);
    }
}

}  // namespace plat::tables::dbf
