#pragma once
// Reading, checking, writing and repairing the header of a .dbf file.
//
// The header is the 32-byte prefix (version, date of the last change, record
// count, header and record lengths, change counter, flags, code page mark),
// one 32-byte descriptor per field, the terminator 0x0D and, for versions 0x30
// and 0x31, a 263-byte backlink area.  Every kind of damage is a FormatError
// that names the file.
//
// Bytes 12-15 of the prefix belong to the table engine: it keeps a change
// counter there, which other programs ignore.  Nothing here changes them
// except writeChangeCounter() and a writeHeader() that is given a counter;
// otherwise a rewritten header keeps the counter it had.

#include <cstdint>
#include <optional>

#include "platform/tables/dbf/structure.h"
#include "platform/tables/storage/byte_store.h"
#include "platform/values/date.h"

namespace plat::tables::dbf {

constexpr int kPrefixLength = 32;
constexpr int kDescriptorLength = 32;
constexpr int kBacklinkLength = 263;
constexpr uint8_t kHeaderEnd = 0x0D;
constexpr uint8_t kFileEnd = 0x1A;
constexpr uint8_t kFlagCdx = 0x01;
constexpr uint8_t kFlagMemo = 0x02;

/// The 32-byte prefix as stored.
struct HeaderPrefix {
    uint8_t version = kVersionCurrent;
    values::Date lastChange;  // empty when the bytes are no real day
    uint32_t recordCount = 0;
    uint16_t headerLength = 0;
    uint16_t recordLength = 0;
    uint32_t changeCounter = 0;  // bytes 12-15
    uint8_t flags = 0;           // kFlagCdx, kFlagMemo
    uint8_t codePageMark = 0;    // byte 29 as stored
};

/// How much of a header is checked when a table is opened.
enum class Validation {
    /// Structure only: versions, lengths, field descriptors.  The record count
    /// is taken as stored; a repair opens the table this way.
    Structure = 0,
    /// Also the record count against the size of the file, and no truncated
    /// last record.
    Full = 1,
};

struct OpenedHeader {
    HeaderPrefix prefix;
    TableStructure structure;
    /// Number of complete records the file holds after the header.
    uint32_t recordsInFile = 0;
};

/// Reads and checks the header.  The code page comes from the mark; an
/// unmarked table (mark 0 or one that names no known code page) gets the code
/// page that detectCodePage() finds in its text fields.
OpenedHeader readHeader(ByteStore& store, Validation level = Validation::Full);

/// The prefix alone (no check beyond its length), e.g. to refresh the record
/// count of a table that another workstation has appended to.
HeaderPrefix readPrefix(ByteStore& store);

struct NewHeaderOptions {
    values::Date lastChange;  // stored as year - 1900, month, day
    uint32_t recordCount = 0;
    /// nullopt keeps the counter of the header being replaced (0 for a new file).
    std::optional<uint32_t> changeCounter;
};

/// Writes the whole header of `structure` from offset 0.  When the store
/// holds no records yet, the end mark 0x1A follows the header.
void writeHeader(ByteStore& store, const TableStructure& structure,
                 const NewHeaderOptions& options);

/// Rewrites the date of the last change and the record count; nothing else.
void writeRecordCount(ByteStore& store, uint32_t recordCount, values::Date lastChange);

uint32_t readChangeCounter(ByteStore& store);
void writeChangeCounter(ByteStore& store, uint32_t counter);

/// Rewrites the flag byte (kFlagCdx when a .cdx is attached, kFlagMemo).
void writeFlags(ByteStore& store, uint8_t flags);

struct RepairResult {
    uint32_t oldCount = 0;
    uint32_t newCount = 0;
    bool cutPartialRecord = false;
};

/// Makes the header's record count agree with the file: the count becomes the
/// number of complete records, a partial last record is cut and the end mark
/// written.  The structure must be sound (FormatError otherwise).  The change
/// counter and the other header bytes are kept.
RepairResult repairHeader(ByteStore& store, values::Date today);

/// The code page of the text in a table's character fields, from up to
/// `sampleRecords` records: CP866 when its Russian letters prevail, otherwise
/// Windows-1251 (also when the text has no letters beyond ASCII).
values::CodePage detectCodePage(ByteStore& store, const TableStructure& structure,
                                uint32_t recordCount, uint32_t sampleRecords = 200);

}  // namespace plat::tables::dbf
