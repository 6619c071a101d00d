#pragma once
// Names for the tests: a few fields of two tables and a plain variable, each
// a slot that a test may change between evaluations.

#include <map>
#include <string>
#include <utility>

#include "platform/expr/expression.h"

namespace plat::expr::testing {

class FixtureNames final : public Names {
public:
    FixtureNames() {
        set("", "name", values::Value("Иванов Пётр     "), {values::Type::Text, 16});
        set("postav", "name", values::Value("ООО \"Ёлка\"          "), {values::Type::Text, 20});
        set("postav", "kod", values::Value(42), {values::Type::Number, 6});
        set("plat_por", "summa", values::Value(*values::Decimal::parse("1500.50")),
            {values::Type::Number, 12, 2});
        set("plat_por", "data", values::Value(*values::Date::fromYmd(2005, 3, 15)),
            {values::Type::Date, 8});
        set("plat_por", "ok", values::Value(true), {values::Type::Logical, 1});
        set("plat_por", "nothing", values::Value(), {values::Type::Text, 10});
        set("m", "empty_date", values::Value(values::Date()), {values::Type::Date, 8});
    }

    void set(const std::string& alias, const std::string& name, values::Value v, Shape shape = {}) {
        auto& slot = slots_[{alias, name}];
        slot.first = std::move(v);
        slot.second = shape;
    }

    std::optional<Binding> lookup(std::string_view alias, std::string_view name) const override {
        auto it = slots_.find({std::string(alias), std::string(name)});
        if (it == slots_.end() && alias.empty()) {
            // A plain name may be a field of the "current" table plat_por.
            it = slots_.find({"plat_por", std::string(name)});
        }
        if (it == slots_.end()) return std::nullopt;
        return Binding::slot(it->second.first, it->second.second);
    }

private:
    std::map<std::pair<std::string, std::string>, std::pair<values::Value, Shape>> slots_;
};

/// Evaluates `text` against the fixture's names.
inline values::Value eval(const std::string& text, const Names& names) {
    return compile(text, names).evaluate();
}

}  // namespace plat::expr::testing
