#pragma once
// viewlog: the event-log analysis form "Анализ журнала событий", a browser
// of the event log `logW` (event_log_query.h) beside the audit report.
//
// Five pages, "Журнал" shown first: "Период" (the event-date period, its end
// today at start, and the analytic-date period, empty), "События" and
// "Операторы" (every event of the catalogue and every row of `usern`, each
// with its mark "+-", all marked at start; a click on the header "+-" clears
// every mark, the next sets every mark, and so on; letters typed in the
// grid find a name), "Параметры" (three key words and "Все" / "Любое") and
// "Журнал" (the rows shown, read-only).  The form opens on every row of the
// log; the pages take effect only with "Отбор" (F3) or "В Excel" (F4), which
// runs a selection first when none has been run.
//
// The marks live in the scratch tables `tmpuser` and `tmpevent` of the
// working folder, made anew when the form loads.  The log and the catalogue
// are only read.

#include <memory>
#include <string>

#include "framework/controls/base_controls.h"
#include "framework/controls/date_controls.h"
#include "framework/controls/text_box.h"
#include "framework/forms/myform.h"
#include "framework/widgets/page_frame.h"

namespace plat::framework {
class qfgrid;
}

namespace plat::admin::journals {

/// The event-log analysis form (given name).
class viewlog final : public framework::myform {
    Q_OBJECT
public:
    viewlog();
    ~viewlog() override;

    /// Runs the selection of the pages and shows page "Журнал".
    void showlog();
    /// Exports the journal grid to a workbook (after a selection).
    void exp_excel();
    /// A click on the "+-" header of a marking grid.
    void flipMarks(framework::qfgrid& grid);

    // --- the form's properties, as the pages hold them ---
    std::string keyst1() const { return keyst1_.text().toStdString(); }
    std::string keyst2() const { return keyst2_.text().toStdString(); }
    std::string keyst3() const { return keyst3_.text().toStdString(); }
    int sort_flag() const { return sort_.value() == 2 ? 2 : 1; }
    values::Date start_date() const;
    values::Date end_date() const;
    values::Date start2_date() const;
    values::Date end2_date() const;
    bool isselect = false;

    framework::_pagefr& pages() { return pages_; }
    static constexpr int kJournalPage = 5;
    framework::g_period& eventPeriod() { return period1_; }
    framework::_textb& keyWord(int n) { return n == 1 ? keyst1_ : n == 2 ? keyst2_ : keyst3_; }
    framework::qfgrid& eventsGrid() { return *events_; }
    framework::qfgrid& usersGrid() { return *users_; }
    framework::qfgrid& journalGrid() { return *journal_; }

protected:
    bool opendata() override;
    bool befor_init() override;
    bool init2() override;
    void commands(framework::dogr& registry) override;
    void unload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeMarks();
    void relateLog();
    /// The marked ids of a marking grid's table, or nullopt when all or
    /// none are marked.
    std::optional<std::vector<int>> markedIds(framework::qfgrid& grid);
    void toggleMark(framework::qfgrid& grid);

    struct Pages : framework::_pagefr {
        explicit Pages(QWidget* form);
    };
    Pages pages_{this};
    framework::g_period period1_{pages_.page(1)};
    framework::g_period period2_{pages_.page(1)};
    framework::_textb keyst1_{&pages_.page(3)};
    framework::_textb keyst2_{&pages_.page(3)};
    framework::_textb keyst3_{&pages_.page(3)};
    framework::_optgroup sort_{&pages_.page(3)};
    // Owned here, not left to Qt: the grids read the form's data session,
    // which goes before the form's child widgets would.
    std::unique_ptr<framework::qfgrid> events_;
    std::unique_ptr<framework::qfgrid> users_;
    std::unique_ptr<framework::qfgrid> journal_;
    /// The flip of each marking grid's header: true when the next click sets.
    bool eventsSet_ = false;
    bool usersSet_ = false;
};

}  // namespace plat::admin::journals
