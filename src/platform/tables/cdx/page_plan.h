#pragma once
// The pages that one change of a tag reads and writes.
//
// Every page is read (and checked) through the plan while the change is
// worked out; nothing is written until commit(), which writes the changed
// pages, chains the freed ones into the tag's free list and bumps the tag's
// change counter.  Pages are taken from the tag's own free list first, then
// from the directory's (pages of deleted tags), then from the end of the file.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/tables/cdx/tag_tree.h"

namespace plat::tables::cdx {

class PagePlan {
public:
    explicit PagePlan(const TagTree& tree) : tree_(tree), header_(tree.header()) {}

    TagHeader& header() { return header_; }
    /// The page as this change left it so far.
    Node load(uint32_t offset) const;
    void put(const Node& node) { dirty_[node.offset] = node; }
    void release(uint32_t offset);
    uint32_t allocate();
    void commit();

private:
    const TagTree& tree_;
    TagHeader header_;
    std::optional<TagHeader> directory_;  // read when its free list is used
    std::map<uint32_t, Node> dirty_;
    std::vector<uint32_t> freed_;
    std::vector<uint32_t> taken_;  // pages taken from free lists
    uint64_t end_ = 0;
};

}  // namespace plat::tables::cdx
