// The values bound to a statement.

#include "platform/tables/sql/query.h"
#include "platform/values/codepage.h"

namespace plat::tables::sql {

// Collects a statement's values, positional ones in the order of the calls and named ones by
// lower-case name.
Params& Params::add(values::Value value) {
    positional_.push_back(std::move(value));
    return *this;
}

Params& Params::set(std::string_view name, values::Value value) {
    if (!name.empty() && (name[0] == ':' || name[0] == '@' || name[0] == '$'))
        name.remove_prefix(1);
    // ":Id" and "id" share the key "id", and a later value replaces the earlier one.
    named_[values::toLower(name)] = std::move(value);
    return *this;
}

}  // namespace plat::tables::sql
