#pragma once
// The tree of one tag: reading, descending, and the changes of insert and
// remove.  Internal to the index; Tag and TagCursor are built on it.
//
// A change is planned first: every page it touches is read (and checked)
// before anything is written, so damage found half-way leaves the file as it
// was.  Then the planned pages and the header's head are written.
//
// Pages are given back to the tag's own free list and taken from it first,
// then from the directory's free list (pages of deleted tags), then from the
// end of the file.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tables/cdx/page.h"
#include "platform/tables/cdx/tag_header.h"

namespace plat::tables::cdx {

class PagePlan;

/// A node on the way from the root and the entry or child chosen in it.
struct Step {
    Node node;
    size_t index = 0;
};

class TagTree {
public:
    TagTree(ByteStore& store, uint32_t headerOffset, KeyFormat format);

    ByteStore& store() const { return *store_; }
    uint32_t headerOffset() const { return headerOffset_; }
    const KeyFormat& format() const { return format_; }
    const TagHeader& header() const { return header_; }
    /// Pages in the file: the bound of every walk.
    uint32_t pageCount() const;
    /// A checked page of this tag.
    Node load(uint32_t offset) const;

    /// Path to the first entry at or after (key, recno), comparing `key` with
    /// the first key.size() bytes of each key; with `after`, to the first
    /// entry past every entry that compares equal.  The last step's index may
    /// equal its leaf's size (continue with the right neighbour).
    std::vector<Step> descend(std::string_view key, uint32_t recno, bool after) const;
    /// The last step of descend(), found without decoding the inner pages.
    Step find(std::string_view key, uint32_t recno, bool after) const;
    /// Leftmost or rightmost leaf.
    Node edgeLeaf(bool rightmost) const;
    uint64_t count() const;
    /// Every page the tag holds: header, tree and free list.  Leaves are not
    /// decoded, so the format's padding need not be the tag's own.
    std::vector<uint32_t> allPages() const;

    InsertResult insert(std::string_view key, uint32_t recno, bool unique);
    bool remove(std::string_view key, uint32_t recno);

private:
    /// Splits what overflows, frees what emptied and fixes the parents'
    /// keys, from the path's end up to the root.
    void settle(PagePlan& plan, std::vector<Step>& path) const;

    ByteStore* store_;  // not owned
    uint32_t headerOffset_;
    KeyFormat format_;
    TagHeader header_;
};

/// Compares an entry with a seek key: the key's bytes against as many of the
/// entry's, and at equal full-length keys the record numbers.
int compareEntry(const Entry& entry, std::string_view key, uint32_t recno);

}  // namespace plat::tables::cdx
