#include "reporting/frwrap/report_names.h"

#include "platform/tables/data_session.h"
#include "platform/values/codepage.h"
#include "platform/values/value.h"

namespace plat::reporting {

void ReportNames::set(std::string_view name, values::Value value) {
    variables_[values::toLower(name)] = std::move(value);
}

std::optional<expr::Binding> ReportNames::lookup(std::string_view alias,
                                                 std::string_view name) const {
    if (alias.empty()) {
        if (auto it = variables_.find(name); it != variables_.end())
            return expr::Binding::slot(it->second);
    }
    if (session_) return session_->names().lookup(alias, name);
    return std::nullopt;
}

}  // namespace plat::reporting
