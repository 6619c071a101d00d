#pragma once
// The marks of a list grid, kept by key.
//
// A mark belongs to a key, not to a row, so it survives filters, orders and
// rebuilds of the list; a marked row that a filter hides stays marked and
// is counted.  A key may hold false (marked and unmarked again): "marked"
// always means a key holding true.  The selection lives in memory with its
// grid and is never saved by it; it travels as key text:
//
//   key text   the marked keys in ascending order, each as its bare value
//              (no quotes, no filler blanks), every line ended by CR LF.
//              Reading accepts LF alone and a closing end-of-file mark.
//   key list   ",k1,k2,..." (each key trimmed, at most 15 characters), or
//              with one marked key that key alone (at most 50 characters);
//              empty with none.
//
// Keys are texts or numbers, as the list's key field holds them.  No widget
// here.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/values/value.h"

namespace plat::framework {

enum class KeyKind { Text, Number };

class Selection {
public:
    explicit Selection(KeyKind kind = KeyKind::Number) : kind_(kind) {}
    KeyKind kind() const { return kind_; }

    /// The key as the selection keeps it (texts trimmed of their blanks).
    values::Value normalise(const values::Value& key) const;

    /// A key without an entry gets one holding `mark`; an entry takes it.
    void set(const values::Value& key, bool mark);
    /// A key without an entry gets one holding true; an entry is inverted.
    void toggle(const values::Value& key);
    /// Removes every entry, marked or not.
    void clear();

    bool isMarked(const values::Value& key) const;  // is_key_select
    bool hasEntry(const values::Value& key) const;  // is_keyinpodbor
    bool any() const { return marked_ > 0; }        // is_podbor
    int count() const { return marked_; }           // podbor_cnt
    /// The marked keys in ascending order.
    std::vector<values::Value> markedKeys() const;
    /// Every entry, marked or not, oldest first, as a selection table
    /// holds its rows.
    std::vector<std::pair<values::Value, bool>> entries() const;
    /// The marked key whose entry is the oldest (get_near_id), as a
    /// selection table's first marked row in the order of its mark's tag.
    std::optional<values::Value> firstMarked() const;

    std::string keyText() const;
    std::string keyList() const;
    /// Marks every key the text lists; empty lines add nothing; other marks
    /// stay.  Returns how many lines held a key.
    int readKeyText(std::string_view text);

    /// The key as bare text, as the key text writes it.
    static std::string bare(const values::Value& key);

private:
    struct Entry {
        bool mark = false;
        uint64_t order = 0;  // when the entry was made
    };
    /// The entry of a key; created (unmarked) when `create`.
    Entry* entry(const values::Value& key, bool create);
    const Entry* entry(const values::Value& key) const;

    KeyKind kind_;
    // Whole numbers by value, every other key by its bare text: a hash
    // each, so that marking a whole list costs no more than reading it.
    std::unordered_map<int64_t, Entry> numbers_;
    std::unordered_map<std::string, Entry> texts_;
    int marked_ = 0;
    uint64_t next_ = 0;
};

}  // namespace plat::framework
