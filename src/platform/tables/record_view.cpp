/*
 * Keeps one record's bytes and turns single fields into values when they are asked for. Each
 * change of the bytes raises a generation number, and get() decodes a slot again when its own
 * number differs. Overrides come before the slots and stay through assign() and setBlank() until
 * clearOverrides(). Bindings call back into the view, so one compiled expression can serve record
 * after record.
 */
#include "platform/tables/record_view.h"

#include <algorithm>

namespace plat::tables {

using dbf::FieldType;
using values::Type;

// Slots start at generation 0 and the view at 1, so the first get() of a field decodes it, even on
// the initial blank record.
RecordView::RecordView(const dbf::RecordCodec& codec, dbf::MemoFile* memo)
    : codec_(codec),
      memo_(memo),
      bytes_(codec.blankRecord()),
      slots_(codec.structure().fieldCount()),
      slotGeneration_(codec.structure().fieldCount(), 0),
      overrides_(codec.structure().fieldCount()) {}

void RecordView::assign(std::span<const std::byte> record) {
    // The copy does not grow bytes_, so the record must be no longer than the codec's blank
    // record.
    std::copy(record.begin(), record.end(), bytes_.begin());
    changed();
}

void RecordView::changed() {
    ++generation_;
}

void RecordView::setBlank() {
    bytes_ = codec_.blankRecord();
    changed();
}

const values::Value& RecordView::get(size_t field) {
    if (anyOverride_ && overrides_[field]) return *overrides_[field];
    if (slotGeneration_[field] != generation_) {
        // A text field is decoded into the text its slot already holds, so
        // that reading it record after record allocates nothing.
        if (codec_.structure().field(field).type() == FieldType::Character &&
            !codec_.isNull(bytes_, field))
            codec_.decodeText(bytes_, field, slots_[field].textBuffer(), memo_);
        else
            slots_[field] = codec_.decode(bytes_, field, memo_);
        // Set only after decoding: if that throws, the slot stays stale and the next get() tries
        // again.
        slotGeneration_[field] = generation_;
    }
    return slots_[field];
}

void RecordView::setOverride(size_t field, values::Value value) {
    overrides_[field] = std::move(value);
    anyOverride_ = true;
}

void RecordView::clearOverrides() {
    if (!anyOverride_) return;
    for (auto& o : overrides_) o.reset();
    anyOverride_ = false;
}

// Gives the field's full width, padding included, as a view into bytes_ and not a copy, so it must
// be used before the bytes change.
std::optional<std::string_view> RecordView::storedText(size_t field) const {
    const dbf::Field& f = codec_.structure().field(field);
    if (f.type() != FieldType::Character || f.def.nullable) return std::nullopt;
    if (anyOverride_ && overrides_[field]) return std::nullopt;
    return std::string_view(reinterpret_cast<const char*>(bytes_.data()) + f.offset,
                            static_cast<size_t>(f.width()));
}

expr::Binding RecordView::binding(size_t field) {
    RecordView* self = this;
    const dbf::Field& f = codec_.structure().field(field);
    expr::Binding b{[self, field]() -> const values::Value& { return self->get(field); },
                    shapeOf(f)};
    if (f.type() == FieldType::Character && !f.def.nullable) {
        // The override is looked up at each call, since one may be set after the binding was made;
        // the caller then gets nullopt.
        b.bytes = [self, field] { return self->storedText(field); };
        b.codePage = codec_.structure().codePage();
    }
    return b;
}

expr::Shape shapeOf(const dbf::Field& field) {
    switch (field.type()) {
        case FieldType::Character:
            return {Type::Text, field.width()};
        case FieldType::Memo:
            return {Type::Text, 0};
        case FieldType::Numeric:
        case FieldType::Float:
            return {Type::Number, field.width(), field.decimals()};
        case FieldType::Integer:
            return {Type::Number, 11, 0};
        case FieldType::Currency:
            return {Type::Number, 20, 4};
        case FieldType::Double:
            return {Type::Number, 20, field.decimals()};
        case FieldType::Date:
            return {Type::Date, 8};
        case FieldType::DateTime:
            return {Type::DateTime, 14};
        case FieldType::Logical:
            return {Type::Logical, 1};
    }
    return {};
}

}  // namespace plat::tables
