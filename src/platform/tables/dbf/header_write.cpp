// Writing and repairing a .dbf header.

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/tables/dbf/byte_order.h"
#include "platform/tables/dbf/header.h"

namespace plat::tables::dbf {

namespace {

constexpr uint8_t kFieldNullable = 0x02;
constexpr uint8_t kFieldSystem = 0x01;
constexpr uint8_t kFieldBinary = 0x04;

// An empty date becomes three zero bytes. The year is clamped to what one byte can hold, 1900 to
// 2155.
void storeDate(std::byte* p, values::Date day) {
    if (day.isEmpty()) {
        p[0] = p[1] = p[2] = std::byte{0};
        return;
    }
    const int year = std::clamp(day.year() - 1900, 0, 255);
    p[0] = static_cast<std::byte>(year);
    p[1] = static_cast<std::byte>(day.month());
    p[2] = static_cast<std::byte>(day.day());
}

// Fills only the bytes it names, so the destination must be zeroed beforehand. At most 10 name
// bytes are copied, which leaves byte 10 as the zero that ends the name.
void storeDescriptor(std::byte* d, std::string_view name, char type, uint32_t offset, int width,
                     int decimals, uint8_t flags) {
    std::memcpy(d, name.data(), std::min<size_t>(name.size(), 10));
    d[11] = static_cast<std::byte>(type);
    storeLe32(d + 12, offset);
    d[16] = static_cast<std::byte>(width);
    d[17] = static_cast<std::byte>(decimals);
    d[18] = static_cast<std::byte>(flags);
}

}  // namespace

// Builds the header in memory and stores it with one write. The zeroed buffer supplies the unused
// descriptor bytes and whatever follows the terminator.
void writeHeader(ByteStore& store, const TableStructure& s, const NewHeaderOptions& options) {
    std::vector<std::byte> h(s.headerLength(), std::byte{0});
    h[0] = static_cast<std::byte>(s.version());
    storeDate(h.data() + 1, options.lastChange);
    storeLe32(h.data() + 4, options.recordCount);
    storeLe16(h.data() + 8, s.headerLength());
    storeLe16(h.data() + 10, s.recordLength());
    // Has to be read before the write below replaces it. The counter ends at byte 15, hence the
    // minimum size of 16.
    const uint32_t counter = options.changeCounter ? *options.changeCounter
                             : store.size() >= 16  ? readChangeCounter(store)
                                                   : 0;
    storeLe32(h.data() + 12, counter);
    h[28] = static_cast<std::byte>((s.hasCdx() ? kFlagCdx : 0) | (s.hasMemo() ? kFlagMemo : 0));
    h[29] = static_cast<std::byte>(values::codePageMark(s.codePage()));

    size_t pos = kPrefixLength;
    for (const Field& f : s.fields()) {
        storeDescriptor(h.data() + pos, f.name(), fieldTypeLetter(f.type()), f.offset, f.width(),
                        f.decimals(), f.def.nullable ? kFieldNullable : 0);
        pos += kDescriptorLength;
    }
    // The flags column gets the last descriptor. readHeader() derives offsets from descriptor
    // order, so nullFlagsOffset() must lie directly after the last field.
    if (s.nullFlagsWidth() > 0) {
        storeDescriptor(h.data() + pos, "_NullFlags", '0', s.nullFlagsOffset(), s.nullFlagsWidth(),
                        0, kFieldSystem | kFieldBinary);
        pos += kDescriptorLength;
    }
    h[pos] = std::byte{kHeaderEnd};
    store.write(0, h);
    // A count of zero cuts the store down to the header, dropping anything behind it, and then
    // adds the end mark.
    if (options.recordCount == 0) {
        const std::byte end[1] = {std::byte{kFileEnd}};
        store.resize(s.headerLength());
        store.write(s.headerLength(), end);
    }
}

// The buffer mirrors file bytes 1-7: three of date, four of count. With an empty date only the
// count is written, at byte 4, so the stored date survives.
void writeRecordCount(ByteStore& store, uint32_t recordCount, values::Date lastChange) {
    std::byte p[7];
    storeDate(p, lastChange);
    storeLe32(p + 3, recordCount);
    if (lastChange.isEmpty()) {
        store.write(4, std::span<const std::byte>(p + 3, 4));
    } else {
        store.write(1, p);
    }
}

uint32_t readChangeCounter(ByteStore& store) {
    std::byte p[4];
    store.read(12, p);
    return loadLe32(p);
}

void writeChangeCounter(ByteStore& store, uint32_t counter) {
    std::byte p[4];
    storeLe32(p, counter);
    store.write(12, p);
}

// Replaces the whole byte, so a caller must pass every flag that is to remain set.
void writeFlags(ByteStore& store, uint8_t flags) {
    const std::byte p[1] = {static_cast<std::byte>(flags)};
    store.write(28, p);
}

// Opens with Validation::Structure because the full check would reject the very mismatch being
// repaired. The count may go up or down, and the header is touched only if it differs.
RepairResult repairHeader(ByteStore& store, values::Date today) {
    const OpenedHeader opened = readHeader(store, Validation::Structure);
    const TableStructure& s = opened.structure;
    RepairResult result;
    result.oldCount = opened.prefix.recordCount;
    result.newCount = opened.recordsInFile;
    const uint64_t size = store.size();
    // Computed in 64 bits, since count times record length can exceed 32. With a 360-byte header,
    // 19-byte records and a 405-byte file, two records are complete, end is 398 and the last 7
    // bytes are cut.
    const uint64_t end = s.headerLength() + uint64_t{result.newCount} * s.recordLength();
    if (size != end) {
        bool justMark = false;
        // A lone end mark behind the last record is the normal ending and is not reported as a
        // cut.
        if (size == end + 1) {
            std::byte last[1];
            store.read(end, last);
            justMark = last[0] == std::byte{kFileEnd};
        }
        if (!justMark) {
            result.cutPartialRecord = true;
            store.resize(end);
            const std::byte mark[1] = {std::byte{kFileEnd}};
            store.write(end, mark);
        }
    }
    if (result.oldCount != result.newCount) writeRecordCount(store, result.newCount, today);
    return result;
}

}  // namespace plat::tables::dbf
