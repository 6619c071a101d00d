// Sorting record numbers by sort keys held as bytes.

#include "framework/grids/sorted_order.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <thread>

#include "platform/expr/expression.h"
#include "platform/os/file.h"
#include "platform/tables/data_session.h"
#include "platform/tables/storage/transaction.h"
#include "platform/values/codepage.h"

namespace plat::framework {

namespace {

/// From this many records on, several workers read the keys.
constexpr uint32_t kParallelRows = 50000;

struct Entry {
    uint64_t head;    // the key's first eight bytes, big-endian
    uint32_t offset;  // of the rest of the key in its part's arena
    uint32_t length;  // of the whole key
    uint32_t recno;
    uint32_t part;  // whose arena
};

/// The keys of a run of records, with the bytes beyond their first eight.
struct Keys {
    std::vector<Entry> entries;
    std::string arena;
};

/// A number as eight bytes that compare as the numbers do.
void appendNumber(std::string& key, double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    bits = (bits & (uint64_t{1} << 63)) ? ~bits : bits | (uint64_t{1} << 63);
    for (int i = 7; i >= 0; --i) key.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

/// A text in the code page's bytes, without its trailing blanks.  The
/// letters of Windows-1251 are mapped directly; anything else goes through
/// the code page's own table.
void appendText(std::string& key, const std::string& stored, values::CodePage cp) {
    // Fields come padded with blanks: drop them first, eight at a time.
    size_t length = stored.size();
    static constexpr char kBlanks[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    while (length >= 8 && std::memcmp(stored.data() + length - 8, kBlanks, 8) == 0) length -= 8;
    while (length > 0 && stored[length - 1] == ' ') --length;
    const std::string_view text(stored.data(), length);
    const size_t start = key.size();
    if (cp != values::CodePage::Windows1251) {
        key += values::encode(text, cp).bytes;
        size_t last = key.find_last_not_of(' ');
        key.resize(last == std::string::npos || last < start ? start : last + 1);
    } else {
        // A byte of Windows-1251 is never longer than its UTF-8 form.
        key.resize(start + text.size());
        char* out = key.data() + start;
        const auto* p = reinterpret_cast<const unsigned char*>(text.data());
        const auto* end = p + text.size();
        while (p < end) {
            const unsigned char c = *p;
            if (c < 0x80) {
                *out++ = static_cast<char>(c);
                ++p;
                continue;
            }
            const int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
            if (end - p < length) break;
            char32_t code = c & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
            for (int i = 1; i < length; ++i) code = (code << 6) | (p[i] & 0x3F);
            p += length;
            if (code >= 0x410 && code <= 0x44F)
                *out++ = static_cast<char>(code - 0x410 + 0xC0);
            else if (auto b = values::toCp1251(code))
                *out++ = static_cast<char>(*b);
            else
                *out++ = '?';  // cannot be stored: the sort only needs an order
        }
        key.resize(static_cast<size_t>(out - key.data()));
    }
}

/// The key's bytes: texts in the table's code page without their trailing
/// blanks, numbers and dates as ordered bytes; the type's letter first, so
/// that a column of mixed types keeps them apart.
void keyOf(const values::Value& v, values::CodePage cp, std::string& key) {
    key.clear();
    key.push_back(static_cast<char>(v.type()));
    switch (v.type()) {
        case values::Type::Text:
            appendText(key, v.text(), cp);
            break;
        case values::Type::Number:
            appendNumber(key, v.number().toDouble());
            break;
        case values::Type::Date:
            key += v.date().toDbf();
            break;
        case values::Type::DateTime:
            key += v.toDisplay();
            break;
        case values::Type::Logical:
            key.push_back(v.logical() ? 'T' : 'F');
            break;
        case values::Type::Null:
            break;
    }
}

/// Reads the keys of the records `first` to `last` that pass `filter`,
/// and sorts them.
void readKeys(tables::Table& t, const std::string& filter, const expr::FunctionLibrary& functions,
              std::string_view expression, uint32_t first, uint32_t last, uint32_t part,
              Keys& out) {
    t.setOrder("");
    t.setFilter(filter, functions);
    expr::Program value = t.compile(expression);
    const values::CodePage cp = t.structure().codePage();
    out.entries.reserve(last >= first ? last - first + 1 : 0);
    std::string key;
    auto hold = t.holdRead();
    if (first <= 1) {
        t.goTop();
    } else if (t.go(first - 1)) {
        t.skip(1);
    }
    for (; !t.eof() && t.recno() <= last; t.skip()) {
        keyOf(value.evaluate(), cp, key);
        Entry e{0, static_cast<uint32_t>(out.arena.size()), static_cast<uint32_t>(key.size()),
                t.recno(), part};
        for (size_t i = 0; i < 8; ++i)
            e.head = (e.head << 8) | (i < key.size() ? static_cast<uint8_t>(key[i]) : 0);
        if (key.size() > 8) out.arena.append(key, 8, std::string::npos);
        out.entries.push_back(e);
    }
}

/// Equal keys by record number, so that every way of sorting agrees.
struct Less {
    const std::vector<Keys>* parts;
    bool operator()(const Entry& a, const Entry& b) const {
        if (a.head != b.head) return a.head < b.head;
        const size_t la = a.length > 8 ? a.length - 8 : 0, lb = b.length > 8 ? b.length - 8 : 0;
        const int c = std::memcmp((*parts)[a.part].arena.data() + a.offset,
                                  (*parts)[b.part].arena.data() + b.offset, std::min(la, lb));
        if (c != 0) return c < 0;
        if (a.length != b.length) return a.length < b.length;
        return a.recno < b.recno;
    }
};

/// Each worker reads and sorts a run of the file in a data session of its
/// own (a session serves one thread); empty when any of them fails, and
/// the caller then reads in its own session.
std::vector<Keys> readInParallel(tables::Table& table, const std::string& filter,
                                 const expr::FunctionLibrary& functions,
                                 std::string_view expression, unsigned workers) {
    const uint32_t count = table.recordCount();
    std::vector<Keys> parts(workers);
    std::vector<bool> failed(workers, false);
    const tables::SessionSettings settings = table.session().settings();
    const std::string path = table.path(), alias = table.alias();
    {
        std::vector<std::jthread> threads;
        for (unsigned i = 0; i < workers; ++i) {
            const uint32_t first = static_cast<uint32_t>(uint64_t{count} * i / workers) + 1;
            const uint32_t last = static_cast<uint32_t>(uint64_t{count} * (i + 1) / workers);
            threads.emplace_back([&, i, first, last] {
                try {
                    tables::DataSession session;
                    session.settings() = settings;
                    tables::OpenOptions o;
                    o.alias = alias;
                    o.readOnly = true;
                    o.exclusive = false;
                    readKeys(session.open(path, o), filter, functions, expression, first, last, i,
                             parts[i]);
                    std::sort(parts[i].entries.begin(), parts[i].entries.end(), Less{&parts});
                } catch (const std::exception&) {
                    failed[i] = true;
                }
            });
        }
    }
    if (std::find(failed.begin(), failed.end(), true) != failed.end()) return {};
    return parts;
}

}  // namespace

std::vector<uint32_t> sortedRecords(tables::Table& table, std::string_view expression,
                                    bool descending, const std::string& condition,
                                    unsigned workers) {
    std::string filter = table.filter();
    auto add = [&](const std::string& c) {
        if (c.empty()) return;
        filter = filter.empty() ? c : "(" + filter + ") .and. (" + c + ")";
    };
    // A list's filtered order names its typed values and marked keys
    // through functions of its own.
    std::shared_ptr<const expr::FunctionLibrary> functions;
    if (!table.order().empty())
        if (auto tag = table.tag(table.order())) {
            add(tag->filter);
            functions = tag->functions;
        }
    add(condition);
    const expr::FunctionLibrary& library =
        functions ? *functions : expr::FunctionLibrary::builtins();

    // Large tables on disk are read by several workers; what they read is
    // the last committed state, as the table's own reads are.
    if (workers == 0) {
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        workers = table.recordCount() >= kParallelRows ? std::min(3u, std::max(1u, cores / 2)) : 1;
    }
    std::vector<Keys> parts;
    if (workers > 1 && !table.isTemporary() && !table.isExclusive() &&
        &table.session().vfs() == &os::realVfs() && !plat::tables::Transaction::active())
        parts = readInParallel(table, filter, library, expression, workers);
    if (parts.empty()) {
        parts.resize(1);
        auto cursor = table.session().independentCursor(table);
        readKeys(*cursor, filter, library, expression, 1, table.recordCount(), 0, parts[0]);
        std::sort(parts[0].entries.begin(), parts[0].entries.end(), Less{&parts});
    }
    // The sorted runs merged into one.
    std::vector<Entry> merged = std::move(parts[0].entries);
    for (size_t i = 1; i < parts.size(); ++i) {
        std::vector<Entry> next;
        next.reserve(merged.size() + parts[i].entries.size());
        std::merge(merged.begin(), merged.end(), parts[i].entries.begin(), parts[i].entries.end(),
                   std::back_inserter(next), Less{&parts});
        merged = std::move(next);
    }
    std::vector<uint32_t> order(merged.size());
    for (size_t i = 0; i < merged.size(); ++i)
        order[i] = merged[descending ? merged.size() - 1 - i : i].recno;
    return order;
}

}  // namespace plat::framework
