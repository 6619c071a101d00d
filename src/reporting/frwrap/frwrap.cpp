/*
 * Collects report templates, shows them as one report and cleans up after them. addreport prepares
 * each template and stores it in the shared State, frapp picks the single report or joins several
 * into a composite, and show runs the result. State owns the reports, while the composite and the
 * event sink are only tied to them, so the destructor takes things apart in a fixed order.
 */
#include "reporting/frwrap/frwrap.h"

#include <filesystem>
#include <system_error>

#include "core/app/application.h"
#include "core/app/system_paths.h"
#include "core/reports/report_objects.h"
#include "core/ui/interaction.h"
#include "reporting/frwrap/frwrap_state.h"

namespace plat::reporting {

// Tries it out by creating a template object, which is dropped at once.
bool frwrap::generatorAvailable() {
    return core::createTemplateObject() != nullptr;
}

frwrap::frwrap(core::aplication& app, const FrwrapOptions& options)
    : app_(app),
      datadir_(options.dataDir),
      noevent_(options.noEvent),
      s_(std::make_unique<State>(app)) {
    // The sink must exist before addreport, which binds each report to it.
    if (!noevent_) s_->sink = std::make_unique<core::fr_event>(*this);
    if (!options.report.empty()) addreport(options.report, {}, {}, true);
}

// The composite goes before the reports it refers to, and the reports are unbound before their
// sink is destroyed. Files are deleted only once the reports are gone, and a failed deletion is
// ignored.
frwrap::~frwrap() {
    s_->shown = nullptr;
    s_->composite.reset();
    if (!noevent_) {
        for (auto& report : s_->reports) report->unbind();
        s_->sink.reset();
    }
    s_->duplicates.clear();
    s_->reports.clear();
    for (const std::string& file : s_->erased) {
        std::error_code ignored;
        if (!file.empty()) std::filesystem::remove(file, ignored);
    }
    core::SetDefDir(app_);
}

ReportObject* frwrap::addreport(const std::string& reportName, const std::string& tableName,
                                const std::string& objectName, bool noDup) {
    // Without a template object nothing is added, duplicated or stored, and the caller gets null.
    std::unique_ptr<ReportObject> report = core::createTemplateObject();
    if (!report) return nullptr;
    if (!noDup && app_.screen().logical("dup_report"))
        dup_report(reportName, tableName, objectName);
    report->setFilename(reportName);
    report->setShowProgress(false);
    s_->furnish(*report);
    if (!datadir_.empty()) set_dir(*report, datadir_, tableName, objectName);
    if (!noevent_) report->bind(s_->sink.get());
    s_->reports.push_back(std::move(report));
    return s_->reports.back().get();
}

// The first report found is kept in shown and returned from then on, so all reports should be
// added before this is called. With no reports the result is null and nothing is kept.
printing::Report* frwrap::frapp() {
    if (s_->shown) return s_->shown;
    if (s_->reports.size() == 1) return s_->shown = s_->reports.front().get();
    if (s_->reports.empty()) return nullptr;
    std::unique_ptr<printing::Report> made = core::createReport("frwrapper.CompositeReport");
    if (!made || made->kind() != printing::Report::Kind::Composite) return nullptr;
    auto& composite = static_cast<printing::CompositeReport&>(*made);
    composite.setShowProgress(showprogress);
    // Reports join in reverse order of adding: A, B, C go in as C, B, A. Only references are
    // passed, and State keeps ownership.
    for (auto it = s_->reports.rbegin(); it != s_->reports.rend(); ++it) {
        (*it)->setShowProgress(showprogress);
        composite.add(**it);
    }
    s_->composite = std::move(made);
    return s_->shown = s_->composite.get();
}

bool frwrap::show() {
    printing::Report* report = frapp();
    if (!report) return false;
    // Only template errors become a message and false; other exceptions pass to the caller.
    try {
        report->showreport();
        return true;
    } catch (const printing::TemplateError& error) {
        core::alert(error.what());
        return false;
    }
}

void frwrap::eraseOnRelease(std::string path) {
    s_->erased.push_back(std::move(path));
}

const std::vector<std::unique_ptr<ReportObject>>& frwrap::reports() const {
    return s_->reports;
}
const std::vector<std::unique_ptr<ReportObject>>& frwrap::duplicates() const {
    return s_->duplicates;
}
const core::fr_event* frwrap::EvHandler() const {
    return s_->sink.get();
}

}  // namespace plat::reporting
