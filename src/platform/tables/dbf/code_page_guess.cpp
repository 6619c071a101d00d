// Which code page the text of a table from another program is in.
//
// Russian letters lie in different byte ranges in the two code pages.  Bytes
// 0x80-0xAF are letters only in CP866 (А-Я, а-п); bytes 0xC0-0xDF and
// 0xF0-0xFF are letters only in Windows-1251 (А-Я, р-я), and box drawing or
// rare signs in CP866.  Bytes 0xE0-0xEF are letters in both and tell nothing.

#include <algorithm>
#include <vector>

#include "platform/tables/dbf/header.h"

namespace plat::tables::dbf {

values::CodePage detectCodePage(ByteStore& store, const TableStructure& structure,
                                uint32_t recordCount, uint32_t sampleRecords) {
    uint64_t dos = 0;
    uint64_t windows = 0;
    std::vector<std::byte> record(structure.recordLength());
    const uint32_t records = std::min(recordCount, sampleRecords);
    const uint64_t size = store.size();
    for (uint32_t recno = 1; recno <= records; ++recno) {
        const uint64_t at = structure.recordOffset(recno);
        if (at + record.size() > size) break;
        store.read(at, record);
        for (const Field& f : structure.fields()) {
            if (f.type() != FieldType::Character) continue;
            for (int i = 0; i < f.width(); ++i) {
                const auto b = static_cast<uint8_t>(record[f.offset + static_cast<size_t>(i)]);
                if (b >= 0x80 && b <= 0xAF) ++dos;
                if ((b >= 0xC0 && b <= 0xDF) || b >= 0xF0) ++windows;
            }
        }
    }
    return dos > windows ? values::CodePage::Cp866 : values::CodePage::Windows1251;
}

}  // namespace plat::tables::dbf
