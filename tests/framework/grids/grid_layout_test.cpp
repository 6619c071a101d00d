// Column layouts in grd_data: saved, restored and cleared by the grid's
// path; and width changes spread by the grid's tags.

#include <QHeaderView>
#include <QScrollBar>

#include "framework/grids/grid_base.h"
#include "framework/grids/layout_store.h"
#include "framework/layout/splitter.h"
#include "framework/layout/tag_resizer.h"
#include "framework/layout/tags.h"
#include "grid_fixture.h"

namespace plat::framework {
namespace {

class GridLayoutTest : public fwtest::GridFixture {
protected:
    std::unique_ptr<_grid> gridOver(tables::Table& t, std::vector<ColumnInfo> extra = {}) {
        GridOptions o;
        o.name = "datalist";
        o.path = "firms.datalist";
        o.columns = {{"kod", "Код", 60}, {"name", "Наименование", 200}, {"summa", "Сумма", 100}};
        for (auto& c : extra) o.columns.push_back(c);
        auto grid = std::make_unique<_grid>(t, o);
        grid->restore_data();
        return grid;
    }
};

TEST_F(GridLayoutTest, ASavedLayoutComesBackInTheNextGridOfThatPath) {
    makeLayouts();
    tables::Table& t = makeNumbered(5);
    {
        auto grid = gridOver(t);
        grid->setColumnWidth(1, 150);
        grid->horizontalHeader()->moveSection(2, 0);  // summa leftmost
        grid->setColumnWidth(0, 0);                   // kod visible but of no width
        grid->setLockColumns(1);
        grid->save_data();
    }
    auto stored = LayoutStore(session).find("FIRMS.DATALIST ");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->columnData,
              "{_ColumX1,0,2,.f.,,,,} {_ColumX2,150,3,.t.,,,,} {_ColumX3,100,1,.t.,,,,} ");
    auto grid = gridOver(t);
    EXPECT_TRUE(grid->isColumnHidden(0));
    EXPECT_EQ(grid->columnWidth(1), 150);
    EXPECT_EQ(grid->horizontalHeader()->visualIndex(2), 0);
    EXPECT_EQ(grid->lockColumns(), 1);
}

TEST_F(GridLayoutTest, AnEntryForAGoneColumnIsIgnoredAndANewColumnKeepsItsDesign) {
    makeLayouts();
    tables::Table& t = makeNumbered(5);
    LayoutStore(session).save("firms.datalist",
                              {"{_ColumX9,40,1,.t.,,,,} {_ColumX2,120,2,.t.,,,,} ", 0});
    auto grid = gridOver(t, {{"datd", "Дата", 90}});
    EXPECT_EQ(grid->columnWidth(1), 120);
    EXPECT_EQ(grid->columnWidth(3), 90);
    EXPECT_FALSE(grid->isColumnHidden(3));
}

TEST_F(GridLayoutTest, ClearingLeavesTheGridAsItIsUntilTheNextOpening) {
    makeLayouts();
    tables::Table& t = makeNumbered(5);
    LayoutStore(session).save("firms.datalist", {"{_ColumX2,120,2,.t.,,,,} ", 0});
    auto grid = gridOver(t);
    grid->clear_data();
    EXPECT_EQ(grid->columnWidth(1), 120);
    EXPECT_FALSE(LayoutStore(session).find("firms.datalist"));
    EXPECT_EQ(gridOver(t)->columnWidth(1), 200);
    // Also where the session shows deleted rows, as a journal's does.
    session.settings().deletedHidden = false;
    EXPECT_FALSE(LayoutStore(session).find("firms.datalist"));
    EXPECT_EQ(gridOver(t)->columnWidth(1), 200);
}

TEST_F(GridLayoutTest, WithoutTheTableNothingHappensAndNothingIsSaid) {
    tables::Table& t = makeNumbered(5);
    auto grid = gridOver(t);
    grid->save_data();
    grid->clear_data();
    grid->restore_data();
    EXPECT_TRUE(ui.alerts.empty());
    EXPECT_FALSE(session.findFile("grd_data"));
}

TEST_F(GridLayoutTest, AWidthChangeGoesToTheTaggedColumns) {
    tables::Table& t = makeNumbered(5);
    auto grid = gridOver(t);
    setComment(*grid, "v:h:c3:");
    grid->_resize(0, 25);
    EXPECT_EQ(grid->columnWidth(2), 125);
    EXPECT_EQ(grid->columnWidth(1), 200);
    setComment(*grid, "v:");
    grid->_resize(0, 30);
    EXPECT_EQ(grid->columnWidth(0), 60);
    grid->_resize(0, 30, true);
    EXPECT_EQ(grid->columnWidth(0), 70);
}

TEST_F(GridLayoutTest, TheResizerAndTheSplitterSpreadTheirChangeOverTheColumns) {
    tables::Table& t = makeNumbered(5);
    QWidget form;
    form.resize(600, 400);
    GridOptions o{.name = "datalist",
                  .columns = {{"kod", "Код", 60}, {"name", "Наименование", 200}},
                  .comment = "v:h:c2:r:"};
    auto* grid = new _grid(t, o, &form);
    grid->setGeometry(200, 0, 400, 300);
    auto* tree = new QWidget(&form);
    setComment(*tree, "v:l:");
    tree->setGeometry(0, 0, 196, 300);
    auto* bar = new split(form);
    bar->move(196, 0);
    EXPECT_EQ(tagsOf(*grid), "V:H:C2:R:");  // the grid's own comment, read like any other

    resizer sizes(form);
    form.resize(700, 450);
    sizes.do_resize();
    EXPECT_EQ(grid->geometry(), QRect(200, 0, 500, 350));
    EXPECT_EQ(grid->columnWidth(0), 60);
    EXPECT_EQ(grid->columnWidth(1), 300);

    bar->press();
    bar->moveBy(40);
    bar->release();
    EXPECT_EQ(tree->width(), 236);
    EXPECT_EQ(grid->geometry(), QRect(240, 0, 460, 350));
    EXPECT_EQ(grid->columnWidth(1), 260);
    EXPECT_EQ(grid->columnWidth(0), 60);
}

TEST_F(GridLayoutTest, LockedColumnsStayWhenTheGridScrollsSideways) {
    tables::Table& t = makeNumbered(5);
    auto grid = gridOver(t);
    grid->resize(200, 200);
    grid->show();
    grid->setLockColumns(1);
    auto* locked = grid->findChild<QTableView*>("locked_columns");
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(locked->isVisible());
    EXPECT_FALSE(locked->isColumnHidden(0));
    EXPECT_TRUE(locked->isColumnHidden(1));
    EXPECT_EQ(locked->width(), 60);
    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    EXPECT_EQ(locked->x(), grid->frameWidth());
    grid->setLockColumns(0);
    EXPECT_FALSE(locked->isVisible());
}

TEST_F(GridLayoutTest, AGridWithoutAPathTakesItFromItsParentsWhenFirstShown) {
    makeLayouts();
    tables::Table& t = makeNumbered(5);
    LayoutStore(session).save("firms.page1.datalist", {"{_ColumX2,130,1,.t.,,,,} ", 0});
    QWidget form;
    form.setObjectName("firms");
    auto* page = new QWidget(&form);
    page->setObjectName("page1");
    auto* box = new QWidget(page);  // a container without a name is no part of it
    _grid grid(t, {.name = "datalist", .columns = {{"kod", "Код", 60}, {"name", "Имя", 200}}}, box);
    grid.save_data();  // not shown yet: no path, nothing written
    EXPECT_FALSE(LayoutStore(session).find(""));
    form.show();
    fwtest::settle();
    EXPECT_EQ(grid.saved_name, "firms.page1.datalist");
    EXPECT_EQ(grid.columnWidth(1), 130);
    EXPECT_EQ(grid.horizontalHeader()->visualIndex(1), 0);

    _grid nameless(t, {.columns = {{"kod", "Код", 60}}}, page);
    nameless.show();
    nameless.save_data();
    EXPECT_TRUE(nameless.saved_name.empty());
    EXPECT_FALSE(LayoutStore(session).find(""));
}

}  // namespace
}  // namespace plat::framework
