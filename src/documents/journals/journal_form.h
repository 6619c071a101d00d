#pragma once
// gurnal: the dialog of a document journal, and the three journals
// plat_gur, dov_gur and dog_gur.  Its settings page holds the period (today
// to today at start, the first focus), the caption of the journal and the
// output "Форма отчета" (FastReport or Excel, kept with the form's presets);
// choosing Excel shows the hint about the double click, choosing the
// report generator hides it.  The selection pages are the partners, the
// firms and the partner groups.  "Отчет" (Ctrl+Enter) runs the journal
// program (journal_run.h) with the dialog; the dialog stays open.

#include "documents/journals/journal_run.h"
#include "framework/controls/base_controls.h"
#include "framework/controls/choice_controls.h"
#include "framework/controls/date_controls.h"
#include "reporting/params/report_dialog.h"

namespace plat::documents::journals {

/// A journal's dialog (given name).
class gurnal : public reporting::params::report, public JournalHost {
    Q_OBJECT
public:
    explicit gurnal(JournalId journal);
    ~gurnal() override;

    /// Reads the page and runs the journal program.
    void do_report() override;
    /// The page's values as the program reads them.
    JournalRunArgs readPage() const;

    const std::string& r_caption() const { return caption_; }
    const std::string& r_program() const { return program_; }
    framework::period& period() { return period_; }
    framework::_combo& rep_type() { return repType_; }
    framework::_label& clc_info() { return hint_; }

    // --- JournalHost ---
    tables::DataSession& journalSession() override { return session(); }
    core::aplication& journalApp() override { return app(); }
    std::string journalFile(int slot) override;
    JournalSelection journalSelection(const JournalKind& kind) override;
    void forgetReport(const std::string& reportName) override { ers_clear(reportName); }
    reporting::workbook::ReportForm& journalForm() override { return *this; }
    core::FormRegistry* journalForms() override;

protected:
    bool init2() override;

private:
    void outputChosen(int index);

    JournalId journal_;
    std::string caption_, program_;
    framework::period period_;
    framework::_label title_;
    framework::_combo repType_;
    framework::_label hint_;
};

/// The payments journal.
class plat_gur final : public gurnal {
    Q_OBJECT
public:
    plat_gur() : gurnal(JournalId::Orders) {}
};

/// The powers-of-attorney journal.
class dov_gur final : public gurnal {
    Q_OBJECT
public:
    dov_gur() : gurnal(JournalId::Powers) {}
};

/// The contracts journal.
class dog_gur final : public gurnal {
    Q_OBJECT
public:
    dog_gur() : gurnal(JournalId::Contracts) {}
};

}  // namespace plat::documents::journals
