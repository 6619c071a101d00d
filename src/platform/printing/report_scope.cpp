/*
 * Supplies the values that a report's expressions name: page numbers, the date, variables, totals
 * and source fields. take() loads a source's current row and keeps the one before it, and
 * showPrevious() chooses which of the two the fields read. lookup() binds a source field to a
 * position rather than a value, so the same binding follows both changes.
 */
#include "platform/printing/report_scope.h"

#include "platform/os/clock.h"

namespace plat::printing::detail {

void SourceRows::take() {
    // With A in `previous` and B in `row`, reading C leaves B and C. The swap saves copying the
    // row, and the loop overwrites the old A values.
    previous.swap(row);
    const size_t n = source->fields().size();
    row.resize(n);
    for (size_t i = 0; i < n; ++i) row[i] = source->value(i);
}

ReportScope::ReportScope(const LayoutInput& input)
    : today(os::clock().today()), events(input.events) {
    for (const auto& [name, value] : input.variables) {
        std::string key = name;
        for (char& c : key) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        variables_[key] = value;
    }
    for (const auto& [name, source] : input.sources) {
        // Held by pointer so that its address, which field bindings keep, survives growth of the
        // vector.
        auto rows = std::make_unique<SourceRows>();
        rows->name = name;
        rows->source = source;
        rows->row.resize(source->fields().size());
        rows->previous.resize(source->fields().size());
        sources_.push_back(std::move(rows));
    }
}

SourceRows* ReportScope::rows(std::string_view source) {
    for (auto& s : sources_) {
        if (s->name == source) return s.get();
    }
    return nullptr;
}

void ReportScope::showPrevious(bool previous) {
    for (auto& s : sources_) s->shown = previous ? &s->previous : &s->row;
}

values::Value& ReportScope::totalSlot(const std::string& name) {
    auto& slot = totals_[name];
    // Created on first request. lookup() does not create totals, so a total must be requested here
    // before an expression naming it is bound.
    if (!slot) slot = std::make_unique<values::Value>();
    return *slot;
}

std::optional<expr::Binding> ReportScope::lookup(std::string_view alias,
                                                 std::string_view name) const {
    if (alias.empty()) {
        // The built-in names are tested first, so a variable called "page" is hidden; variables in
        // turn hide totals.
        if (name == "page") return expr::Binding::slot(page, {values::Type::Number, 6});
        if (name == "pages") {
            usesPages = true;
            return expr::Binding::slot(pages, {values::Type::Number, 6});
        }
        if (name == "today") return expr::Binding::slot(today, {values::Type::Date, 8});
        if (auto v = variables_.find(name); v != variables_.end())
            return expr::Binding::slot(v->second);
        if (auto t = totals_.find(name); t != totals_.end())
            return expr::Binding::slot(*t->second, {values::Type::Number, 20});
        return std::nullopt;
    }
    for (const auto& s : sources_) {
        if (s->name != alias) continue;
        const auto& fields = s->source->fields();
        for (size_t i = 0; i < fields.size(); ++i) {
            if (fields[i] != name) continue;
            const SourceRows* rows = s.get();
            // Reads `shown` at each evaluation, which lets showPrevious() switch fields already
            // bound.
            return expr::Binding{[rows, i]() -> const values::Value& { return (*rows->shown)[i]; },
                                 {}};
        }
    }
    return std::nullopt;
}

}  // namespace plat::printing::detail
