#pragma once
// A tag's key and filter expressions, compiled over a record view, and the
// turning of values into key bytes.
//
// The key's kind and length come from the key expression: a text of known
// width gives a text key of that width, a number an 8-byte number key (a
// bare I field a 4-byte integer key), a date a date key, a logical one
// byte.  A text whose width is not known beforehand (ALLTRIM(name)) takes
// the width it has on the view's record when the tag is built.

#include <memory>
#include <optional>
#include <string>

#include "platform/expr/expression.h"
#include "platform/tables/cdx/key_encoding.h"
#include "platform/tables/record_view.h"
#include "platform/values/codepage.h"

namespace plat::tables {

struct KeyFormat {
    cdx::KeyKind kind = cdx::KeyKind::Text;
    int length = 0;
    values::CodePage codePage = values::CodePage::Windows1251;
};

/// The bytes under which a tag keeps a record whose key value is `value`.
/// Throws TableError naming `file` when the value's type does not suit.
std::string encodeKey(const values::Value& value, const KeyFormat& format, const std::string& file);
/// The bytes a seek looks for: a text is not padded (it matches as a
/// prefix) unless `exact`.
std::string encodeSeekKey(const values::Value& value, const KeyFormat& format, bool exact,
                          const std::string& file);

/// The fields of one table by bare name or as alias.field.
class FieldNames final : public expr::Names {
public:
    FieldNames(RecordView& view, std::string alias) : view_(view), alias_(std::move(alias)) {}
    std::optional<expr::Binding> lookup(std::string_view alias,
                                        std::string_view name) const override;

private:
    RecordView& view_;
    std::string alias_;  // lower case
};

class TagKeys {
public:
    /// Compiles `key` and `filter` (empty: none) over `view`.  Throws
    /// TableError naming `file` for a key that cannot be indexed, and the
    /// expression errors of a bad text.  `knownLength` (a tag read from its
    /// file) fixes the key length instead of the expression's width.
    TagKeys(const std::string& key, const std::string& filter, RecordView& view,
            const std::string& alias, const std::string& file, int knownLength = 0,
            const expr::FunctionLibrary& functions = expr::FunctionLibrary::builtins());

    const KeyFormat& format() const { return format_; }
    /// The key of the record in the view, or nullopt when the filter leaves
    /// it out.
    std::optional<std::string> keyOf();
    /// The same into `key`, whose room serves record after record; false
    /// when the filter leaves the record out (`key` is then as it was).
    bool keyInto(std::string& key);
    /// The key's value alone (no filter), for relations and tests.
    const values::Value& value();

private:
    /// A key that is a character field, UPPER() of one, or DTOS() of a date
    /// field is read straight from the record's bytes (the same bytes the
    /// expression would give).
    void findRawField(const std::string& key, const dbf::TableStructure& structure);

    std::string file_;
    RecordView& view_;
    FieldNames names_;
    int rawOffset_ = -1;
    int rawWidth_ = 0;
    const uint8_t* rawUpper_ = nullptr;  // byte map, when under UPPER()
    bool rawDate_ = false;               // DTOS() of a date field
    std::optional<expr::Program> key_;
    std::optional<expr::Program> filter_;
    KeyFormat format_;
};

}  // namespace plat::tables
