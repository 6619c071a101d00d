#pragma once
// The directory tag at the start of a compound file: its keys are the tag
// names (upper case, blank-padded to 10 bytes), its record numbers the
// offsets of those tags' headers.  Its free list holds the pages of deleted
// tags, from which every tag takes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tables/cdx/compound_index.h"
#include "platform/tables/cdx/page.h"
#include "platform/tables/cdx/tag_header.h"

namespace plat::tables::cdx {

constexpr KeyFormat kDirectoryFormat{kDirectoryKeyLength, ' '};

/// The directory key of a tag name; std::invalid_argument for a name that
/// cannot be one (empty, longer than 10 bytes, with a blank or a zero).
std::string directoryKey(std::string_view name);
/// Tag names and header offsets, in the order the tags were added (their
/// headers lie in that order).  FormatError for a name that cannot be, or
/// for a header offset that is the directory's or another tag's.
std::vector<Entry> directoryEntries(ByteStore& store);
/// The header offset of the tag of that name (the whole directory checked).
std::optional<uint32_t> findTag(ByteStore& store, std::string_view name);
/// Puts the pages on the directory's free list.
void freePages(ByteStore& store, const std::vector<uint32_t>& pages);
TagDefinition definitionOf(std::string name, const TagHeader& header);

}  // namespace plat::tables::cdx
