/*
 * Builds the settings page shared by the journals and turns what is chosen there into a run. The
 * constructor lays out the controls, init2 brings the hint and dates into line with restored
 * presets, and do_report takes a snapshot of the page and passes it to runJournal. During the run
 * the program calls back through JournalHost for the session, the template files and the selection
 * joins. What differs between the journals comes from journalKind.
 */
#include "documents/journals/journal_form.h"

#include "core/shell/workplace.h"
#include "framework/layout/tags.h"
#include "platform/os/clock.h"
#include "reporting/registry/report_files.h"
#include "reporting/selection/selection_frame.h"
#include "reporting/selection/selection_macro.h"

namespace plat::documents::journals {

namespace {

// The time of day is dropped from a date-time; a value of neither kind gives a default-constructed
// Date.
values::Date dateOf(const values::Value& v) {
    if (v.isDate()) return v.date();
    if (v.isDateTime()) return v.dateTime().date();
    return {};
}

// Called while the base class is being constructed, before the form's own members exist, so it
// works from the journal id alone.
reporting::params::ReportOptions optionsOf(JournalId journal) {
    const JournalKind& kind = journalKind(journal);
    const reporting::DeliveredFiles files = reporting::deliveredFiles(kind.kind);
    return {.name = kind.formName,
            .caption = kind.caption,
            .r_id = static_cast<int>(kind.kind),
            .def_report = files.file1,
            .def_report2 = files.file2,
            .remove_list = "par,fir,pgrp,"};
}

}  // namespace

// The base comes first because the controls are created in its settingsBox(). Among the members,
// caption_ must stay declared before title_, whose initializer reads it.
gurnal::gurnal(JournalId journal)
    : report(optionsOf(journal)),
      journal_(journal),
      caption_(journalKind(journal).caption),
      program_(journalKind(journal).formName),
      period_(settingsBox()),
      title_(QString::fromStdString(caption_), &settingsBox()),
      repType_(&settingsBox()),
      hint_(QStringLiteral("Для открытия документа  используйте двойной клик мышкой на строке "
                           "отчета"),
            &settingsBox()) {
    period_.setObjectName("period");
    // The period stands in the settings box, which keeps its size: it does
    // not follow the form's bottom edge as its class would have it.
    framework::setComment(period_, "");
    title_.setObjectName("_label1");
    repType_.setObjectName("rep_type");
    hint_.setObjectName("clc_info");
    QFont bold = title_.font();
    bold.setBold(true);
    title_.setFont(bold);
    repType_.addItems({QStringLiteral("FastReport"), QStringLiteral("Excel")});
    repType_.setCurrentIndex(0);
    repType_.setStatusTip(QStringLiteral("Форма отчета"));
    hint_.setWordWrap(true);
    hint_.setMinimumHeight(hint_.fontMetrics().lineSpacing() * 3);
    repType_.setProperty("restored", true);  // kept with the form's presets
    // Connected after the first index is set, so that setting does not reach outputChosen.
    connect(&repType_, &QComboBox::currentIndexChanged, this, &gurnal::outputChosen);
    // The clock is read once, so both ends of the period are the same day even if midnight passes
    // meanwhile.
    const values::Value today(os::clock().today());
    period_.set_start_date(today);
    period_.set_end_date(today);
    arrangeSettings(framework::Column{title_, framework::Row{"Период", period_},
                                      framework::Row{"Форма отчета", repType_}, hint_});
    hint_.hide();  // laid out in its place, shown with the workbook output
}

gurnal::~gurnal() = default;

bool gurnal::init2() {
    if (!report::init2()) return false;
    setWindowTitle(QString::fromStdString(caption_));
    // A preset may have chosen the output before the dialog shows.
    hint_.setVisible(repType_.currentIndex() == 1);
    period_.refresh();  // the dates show once the binding is on
    period_.start__date.setFocus();
    return true;
}

void gurnal::outputChosen(int index) {
    hint_.setVisible(index == 1);
}

// Index 1 (Excel) gives the workbook; every other index, including the -1 of an empty choice,
// gives the generator.
JournalRunArgs gurnal::readPage() const {
    return {
        .journal = journal_,
        .output = repType_.currentIndex() == 1 ? JournalOutput::Workbook : JournalOutput::Generator,
        .start = dateOf(period_.start_date()),
        .end = dateOf(period_.end_date())};
}

void gurnal::do_report() {
    const JournalRunArgs args = readPage();
    // The arguments are captured by value, so the run works with the page as it was read here.
    run([this, args](reporting::params::report&) { runJournal(*this, args); });
}

std::string gurnal::journalFile(int slot) {
    return slot == 1 ? report1() : report2();
}

// The pages' Comment must name the journal's document fields before make_macro is called. For the
// contracts journal `par` and `pgrp` get dogovor.p_id and `fir` gets dogovor.f_id; a page the
// dialog lacks is skipped.
JournalSelection gurnal::journalSelection(const JournalKind& kind) {
    reporting::selection::sprpage& pages = Sprlist();
    for (const char* name : {"par", "pgrp"})
        if (reporting::selection::s_page* page = pages.page(name))
            page->Comment = kind.partnerField;
    if (reporting::selection::s_page* page = pages.page("fir")) page->Comment = kind.firmField;
    reporting::selection::RunVariables v;
    pages.make_macro(v);
    // cDat2Macro and cDat3Macro are simply joined end to end, as journalSql appends them unchanged
    // after its own date condition.
    return {.joins = {.tables = v.cDat1Macro, .conditions = v.cDat2Macro + v.cDat3Macro},
            .cinfo = v.cinfo};
}

core::FormRegistry* gurnal::journalForms() {
    return core::workplace().forms;
}

}  // namespace plat::documents::journals
