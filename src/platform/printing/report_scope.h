#pragma once
// The names a report's fields may see (layout.h), and the rows behind them.
// Internal to the layout engine.
//
// Each source has a row of values that the engine fills; the bindings read
// the row that is shown, which the engine switches to the previous row while
// it prints the footers that close a group.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/expr/names.h"
#include "platform/printing/layout.h"

namespace plat::printing::detail {

struct SourceRows {
    std::string name;
    DataSource* source = nullptr;
    std::vector<values::Value> row, previous;
    const std::vector<values::Value>* shown = &row;

    /// Copies the source's current row into `row`, keeping the old one.
    void take();
};

class ReportScope final : public expr::Names {
public:
    explicit ReportScope(const LayoutInput& input);

    std::optional<expr::Binding> lookup(std::string_view alias,
                                        std::string_view name) const override;

    SourceRows* rows(std::string_view source);
    const std::vector<std::unique_ptr<SourceRows>>& allRows() { return sources_; }
    void showPrevious(bool previous);
    /// A slot for a total's running value, named "_aggN".
    values::Value& totalSlot(const std::string& name);
    int totalCount() const { return static_cast<int>(totals_.size()); }

    values::Value page{1}, pages{0}, today;
    /// Set when a field names `pages`: the layout then needs two passes.
    mutable bool usesPages = false;

    /// Hears the report; nullptr when nobody does.
    LayoutEvents* events = nullptr;
    /// The page events are raised (the final pass).
    bool pageEvents = false;
    /// What the fields of the band laid out last asked for: showband(),
    /// newpage().
    struct Requests {
        std::vector<std::string> bands;
        bool newPage = false;
    } requests;

private:
    std::vector<std::unique_ptr<SourceRows>> sources_;
    std::map<std::string, values::Value, std::less<>> variables_;
    std::map<std::string, std::unique_ptr<values::Value>, std::less<>> totals_;
};

}  // namespace plat::printing::detail
