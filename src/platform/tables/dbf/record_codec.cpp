// The record codec: blank records, deletion marks, null flags, memo numbers.

#include "platform/tables/dbf/record_codec.h"

#include <cstring>
#include <stdexcept>

#include "platform/tables/dbf/byte_order.h"
#include "platform/tables/dbf/damage.h"

namespace plat::tables::dbf {

RecordCodec::RecordCodec(TableStructure structure, std::string fileName)
    : structure_(std::move(structure)), fileName_(std::move(fileName)) {}

// Starting from spaces leaves the record not deleted and its text-like fields blank; the switch
// then overwrites the types for which spaces would be a wrong value.
std::vector<std::byte> RecordCodec::blankRecord() const {
    std::vector<std::byte> record(structure_.recordLength(), std::byte{' '});
    for (const Field& f : structure_.fields()) {
        std::byte* p = record.data() + f.offset;
        switch (f.type()) {
            case FieldType::Logical:
                *p = std::byte{'F'};
                break;
            case FieldType::Integer:
            case FieldType::Currency:
            case FieldType::Double:
            case FieldType::DateTime:
                std::memset(p, 0, static_cast<size_t>(f.width()));
                break;
            case FieldType::Memo:
                // Memo numbers kept as digits stay blank, which memoBlock() reads as 0, no memo.
                // Binary ones need real zeros.
                if (!structure_.memoAsDigits()) std::memset(p, 0, static_cast<size_t>(f.width()));
                break;
            default:
                break;
        }
    }
    // A space is 0x20, so flags left as spaces would mark the field with bit 5 as null.
    if (structure_.nullFlagsWidth() > 0) {
        std::memset(record.data() + structure_.nullFlagsOffset(), 0,
                    static_cast<size_t>(structure_.nullFlagsWidth()));
    }
    return record;
}

bool RecordCodec::isDeleted(RecordBytes record) {
    return !record.empty() && record[0] == std::byte{'*'};
}

// Changes only the mark in byte 0; the field data stays, so clearing the mark restores the record.
void RecordCodec::setDeleted(MutableRecordBytes record, bool deleted) {
    if (record.empty()) throw std::invalid_argument("empty record");
    record[0] = deleted ? std::byte{'*'} : std::byte{' '};
}

void RecordCodec::checkRecord(RecordBytes record) const {
    if (record.size() < structure_.recordLength()) {
        throw std::invalid_argument("record shorter than the table's record length");
    }
}

// A field without a null bit is never null, and for it the record is not even examined. Otherwise
// bit 10, for example, is bit 2 of the second flag byte.
bool RecordCodec::isNull(RecordBytes record, size_t field) const {
    const Field& f = structure_.field(field);
    if (f.nullBit < 0) return false;
    checkRecord(record);
    const auto byte = static_cast<uint8_t>(
        record[structure_.nullFlagsOffset() + static_cast<uint32_t>(f.nullBit / 8)]);
    return (byte >> (f.nullBit % 8) & 1) != 0;
}

// Changes one bit and leaves its neighbours, which belong to other fields. It does not check the
// record's length, so callers must have done that; for a field that is not nullable it does
// nothing.
void RecordCodec::setNull(MutableRecordBytes record, const Field& f, bool null) const {
    if (f.nullBit < 0) return;
    std::byte& b = record[structure_.nullFlagsOffset() + static_cast<uint32_t>(f.nullBit / 8)];
    const auto bit = static_cast<std::byte>(1 << (f.nullBit % 8));
    b = null ? (b | bit) : (b & ~bit);
}

// For a value that a field cannot take: throws FieldError, whereas garbled() reports bad stored
// data as damage to the file.
void RecordCodec::refuse(const Field& f, const std::string& why) const {
    throw FieldError(fileName_, f.name(), "Поле " + f.name() + ": " + why);
}

void RecordCodec::garbled(const Field& f, const std::string& why) const {
    damaged(fileName_, "поле " + f.name() + ": " + why);
}

// Reads the number as four little-endian bytes or as decimal text, depending on the structure. An
// all-blank text gives 0.
uint32_t RecordCodec::memoBlock(RecordBytes record, size_t field) const {
    const Field& f = structure_.field(field);
    if (f.type() != FieldType::Memo) throw std::invalid_argument("not a memo field");
    checkRecord(record);
    const std::byte* p = record.data() + f.offset;
    if (!structure_.memoAsDigits()) return loadLe32(p);
    // Summed in 64 bits because ten digits can exceed 32; the range is checked after the loop.
    uint64_t block = 0;
    bool digits = false;
    for (int i = 0; i < f.width(); ++i) {
        const auto c = static_cast<char>(p[i]);
        if (c == ' ' || c == '\0') {
            // Blanks may only precede the digits: "  12" reads as 12, but "12  " is refused.
            if (digits) garbled(f, "неверный номер блока примечания");
            continue;
        }
        if (c < '0' || c > '9') garbled(f, "неверный номер блока примечания");
        digits = true;
        block = block * 10 + static_cast<uint64_t>(c - '0');
    }
    if (block > UINT32_MAX) garbled(f, "неверный номер блока примечания");
    return static_cast<uint32_t>(block);
}

// Must write what memoBlock() accepts. In digit form the number is right-aligned, since blanks
// after digits are refused there, and 0 becomes all blanks. Block 345 in a field of width 10 is
// seven spaces and then the digits.
void RecordCodec::setMemoBlock(MutableRecordBytes record, size_t field, uint32_t block) const {
    const Field& f = structure_.field(field);
    if (f.type() != FieldType::Memo) throw std::invalid_argument("not a memo field");
    checkRecord(record);
    std::byte* p = record.data() + f.offset;
    if (!structure_.memoAsDigits()) {
        storeLe32(p, block);
        return;
    }
    std::string text = block == 0 ? std::string() : std::to_string(block);
    text.insert(0, static_cast<size_t>(f.width()) - text.size(), ' ');
    std::memcpy(p, text.data(), text.size());
}

}  // namespace plat::tables::dbf
