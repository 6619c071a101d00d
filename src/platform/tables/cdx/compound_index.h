#pragma once
// A .cdx compound index file: named tags, each a B+tree of (key, record
// number) entries, over one ByteStore.
//
// Contract:
// - Entries of a tag are ordered by key bytes, equal keys by record number.
//   Every key given to a tag has exactly the tag's key length (see
//   key_encoding.h); a seek key may be shorter and then acts as a prefix.
// - A unique tag holds one entry per key value: that of the lowest record
//   number offered to it.  insert() of a higher record with a present key is
//   refused (Duplicate) and of a lower one replaces the present entry
//   (Replaced).  When the indexed record's key changes or the record goes,
//   the engine removes its entry and offers the remaining records with that
//   key value (or at least the lowest of them) again; remove() tells it
//   whether there was anything to re-offer.
// - A descending tag is stored ascending; the engine walks it backwards
//   (TagCursor::last/prev and seekLast).
// - Damage is never repaired and never written over: any page that does not
//   read back as the format says throws FormatError naming the file, before
//   the operation writes anything.  Every walk is bounded by the page count.
// - The object keeps no page between calls: every call reads through the
//   store, which caches.  It does not own the store, which must outlive it.
// - Tags are listed in the order they were added; a tag built again under
//   its name keeps its place and its header.
// - The file does not record a tag's KeyPadding (blank for text and logical
//   keys, zero for the rest): the caller names it from the key expression's
//   type.  Keys read with the wrong one come out wrong, or as damage.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tables/cdx/key_encoding.h"
#include "platform/tables/storage/byte_store.h"

namespace plat::tables::cdx {

constexpr int kMaxKeyLength = 240;
constexpr int kMaxTagName = 10;

/// What a tag is, as its header records it.
struct TagDefinition {
    std::string name;    // upper case, 1 to 10 bytes, no blanks
    std::string key;     // key expression text
    std::string filter;  // filter expression text; empty for none
    int keyLength = 0;   // 1 to kMaxKeyLength
    bool descending = false;
    bool unique = false;
};

struct Entry {
    std::string key;
    uint32_t recno = 0;
    friend bool operator==(const Entry&, const Entry&) = default;
};

/// The entries of a tag to build: keys of one length laid end to end, and a
/// record number per key.  Holds a big build without a string per key.
class KeyList {
public:
    explicit KeyList(int keyLength) : keyLength_(keyLength) {}
    void reserve(size_t count);
    /// Throws std::invalid_argument for a key of another length.
    void add(std::string_view key, uint32_t recno);
    int keyLength() const { return keyLength_; }
    size_t size() const { return recnos_.size(); }
    std::string_view key(size_t i) const {
        return std::string_view(keys_).substr(i * static_cast<size_t>(keyLength_),
                                              static_cast<size_t>(keyLength_));
    }
    uint32_t recno(size_t i) const { return recnos_[i]; }

private:
    int keyLength_;
    std::string keys_;
    std::vector<uint32_t> recnos_;
};

enum class InsertResult { Inserted, Duplicate, Replaced };

class Tag;

class CompoundIndex {
public:
    /// Makes `store` an empty index file (no tags), whatever it held.
    static CompoundIndex create(ByteStore& store);
    /// Opens an existing file; FormatError when its directory is damaged.
    static CompoundIndex open(ByteStore& store);

    const std::string& fileName() const { return store_->name(); }
    std::vector<TagDefinition> tags() const;
    bool hasTag(std::string_view name) const;
    /// The tag of that name (any letter case); FormatError when it is absent
    /// or its header is damaged.
    Tag tag(std::string_view name, KeyPadding padding) const;

    /// Builds a tag from all its entries (any order; for a unique tag the
    /// lowest record of each key is kept), replacing a tag of the same name,
    /// whose pages it takes first.  Throws std::invalid_argument for a bad
    /// definition or a key of the wrong length.
    Tag addTag(const TagDefinition& definition, KeyPadding padding, const KeyList& entries);
    Tag addTag(const TagDefinition& definition, KeyPadding padding,
               const std::vector<Entry>& entries);
    /// Removes the tag; its pages become free.  False when there is none.
    bool deleteTag(std::string_view name);
    /// Removes every tag and shrinks the file to an empty index.
    void deleteAllTags();

private:
    explicit CompoundIndex(ByteStore& store) : store_(&store) {}
    ByteStore* store_;  // not owned
};

/// One tag of an open index.  A light handle: copy it freely while the store
/// lives; another handle's changes are seen at once.
class Tag {
public:
    const TagDefinition& definition() const { return definition_; }
    KeyPadding padding() const { return padding_; }
    const std::string& fileName() const { return store_->name(); }

    InsertResult insert(std::string_view key, uint32_t recno);
    /// Removes the entry; false when it is not there.
    bool remove(std::string_view key, uint32_t recno);
    /// The entry with exactly this key and record number is present.
    bool contains(std::string_view key, uint32_t recno) const;
    /// Number of entries (walks the leaves).
    uint64_t count() const;
    /// Bumped by every change of this tag through any handle or workstation
    /// of ours; cursors re-seek when it moves.
    uint32_t changeCounter() const;

private:
    friend class CompoundIndex;
    friend class TagCursor;
    friend class TagTree;
    Tag(ByteStore& store, uint32_t header, TagDefinition definition, KeyPadding padding)
        : store_(&store), header_(header), definition_(std::move(definition)), padding_(padding) {}
    ByteStore* store_;  // not owned
    uint32_t header_;   // offset of the tag's header
    TagDefinition definition_;
    KeyPadding padding_;
};

}  // namespace plat::tables::cdx
