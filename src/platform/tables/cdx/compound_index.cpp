// Creating and opening a compound file; adding, listing and deleting tags.

#include "platform/tables/cdx/compound_index.h"

#include <algorithm>
#include <stdexcept>

#include "platform/tables/cdx/bulk_build.h"
#include "platform/tables/cdx/directory.h"
#include "platform/tables/cdx/tag_tree.h"
#include "platform/tables/errors.h"

namespace plat::tables::cdx {

namespace {

// Refuses a bad definition before addTag reads or writes the file. directoryKey is called here for
// its exception on a bad name; key and filter text together must leave two bytes of their header
// area.
void checkDefinition(const TagDefinition& d) {
    directoryKey(d.name);
    if (d.keyLength < 1 || d.keyLength > kMaxKeyLength)
        throw std::invalid_argument("bad key length of tag " + d.name);
    if (d.key.empty() || d.key.size() + d.filter.size() + 2 > kHeaderSize - 512 ||
        d.key.find('\0') != std::string::npos || d.filter.find('\0') != std::string::npos)
        throw std::invalid_argument("bad expression of tag " + d.name);
}

}  // namespace

CompoundIndex CompoundIndex::create(ByteStore& store) {
    // Emptying the store first drops the old pages, so that the header and the one leaf behind it
    // make up the whole file.
    store.resize(0);
    TagHeader dir{.root = kHeaderSize, .keyLength = kDirectoryKeyLength, .flags = kFlagDirectory};
    store.write(0, encodeHeader(dir));
    store.write(kHeaderSize, *encodeLeaf({}, kDirectoryFormat, true, kNoPage, kNoPage));
    return CompoundIndex(store);
}

CompoundIndex CompoundIndex::open(ByteStore& store) {
    if (store.size() < kHeaderSize + kPageSize)
        throw FormatError(store.name(), "Поврежден индексный файл " + store.name());
    TagTree dir(store, 0, kDirectoryFormat);  // checks the directory's header
    // The loaded page is discarded: reading it makes a damaged root fail here and not at the first
    // lookup. Pages below the root are not read yet.
    dir.load(dir.header().root);
    return CompoundIndex(store);
}

std::vector<TagDefinition> CompoundIndex::tags() const {
    std::vector<TagDefinition> out;
    for (const Entry& e : directoryEntries(*store_))
        out.push_back(definitionOf(e.key, readHeader(*store_, e.recno)));
    return out;
}

// A name that cannot be a tag name throws std::invalid_argument from directoryKey and does not
// give false.
bool CompoundIndex::hasTag(std::string_view name) const {
    return findTag(*store_, name).has_value();
}

Tag CompoundIndex::tag(std::string_view name, KeyPadding padding) const {
    std::optional<uint32_t> header = findTag(*store_, name);
    if (!header)
        throw FormatError(store_->name(),
                          "В индексном файле " + store_->name() + " нет тега " + std::string(name));
    std::string upper = directoryKey(name);
    // directoryKey pads with blanks, which a definition's name does not carry: "abc" becomes "ABC"
    // and seven blanks, then "ABC".
    upper.erase(upper.find_last_not_of(' ') + 1);
    return Tag(*store_, *header, definitionOf(upper, readHeader(*store_, *header)), padding);
}

Tag CompoundIndex::addTag(const TagDefinition& definition, KeyPadding padding,
                          const std::vector<Entry>& entries) {
    KeyList list(definition.keyLength);
    list.reserve(entries.size());
    for (const Entry& e : entries) list.add(e.key, e.recno);
    return addTag(definition, padding, list);
}

Tag CompoundIndex::addTag(const TagDefinition& definition, KeyPadding padding,
                          const KeyList& entries) {
    checkDefinition(definition);
    if (entries.keyLength() != definition.keyLength)
        throw std::invalid_argument("key of wrong length for tag " + definition.name);
    const std::vector<uint32_t> order = sortedOrder(entries, definition.unique);

    // A tag of the same name is rebuilt in its place, so that it keeps its
    // place in the list, and on its own pages first; a new one gets a header
    // at the end of the file.  Everything is read before the first write.
    std::optional<uint32_t> present = findTag(*store_, definition.name);
    TagHeader dir = readHeader(*store_, 0);
    // Rounding the size up keeps new pages on a page boundary even if the file ends inside one:
    // three pages and one byte give an end of four pages.
    PageSupply supply{.freeList = dir.freeList,
                      .end = (store_->size() + kPageSize - 1) / kPageSize * kPageSize};
    if (present) {
        TagHeader old = readHeader(*store_, *present);
        supply.spare = TagTree(*store_, *present, {old.keyLength, ' '}).allPages();
        // The header is rewritten at its old offset, so its two pages must not be handed out as
        // tree pages.
        std::erase_if(supply.spare,
                      [&](uint32_t p) { return p == *present || p == *present + kPageSize; });
    }
    uint32_t headerOffset = present.value_or(static_cast<uint32_t>(supply.end));
    // Moves the end past the new header before buildTree takes pages from there.
    if (!present) supply.end += kHeaderSize;
    const KeyFormat format{definition.keyLength, static_cast<char>(padding)};
    TagHeader header{
        .keyLength = definition.keyLength,
        .flags = static_cast<uint8_t>(kFlagTag | (definition.unique ? kFlagUnique : 0) |
                                      (definition.filter.empty() ? 0 : kFlagFilter)),
        .descending = definition.descending,
        .key = definition.key,
        .filter = definition.filter};
    BuiltTree built = buildTree(*store_, entries, order, format, supply);
    header.root = built.root;

    built.writeTo(*store_);
    store_->write(headerOffset, encodeHeader(header));
    // buildTree advanced the list head only in supply. It must be stored before freePages and the
    // directory insert, which work from the header in the file; otherwise pages of the new tree
    // could be handed out again.
    dir.freeList = supply.freeList;
    writeHeaderHead(*store_, 0, dir);
    freePages(*store_, supply.spare);  // what the new tree did not need
    // Comes last, so that the name leads to a header and tree already written. A rebuilt tag keeps
    // its offset, so its entry stays as it is.
    if (!present)
        TagTree(*store_, 0, kDirectoryFormat)
            .insert(directoryKey(definition.name), headerOffset, true);
    return tag(definition.name, padding);
}

bool CompoundIndex::deleteTag(std::string_view name) {
    std::optional<uint32_t> header = findTag(*store_, name);
    if (!header) return false;
    TagHeader h = readHeader(*store_, *header);
    // The pages are collected while the tree is intact, since freePages overwrites them. The
    // directory entry goes before that, so that it does not name a freed header.
    std::vector<uint32_t> pages = TagTree(*store_, *header, {h.keyLength, ' '}).allPages();
    TagTree(*store_, 0, kDirectoryFormat).remove(directoryKey(name), *header);
    freePages(*store_, pages);
    return true;
}

// The returned object is dropped, as this one already points at the same store. Tag handles taken
// earlier still hold offsets from the old file.
void CompoundIndex::deleteAllTags() {
    create(*store_);
}

}  // namespace plat::tables::cdx
