// The event-log analysis form over a fresh installation: it opens on the
// whole log, its pages take effect only with "Отбор" (F3), the "+-" header
// flips every mark, "В Excel" (F4) selects first when nothing was
// selected, and every heading of the journal can be read whole.

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QStyle>
#include <QTest>
#include <cstdlib>

#include "admin/journals/event_log_form.h"
#include "framework/grids/qfgrid.h"
#include "framework/lists/grid_export.h"
#include "framework/lists/list_data.h"
#include "framework/support/keys.h"
#include "framework/support/qt_app.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::admin::journals {
namespace {

using values::DateTime;
using values::Value;

/// Records what the journal grid would export.
class RecordingExport final : public framework::GridExport {
public:
    // Stands in for the real export and writes nothing: it counts the calls and keeps the number
    // of records in the grid's table at that moment, so a test can tell whether the selection came
    // before the export.
    void print_grid(framework::myform&, framework::_grid& grid, const std::string&) override {
        rows = static_cast<int>(grid.table().recordCount());
        ++calls;
    }
    int calls = 0;
    int rows = 0;
};

class EventLogForm : public fwtest::ListData {
protected:
    // The three rows are chosen so that each condition parts them: two orders of event 1 on the
    // 1st and the 14th, and one login of event 2 on the 3rd. The counts expected in the tests
    // follow from these rows, so a fourth row would change them.
    EventLogForm() {
        forms().add("viewlog", [] { return std::make_unique<viewlog>(); });
        auto row = [this](int user, int event, int d, const char* info) {
            add("logw", {{"user_id", Value(user)},
                         {"event_id", Value(event)},
                         {"event_time", Value(*DateTime::fromParts(2026, 6, d, 9, 0, 0, 0))},
                         {"user_name", Value("admin")},
                         {"event_info", Value(info)}});
        };
        row(1, 1, 1, "Платежное поручение 12 на 500,00");
        row(1, 2, 3, "Вход в программу");
        row(2, 1, 14, "Платежное поручение 13 на 900,00");
        session().close("logw");
        framework::setGridExport(&exporter);
    }
    ~EventLogForm() override {
        // The framework holds only a pointer to the exporter, which is a member of this fixture
        // and dies after this body, so the pointer is taken back first.
        framework::setGridExport(nullptr);
        installation().closeForms();
    }

    viewlog& form() {
        auto* f = openForm<viewlog>("viewlog");
        EXPECT_NE(f, nullptr);
        return *f;
    }
    // Counts the records of the journal grid's table, that is the current selection, not the rows
    // visible on the screen.
    static int shown(viewlog& f) { return static_cast<int>(f.journalGrid().table().recordCount()); }
    // The key press alone is not enough: the command is carried out by runTimerCommand, which is
    // called here directly so that the test need not wait for a timer.
    static void menuKey(viewlog& f, Qt::Key key) {
        fwtest::press(f.journalGrid(), key);
        f.runTimerCommand();
        fwtest::settle();
    }
    // Counting moves the table's pointer through all rows, so the record is remembered and
    // restored; otherwise the grid would stand elsewhere afterwards.
    static int marked(framework::qfgrid& grid) {
        int n = 0;
        tables::Table& t = grid.table();
        const uint32_t at = t.recno();
        for (t.goTop(); !t.eof(); t.skip()) n += t.value("ssel").logical() ? 1 : 0;
        t.go(at);
        return n;
    }
    static void clickMarkHeader(framework::qfgrid& grid) {
        QHeaderView* header = grid.horizontalHeader();
        // The point is in the coordinates of the header's viewport: five pixels inside the left
        // edge of the mark column, halfway down, which keeps it off the column's border.
        const QPoint at(header->sectionViewportPosition(grid.columnIndex("ssel")) + 5,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        fwtest::settle();
    }

    /// With PLAT_SHOTS set, the form as it stands, to look at.
    static void shot(QWidget& form, const char* name) {
        if (const char* shots = std::getenv("PLAT_SHOTS"))
            form.grab().save(QString::fromStdString(std::string(shots) + "/" + name + ".png"));
    }

    RecordingExport exporter;
};

TEST_F(EventLogForm, OpensOnTheWholeLogAndSelectsOnlyWithF3) {
    viewlog& f = form();
    // kJournalPage counts pages from 1, while currentIndex counts from 0.
    EXPECT_EQ(f.pages().currentIndex(), viewlog::kJournalPage - 1);
    EXPECT_EQ(shown(f), 3);
    EXPECT_EQ(f.journalGrid().table().recno(), 3u) << "it stands on the last row";
    EXPECT_EQ(f.end_date(), installation().clock().today());
    EXPECT_TRUE(f.start_date().isEmpty());
    EXPECT_FALSE(f.isselect);
    EXPECT_EQ(marked(f.eventsGrid()), static_cast<int>(f.eventsGrid().table().recordCount()));
    EXPECT_EQ(marked(f.usersGrid()), static_cast<int>(f.usersGrid().table().recordCount()));
    // The event's name comes from the catalogue.
    framework::qfgrid& journal = f.journalGrid();
    // Cell row 0 is the top of the grid's window, so the grid goes to the first record before it
    // is read.
    journal.rows().goTop();
    EXPECT_FALSE(
        values::trimBlanks(journal.rows().cell(0, journal.columnIndex("event")).text()).empty());

    fwtest::type(f.keyWord(1), "поручение");
    // Both orders contain the word, and the date leaves out the one of 1 June, so one row remains.
    // The lower bound counts because the form has filled in the upper one with today's date; a
    // lower bound alone sets no condition.
    f.eventPeriod().set_start_date(Value(*values::Date::fromYmd(2026, 6, 2)));
    EXPECT_EQ(shown(f), 3) << "the pages wait for Отбор";
    menuKey(f, Qt::Key_F3);
    EXPECT_TRUE(f.isselect);
    EXPECT_EQ(shown(f), 1) << "the order of the 14th only";
    EXPECT_EQ(f.pages().currentIndex(), viewlog::kJournalPage - 1);
    shot(f, "viewlog_journal");
    // The remaining pages are turned only for the pictures; nothing more is checked.
    f.pages().setCurrentIndex(0);
    fwtest::settle();
    shot(f, "viewlog_period");
    f.pages().setCurrentIndex(2);
    fwtest::settle();
    shot(f, "viewlog_words");
}

TEST_F(EventLogForm, TheHeaderFlipsEveryMarkAndNoMarksSelectLikeAllMarks) {
    viewlog& f = form();
    framework::qfgrid& events = f.eventsGrid();
    f.pages().setCurrentIndex(1);
    fwtest::settle();
    const int all = static_cast<int>(events.table().recordCount());
    ASSERT_GT(all, 2);

    // The form opens with the marks set, so the first flip clears them and the second sets them
    // again.
    clickMarkHeader(events);
    EXPECT_EQ(marked(events), 0) << "the first click clears";
    shot(f, "viewlog_events_cleared");
    f.showlog();
    EXPECT_EQ(shown(f), 3) << "no marks: no event condition";

    clickMarkHeader(events);
    EXPECT_EQ(marked(events), all) << "the next one sets";

    // Space on the row of event 2 takes its mark away: now the marks count.
    tables::Table& t = events.table();
    ASSERT_TRUE(t.locate("id = 2"));
    // locate moves only the table. The grid has to be refreshed and brought to that record first,
    // since Space acts on the grid's current row.
    events.refresh();
    events.showCurrent();
    fwtest::press(events, Qt::Key_Space);
    EXPECT_EQ(marked(events), all - 1);
    // Event 2, the login, is no longer marked, so of the three rows the two with event 1 remain.
    f.showlog();
    EXPECT_EQ(shown(f), 2) << "the two orders, not the login";
}

TEST_F(EventLogForm, ExcelSelectsFirstWhenNothingWasSelected) {
    viewlog& f = form();
    fwtest::type(f.keyWord(1), "вход");
    menuKey(f, Qt::Key_F4);
    EXPECT_TRUE(f.isselect);
    EXPECT_EQ(exporter.calls, 1);
    // One row, the login, has the word; an export without the selection would have recorded 3.
    EXPECT_EQ(exporter.rows, 1);
}

TEST_F(EventLogForm, EveryHeadingOfTheJournalFitsItsColumn) {
    viewlog& f = form();
    QHeaderView* header = f.journalGrid().horizontalHeader();
    // The style's margin is counted twice, for the left and the right side of the heading.
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int c = 0; c < header->count(); ++c) {
        // A hidden section is skipped, as its heading is not seen and its size is no measure.
        if (header->isSectionHidden(c)) continue;
        const QString text = header->model()->headerData(c, Qt::Horizontal).toString();
        EXPECT_GE(header->sectionSize(c), header->fontMetrics().horizontalAdvance(text) + margins)
            << text.toStdString();
    }
}

}  // namespace
}  // namespace plat::admin::journals
