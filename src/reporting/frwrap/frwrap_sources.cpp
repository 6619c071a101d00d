// A wrapper's templates and their data: the data folder of their databases,
// the duplicates, the variables and rows handed to them, and what the sink
// asks of the wrapper.

#include "core/app/application.h"
#include "core/reports/report_objects.h"
#include "reporting/frwrap/connection_text.h"
#include "reporting/frwrap/frwrap_state.h"

namespace plat::reporting {

void frwrap::set_dir(ReportObject& report, const std::string& dataDir, const std::string& tableName,
                     const std::string& objectName) {
    printing::ReportComponent* database = report.findobject("database1");
    if (!database) return;
    // The component is disconnected before its database name changes and connected again as the
    // last step, so the new connection opens with both the folder and the table name in place.
    database->setProp("connected", false);
    const ConnectionForm form =
        app_.screen().logical("use_ole_db") ? ConnectionForm::Provider : ConnectionForm::Driver;
    database->setProp("databasename", connectionText(dataDir, form));
    if (!tableName.empty()) {
        if (printing::ReportComponent* table = report.findobject(objectName))
            table->setProp("TableName", tableName);
    }
    database->setProp("connected", true);
}

void frwrap::dup_report(const std::string& reportName, const std::string& tableName,
                        const std::string& objectName) {
    if (objectName.empty()) return;
    std::unique_ptr<ReportObject> copy = core::createTemplateObject();
    if (!copy) return;
    copy->setFilename(reportName);
    if (!copy->findobject(objectName)) return;
    // Gives the copy the variables and rows known so far; a later setVariable or handOver goes to
    // the templates in `reports`, not to the duplicates.
    s_->furnish(*copy);
    if (!datadir_.empty()) set_dir(*copy, datadir_, tableName, objectName);
    s_->duplicates.push_back(std::move(copy));
}

void frwrap::setVariable(std::string_view name, values::Value value) {
    s_->names.set(name, value);
    for (auto& report : s_->reports) report->setVariable(name, value);
    // Kept so that furnish can replay it on a template added later. A name set twice is stored
    // twice and replayed in order, the newer value last. The move has to follow the two uses
    // above.
    s_->variables.emplace_back(std::string(name), std::move(value));
}

void frwrap::handOver(std::string_view source, printing::DataSource& rows) {
    s_->names.addSource(source, rows);
    for (auto& report : s_->reports) report->handOver(source, rows);
    // Just the address is stored, here and in `names`, so the rows must outlive the wrapper.
    s_->handed.emplace_back(std::string(source), &rows);
}

values::Value frwrap::calc(std::string_view expression) {
    // frapp() fixes the shown object on its first call, so evaluating an expression early also
    // settles which templates are shown.
    printing::Report* report = frapp();
    if (!report) throw printing::TemplateError(templateFile(), 0, "нет отчета для вычисления");
    if (report->kind() == printing::Report::Kind::Template)
        return static_cast<ReportObject&>(*report).calc(expression);
    // A composite: the member being shown knows its own fields; the others
    // refuse them.  Members are asked in the order they are shown.
    for (auto it = s_->reports.rbegin(); it != s_->reports.rend(); ++it) {
        try {
            return (*it)->calc(expression);
        } catch (const printing::TemplateError&) {
            // With A added before B, B is asked first; its TemplateError is swallowed, while that
            // of A, the last one asked, reaches the caller.
            if (std::next(it) == s_->reports.rend()) throw;
        }
    }
    return {};
}

const expr::Names& frwrap::valueNames() const {
    return s_->names;
}
const expr::FunctionLibrary& frwrap::valueFunctions() const {
    return s_->functions;
}
std::string frwrap::templateFile() const {
    return s_->reports.empty() ? std::string() : s_->reports.front()->filename();
}

}  // namespace plat::reporting
