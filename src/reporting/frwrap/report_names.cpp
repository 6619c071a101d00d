/*
 * Resolves the names in "&" values to bindings: variables are stored under lower-case keys, row
 * sources in the order handed over, and lookup searches both.
 */
#include "reporting/frwrap/report_names.h"

#include "platform/printing/data_source.h"
#include "platform/values/codepage.h"
#include "platform/values/value.h"

namespace plat::reporting {

namespace {

// Lower-cases the field names but not `name`, so callers pass it in lower case. The binding keeps
// the field's index and a reference to `rows`, so each evaluation reads the current row.
std::optional<expr::Binding> fieldOf(const printing::DataSource& rows, std::string_view name) {
    const std::vector<std::string>& fields = rows.fields();
    for (size_t i = 0; i < fields.size(); ++i)
        if (values::toLower(fields[i]) == name)
            return expr::Binding{[&rows, i]() -> const values::Value& { return rows.value(i); }};
    return std::nullopt;
}

}  // namespace

void ReportNames::set(std::string_view name, values::Value value) {
    variables_[values::toLower(name)] = std::move(value);
}

void ReportNames::addSource(std::string_view name, const printing::DataSource& rows) {
    sources_.emplace_back(values::toLower(values::trimBlanks(name)), &rows);
}

std::optional<expr::Binding> ReportNames::lookup(std::string_view alias,
                                                 std::string_view name) const {
    if (alias.empty()) {
        // A variable hides a field of the same name.
        if (auto it = variables_.find(name); it != variables_.end())
            return expr::Binding::slot(it->second);
        if (!sources_.empty()) return fieldOf(*sources_.front().second, name);
        return std::nullopt;
    }
    // When two sources share a name the first decides, even if it lacks the field.
    for (const auto& [source, rows] : sources_)
        if (source == alias) return fieldOf(*rows, name);
    return std::nullopt;
}

}  // namespace plat::reporting
