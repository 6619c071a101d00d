// Decoding fields of a record into values.

#include <cstring>
#include <stdexcept>

#include "platform/tables/dbf/byte_order.h"
#include "platform/tables/dbf/damage.h"
#include "platform/tables/dbf/number_text.h"
#include "platform/tables/dbf/record_codec.h"
#include "platform/tables/dbf/text_codec.h"

namespace plat::tables::dbf {

namespace {

// Julian days of 01.01.0001 and 31.12.9999, the dates a Date can hold.
constexpr int64_t kFirstDay = 1721426;
constexpr int64_t kLastDay = 5373484;
constexpr int64_t kMillisPerDay = 86400000;

// A view, not a copy: it holds only while the record's buffer lives, and it spans the full width,
// NUL bytes included.
std::string_view textOf(const std::byte* p, int width) {
    return {reinterpret_cast<const char*>(p), static_cast<size_t>(width)};
}

bool allOf(std::string_view s, char a, char b) {
    for (char c : s) {
        if (c != a && c != b) return false;
    }
    return true;
}

}  // namespace

values::Value RecordCodec::decode(RecordBytes record, size_t field, MemoFile* memo) const {
    const Field& f = structure_.field(field);
    checkRecord(record);
    // Tested before the bytes are read, since encode() fills a null field with blank bytes that
    // would otherwise decode as an empty value.
    if (isNull(record, field)) return {};
    const std::byte* p = record.data() + f.offset;
    switch (f.type()) {
        case FieldType::Character: {
            std::string text;
            appendDecoded(textOf(p, f.width()), structure_.codePage(), text);
            return text;
        }
        case FieldType::Numeric:
        case FieldType::Float: {
            auto number = parseFieldNumber(textOf(p, f.width()));
            if (!number) garbled(f, "неверное число \"" + std::string(textOf(p, f.width())) + "\"");
            return *number;
        }
        case FieldType::Date: {
            const std::string_view text = textOf(p, 8);
            if (auto day = values::Date::fromDbf(text)) return *day;
            // The fallback for text that fromDbf() rejects: eight characters that are all "0" or
            // NUL, such as "00000000", read as the empty date, and anything else is garbled.
            if (allOf(text, '0', '\0')) return values::Date();
            garbled(f, "неверная дата");
        }
        case FieldType::Logical: {
            const auto c = static_cast<char>(*p);
            // Every other byte, the blank and "F" included, reads as false, so this case never
            // reports a garbled field.
            return c == 'T' || c == 't' || c == 'Y' || c == 'y';
        }
        case FieldType::Integer:
            // The cast to a signed 32-bit number comes before the widening: bytes FF FF FF FF give
            // -1, not 4294967295.
            return int64_t{static_cast<int32_t>(loadLe32(p))};
        case FieldType::Currency:
            // The eight bytes are a signed count of ten-thousandths: 123400 reads as 12.34.
            return values::Decimal::fromParts(static_cast<int64_t>(loadLe64(p)), 4);
        case FieldType::Double: {
            const uint64_t bits = loadLe64(p);
            double d = 0;
            std::memcpy(&d, &bits, sizeof d);
            try {
                return values::Decimal::fromDouble(d);
            } catch (const values::DecimalOverflow&) {
                garbled(f, "неверное число");
            }
        }
        case FieldType::DateTime: {
            const int64_t day = static_cast<int32_t>(loadLe32(p));
            const int64_t millis = static_cast<int32_t>(loadLe32(p + 4));
            // Day 0 alone marks the empty value, whatever the milliseconds. The test must precede
            // the range check, which would refuse 0 as below kFirstDay.
            if (day == 0) return values::DateTime();
            if (day < kFirstDay || day > kLastDay || millis < 0 || millis >= kMillisPerDay) {
                garbled(f, "неверные дата и время");
            }
            return values::DateTime(values::Date::fromJulianDay(static_cast<int32_t>(day)),
                                    static_cast<int32_t>(millis));
        }
        case FieldType::Memo: {
            std::string text;
            decodeText(record, field, text, memo);
            return text;
        }
    }
    throw std::logic_error("unknown field type");
}

std::vector<values::Value> RecordCodec::decodeAll(RecordBytes record, MemoFile* memo) const {
    std::vector<values::Value> row;
    row.reserve(structure_.fieldCount());
    // The first garbled field throws out of the loop, so the caller gets a whole row or none.
    for (size_t i = 0; i < structure_.fieldCount(); ++i) row.push_back(decode(record, i, memo));
    return row;
}

void RecordCodec::decodeText(RecordBytes record, size_t field, std::string& out,
                             MemoFile* memo) const {
    const Field& f = structure_.field(field);
    checkRecord(record);
    // Cleared first, so the early returns for a null field and an empty memo leave an empty text,
    // not that of the previous record.
    out.clear();
    if (f.type() == FieldType::Character) {
        if (!isNull(record, field)) {
            appendDecoded(textOf(record.data() + f.offset, f.width()), structure_.codePage(), out);
        }
        return;
    }
    if (f.type() != FieldType::Memo) throw std::invalid_argument("not a text field");
    if (isNull(record, field)) return;
    const uint32_t block = memoBlock(record, field);
    // Block 0 is an empty memo. This return precedes the test of `memo`, so such a record decodes
    // even when no memo file is given.
    if (block == 0) return;
    if (memo == nullptr) damaged(fileName_, "нет файла примечаний .fpt для поля " + f.name());
    // One buffer per thread, kept between calls, so a scan over many memos can reuse its storage.
    thread_local std::string bytes;
    memo->readInto(block, bytes);
    appendDecoded(bytes, structure_.codePage(), out);
}

}  // namespace plat::tables::dbf
