#include "reporting/params/report_form.h"

#include "core/ui/interaction.h"
#include "platform/sheets/sheets.h"

namespace plat::reporting::params {

void closeQuietly(workbook::e_report& report) {
    try {
        sheets::Workbook* book = report.workbook();
        if (!book || !book->isOpen()) return;
        book->setModified(false);
        book->close();
    } catch (const sheets::SheetError&) {
        // The office went away, and the workbook with it.
    }
}

report_form::report_form(framework::FormOptions options) : myform(std::move(options)) {}

report_form::~report_form() = default;

void report_form::do_report() {
    core::interaction().status("ok");
}

void report_form::ers_clear(const std::string& name) {
    auto it = reports_.find(name);
    if (it == reports_.end()) return;
    std::shared_ptr<workbook::e_report> report = std::move(it->second);
    reports_.erase(it);
    if (report) closeQuietly(*report);
}

void report_form::clear_er() {
    std::shared_ptr<workbook::e_report> report = std::move(current_);
    current_.reset();
    if (report) closeQuietly(*report);
}

workbook::e_report* report_form::liveReport(const std::string& name) const {
    auto it = reports_.find(name);
    return it == reports_.end() ? nullptr : it->second.get();
}

std::string report_form::reportFormName() const {
    return windowName().empty() ? formName() : windowName();
}

void report_form::ers_add(std::shared_ptr<workbook::e_report> report, const std::string& name) {
    // A program that forgot ers_clear still leaves one workbook per name.
    if (reports_.count(name) != 0 && reports_[name] != report) ers_clear(name);
    reports_[name] = std::move(report);
}

bool report_form::init2() {
    reports_.clear();
    return myform::init2();
}

void report_form::unload() {
    // The report objects end their links to the office; the shown
    // workbooks stay with the user.
    reports_.clear();
    current_.reset();
    myform::unload();
}

}  // namespace plat::reporting::params
