// The grid over a window of the table: keys, the mouse, alignment, and what
// other workstations change.

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QTest>
#include <cerrno>
#include <filesystem>
#include <functional>

#include "framework/grids/grid_base.h"
#include "framework/support/keys.h"
#include "grid_fixture.h"
#include "platform/os/file.h"

namespace plat::framework {
namespace {

using fwtest::press;
using values::Value;

// Checks how a grid that holds only a window of rows stays in step with the table's record
// pointer. Keys, clicks and focus go in through Qt events, and the tests compare the record the
// table stands on with the window's current row and the view's current index. Changes by others
// are made through a second opening of the same files, and the grid learns of them when it is told
// to look, by pollChanges or catchUp. One test puts a file system that can fail under the session,
// to check that a change missed then is picked up later.
class GridTest : public fwtest::GridFixture {
protected:
    std::unique_ptr<_grid> gridOver(tables::Table& t) {
        GridOptions o;
        o.name = "datalist";
        o.columns = {{"kod", "Код", 60}, {"name", "Наименование", 200}, {"summa", "Сумма", 100}};
        auto grid = std::make_unique<_grid>(t, o);
        // Ten whole rows.
        grid->resize(420, grid->horizontalHeader()->height() + 10 * grid->rowHeightPixels() +
                              2 * grid->frameWidth() + 4);
        grid->show();
        fwtest::settle();
        return grid;
    }
    // Reads the record the table stands on, so a check with it is about the record pointer and not
    // about what the grid highlights.
    static int kodOf(tables::Table& t) {
        return static_cast<int>(t.value("kod").number().toInt64());
    }
};

TEST_F(GridTest, OpensOnItsFirstPageAndHoldsNoMoreRowsThanItShows) {
    tables::Table& t = makeNumbered(1000);
    auto grid = gridOver(t);
    EXPECT_EQ(grid->rows().pageRows(), 10);
    // One row more than the page is allowed, which leaves room for a row only partly visible at
    // the bottom edge.
    EXPECT_LE(grid->rows().windowRows(), 11);
    EXPECT_EQ(grid->rows().cell(0, 0), Value(1));
    EXPECT_EQ(grid->rows().currentRow(), 0);
}

TEST_F(GridTest, AForegroundExpressionColoursEveryColumnByItsRow) {
    tables::Table& t = makeNumbered(3);
    auto grid = gridOver(t);
    // The expression is evaluated for each row with that row's fields: row index 1 holds kod 2 and
    // turns red in all three columns, the others stay black.
    grid->set_dynforecolor("iif(kod = 2, rgb(255,0,0), rgb(0,0,0))");
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(grid->model()->index(row, column).data(Qt::ForegroundRole).value<QColor>(),
                      row == 1 ? QColor(255, 0, 0) : QColor(0, 0, 0))
                << row << "," << column;
}

TEST_F(GridTest, ARemovedColumnLeavesItsWidthToTheNamedColumn) {
    // hiddenBefore hides the column through the view beforehand. remove is the second argument of
    // Remove_Me: with false, a column already hidden passes nothing on; with true, its width goes
    // to the heir in either case. An empty or unknown heir leaves the other widths alone.
    struct Case {
        bool hiddenBefore, remove;
        const char* heir;
        bool passedOn;
    } cases[] = {{false, false, "_ColumX2", true},  // hidden, its width passed on
                 {false, true, "_ColumX2", true},
                 {true, false, "_ColumX2", false},  // hidden already: nothing passed on
                 {true, true, "_ColumX2", true},
                 {false, true, "", false},  // nobody takes it
                 {false, true, "nosuch", false}};
    for (const Case& c : cases) {
        tables::Table& t = makeNumbered(3);
        auto grid = gridOver(t);
        // Both widths are measured before anything is hidden, because Qt reports width 0 for a
        // hidden column.
        const int removed = grid->columnWidth(0), heir = grid->columnWidth(1);
        ASSERT_GT(removed, 0);
        // The heir is named and not numbered: _ColumX2 is the column at index 1.
        grid->column_add = c.heir;
        if (c.hiddenBefore) grid->setColumnHidden(0, true);
        grid->Remove_Me(0, c.remove);
        EXPECT_TRUE(grid->isColumnHidden(0));
        EXPECT_EQ(grid->columnWidth(1), heir + (c.passedOn ? removed : 0))
            << c.hiddenBefore << c.remove << c.heir;
        // The grid goes before its table is closed, and the files are removed so that the next
        // round can create the same table again.
        grid.reset();
        session.closeAll();
        std::filesystem::remove(path("firms.dbf"));
        std::filesystem::remove(path("firms.cdx"));
    }
}

TEST_F(GridTest, KeysMoveTheRecordPointerAndTheWindowFollows) {
    tables::Table& t = makeNumbered(1000);
    auto grid = gridOver(t);
    press(*grid, Qt::Key_Down);
    press(*grid, Qt::Key_Down);
    EXPECT_EQ(kodOf(t), 3);
    press(*grid, Qt::Key_PageDown);
    // A page step is one row less than the ten on the page: from 3 to 12. The current row stays at
    // index 2, so the window now starts at kod 10 and the old last row is still in sight as the
    // first.
    EXPECT_EQ(kodOf(t), 12);
    EXPECT_EQ(grid->rows().currentRow(), 2);  // it keeps its place on the screen
    press(*grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(kodOf(t), 1000);
    EXPECT_EQ(grid->rows().cell(grid->rows().currentRow(), 0), Value(1000));
    EXPECT_EQ(grid->rows().currentRow(), grid->rows().windowRows() - 1);
    press(*grid, Qt::Key_Down);
    EXPECT_EQ(kodOf(t), 1000);  // no row past the last
    press(*grid, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(kodOf(t), 1);
    press(*grid, Qt::Key_Up);
    EXPECT_EQ(kodOf(t), 1);
    EXPECT_EQ(grid->currentIndex().row(), 0);
}

TEST_F(GridTest, AClickOnARowMakesItsRecordCurrent) {
    tables::Table& t = makeNumbered(50);
    auto grid = gridOver(t);
    // visualRect answers in viewport coordinates, which is why the click goes to the viewport. Row
    // 3 of a window that starts at kod 1 is kod 4.
    QRect cell = grid->visualRect(grid->model()->index(3, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(kodOf(t), 4);
}

TEST_F(GridTest, TakingTheFocusNeverMovesTheRecordPointer) {
    // The window scrolled away from the current row, or made lower: when
    // the grid takes the focus it shows the row the list stands on, and
    // does not make its own first row current instead.
    struct Case {
        const char* what;
        std::function<void(_grid&)> away;
    };
    const std::vector<Case> cases = {
        {"scrolled to the end", [](_grid& g) { g.rows().scrollTo(g.rows().maxEstimate()); }},
        {"made lower", [](_grid& g) { g.resize(g.width(), g.height() / 2); }},
    };
    for (const Case& c : cases) {
        tables::Table& t = makeNumbered(1000);
        {
            // The inner block ends the grid's life before closeAll closes the table under it.
            auto grid = gridOver(t);
            for (int i = 0; i < 8; ++i) press(*grid, Qt::Key_Down);
            ASSERT_EQ(kodOf(t), 9);
            grid->clearFocus();
            c.away(*grid);
            fwtest::settle();
            // The event is sent directly, so the test does not depend on the window system making
            // the window active.
            QFocusEvent focus(QEvent::FocusIn, Qt::OtherFocusReason);
            QApplication::sendEvent(grid.get(), &focus);
            EXPECT_EQ(kodOf(t), 9) << c.what;
            const int row = grid->rows().currentRow();
            ASSERT_GE(row, 0) << c.what;
            EXPECT_LT(row, grid->rows().pageRows()) << c.what;
            EXPECT_EQ(grid->currentIndex().row(), row) << c.what;
        }
        session.closeAll();
        for (const char* file : {"firms.dbf", "firms.cdx"}) std::filesystem::remove(path(file));
    }
}

TEST_F(GridTest, NumbersStandRightAndTextsLeft) {
    tables::Table& t = makeFirms({{1, "Альфа", "1234.50"}});
    auto grid = gridOver(t);
    auto align = [&](int column) {
        return grid->model()->index(0, column).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
    };
    // Only the one flag is tested, since an alignment may carry a vertical flag as well.
    EXPECT_TRUE(align(2) & Qt::AlignRight);
    EXPECT_TRUE(align(1) & Qt::AlignLeft);
    EXPECT_EQ(grid->model()->index(0, 2).data().toString(), QStringLiteral("1234.50"));
}

TEST_F(GridTest, ShowsWhatAnotherWorkstationChangedAndKeepsTheCurrentRow) {
    tables::Table& t = makeNumbered(30);
    auto grid = gridOver(t);
    for (int i = 0; i < 4; ++i) press(*grid, Qt::Key_Down);
    ASSERT_EQ(kodOf(t), 5);

    tables::Table& there = elsewhere();
    // Each opening has its own order and record pointer. The seek below needs a key order here,
    // and it does not move the record the grid stands on.
    there.setOrder("KOD");
    ASSERT_TRUE(there.seek(Value(6)));
    there.replace("name", Value("Переименована"));
    grid->pollChanges();
    EXPECT_EQ(kodOf(t), 5);
    // The field may come back padded with spaces. The name has 13 Cyrillic letters of two UTF-8
    // bytes each, so 26 bytes cut it out exactly.
    EXPECT_EQ(grid->rows().cell(5, 1).text().substr(0, 26), "Переименована");

    // The current row deleted there: its neighbour becomes current here.
    ASSERT_TRUE(there.seek(Value(5)));
    there.markDeleted();
    grid->pollChanges();
    EXPECT_EQ(kodOf(t), 6);
    EXPECT_EQ(grid->rows().cell(grid->rows().currentRow(), 0), Value(6));
}

TEST_F(GridTest, RowsReadAgainKeepTheCurrentColumn) {
    tables::Table& t = makeNumbered(5);  // fewer rows than the grid shows
    auto grid = gridOver(t);
    // Making a cell current moves the record pointer as well: row 2 is kod 3. Column 2 is chosen
    // because a reset of the view would fall back to another one.
    grid->setCurrentIndex(grid->model()->index(2, 2));
    ASSERT_EQ(kodOf(t), 3);
    // A row added elsewhere changes how many rows the grid holds.
    elsewhere().append(std::vector<tables::Assignment>{{"kod", Value(6)}});
    grid->pollChanges();
    ASSERT_EQ(grid->rows().windowRows(), 6);
    EXPECT_EQ(kodOf(t), 3);
    EXPECT_EQ(grid->currentIndex().row(), 2);
    EXPECT_EQ(grid->currentIndex().column(), 2) << "the column searched and typed in stays";
}

TEST_F(GridTest, NothingWrittenNothingRead) {
    tables::Table& t = makeNumbered(30);
    auto grid = gridOver(t);
    EXPECT_FALSE(grid->catchUp());
    elsewhere().append(std::vector<tables::Assignment>{{"kod", Value(31)}});
    EXPECT_TRUE(grid->catchUp());
    // A write is reported once. The second look finds nothing newer than what the first took in,
    // so it answers false.
    EXPECT_FALSE(grid->catchUp());
}

TEST_F(GridTest, AnEmptyListHasNoCurrentRow) {
    tables::Table& t = makeFirms({});
    auto grid = gridOver(t);
    EXPECT_EQ(grid->rows().windowRows(), 0);
    EXPECT_EQ(grid->rows().currentRow(), -1);
    press(*grid, Qt::Key_Down);
    press(*grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_TRUE(t.eof());
}

/// The real file system, with a shared folder that can drop away: while
/// `away` is set, opening a file fails as a lost network share does.
class DroppingVfs final : public os::Vfs {
public:
    // Only opening fails while the share is away. Files already open and the other calls below go
    // on through the real file system.
    std::unique_ptr<os::File> open(const std::string& path, os::OpenMode mode) override {
        if (away) throw os::IoError(path, "Сетевой путь недоступен", EIO);
        return inner_.open(path, mode);
    }
    bool exists(const std::string& path) override { return inner_.exists(path); }
    bool isDirectory(const std::string& path) override { return inner_.isDirectory(path); }
    void remove(const std::string& path) override { inner_.remove(path); }
    void rename(const std::string& from, const std::string& to) override {
        inner_.rename(from, to);
    }
    void createDirectories(const std::string& path) override { inner_.createDirectories(path); }
    std::vector<std::string> list(const std::string& dir) override { return inner_.list(dir); }
    void syncDirectory(const std::string& dir) override { inner_.syncDirectory(dir); }
    int64_t modifiedTime(const std::string& path) override { return inner_.modifiedTime(path); }
    bool away = false;

private:
    // A reference to the shared real file system, which this class does not own.
    os::Vfs& inner_ = os::realVfs();
};

TEST_F(GridTest, AFaultOfTheSharedFolderIsToldAndTheNextLookCatchesUp) {
    makeNumbered(3);
    DroppingVfs share;
    // Declared before the session and the grid, so it outlives both: locals are destroyed in
    // reverse order.
    tables::DataSession here(share);
    core::setenvir(here);
    // Shared opening lets the second session append to the same file.
    tables::Table& t = here.open(path("firms.dbf"), tables::OpenOptions{.exclusive = false});
    t.setOrder("KOD");
    t.goTop();
    auto grid = gridOver(t);
    int rebuilt = 0;
    bool rebuildFails = false;
    grid->onFilesChanged = [&] {
        // The throw comes before the count, so rebuilt counts only rebuilds that went through.
        if (rebuildFails) throw os::IoError(path("firms.dbf"), "Сетевой путь недоступен", EIO);
        ++rebuilt;
    };
    // Written while the share still answers, so one change is waiting through both failed looks
    // below.
    elsewhere().append(std::vector<tables::Assignment>{{"kod", Value(4)}});

    share.away = true;
    EXPECT_NO_THROW(grid->pollChanges());
    EXPECT_NE(ui.statusText.find("Список не обновлен"), std::string::npos) << ui.statusText;
    share.away = false;
    rebuildFails = true;  // the change is seen, the list's rebuild fails
    EXPECT_NO_THROW(grid->pollChanges());
    EXPECT_EQ(rebuilt, 0);
    rebuildFails = false;
    grid->pollChanges();  // owed from the last look
    // Exactly one rebuild: the two failed looks neither lose the change nor pile up. The window
    // then has the three old rows and the new one, the status text is cleared, and the first
    // record is still current.
    EXPECT_EQ(rebuilt, 1);
    EXPECT_EQ(grid->rows().windowRows(), 4);
    EXPECT_EQ(ui.statusText, "");
    EXPECT_EQ(kodOf(t), 1);
}

}  // namespace
}  // namespace plat::framework
