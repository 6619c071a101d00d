#pragma once
// The fields of one record as values, decoded on first use.
//
// A RecordView holds the bytes of a record and a value slot per field.  A
// slot is decoded the first time it is read after the bytes changed, so an
// expression that looks at two fields of a 100-field record decodes two.
// Expressions bind to the slots (binding()): the reference a binding returns
// stays valid until the bytes change again.  A field may be overridden by a
// value that is not in the bytes yet (a memo about to be written).
//
// The codec and memo file belong to the table's files, which outlive the
// view.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/expr/names.h"
#include "platform/tables/dbf/record_codec.h"

namespace plat::tables {

class RecordView {
public:
    RecordView(const dbf::RecordCodec& codec, dbf::MemoFile* memo);

    /// The record's bytes; call changed() after writing into them.
    std::span<std::byte> bytes() { return bytes_; }
    std::span<const std::byte> bytes() const { return bytes_; }
    void assign(std::span<const std::byte> record);
    void changed();
    /// The blank record (end of file).
    void setBlank();

    const values::Value& get(size_t field);
    bool isDeleted() const { return dbf::RecordCodec::isDeleted(bytes_); }

    void setOverride(size_t field, values::Value value);
    void clearOverrides();

    /// A binding to the field's slot; the view must outlive the program.
    /// A character field that cannot be null gives its stored bytes too.
    expr::Binding binding(size_t field);
    /// The stored bytes of a character field that cannot be null, unless a
    /// value overrides them; nullopt for any other field.
    std::optional<std::string_view> storedText(size_t field) const;
    const dbf::RecordCodec& codec() const { return codec_; }

private:
    const dbf::RecordCodec& codec_;
    dbf::MemoFile* memo_;
    std::vector<std::byte> bytes_;
    std::vector<values::Value> slots_;
    std::vector<uint64_t> slotGeneration_;
    std::vector<std::optional<values::Value>> overrides_;
    bool anyOverride_ = false;
    uint64_t generation_ = 1;
};

/// The shape an expression sees for a field: C(40) is {Text, 40}.
expr::Shape shapeOf(const dbf::Field& field);

}  // namespace plat::tables
