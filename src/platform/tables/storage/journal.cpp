/*
 * Turns journal headers and records into bytes and back, and tells live journals from dead ones.
 * The encoders only fill buffers; the caller writes the header at 0 and the records right behind
 * its padding, and syncs. On the way back readHeader() must succeed first, because readRecords()
 * takes the id, the record offset and the file count from it. The transaction id seeds each
 * checksum, so bytes left by an earlier transaction do not pass as current.
 */
#include "platform/tables/storage/journal.h"

#include <cstring>
#include <random>

#include "platform/tables/storage/pager.h"

namespace plat::tables::journal {

namespace {

constexpr char kMagic[8] = {'P', 'L', 'T', 'J', 'R', 'N', 'L', '1'};
// Stands in a record's file index field, so readRecords() has to test for it before the range
// check on that index.
constexpr uint32_t kMembers = 0xFFFFFFFF;
constexpr size_t kRecordHead = 24;
// Short images take a full slot too, so the reader can step by a fixed size.
constexpr size_t kRecordSize = kRecordHead + kPageSize;
constexpr size_t kAlign = 512;

uint64_t rotl(uint64_t x, int r) {
    return (x << r) | (x >> (64 - r));
}

/// A 64-bit hash of the bytes; enough to tell a torn or stale write.
uint64_t checksum(uint64_t seed, std::span<const std::byte> a, std::span<const std::byte> b = {}) {
    uint64_t h = seed ^ 0x9E3779B97F4A7C15ull;
    auto mix = [&](std::span<const std::byte> s) {
        size_t i = 0;
        for (; i + 8 <= s.size(); i += 8) {
            uint64_t w;
            std::memcpy(&w, s.data() + i, 8);
            h ^= rotl(w * 0x87C37B91114253D5ull, 31) * 0x4CF5AD432745937Full;
            h = rotl(h, 27) * 5 + 0x52DCE729;
        }
        for (; i < s.size(); ++i) h = (h ^ static_cast<uint64_t>(s[i])) * 0x100000001B3ull;
        // The length goes in after each span, so the border between a and b counts as well as the
        // bytes.
        h ^= s.size();
    };
    mix(a);
    mix(b);
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    return h;
}

template <typename T>
void put(std::vector<std::byte>& out, size_t at, T value) {
    std::memcpy(out.data() + at, &value, sizeof value);
}
template <typename T>
T get(std::span<const std::byte> in, size_t at) {
    T value;
    std::memcpy(&value, in.data() + at, sizeof value);
    return value;
}

void putString(std::vector<std::byte>& out, const std::string& s) {
    size_t at = out.size();
    out.resize(at + 4 + s.size());
    put<uint32_t>(out, at, static_cast<uint32_t>(s.size()));
    std::memcpy(out.data() + at + 4, s.data(), s.size());
}

// Reads fields in sequence with bounds checks. Once a read runs past the end, ok stays false, so
// callers may read several fields and test it once afterwards.
struct Reader {
    std::span<const std::byte> in;
    size_t at = 0;
    bool ok = true;
    template <typename T>
    T number() {
        if (at + sizeof(T) > in.size()) return ok = false, T{};
        T v = get<T>(in, at);
        at += sizeof(T);
        return v;
    }
    std::string string() {
        uint32_t n = number<uint32_t>();
        if (!ok || at + n > in.size()) return ok = false, std::string();
        std::string s(reinterpret_cast<const char*>(in.data() + at), n);
        at += n;
        return s;
    }
};

uint64_t alignUp(uint64_t n) {
    // 1 and 512 give 512, 513 gives 1024.
    return (n + kAlign - 1) / kAlign * kAlign;
}

}  // namespace

uint64_t newId() {
    // Drawn from the system each time: a generator kept in the process would
    // hand a forked child the parent's next ids, and a journal's stale tail
    // written under the same id would then pass for part of a live one.
    std::random_device system;
    uint64_t id;
    // 0 is drawn again, since commit() takes an id of 0 as not yet assigned.
    do id = (uint64_t(system()) << 32) ^ system();
    while (id == 0);
    return id;
}

std::vector<std::byte> encodeHeader(const Header& header) {
    std::vector<std::byte> names;
    names.resize(4);
    put<uint32_t>(names, 0, static_cast<uint32_t>(header.files.size()));
    for (const FileEntry& f : header.files) {
        putString(names, f.name);
        size_t at = names.size();
        names.resize(at + 8);
        put<uint64_t>(names, at, f.sizeBefore);
    }
    putString(names, header.leader);

    // Zero-filled, so the reserved fields and the padding are defined. One file "a.dbf" and no
    // leader make 4 + 17 + 4 = 25 name bytes; 40 + 25 rounds up to 512.
    std::vector<std::byte> out(alignUp(kFixedHeader + names.size()));
    std::memcpy(out.data(), kMagic, 8);
    put<uint64_t>(out, 8, header.id);
    put<uint32_t>(out, 16, static_cast<uint32_t>(header.role));
    put<uint32_t>(out, 24, static_cast<uint32_t>(names.size()));
    std::memcpy(out.data() + kFixedHeader, names.data(), names.size());
    // Comes last, as it covers bytes 0-31 and the names; its own field lies just behind that
    // range.
    put<uint64_t>(out, 32,
                  checksum(header.id, std::span(out).first(32), std::span<const std::byte>(names)));
    return out;
}

std::vector<std::byte> encodeRecords(uint64_t id, const std::vector<Record>& pages,
                                     const std::vector<std::string>& members) {
    std::vector<Record> all;
    const std::vector<Record>* records = &pages;
    if (!members.empty()) {
        all = pages;
        Record list{kMembers, 0, {}};
        for (const std::string& m : members) {
            // A name is kept whole within one record, because the reader parses each member record
            // by itself.
            if (list.bytes.size() + 4 + m.size() > kPageSize) {
                all.push_back(std::move(list));
                list = Record{kMembers, 0, {}};
            }
            putString(list.bytes, m);
        }
        all.push_back(std::move(list));
        records = &all;
    }
    std::vector<std::byte> out(records->size() * kRecordSize);
    size_t at = 0;
    for (const Record& r : *records) {
        put<uint32_t>(out, at, r.file);
        put<uint64_t>(out, at + 4, r.page);
        put<uint32_t>(out, at + 12, static_cast<uint32_t>(r.bytes.size()));
        std::memcpy(out.data() + at + kRecordHead, r.bytes.data(), r.bytes.size());
        auto body = std::span<const std::byte>(out).subspan(at + kRecordHead, kPageSize);
        // Covers the zero filler of a short image as well, so that readRecords() can check a full
        // slot before it uses the length.
        put<uint64_t>(out, at + 16,
                      checksum(id, std::span<const std::byte>(out).subspan(at, 16), body));
        at += kRecordSize;
    }
    return out;
}

std::optional<Header> readHeader(os::File& file) {
    std::vector<std::byte> head(kAlign);
    size_t got = file.read(0, head);
    if (got < kFixedHeader || std::memcmp(head.data(), kMagic, 8) != 0) return std::nullopt;
    uint32_t namesLength = get<uint32_t>(head, 24);
    // Nothing is verified yet at this point, so the length is capped at 16 MiB before it sizes a
    // buffer.
    if (namesLength > (1u << 24)) return std::nullopt;
    // The first 512 bytes hold name blocks of up to 472; one of 600 needs 640 bytes and a second
    // read.
    if (kFixedHeader + namesLength > got) {
        head.resize(kFixedHeader + namesLength);
        if (file.read(0, head) < head.size()) return std::nullopt;
    }
    Header h;
    h.id = get<uint64_t>(head, 8);
    auto names = std::span<const std::byte>(head).subspan(kFixedHeader, namesLength);
    if (checksum(h.id, std::span<const std::byte>(head).first(32), names) !=
        get<uint64_t>(head, 32))
        return std::nullopt;
    uint32_t role = get<uint32_t>(head, 16);
    if (role != 1 && role != 2) return std::nullopt;
    h.role = static_cast<Role>(role);
    h.recordsAt = alignUp(kFixedHeader + namesLength);
    Reader r{names};
    uint32_t files = r.number<uint32_t>();
    for (uint32_t i = 0; r.ok && i < files; ++i) {
        FileEntry f;
        f.name = r.string();
        f.sizeBefore = r.number<uint64_t>();
        h.files.push_back(std::move(f));
    }
    h.leader = r.string();
    if (!r.ok || h.files.empty()) return std::nullopt;
    return h;
}

Contents readRecords(os::File& file, const Header& header) {
    Contents out;
    std::vector<std::byte> buf(kRecordSize);
    for (uint64_t at = header.recordsAt;; at += kRecordSize) {
        if (file.read(at, buf) < buf.size()) break;
        std::span<const std::byte> in(buf);
        uint64_t sum = checksum(header.id, in.first(16), in.subspan(kRecordHead, kPageSize));
        // When a transaction with two records follows one with five, three old ones remain; their
        // sums were seeded with the other id, so reading stops at the third.
        if (sum != get<uint64_t>(in, 16)) break;
        Record r;
        r.file = get<uint32_t>(in, 0);
        r.page = get<uint64_t>(in, 4);
        uint32_t length = get<uint32_t>(in, 12);
        if (length > kPageSize) break;
        if (r.file == kMembers) {
            Reader names{in.subspan(kRecordHead, length)};
            while (names.ok && names.at < length) {
                std::string m = names.string();
                if (names.ok) out.members.push_back(std::move(m));
            }
            continue;
        }
        if (r.file >= header.files.size()) break;
        r.bytes.assign(buf.begin() + kRecordHead, buf.begin() + kRecordHead + length);
        out.pages.push_back(std::move(r));
    }
    return out;
}

bool mayBeLive(os::File& file) {
    std::byte magic[sizeof kMagic];
    return file.read(0, magic) == sizeof magic && std::memcmp(magic, kMagic, sizeof kMagic) == 0;
}

void retire(os::File& file) {
    // Clearing the fixed part is enough for readHeader() to refuse the journal. The name block and
    // the records stay, so commit() can make it live again by writing back the header bytes it
    // saved.
    std::vector<std::byte> zeros(kFixedHeader);
    file.write(0, zeros);
}

}  // namespace plat::tables::journal
