#pragma once
// The names a wrapper's "&" values see: the variables the print sets, then
// the fields (alias.field) of the data session it names.  Variables keep
// their slots for the names' life, so a program compiled against one reads
// its latest value.

#include <map>
#include <string>
#include <string_view>

#include "platform/expr/names.h"

namespace plat::tables {
class DataSession;
}

namespace plat::reporting {

class ReportNames final : public expr::Names {
public:
    void set(std::string_view name, values::Value value);
    void setSession(tables::DataSession* session) { session_ = session; }
    std::optional<expr::Binding> lookup(std::string_view alias,
                                        std::string_view name) const override;

private:
    std::map<std::string, values::Value, std::less<>> variables_;  // lower case
    tables::DataSession* session_ = nullptr;
};

}  // namespace plat::reporting
