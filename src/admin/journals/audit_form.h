#pragma once
// log_inf: the dialog of the audit report "Отчет по  журналу событий".  Its
// settings page holds the event-date period (today to today at start, the
// first focus), the analytic-date period (empty), three key-word boxes and
// the two operators between them ("И" or "ИЛИ", "И" at start); the
// selection pages are the events and the users.  "Отчет" (Ctrl+Enter) runs
// the report program (audit_report.h) and gives the active page's grid the
// focus again.  Report kind 27, default file "loginf.xls".  The key words
// and the operators are kept with the dialog's presets.

#include "admin/journals/audit_query.h"
#include "framework/controls/base_controls.h"
#include "framework/controls/choice_controls.h"
#include "framework/controls/date_controls.h"
#include "framework/controls/text_box.h"
#include "reporting/params/report_dialog.h"

namespace plat::admin::journals {

/// The audit report's dialog (given name).
class log_inf final : public reporting::params::report {
    Q_OBJECT
public:
    log_inf();
    ~log_inf() override;

    /// Reads the page and runs the report program.
    void do_report() override;
    /// The page's values as the program reads them.
    AuditParams readPage() const;

    framework::period& period_s() { return periodS_; }
    framework::period& period_o() { return periodO_; }
    framework::_textb& exp(int n) { return n == 1 ? exp1_ : n == 2 ? exp2_ : exp3_; }
    framework::_combo& cond(int n) { return n == 1 ? cond1_ : cond2_; }

protected:
    /// Refused without right 240.
    bool befor_init() override;
    bool init2() override;

private:
    framework::_label title_;
    framework::period periodS_;
    framework::period periodO_;
    framework::_textb exp1_, exp2_, exp3_;
    framework::_combo cond1_, cond2_;
};

}  // namespace plat::admin::journals
