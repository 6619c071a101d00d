// Reading and checking a .dbf header.

#include <set>
#include <vector>

#include "platform/tables/dbf/byte_order.h"
#include "platform/tables/dbf/damage.h"
#include "platform/tables/dbf/header.h"
#include "platform/tables/dbf/structure_builder.h"

namespace plat::tables::dbf {

namespace {

// Type letter of the column that holds the null bits. It is handled apart from the ordinary field
// types and never becomes a Field.
constexpr uint8_t kNullFlagsType = '0';

bool knownVersion(uint8_t v) {
    return v == kVersionPlain || v == kVersionCurrent || v == kVersionAutoInc ||
           v == kVersionMemoDigits;
}

// Decides two checks in readHeader(): whether stored field offsets must match, and whether the
// header must have room for the backlink area.
bool hasBacklink(uint8_t v) {
    return v == kVersionCurrent || v == kVersionAutoInc;
}

// Decodes without judging. The year byte counts from 1900, so 124 means 2024; a date that
// fromYmd() rejects leaves lastChange empty instead of failing the table.
HeaderPrefix parsePrefix(const std::byte* p) {
    HeaderPrefix h;
    h.version = static_cast<uint8_t>(p[0]);
    auto day = values::Date::fromYmd(1900 + static_cast<int>(p[1]), static_cast<int>(p[2]),
                                     static_cast<int>(p[3]));
    if (day) h.lastChange = *day;
    h.recordCount = loadLe32(p + 4);
    h.headerLength = loadLe16(p + 8);
    h.recordLength = loadLe16(p + 10);
    h.changeCounter = loadLe32(p + 12);
    h.flags = static_cast<uint8_t>(p[28]);
    h.codePageMark = static_cast<uint8_t>(p[29]);
    return h;
}

// Stops at the first zero byte or after 11 bytes. Folding ASCII letters to upper case makes names
// that differ only in case count as duplicates, and lets "_NullFlags", as writeHeader() stores it,
// match the comparison in readHeader().
std::string descriptorName(const std::byte* d) {
    std::string name;
    for (int i = 0; i < 11 && d[i] != std::byte{0}; ++i) {
        char c = static_cast<char>(d[i]);
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        name.push_back(c);
    }
    return name;
}

}  // namespace

HeaderPrefix readPrefix(ByteStore& store) {
    if (store.size() < kPrefixLength) damaged(store.name(), "файл короче заголовка");
    std::byte p[kPrefixLength];
    store.read(0, p);
    return parsePrefix(p);
}

// Works from the outside in: prefix, lengths, descriptors, record size, then the body of the file.
// Later steps rely on earlier checks, so their order matters. Validation::Structure skips only the
// checks on the record count and the tail of the file.
OpenedHeader readHeader(ByteStore& store, Validation level) {
    const std::string& file = store.name();
    const uint64_t size = store.size();
    OpenedHeader out;
    out.prefix = readPrefix(store);
    const HeaderPrefix& h = out.prefix;
    if (!knownVersion(h.version)) damaged(file, "неизвестная версия таблицы");
    // The smallest possible header is 32 + 32 + 1 = 65 bytes: prefix, one descriptor and the
    // terminator.
    if (h.headerLength < kPrefixLength + kDescriptorLength + 1) {
        damaged(file, "неверная длина заголовка");
    }
    // Must come before the read of the whole header, and it also keeps the later subtraction size
    // - headerLength from wrapping.
    if (h.headerLength > size) damaged(file, "заголовок обрезан");

    std::vector<std::byte> bytes(h.headerLength);
    store.read(0, bytes);
    StructureBuilder::Parts parts;
    parts.version = h.version;
    parts.hasCdx = (h.flags & kFlagCdx) != 0;
    parts.headerLength = h.headerLength;
    parts.recordLength = h.recordLength;

    std::set<std::string> names;
    // Field data starts at 1 because byte 0 of a record is the deletion mark.
    uint32_t offset = 1;
    int nullable = 0;
    bool nullFlagsSeen = false;
    size_t pos = kPrefixLength;
    for (;; pos += kDescriptorLength) {
        if (pos >= bytes.size()) damaged(file, "нет конца списка полей в заголовке");
        // The terminator is a single byte, so it is tested before a full 32-byte descriptor is
        // required.
        if (bytes[pos] == std::byte{kHeaderEnd}) break;
        if (pos + kDescriptorLength > bytes.size()) {
            damaged(file, "нет конца списка полей в заголовке");
        }
        const std::byte* d = bytes.data() + pos;
        const std::string name = descriptorName(d);
        const auto letter = static_cast<uint8_t>(d[11]);
        const uint32_t stored = loadLe32(d + 12);
        const int width = static_cast<int>(d[16]);
        const int decimals = static_cast<int>(d[17]);
        const auto flags = static_cast<uint8_t>(d[18]);
        // damaged() always throws, so code after a call to bad() can rely on the condition it
        // tested, such as type holding a value.
        auto bad = [&](const std::string& why) { damaged(file, "поле " + name + ": " + why); };
        // The running offset is what the table uses; the stored one is compared only for versions
        // with a backlink area and ignored for the others.
        if (hasBacklink(h.version) && stored != offset) bad("неверное смещение поля");
        // The flags column takes up record bytes, so offset advances, but it skips the field
        // checks and does not count towards the field limit.
        if (letter == kNullFlagsType) {
            if (nullFlagsSeen || name != "_NULLFLAGS" || width < 1) bad("неверное поле флагов");
            nullFlagsSeen = true;
            parts.nullFlagsOffset = offset;
            parts.nullFlagsWidth = width;
            offset += static_cast<uint32_t>(width);
            continue;
        }
        if (std::string why = checkFieldName(name); !why.empty()) bad(why);
        if (!names.insert(name).second) bad("имя поля повторяется");
        auto type = fieldTypeFromLetter(static_cast<char>(letter));
        if (!type) bad("неизвестный тип поля");
        FieldDef def{name, *type, width, decimals, (flags & 0x02) != 0};
        if (std::string why = checkFieldShape(def, h.version); !why.empty()) bad(why);
        // Null bits are numbered in descriptor order over nullable fields only: with the first and
        // third of three fields nullable, they get bits 0 and 1 and the second gets -1.
        parts.fields.push_back(Field{def, offset, def.nullable ? nullable++ : -1});
        if (parts.fields.size() > kMaxFields) damaged(file, "больше 255 полей");
        offset += static_cast<uint32_t>(width);
    }
    if (parts.fields.empty()) damaged(file, "в таблице нет полей");
    // One bit per nullable field, so nine such fields need two bytes of flags.
    if (nullable > parts.nullFlagsWidth * 8) damaged(file, "нет места для флагов пустых значений");
    // Fields of width 10 and 8 need a record length of 1 + 10 + 8 = 19. Since offset is at least
    // 1, this also rules out a zero divisor below.
    if (offset != h.recordLength) damaged(file, "длина записи не совпадает с полями");
    // Two descriptors put pos at 96, so the minimum is 97 bytes, or 360 with the backlink. A
    // longer header is accepted.
    const size_t minimum = pos + 1 + (hasBacklink(h.version) ? kBacklinkLength : 0);
    if (h.headerLength < minimum) damaged(file, "неверная длина заголовка");

    const uint64_t body = size - h.headerLength;
    const uint64_t complete = body / h.recordLength;
    out.recordsInFile = static_cast<uint32_t>(std::min<uint64_t>(complete, UINT32_MAX));
    if (level == Validation::Full) {
        // One byte may follow the records, and only if it is the end mark. With a 360-byte header
        // and 19-byte records, a 399-byte file has a body of 39: two records and one byte over.
        const uint64_t rest = body % h.recordLength;
        if (rest > 1) damaged(file, "последняя запись обрезана");
        if (rest == 1) {
            std::byte last[1];
            store.read(size - 1, last);
            if (last[0] != std::byte{kFileEnd}) damaged(file, "последняя запись обрезана");
        }
        if (complete != h.recordCount) {
            damaged(file, "число записей в заголовке (" + std::to_string(h.recordCount) +
                              ") не совпадает с размером файла (" + std::to_string(complete) + ")");
        }
    }

    const auto marked = values::codePageFromMark(h.codePageMark);
    // Detection needs field offsets and types, so the structure is assembled first and given its
    // code page afterwards.
    TableStructure structure = StructureBuilder::assemble(std::move(parts));
    if (h.codePageMark != 0 && marked) {
        out.structure = StructureBuilder::withCodePage(structure, *marked);
    } else {
        // The smaller count keeps sampling within both the header's claim and the complete records
        // present, which can differ under Validation::Structure.
        const uint32_t records = std::min(out.recordsInFile, h.recordCount);
        out.structure =
            StructureBuilder::withCodePage(structure, detectCodePage(store, structure, records));
    }
    return out;
}

}  // namespace plat::tables::dbf
