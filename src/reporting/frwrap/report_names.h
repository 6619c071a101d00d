#pragma once
// The names a wrapper's "&" values see: the variables the print sets, and the
// fields of the rows it hands to its templates ("&plat.summa"; a plain name
// that is no variable is a field of the rows handed first, the print's own
// cursor).  A field reads the row the template stands on at that moment.
// Variables keep their slots for the names' life, so a program compiled
// against one reads its latest value.  The rows are not owned: they live as
// long as the wrapper.

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/expr/names.h"

namespace plat::printing {
class DataSource;
}

namespace plat::reporting {

class ReportNames final : public expr::Names {
public:
    void set(std::string_view name, values::Value value);
    void addSource(std::string_view name, const printing::DataSource& rows);
    std::optional<expr::Binding> lookup(std::string_view alias,
                                        std::string_view name) const override;

private:
    std::map<std::string, values::Value, std::less<>> variables_;               // lower case
    std::vector<std::pair<std::string, const printing::DataSource*>> sources_;  // lower case
};

}  // namespace plat::reporting
