#pragma once
// A position in one tag, moved along the leaves by their neighbour links.
//
// A cursor stands on an entry or off the ends (valid() false).  It remembers
// its entry; when the tag changed since (its change counter moved), the next
// move first finds that entry again, or the place where it was, so that next()
// after the current entry was removed yields its successor.
//
// Seeks compare the given bytes with the first bytes of each key, so a short
// seek key finds the first key that begins with it (near seek) or is above.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tables/cdx/compound_index.h"

namespace plat::tables::cdx {

class TagCursor {
public:
    explicit TagCursor(Tag tag);

    /// First or last entry; false for an empty tag.
    bool first();
    bool last();
    /// Near seek: first entry whose key's leading bytes are >= `key` (and, at
    /// an equal full key, whose record number is >= `recno`).  Returns whether
    /// such an entry exists.
    bool seek(std::string_view key, uint32_t recno = 0);
    /// Exact seek: seek(), then whether the key found begins with `key`.
    bool seekExact(std::string_view key);
    /// Backward near seek for descending walks: last entry whose key's
    /// leading bytes are <= `key`.
    bool seekLast(std::string_view key);
    /// One entry forward or back; false (and off the end) when there is none.
    bool next();
    bool prev();

    bool valid() const { return entry_.has_value(); }
    /// The entry stood on; only while valid().
    const Entry& entry() const { return *entry_; }
    const Tag& tag() const { return tag_; }

private:
    struct Leaf;
    bool standAt(Leaf leaf, size_t index, bool backwards, bool walking);
    bool startAgain();

    Tag tag_;
    std::optional<Entry> entry_;
    // The leaf that holds entry_, as read while the tag's counter stood at
    // seenCounter_.
    std::vector<Entry> leafEntries_;
    uint32_t left_ = 0;
    uint32_t right_ = 0;
    size_t index_ = 0;
    uint32_t seenCounter_ = 0;
};

}  // namespace plat::tables::cdx
