// Encoding values into the fields of a record, refusing what does not fit.

#include <cstring>
#include <limits>
#include <stdexcept>

#include "platform/tables/dbf/damage.h"
#include "platform/tables/dbf/number_text.h"
#include "platform/tables/dbf/record_codec.h"

namespace plat::tables::dbf {

namespace {

// Spells a field's type for the error messages, such as C(20), N(10,2) or D. Zero decimals are
// left out, so N(5,0) appears as N(5).
std::string typeOfField(const Field& f) {
    std::string s(1, fieldTypeLetter(f.type()));
    if (f.type() == FieldType::Character || f.type() == FieldType::Numeric ||
        f.type() == FieldType::Float) {
        s += '(';
        s += std::to_string(f.width());
        if (f.decimals() > 0) {
            s += ',';
            s += std::to_string(f.decimals());
        }
        s += ')';
    }
    return s;
}

// Writes the low `width` bytes of `v`, lowest first, whatever the byte order of the machine: 258
// in four bytes gives 02 01 00 00. `width` must not exceed 8, since a shift by 64 bits is
// undefined.
std::string bytesOf(uint64_t v, int width) {
    std::string s(static_cast<size_t>(width), '\0');
    for (int i = 0; i < width; ++i) s[static_cast<size_t>(i)] = static_cast<char>(v >> (8 * i));
    return s;
}

}  // namespace

values::Value blankValueOf(FieldType type) {
    switch (type) {
        case FieldType::Character:
        case FieldType::Memo:
            return values::Value(std::string());
        case FieldType::Logical:
            return values::Value(false);
        case FieldType::Date:
            return values::Value(values::Date());
        case FieldType::DateTime:
            return values::Value(values::DateTime());
        default:
            return values::Value(values::Decimal());
    }
}

// Works on `bytes` alone and never sees a record, which lets check() apply the same tests as
// encode() without storing anything.
void RecordCodec::render(const Field& f, const values::Value& v, std::string& bytes) const {
    using values::Type;
    auto wrongType = [&] {
        refuse(f, std::string("значение типа ") + values::typeLetter(v.type()) +
                      " не подходит полю типа " + typeOfField(f));
    };
    auto wantType = [&](Type t) {
        if (v.type() != t) wrongType();
    };
    auto tooWide = [&] {
        refuse(f, "число " + v.number().toString() + " не помещается в поле " + typeOfField(f));
    };
    auto rounded = [&](int places) {
        try {
            return v.number().rounded(places);
        } catch (const values::DecimalOverflow&) {
            tooWide();
        }
        // Not reached, as refuse() does not return; the lambda tooWide() carries no such promise,
        // so the compiler needs a value on this path.
        return values::Decimal();
    };
    const auto width = static_cast<size_t>(f.width());
    switch (f.type()) {
        case FieldType::Character:
        case FieldType::Memo: {
            wantType(Type::Text);
            // The width of a C field counts bytes of the table's code page, so the text is
            // converted before it is measured: five Cyrillic letters take ten bytes in UTF-8 but
            // five in Windows-1251.
            values::EncodeResult r = values::encode(v.text(), structure_.codePage());
            if (!r.ok()) {
                const std::string_view rest = std::string_view(v.text()).substr(r.badOffset);
                refuse(f, "символ \"" + std::string(values::substrChars(rest, 0, 1)) +
                              "\" не входит в кодовую страницу таблицы");
            }
            bytes = std::move(r.bytes);
            // A memo leaves before the width steps, because its field width is that of the block
            // number, not of the text.
            if (f.type() == FieldType::Memo) return;
            if (bytes.size() > width) {
                // The search starts at the first byte past the field. In C(3), "abc" followed by
                // two blanks is cut to "abc", while "abcd" is refused.
                if (bytes.find_first_not_of(' ', width) != std::string::npos) {
                    refuse(f, "текст длиннее поля " + typeOfField(f) + " (" +
                                  std::to_string(values::charCount(v.text())) + " символов)");
                }
                bytes.resize(width);
            }
            bytes.resize(width, ' ');
            return;
        }
        case FieldType::Numeric:
        case FieldType::Float: {
            wantType(Type::Number);
            auto text = formatFieldNumber(v.number(), f.width(), f.decimals());
            if (!text) tooWide();
            bytes = std::move(*text);
            return;
        }
        case FieldType::Date:
            wantType(Type::Date);
            bytes = v.date().toDbf();
            return;
        case FieldType::Logical:
            wantType(Type::Logical);
            bytes.assign(1, v.logical() ? 'T' : 'F');
            return;
        case FieldType::Integer: {
            wantType(Type::Number);
            // Rounding comes before the range test: 2147483647.4 is stored as 2147483647, while
            // 2147483647.5 becomes 2147483648 and is refused. The test in turn must precede the
            // narrowing cast, which would turn a larger number into a different one.
            const values::Decimal n = rounded(0);
            if (n < values::Decimal(int64_t{std::numeric_limits<int32_t>::min()}) ||
                n > values::Decimal(int64_t{std::numeric_limits<int32_t>::max()})) {
                tooWide();
            }
            bytes = bytesOf(static_cast<uint32_t>(static_cast<int32_t>(n.toInt64())), 4);
            return;
        }
        case FieldType::Currency: {
            wantType(Type::Number);
            const auto m = rounded(4).mantissa();
            // Tested before the cast to int64_t, which could change an amount out of range into
            // another. With four decimals the largest amount is 922337203685477.5807.
            if (m < std::numeric_limits<int64_t>::min() ||
                m > std::numeric_limits<int64_t>::max()) {
                tooWide();
            }
            bytes = bytesOf(static_cast<uint64_t>(static_cast<int64_t>(m)), 8);
            return;
        }
        case FieldType::Double: {
            wantType(Type::Number);
            const double d = v.number().toDouble();
            uint64_t bits = 0;
            std::memcpy(&bits, &d, sizeof d);
            bytes = bytesOf(bits, 8);
            return;
        }
        case FieldType::DateTime: {
            values::DateTime t;
            if (v.isDate()) {
                t = values::DateTime(v.date(), 0);
            } else if (v.isDateTime()) {
                t = v.dateTime();
            } else {
                wrongType();
            }
            const uint64_t day = t.isEmpty() ? 0 : static_cast<uint32_t>(t.date().julianDay());
            const uint64_t millis = t.isEmpty() ? 0 : static_cast<uint32_t>(t.millisOfDay());
            // The day fills the low four bytes and the milliseconds the high four, so the day
            // comes first in the record, where decode() looks for it; noon stores 43200000 after
            // it. The casts through uint32_t above keep a sign from spreading into the other half.
            bytes = bytesOf(day | millis << 32, 8);
            return;
        }
    }
    throw std::logic_error("unknown field type");
}

void RecordCodec::check(size_t field, const values::Value& value) const {
    const Field& f = structure_.field(field);
    if (value.isNull()) {
        // Without a bit in "_NullFlags" there is nowhere to record the null, so it is refused
        // rather than stored as a blank.
        if (f.nullBit < 0) refuse(f, "поле не допускает значения .NULL.");
        return;
    }
    std::string bytes;
    // The bytes are discarded; only a refusal matters. For a memo this tests the type and the code
    // page and needs no memo file.
    render(f, value, bytes);
}

void RecordCodec::encode(MutableRecordBytes record, size_t field, const values::Value& value,
                         MemoFile* memo) const {
    const Field& f = structure_.field(field);
    checkRecord(record);
    std::byte* p = record.data() + f.offset;
    if (value.isNull()) {
        check(field, value);
        // The bytes of a null value are those of a blank field, so that programs
        // that ignore the null flags read an empty value; a logical is left
        // blank rather than "F" for them.
        const std::vector<std::byte> blank = blankRecord();
        std::memcpy(p, blank.data() + f.offset, static_cast<size_t>(f.width()));
        if (f.type() == FieldType::Logical) *p = std::byte{' '};
        setNull(record, f, true);
        return;
    }
    std::string bytes;
    // Rendering goes to a separate buffer, so a refusal throws while the record is still
    // untouched.
    render(f, value, bytes);
    if (f.type() == FieldType::Memo) {
        uint32_t block = 0;
        if (!bytes.empty()) {
            if (memo == nullptr)
                damaged(fileName_, "нет файла примечаний .fpt для поля " + f.name());
            // The text is appended before its number is stored, so if append() throws, the record
            // keeps its old block number.
            block = memo->append(bytes);
        }
        setMemoBlock(record, field, block);
    } else {
        // The length comes from `bytes`, so render() must give exactly the field's width: more
        // would run into the next field, less would leave old bytes behind.
        std::memcpy(p, bytes.data(), bytes.size());
    }
    // Without this, a field that was null would still decode as Null despite its new bytes.
    setNull(record, f, false);
}

}  // namespace plat::tables::dbf
