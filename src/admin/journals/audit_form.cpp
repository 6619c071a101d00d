/*
 * Lays out the settings page of the audit report and turns what is typed there into the parameters
 * of a query. The constructor names, fills and arranges the controls; befor_init() and init2() add
 * the right check and the first focus around the base dialog's own steps. do_report() takes one
 * snapshot through readPage() and hands it to the report program.
 */
#include "admin/journals/audit_form.h"

#include "admin/journals/audit_report.h"
#include "framework/layout/tags.h"
#include "platform/os/clock.h"

namespace plat::admin::journals {

namespace {

// A date-time loses its time part, and any value of another kind gives a default Date.
// auditStatement() adds no condition for a bound that is empty.
values::Date dateOf(const values::Value& v) {
    if (v.isDate()) return v.date();
    if (v.isDateTime()) return v.dateTime().date();
    return {};
}

}  // namespace

log_inf::log_inf()
    : report({.name = "log_inf",
              .caption = "Отчет по  журналу событий",
              .r_id = kAuditKind,
              .def_report = kAuditTemplate,
              .remove_list = "evn,usr"}),
      title_("Отчет по журналу событий", &settingsBox()),
      periodS_(settingsBox()),
      periodO_(settingsBox()),
      exp1_(&settingsBox()),
      exp2_(&settingsBox()),
      exp3_(&settingsBox()),
      cond1_(&settingsBox()),
      cond2_(&settingsBox()) {
    periodS_.setObjectName("period_s");
    periodO_.setObjectName("period_o");
    // The periods stand in the settings box, which keeps its size: they do
    // not follow the form's bottom edge.
    framework::setComment(periodS_, "");
    framework::setComment(periodO_, "");
    exp1_.setObjectName("exp1");
    exp2_.setObjectName("exp2");
    exp3_.setObjectName("exp3");
    cond1_.setObjectName("cond1");
    cond2_.setObjectName("cond2");
    // The key words and their operators are kept with the dialog's presets.
    for (framework::_combo* c : {&cond1_, &cond2_}) {
        // The order matters: readPage() takes index 1 as OR, so "ИЛИ" must stay second.
        c->addItems({QStringLiteral("И"), QStringLiteral("ИЛИ")});
        c->setCurrentIndex(0);
        c->setProperty("restored", true);
    }
    for (framework::_textb* e : {&exp1_, &exp2_, &exp3_}) {
        e->setMaxLength(100);
        e->setStatusTip(QStringLiteral("Ключевое слово в тексте события"));
        e->setProperty("restored", true);
    }
    QFont bold = title_.font();
    bold.setBold(true);
    title_.setFont(bold);
    const values::Value today(os::clock().today());
    periodS_.set_start_date(today);
    periodS_.set_end_date(today);
    arrangeSettings(framework::Column{
        title_, framework::Row{"События", periodS_}, framework::Row{"С данными", periodO_},
        framework::Row{"Ключевые слова", exp1_}, framework::Row{cond1_, exp2_},
        framework::Row{cond2_, exp3_}});
}

log_inf::~log_inf() = default;

bool log_inf::befor_init() {
    // The right is tested first, and a refusal ends here without running the base step.
    return !deniedRight(kAuditRight) && report::befor_init();
}

bool log_inf::init2() {
    if (!report::init2()) return false;
    // Focus is set only after the base init2() has succeeded.
    periodS_.start__date.setFocus();
    return true;
}

AuditParams log_inf::readPage() const {
    AuditParams p;
    p.start_sdate = dateOf(periodS_.start_date());
    p.end_sdate = dateOf(periodS_.end_date());
    p.start_odate = dateOf(periodO_.start_date());
    p.end_odate = dateOf(periodO_.end_date());
    // Trimming makes a box of blanks count as empty, which ends the chain of key words; lower case
    // matches the lower() that the query applies to the event text.
    auto word = [](const framework::_textb& box) {
        return values::toLower(values::trimBlanks(box.text().toStdString()));
    };
    p.cexp1 = word(exp1_);
    p.cexp2 = word(exp2_);
    p.cexp3 = word(exp3_);
    p.or1 = cond1_.currentIndex() == 1;
    p.or2 = cond2_.currentIndex() == 1;
    // The three join texts are left empty here, and the query accepts an empty join as adding
    // nothing.
    return p;
}

void log_inf::do_report() {
    const AuditParams params = readPage();
    // The parameters are captured by value, so the report works on its own copy and not on the
    // controls.
    run([params](reporting::params::report& dialog) { runAuditReport(dialog, params); });
}

}  // namespace plat::admin::journals
