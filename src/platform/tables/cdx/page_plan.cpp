// Planning and writing the pages of one change.

#include "platform/tables/cdx/page_plan.h"

#include <algorithm>
#include <stdexcept>

#include "platform/tables/errors.h"

namespace plat::tables::cdx {

// Collects the page changes of one operation in memory and writes them together in commit().
// Callers get copies from load() and must put() them back to keep an edit, which later loads then
// see.
Node PagePlan::load(uint32_t offset) const {
    auto it = dirty_.find(offset);
    return it != dirty_.end() ? it->second : tree_.load(offset);
}

void PagePlan::release(uint32_t offset) {
    // Drops any pending contents, so commit() writes this page only as a free one. It joins the
    // free list there, so allocate() cannot reuse it within this plan.
    dirty_.erase(offset);
    freed_.push_back(offset);
}

uint32_t PagePlan::allocate() {
    ByteStore& store = tree_.store();
    std::optional<uint32_t> page;
    if (header_.freeList != 0) page = takeFreePage(store, header_.freeList, taken_);
    if (!page && tree_.headerOffset() != 0) {
        if (!directory_) directory_ = readHeader(store, 0);
        if (directory_->freeList != 0) page = takeFreePage(store, directory_->freeList, taken_);
    }
    if (page) {
        taken_.push_back(*page);
        return *page;
    }
    // Rounds a partial last page up: size 1500 gives 1536.
    if (end_ == 0) end_ = (store.size() + kPageSize - 1) / kPageSize * kPageSize;
    if (end_ + kPageSize > 0xFFFFFFFEu)
        throw FormatError(store.name(), "Индексный файл " + store.name() + " слишком велик");
    auto offset = static_cast<uint32_t>(end_);
    end_ += kPageSize;
    return offset;
}

void PagePlan::commit() {
    std::vector<std::pair<uint32_t, PageBytes>> pages;
    for (const auto& [offset, node] : dirty_) {
        auto bytes = encodeNode(node, tree_.format());
        // All pages are encoded before the first write, so this leaves the file untouched.
        if (!bytes) throw std::logic_error("a planned page does not fit");
        pages.emplace_back(offset, *bytes);
    }
    for (uint32_t offset : freed_) {
        // Freeing 2048, then 3072 onto an empty list links 3072 to 2048 to 0.
        pages.emplace_back(offset, freePage(header_.freeList));
        header_.freeList = offset;
    }
    ByteStore& store = tree_.store();
    for (const auto& [offset, bytes] : pages) store.write(offset, bytes);
    if (directory_) writeHeaderHead(store, 0, *directory_);
    ++header_.counter;
    writeHeaderHead(store, tree_.headerOffset(), header_);
}

}  // namespace plat::tables::cdx
