// Ctrl+click sorting: the cycle, its header marks, the rows it keeps, and
// what it refuses.

#include <QHeaderView>
#include <QIcon>
#include <QTest>

#include "framework/grids/grid_base.h"
#include "framework/grids/sorted_order.h"
#include "grid_fixture.h"
#include "platform/values/codepage.h"

namespace plat::framework {
namespace {

using values::Value;

// Drives a grid's header with simulated clicks over a small table of firms, then checks the sort
// state, the header mark, the rows on the screen and the table's own record and order. Grid and
// test share one table, so a test moves the record pointer through the table and asks the grid to
// show it. State 0 is the list's base order, 1 is descending, 2 is ascending, and the next click
// leads back to 0. Later tests narrow or change the list by a filtered order, a key range, a write
// elsewhere or deletions, and check that the sorted rows follow.
class GridSortTest : public fwtest::GridFixture {
protected:
    std::unique_ptr<_grid> gridOver(tables::Table& t, bool nameSortable = true) {
        GridOptions o;
        o.name = "datalist";
        o.columns = {{"kod", "Код", 60},
                     {"name", "Наименование", 200, "", nameSortable},
                     {"summa", "Сумма", 100}};
        auto grid = std::make_unique<_grid>(t, o);
        grid->resize(420, 300);
        grid->show();
        fwtest::settle();
        return grid;
    }
    // The point lies 10 pixels inside the section's left edge at half height. A header is a scroll
    // area, so the click has to go to its viewport, and the section position is in viewport
    // coordinates too.
    static void clickHeader(_grid& grid, int column, Qt::KeyboardModifiers mods) {
        QHeaderView* header = grid.horizontalHeader();
        QPoint at(header->sectionViewportPosition(column) + 10, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, mods, at);
    }
    // Reads the rows the grid holds, in screen order, not the table's records. Column 0 must be
    // kod, as gridOver sets it up.
    static std::vector<int> shownKods(_grid& grid) {
        std::vector<int> kods;
        for (int r = 0; r < grid.rows().windowRows(); ++r)
            kods.push_back(static_cast<int>(grid.rows().cell(r, 0).number().toInt64()));
        return kods;
    }
    // A model answers a role it has nothing for with an invalid QVariant, so validity alone tells
    // whether the header carries a mark.
    static bool marked(_grid& grid, int column) {
        return grid.model()->headerData(column, Qt::Horizontal, Qt::DecorationRole).isValid();
    }
    // Names run against the codes so that each order is recognisable: by kod 1 2 3 4 5, by name
    // ascending 2 4 1 3 5, by name descending 5 3 1 4 2.
    std::vector<fwtest::Firm> firms() {
        return {{1, "Вега", nullptr},
                {2, "Альфа", nullptr},
                {3, "Гамма", nullptr},
                {4, "Бета", nullptr},
                {5, "Дельта", nullptr}};
    }
};

TEST_F(GridSortTest, CtrlClickGoesDescendingAscendingAndBackKeepingTheCurrentRecord) {
    tables::Table& t = makeFirms(firms());
    auto grid = gridOver(t);
    // The pointer is put on a middle record first, so that a sort which jumped to the first or
    // last row would show up in the kod checks after each click.
    t.seek(Value(3));
    grid->showCurrent();

    clickHeader(*grid, 1, Qt::ControlModifier);
    EXPECT_EQ(grid->sort_status, 1);
    EXPECT_EQ(shownKods(*grid), (std::vector<int>{5, 3, 1, 4, 2}));
    EXPECT_TRUE(marked(*grid, 1));
    EXPECT_EQ(t.value("kod"), Value(3));
    EXPECT_EQ(t.order(), "KOD");  // the table keeps its own order

    clickHeader(*grid, 1, Qt::ControlModifier);
    EXPECT_EQ(grid->sort_status, 2);
    EXPECT_EQ(shownKods(*grid), (std::vector<int>{2, 4, 1, 3, 5}));
    EXPECT_EQ(t.value("kod"), Value(3));

    clickHeader(*grid, 1, Qt::ControlModifier);
    EXPECT_EQ(grid->sort_status, 0);
    EXPECT_EQ(shownKods(*grid), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(marked(*grid, 1));
    EXPECT_EQ(t.value("kod"), Value(3));
}

// The state belongs to the grid and not to a column: the first click on another column moves 1 on
// to 2, so that column starts ascending. The mark moves along with it.
TEST_F(GridSortTest, ASecondColumnContinuesTheCycle) {
    tables::Table& t = makeFirms(firms());
    auto grid = gridOver(t);
    clickHeader(*grid, 1, Qt::ControlModifier);
    clickHeader(*grid, 2, Qt::ControlModifier);
    EXPECT_EQ(grid->sort_status, 2);
    EXPECT_EQ(grid->sortColumn(), 2);
    EXPECT_FALSE(marked(*grid, 1));
    EXPECT_TRUE(marked(*grid, 2));
}

TEST_F(GridSortTest, OtherKeysDoNotSortAndAnUnsortableColumnStaysQuiet) {
    tables::Table& t = makeFirms(firms());
    auto grid = gridOver(t, false);
    // Column 0 can be sorted, so the state stays 0 only because Shift is held as well as Ctrl. The
    // next click has the right key but the wrong column.
    clickHeader(*grid, 0, Qt::ControlModifier | Qt::ShiftModifier);
    clickHeader(*grid, 1, Qt::ControlModifier);
    EXPECT_EQ(grid->sort_status, 0);
    auto tip = [&](int column) {
        return grid->model()->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString();
    };
    EXPECT_EQ(tip(0), QStringLiteral("Сортировка: Ctrl+Click"));
    EXPECT_TRUE(tip(1).isEmpty());
}

TEST_F(GridSortTest, OnlyASortingGridPromisesSortingOverItsBoundColumns) {
    tables::Table& t = makeFirms(firms());
    for (const bool sorting : {true, false}) {
        GridOptions o;
        o.name = "datalist";
        o.is_sorted = sorting;
        // The second column has an empty expression, so it is bound to no field and has no tip in
        // either round. The first has one only while is_sorted is set.
        o.columns = {{"kod", "Код", 60}, {"", "Отметка", 40}};
        _grid grid(t, o);
        const QAbstractItemModel& m = *grid.model();
        EXPECT_EQ(m.headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString().isEmpty(), !sorting);
        EXPECT_TRUE(m.headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString().isEmpty());
    }
}

TEST_F(GridSortTest, SortingAFilteredListKeepsExactlyItsRowsAndComesBackToItsOrder) {
    tables::Table& t = makeFirms(firms());
    // The list's own filtered order, as a list form builds one.
    t.addTag({.name = "LISTFILTER",
              .key = "kod",
              .filter = "kod >= 3",
              .descending = true,
              .temporary = true});
    t.goTop();
    auto grid = gridOver(t);
    ASSERT_EQ(shownKods(*grid), (std::vector<int>{5, 4, 3}));
    // Descending by name within kod 3 to 5 gives Дельта 5, Гамма 3, Бета 4. Records 1 and 2 must
    // not come back, although a sort over the whole table would find them.
    clickHeader(*grid, 1, Qt::ControlModifier);
    EXPECT_EQ(shownKods(*grid), (std::vector<int>{5, 3, 4}));
    clickHeader(*grid, 1, Qt::ControlModifier);
    clickHeader(*grid, 1, Qt::ControlModifier);
    EXPECT_EQ(shownKods(*grid), (std::vector<int>{5, 4, 3}));
}

TEST_F(GridSortTest, ASortedListTakesInARowSavedElsewhere) {
    tables::Table& t = makeFirms(firms());
    auto grid = gridOver(t);
    clickHeader(*grid, 1, Qt::ControlModifier);
    fwtest::GridFixture::append(elsewhere(), {6, "Яблоко", nullptr});
    ASSERT_TRUE(grid->catchUp());
    t.seek(Value(6));
    grid->showCurrent();
    // Яблоко sorts last by name, so in the descending list it is the first row. Going to the top
    // first makes front() the head of the list and not just of the window.
    grid->rows().goTop();
    EXPECT_EQ(shownKods(*grid).front(), 6);
}

TEST_F(GridSortTest, AnEmptyListChangesStateAndMarksAndSeeksNothing) {
    tables::Table& t = makeFirms({});
    auto grid = gridOver(t);
    clickHeader(*grid, 1, Qt::ControlModifier);
    EXPECT_EQ(grid->sort_status, 1);
    EXPECT_TRUE(marked(*grid, 1));
    EXPECT_TRUE(t.eof());
}

TEST_F(GridSortTest, ASortThatCannotBeBuiltLeavesTheListAsItWas) {
    tables::Table& t = makeFirms(firms());
    GridOptions o;
    o.name = "datalist";
    // Adding a number to a text cannot be evaluated, so the sort on column 1 fails while the rows
    // are being ordered. State and sort column must then still read 0 and -1.
    o.columns = {{"kod", "Код", 60}, {"name + 1", "Ошибка", 100}};
    _grid grid(t, o);
    grid.resize(300, 200);
    grid.show();
    grid.sortbycolumn(1);
    EXPECT_EQ(grid.sort_status, 0);
    ASSERT_EQ(ui.alerts.size(), 1u);
    EXPECT_EQ(ui.alerts[0], "Невозможно выполнить сортировку \nиз за блокировки данных !!!");
    EXPECT_EQ(grid.sortColumn(), -1);
}

TEST_F(GridSortTest, SeveralWorkersSortAsOneDoes) {
    std::vector<fwtest::Firm> rows;
    std::vector<std::string> names;
    const char* words[] = {"Ёлка", "елка", "Альфа", "альфа", "Zeta", "Бета", "Вега", "Бета "};
    // 7 and 8 have no common factor, so each run of eight rows uses all eight words, and every
    // third name gets a suffix. Names repeat many times over 300 rows, which makes ties common.
    for (int i = 1; i <= 300; ++i)
        names.push_back(std::string(words[(i * 7) % 8]) + (i % 3 ? "" : " 1"));
    for (int i = 1; i <= 300; ++i) rows.push_back({i, names[i - 1], nullptr});
    tables::Table& t = makeFirms(rows);
    t.setFilter("kod % 5 <> 0");
    for (int k : {7, 8, 9}) {
        t.go(k);
        t.markDeleted();
    }
    for (bool descending : {false, true}) {
        auto one = sortedRecords(t, "name", descending, "kod > 2", 1);
        // Three workers must give the very same list as one, ties included; comparing only the
        // keys would let equal names change places.
        EXPECT_EQ(sortedRecords(t, "name", descending, "kod > 2", 3), one);
        EXPECT_EQ(one.size(), 235u);  // 240 pass the filter, less kod 1, 2, 7, 8, 9
    }
    // Equal names by record number, in the machine order of the code page.
    auto order = sortedRecords(t, "name", false, "", 1);
    for (size_t i = 1; i < order.size(); ++i) {
        t.go(order[i - 1]);
        std::string a = t.value("name").text();
        // Name and record number are taken before the next go, because both rows are read through
        // the one record pointer.
        uint32_t ra = t.recno();
        t.go(order[i]);
        std::string b = t.value("name").text();
        // The comparison is on Windows-1251 bytes, where Latin letters come before Ё (0xA8), Ё
        // before А (0xC0), and capitals before small letters: Zeta, Ёлка, Альфа, then альфа.
        auto ea = values::encode(a, values::CodePage::Windows1251).bytes;
        auto eb = values::encode(b, values::CodePage::Windows1251).bytes;
        ASSERT_TRUE(ea < eb || (ea == eb && ra < t.recno())) << a << " / " << b;
    }
}

TEST_F(GridSortTest, TheListsNewOrderStartsTheCycleAgain) {
    tables::Table& t = makeFirms(firms());
    auto grid = gridOver(t);
    clickHeader(*grid, 1, Qt::ControlModifier);
    t.setOrder("NAME");
    // sort_save(true) takes the table's present order as the new base. The rows then look like an
    // ascending sort by name, but state 0 shows that they come from the NAME order itself.
    grid->sort_save(true);
    grid->rows().goTop();
    EXPECT_EQ(grid->sort_status, 0);
    EXPECT_EQ(grid->sort_save_index, "NAME");
    EXPECT_EQ(shownKods(*grid), (std::vector<int>{2, 4, 1, 3, 5}));
}

TEST_F(GridSortTest, ASortKeepsToTheListsKeyRange) {
    tables::Table& t = makeFirms(firms());
    auto grid = gridOver(t);
    grid->setKeyRange(tables::KeyRange{Value(2), Value(4)});
    EXPECT_EQ(shownKods(*grid), (std::vector<int>{2, 3, 4}));
    clickHeader(*grid, 1, Qt::ControlModifier);  // by name, descending
    // Within 2 to 4 the names descend as Гамма 3, Бета 4, Альфа 2.
    EXPECT_EQ(shownKods(*grid), (std::vector<int>{3, 4, 2}));
    // A new range while sorted: the list's own order again, in that range.
    grid->setKeyRange(tables::KeyRange{Value(3), Value(5)});
    EXPECT_EQ(grid->sort_status, 0);
    EXPECT_EQ(shownKods(*grid), (std::vector<int>{3, 4, 5}));
    clickHeader(*grid, 1, Qt::ControlModifier);
    EXPECT_EQ(shownKods(*grid), (std::vector<int>{5, 3, 4}));
    clickHeader(*grid, 1, Qt::ControlModifier);
    clickHeader(*grid, 1, Qt::ControlModifier);  // back to the base order, range kept
    EXPECT_EQ(shownKods(*grid), (std::vector<int>{3, 4, 5}));
}

TEST_F(GridSortTest, AfterADeletionTheNeighbourOnTheScreenBecomesCurrent) {
    tables::Table& t = makeFirms(firms());
    auto grid = gridOver(t);
    ASSERT_TRUE(grid->sortbycolumn(1));  // Дельта 5, Гамма 3, Вега 1, Бета 4, Альфа 2
    struct Step {
        int deleted, current;
    };
    // the middle, the last (the row above takes over), the first
    for (Step s : {Step{1, 4}, Step{2, 4}, Step{5, 3}}) {
        // The seek names the KOD order explicitly and leaves the pointer on the record to delete.
        // The neighbour is then sought from that record in screen order: below Вега 1 stands Бета
        // 4, although kod 2 is next by code.
        ASSERT_TRUE(t.seek(Value(s.deleted), "KOD"));
        t.markDeleted();
        grid->standOnNeighbour();
        grid->refresh();
        grid->showCurrent();
        EXPECT_EQ(t.value("kod"), Value(s.current)) << s.deleted;
        const int row = grid->rows().currentRow();
        // currentRow is -1 when the current record is not among the rows held, so it is checked
        // before it serves as an index.
        ASSERT_GE(row, 0) << s.deleted;
        EXPECT_EQ(grid->rows().cell(row, 0), Value(s.current)) << s.deleted;
    }
    EXPECT_EQ(shownKods(*grid), (std::vector<int>{3, 4}));
}

}  // namespace
}  // namespace plat::framework
