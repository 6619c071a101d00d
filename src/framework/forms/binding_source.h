#pragma once
// Where a bound control finds its value.  A source is written "alias.field"
// or, for the form's main table, just "field".  The form looks first for a
// record copy of that alias (an edit form keeps the record it edits as one
// value per field), then for the current row of the table of that alias in
// its data session.  Controls bound to nothing keep their own value.

#include <optional>
#include <string_view>

#include "platform/tables/dbf/structure.h"
#include "platform/values/value.h"

namespace plat::framework {

class BindingSource {
public:
    virtual ~BindingSource() = default;
    /// The value behind the source; throws std::out_of_range when the form
    /// has no such field.
    virtual values::Value boundValue(std::string_view source) const = 0;
    /// Stores a value that the control has already checked against the
    /// field (code page, width, type).
    virtual void setBoundValue(std::string_view source, const values::Value& value) = 0;
    /// The field behind the source (type, width, decimals), or nullopt for
    /// a source that is no table field.
    virtual std::optional<tables::dbf::FieldDef> boundField(std::string_view source) const = 0;
};

}  // namespace plat::framework
