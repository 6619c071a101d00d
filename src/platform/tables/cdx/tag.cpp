// The Tag handle and the key list of a build.

#include <stdexcept>

#include "platform/tables/cdx/compound_index.h"
#include "platform/tables/cdx/tag_tree.h"

namespace plat::tables::cdx {

// Gathers fixed-length keys for a build, and carries out a tag's operations by building a TagTree
// over its header for each call. Only changeCounter() goes without a tree and reads the store
// directly.
void KeyList::reserve(size_t count) {
    keys_.reserve(count * static_cast<size_t>(keyLength_));
    recnos_.reserve(count);
}

void KeyList::add(std::string_view key, uint32_t recno) {
    // Keys lie end to end without separators, so one wrong length would shift all later ones; with
    // length 10, key 2 starts at byte 20.
    if (key.size() != static_cast<size_t>(keyLength_))
        throw std::invalid_argument("key of wrong length");
    keys_.append(key);
    recnos_.push_back(recno);
}

InsertResult Tag::insert(std::string_view key, uint32_t recno) {
    if (key.size() != static_cast<size_t>(definition_.keyLength))
        throw std::invalid_argument("key of wrong length for tag " + definition_.name);
    TagTree tree(*store_, header_, {definition_.keyLength, static_cast<char>(padding_)});
    return tree.insert(key, recno, definition_.unique);
}

bool Tag::remove(std::string_view key, uint32_t recno) {
    // No stored key can have another length, so this is simply not found, whereas insert() throws.
    if (key.size() != static_cast<size_t>(definition_.keyLength)) return false;
    TagTree tree(*store_, header_, {definition_.keyLength, static_cast<char>(padding_)});
    return tree.remove(key, recno);
}

bool Tag::contains(std::string_view key, uint32_t recno) const {
    if (key.size() != static_cast<size_t>(definition_.keyLength)) return false;
    TagTree tree(*store_, header_, {definition_.keyLength, static_cast<char>(padding_)});
    const Step leaf = tree.find(key, recno, false);
    // The index may lie past the leaf's last entry, so it is tested before the entry is compared.
    return leaf.index < leaf.node.entries.size() &&
           leaf.node.entries[leaf.index] == Entry{std::string(key), recno};
}

uint64_t Tag::count() const {
    return TagTree(*store_, header_, {definition_.keyLength, static_cast<char>(padding_)}).count();
}

uint32_t Tag::changeCounter() const {
    std::array<std::byte, 4> bytes;
    store_->read(header_ + 8, bytes);
    return getLE(bytes, 0, 4);
}

}  // namespace plat::tables::cdx
