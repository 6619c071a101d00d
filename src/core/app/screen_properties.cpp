/*
 * Keeps named values in a map keyed by the upper-cased name, beside the spelling first used.
 * Lookups go through find, and the typed readers add a type check on top of it, so they give a
 * fallback where get throws. Writers differ only for an existing name: store replaces its value,
 * create leaves it alone.
 */
#include "core/app/screen_properties.h"

#include <stdexcept>

#include "platform/values/codepage.h"

namespace plat::core {

namespace {

std::string keyOf(std::string_view name) {
    return values::toUpper(name);
}

}  // namespace

bool ScreenProperties::has(std::string_view name) const {
    return find(name) != nullptr;
}

// The pointer leads into the map entry itself, so a later store under the same name changes what
// it shows.
const values::Value* ScreenProperties::find(std::string_view name) const {
    const auto it = entries_.find(keyOf(name));
    return it == entries_.end() ? nullptr : &it->second.value;
}

const values::Value& ScreenProperties::get(std::string_view name) const {
    if (const values::Value* value = find(name)) return *value;
    throw std::out_of_range("Нет свойства экрана " + std::string(name));
}

void ScreenProperties::store(std::string_view name, values::Value value) {
    // The value is copied here, not moved: the Entry is built before the map knows whether the
    // name exists, and the next line still needs the value if it does.
    auto [it, created] = entries_.try_emplace(keyOf(name), Entry{std::string(name), value});
    if (!created) it->second.value = std::move(value);
}

bool ScreenProperties::create(std::string_view name, values::Value value) {
    return entries_.try_emplace(keyOf(name), Entry{std::string(name), std::move(value)}).second;
}

// No conversion takes place: a property holding the number 1 yields the fallback, not true.
bool ScreenProperties::logical(std::string_view name, bool fallback) const {
    const values::Value* v = find(name);
    return v && v->isLogical() ? v->logical() : fallback;
}

values::Decimal ScreenProperties::number(std::string_view name, values::Decimal fallback) const {
    const values::Value* v = find(name);
    return v && v->isNumber() ? v->number() : fallback;
}

std::string ScreenProperties::text(std::string_view name, std::string_view fallback) const {
    const values::Value* v = find(name);
    return v && v->isText() ? v->text() : std::string(fallback);
}

// A date-time is cut to its date; a missing property or another type gives a default-built Date.
values::Date ScreenProperties::date(std::string_view name) const {
    const values::Value* v = find(name);
    if (v && v->isDate()) return v->date();
    if (v && v->isDateTime()) return v->dateTime().date();
    return {};
}

// The map runs by upper-cased key, so "alpha" comes before "Beta" though the spellings returned
// are the original ones.
std::vector<std::string> ScreenProperties::names() const {
    std::vector<std::string> result;
    for (const auto& [key, entry] : entries_) result.push_back(entry.name);
    return result;
}

}  // namespace plat::core
