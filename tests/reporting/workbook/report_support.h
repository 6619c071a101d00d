#pragma once
// What the report object's tests share: a source cursor made of rows, and an
// interaction that records what the engine tells the user.

#include <functional>
#include <string>
#include <vector>

#include "core/ui/interaction.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::reporting::workbook::testing {

class Recorded final : public core::Interaction {
public:
    Recorded() { core::setInteraction(this); }
    ~Recorded() override { core::setInteraction(nullptr); }
    bool alert(const core::Alert& message) override {
        alerts.push_back(message);
        return false;
    }
    void status(const std::string& text) override { statuses.push_back(text); }
    void progressStart(int, const std::string& caption) override {
        progress.push_back(caption);
        if (onProgress) onProgress(caption);
    }
    void progressStep(int, const std::string&) override {}
    void progressEnd() override {}
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& a : alerts) out.push_back(a.text);
        return out;
    }

    std::vector<core::Alert> alerts;
    std::vector<std::string> statuses;
    std::vector<std::string> progress;
    std::function<void(const std::string& caption)> onProgress;
};

/// A cursor `alias` with `fields`, one record per row (values by position).
inline tables::Table& cursor(tables::DataSession& session, const std::string& alias,
                             std::vector<tables::dbf::FieldDef> fields,
                             const std::vector<std::vector<values::Value>>& rows) {
    tables::CreateOptions options;
    options.fields = std::move(fields);
    tables::Table& table = session.createCursor(alias, options);
    for (const auto& row : rows) {
        std::vector<tables::Assignment> record;
        for (size_t i = 0; i < row.size(); ++i) record.push_back({table.field(i).name(), row[i]});
        table.append(record);
    }
    table.goTop();
    return table;
}

}  // namespace plat::reporting::workbook::testing
