#pragma once
// Building a tag's tree in one pass from all its entries.
//
// The entries are sorted (and, for a unique tag, reduced to the lowest record
// of each key); leaves are filled bottom-up, each as full as it goes, then
// each inner level over the one below.  Pages come from the directory's free
// list first, then from the end of the file.  Nothing is written until the
// whole tree stands, and the pages at the end go in one write.

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/tables/cdx/page.h"

namespace plat::tables::cdx {

/// Where a build takes its pages from, in this order; all are updated.
struct PageSupply {
    std::vector<uint32_t> spare;  // pages known to be free (of the tag rebuilt)
    uint32_t freeList = 0;        // head of the directory's free list
    uint64_t end = 0;             // first page past the file's end
};

/// The pages of a built tree, not yet written.
struct BuiltTree {
    uint32_t root = 0;
    std::vector<std::pair<uint32_t, PageBytes>> scattered;  // on reused pages
    uint64_t tailStart = 0;
    std::vector<std::byte> tail;  // on new pages at the end, in a row
    void writeTo(ByteStore& store) const;
};

/// The order of the entries by key and record number; with `unique`, only
/// the first entry of each key.
std::vector<uint32_t> sortedOrder(const KeyList& entries, bool unique);

/// A tree of the entries in that order.  Reads the free list, writes nothing.
BuiltTree buildTree(ByteStore& store, const KeyList& entries, std::span<const uint32_t> order,
                    const KeyFormat& format, PageSupply& supply);

}  // namespace plat::tables::cdx
