// Walking a tag.

#include "platform/tables/cdx/tag_cursor.h"

#include <cstdint>

#include "platform/tables/cdx/tag_tree.h"
#include "platform/tables/errors.h"

namespace plat::tables::cdx {

struct TagCursor::Leaf {
    std::vector<Entry> entries;
    uint32_t left = kNoPage;
    uint32_t right = kNoPage;
};

namespace {

TagTree treeOf(const Tag& tag, ByteStore& store, uint32_t header) {
    return TagTree(store, header, {tag.definition().keyLength, static_cast<char>(tag.padding())});
}

[[noreturn]] void damaged(const std::string& fileName) {
    throw FormatError(fileName, "Поврежден индексный файл " + fileName);
}

}  // namespace

TagCursor::TagCursor(Tag tag) : tag_(std::move(tag)) {}

// Stands on entry `index` of `leaf`; past either end of it, on the nearest
// entry of the neighbours in the direction of the walk.  Entries met must
// keep rising (or falling, backwards), which catches links that lead back.
bool TagCursor::standAt(Leaf leaf, size_t index, bool backwards, bool walking) {
    std::optional<TagTree> tree;  // read only when the walk leaves the leaf
    std::optional<Entry> from;    // the entry the walk comes from
    if (walking) from = entry_;
    for (uint32_t steps = 0; index >= leaf.entries.size(); ++steps) {
        if (!tree) tree.emplace(treeOf(tag_, *tag_.store_, tag_.header_));
        uint32_t next = backwards ? leaf.left : leaf.right;
        if (next == kNoPage) {
            entry_.reset();
            return false;
        }
        if (!leaf.entries.empty()) from = backwards ? leaf.entries.front() : leaf.entries.back();
        if (steps > tree->pageCount()) damaged(tag_.fileName());
        Node node = tree->load(next);
        if (!node.leaf) damaged(tag_.fileName());
        leaf = {std::move(node.entries), node.left, node.right};
        index = backwards ? leaf.entries.size() - 1 : 0;  // wraps past the end when empty
        if (from && !leaf.entries.empty()) {
            const Entry& met = backwards ? leaf.entries.back() : leaf.entries.front();
            int c = compareEntry(met, from->key, from->recno);
            if (backwards ? c >= 0 : c <= 0) damaged(tag_.fileName());
        }
    }
    leafEntries_ = std::move(leaf.entries);
    left_ = leaf.left;
    right_ = leaf.right;
    index_ = index;
    entry_ = leafEntries_[index_];
    return true;
}

bool TagCursor::first() {
    TagTree tree = treeOf(tag_, *tag_.store_, tag_.header_);
    seenCounter_ = tree.header().counter;
    Node n = tree.edgeLeaf(false);
    return standAt({std::move(n.entries), n.left, n.right}, 0, false, false);
}

bool TagCursor::last() {
    TagTree tree = treeOf(tag_, *tag_.store_, tag_.header_);
    seenCounter_ = tree.header().counter;
    Node n = tree.edgeLeaf(true);
    size_t index = n.entries.size() - 1;  // wraps when empty: walks left
    return standAt({std::move(n.entries), n.left, n.right}, index, true, false);
}

bool TagCursor::seek(std::string_view key, uint32_t recno) {
    TagTree tree = treeOf(tag_, *tag_.store_, tag_.header_);
    seenCounter_ = tree.header().counter;
    Step at = tree.find(key, recno, false);
    Node& n = at.node;
    return standAt({std::move(n.entries), n.left, n.right}, at.index, false, false);
}

bool TagCursor::seekExact(std::string_view key) {
    return seek(key) && entry_->key.compare(0, key.size(), key) == 0;
}

bool TagCursor::seekLast(std::string_view key) {
    TagTree tree = treeOf(tag_, *tag_.store_, tag_.header_);
    seenCounter_ = tree.header().counter;
    Step at = tree.find(key, UINT32_MAX, true);  // past every record of an equal key
    Node& n = at.node;
    return standAt({std::move(n.entries), n.left, n.right}, at.index - 1, true, false);
}

// After a change of the tag: finds the remembered entry again, or the first
// entry past where it was.  Returns whether it is still there.
bool TagCursor::startAgain() {
    Entry was = *entry_;
    if (!seek(was.key, was.recno)) return false;
    return *entry_ == was;
}

bool TagCursor::next() {
    if (!entry_) return false;
    if (tag_.changeCounter() != seenCounter_) {
        if (!startAgain()) return entry_.has_value();  // the successor, or none
    }
    return standAt({std::move(leafEntries_), left_, right_}, index_ + 1, false, true);
}

bool TagCursor::prev() {
    if (!entry_) return false;
    if (tag_.changeCounter() != seenCounter_) {
        Entry was = *entry_;
        if (!seek(was.key, was.recno)) {
            // Nothing is left at or past it: the last entry comes before.
            return last();
        }
    }
    return standAt({std::move(leafEntries_), left_, right_}, index_ - 1, true, true);
}

}  // namespace plat::tables::cdx
