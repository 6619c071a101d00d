#pragma once
// report_form: the base of every report dialog.  It owns the workbooks its
// runs made, at most one live report per report name (EReports), and the
// hook do_report that the dialog's run command calls.
//
// A report program that makes a workbook calls ers_clear(name) as soon as
// its query has rows (so a run through the report generator also closes
// the earlier workbook of that name), then binds the new report with
// ErToForm, which calls ers_add(report, name).  A run that finds no rows
// registers nothing and leaves the earlier workbook open.  Each dialog
// keeps its own reports: closing one never touches another dialog's.
//
// ers_clear closes the earlier workbook without a question about saving;
// a workbook the user closed meanwhile (or an office that went away) is
// simply forgotten.  Only that workbook closes, never the office, which
// may hold the user's other documents.  Closing the dialog drops the
// report objects and their links to the office; the shown workbooks stay
// open with the user.

#include <map>
#include <memory>
#include <string>

#include "framework/forms/myform.h"
#include "reporting/workbook/er_to_form.h"

namespace plat::reporting::params {

class report_form : public framework::myform, public workbook::ReportForm {
    Q_OBJECT
public:
    explicit report_form(framework::FormOptions options);
    ~report_form() override;

    /// The run: the command "Отчет" and the run button.  The base only
    /// shows the wait message "ok".
    virtual void do_report();
    /// After a run: the active selection page's caption shows its marks
    /// and its grid gets the focus back through the command timer.  The
    /// base has no selection pages and does nothing.
    virtual void fix_page_focus() {}

    // --- the live reports ---
    /// ers_clear: forgets the report of that name and closes its workbook.
    void ers_clear(const std::string& name);
    /// clear_er: the same for oereport.
    void clear_er();
    /// The live report of that name; nullptr when none.
    workbook::e_report* liveReport(const std::string& name) const;
    const std::map<std::string, std::shared_ptr<workbook::e_report>>& EReports() const {
        return reports_;
    }

    // --- workbook::ReportForm ---
    std::string reportFormName() const override;
    /// The name must not be registered yet (report programs clear it
    /// first); a second registration replaces the first after closing it.
    void ers_add(std::shared_ptr<workbook::e_report> report, const std::string& name) override;
    std::shared_ptr<workbook::e_report>& oereport() override { return current_; }

protected:
    bool init2() override;
    void unload() override;

private:
    std::map<std::string, std::shared_ptr<workbook::e_report>> reports_;
    std::shared_ptr<workbook::e_report> current_;
};

/// Closes a report's workbook without a question, when it is still open;
/// an office that has gone is forgiven.
void closeQuietly(workbook::e_report& report);

}  // namespace plat::reporting::params
