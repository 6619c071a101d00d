#pragma once
// Screen properties: the values published on the main window for every
// form (the working date, the period boundary, the mirrored constants, the
// sort strings ...).  A typed store by name; names are matched whatever
// their letter case and keep the spelling of their first creation.
//
// A property holds any Value; storing a value of another type replaces the
// old one (as an assignment does).  Reading a missing property is the
// caller's error and throws std::out_of_range naming it.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/values/value.h"

namespace plat::core {

class ScreenProperties {
public:
    bool has(std::string_view name) const;
    /// nullptr when there is no such property.
    const values::Value* find(std::string_view name) const;
    /// Throws std::out_of_range when there is no such property.
    const values::Value& get(std::string_view name) const;
    /// Creates the property with `value`, or assigns it when it exists.
    void store(std::string_view name, values::Value value);
    /// Creates the property only when it is missing; true when it created it.
    bool create(std::string_view name, values::Value value);

    // Typed reads with a fallback for a missing property or another type.
    bool logical(std::string_view name, bool fallback = false) const;
    values::Decimal number(std::string_view name, values::Decimal fallback = {}) const;
    std::string text(std::string_view name, std::string_view fallback = {}) const;
    values::Date date(std::string_view name) const;

    /// Names in their first spelling, in case-blind order.
    std::vector<std::string> names() const;

private:
    struct Entry {
        std::string name;
        values::Value value;
    };
    std::map<std::string, Entry> entries_;  // by upper-cased name
};

}  // namespace plat::core
