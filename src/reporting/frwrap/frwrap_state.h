#pragma once
// What a wrapper owns, shared by the files that implement it.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/reports/fr_event.h"
#include "core/reports/template_functions.h"
#include "platform/printing/report_object.h"
#include "reporting/frwrap/frwrap.h"
#include "reporting/frwrap/report_names.h"

namespace plat::reporting {

using printing::ReportObject;

struct frwrap::State {
    explicit State(core::aplication& app) : functions(core::templateFunctions(app)) {}

    std::vector<std::unique_ptr<ReportObject>> reports;     // reports
    std::vector<std::unique_ptr<ReportObject>> duplicates;  // tmp_rep
    std::vector<std::string> erased;                        // tmp_frep
    std::unique_ptr<printing::Report> composite;
    printing::Report* shown = nullptr;     // frapp, once built
    std::unique_ptr<core::fr_event> sink;  // EvHandler
    ReportNames names;
    expr::FunctionLibrary functions;
    std::vector<std::pair<std::string, values::Value>> variables;
    std::vector<std::pair<std::string, printing::DataSource*>> handed;

    /// What every template gets before it is shown.
    void furnish(ReportObject& report) const {
        report.setFunctions(&functions);
        for (const auto& [name, value] : variables) report.setVariable(name, value);
        for (const auto& [name, rows] : handed) report.handOver(name, *rows);
    }
};

}  // namespace plat::reporting
