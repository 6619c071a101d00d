// Reading and changing the directory of tags.

#include "platform/tables/cdx/directory.h"

#include <algorithm>
#include <stdexcept>

#include "platform/tables/cdx/tag_tree.h"
#include "platform/tables/errors.h"

namespace plat::tables::cdx {

namespace {

std::string trimmed(std::string key) {
    key.erase(key.find_last_not_of(' ') + 1);
    return key;
}

}  // namespace

// The directory key of a tag name: upper case, blank-padded to 10 bytes.
std::string directoryKey(std::string_view name) {
    if (name.empty() || name.size() > kMaxTagName ||
        name.find_first_of(std::string_view(" \0", 2)) != std::string_view::npos)
        throw std::invalid_argument("bad tag name: " + std::string(name));
    std::string key(name);
    for (char& c : key)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return textKey(key, kDirectoryKeyLength);
}

TagDefinition definitionOf(std::string name, const TagHeader& h) {
    return {.name = std::move(name),
            .key = h.key,
            .filter = h.filter,
            .keyLength = h.keyLength,
            .descending = h.descending,
            .unique = (h.flags & kFlagUnique) != 0};
}

// The directory's entries: tag name and header offset, in the order the tags
// were added (their headers lie in that order in the file).
std::vector<Entry> directoryEntries(ByteStore& store) {
    TagTree dir(store, 0, kDirectoryFormat);
    std::vector<Entry> all;
    Node leaf = dir.edgeLeaf(false);
    const uint32_t bound = dir.pageCount();
    for (uint32_t steps = 0;; ++steps) {
        if (steps > bound || !leaf.leaf)
            throw FormatError(store.name(), "Поврежден каталог тегов в " + store.name());
        for (Entry& e : leaf.entries) {
            std::string name = trimmed(std::move(e.key));
            if (name.empty() || name.find_first_of(std::string_view(" \0", 2)) != std::string::npos)
                throw FormatError(store.name(), "Поврежден каталог тегов в " + store.name());
            all.push_back({std::move(name), e.recno});
        }
        if (leaf.right == kNoPage) break;
        leaf = dir.load(leaf.right);
    }
    std::sort(all.begin(), all.end(),
              [](const Entry& a, const Entry& b) { return a.recno < b.recno; });
    // Every tag has a header of its own, past the directory's.
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].recno < kHeaderSize || (i > 0 && all[i].recno == all[i - 1].recno))
            throw FormatError(store.name(), "Поврежден каталог тегов в " + store.name());
    return all;
}

std::optional<uint32_t> findTag(ByteStore& store, std::string_view name) {
    std::string key = directoryKey(name);
    key = trimmed(std::move(key));
    for (const Entry& e : directoryEntries(store))
        if (e.key == key) return e.recno;
    return std::nullopt;
}

// Puts pages on the directory's free list, where every tag takes from.
void freePages(ByteStore& store, const std::vector<uint32_t>& pages) {
    TagHeader dir = readHeader(store, 0);
    for (uint32_t page : pages) {
        store.write(page, freePage(dir.freeList));
        dir.freeList = page;
    }
    ++dir.counter;
    writeHeaderHead(store, 0, dir);
}

}  // namespace plat::tables::cdx
