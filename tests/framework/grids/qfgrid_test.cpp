// The selection grid: marks by key through the "Подбор" commands, the
// marked-only view, counts, key text and key lists, and colours.

#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/grids/qfgrid.h"
#include "framework/grids/quick_find.h"
#include "framework/support/keys.h"
#include "grid_fixture.h"

namespace plat::framework {
namespace {

using values::Value;

// Checks a grid that keeps a selection of records by key value, so that marks outlast filters,
// sorts and even the table object they were made on. Most commands go through podbor with a
// command number and a value, or through the direct calls such as mark_id and all_mark. Both work
// on the same selection, which the tests read back as counts, key lists, files and colours. The
// later tests cover quick find, which searches in an order of its own and must hand the list back
// with its order, its key range and a row it shows.
class QfgridTest : public fwtest::GridFixture {
protected:
    // Returned by value, so each test changes its own copy. podbor_key names the field whose value
    // identifies a mark, podbor_text the field that captions are made from.
    static QfgridOptions options() {
        QfgridOptions o;
        o.grid.name = "datalist";
        o.grid.columns = {{"kod", "Код", 60}, {"name", "Наименование", 200}};
        o.podbor_key = "kod";
        o.podbor_text = "name";
        return o;
    }
    std::unique_ptr<qfgrid> gridOver(tables::Table& t) {
        auto grid = std::make_unique<qfgrid>(t, options());
        grid->resize(320, 300);
        grid->show();
        fwtest::settle();
        return grid;
    }
    /// A grid with quick find by name, its list held to the keys 2 to 4.
    static std::unique_ptr<qfgrid> rangedByName(tables::Table& t) {
        QfgridOptions o = options();
        // Searching needs the switch and also the tag to search by; the list itself stays in its
        // own order.
        o.lqfenable = true;
        o.ctagname = "NAME";
        auto grid = std::make_unique<qfgrid>(t, o);
        grid->show();
        grid->setKeyRange(tables::KeyRange{Value(2), Value(4)});
        return grid;
    }
    /// Quick find from the typed letter, its form answered with its default.
    static void quickFind(qfgrid& grid, QChar letter) {
        // openQuickFind does not return until its dialog closes, so the answer has to be queued
        // before the call. The timer fires inside the dialog's own event loop, where the dialog is
        // the active modal widget.
        QTimer::singleShot(0, [] {
            if (auto* find = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                find->accept();
        });
        grid.openQuickFind(letter, false);
    }
    std::string readFile(const std::string& name) {
        // Binary mode keeps the line ends as they are in the file, so that \r\n can be compared on
        // any platform.
        std::ifstream in(path(name), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(QfgridTest, MarkingDownwardsOnTheLastRowMarksItAndGoesPastTheEnd) {
    tables::Table& t = makeNumbered(3);
    auto grid = gridOver(t);
    t.goBottom();
    // Command 1 switches the mark of the current row and then steps by the given number of rows.
    // From the last row the step ends at the end of the table, and there the second call finds no
    // row to mark: the count stays 1.
    grid->podbor(1, Value(1));
    EXPECT_TRUE(grid->is_key_select(Value(3)));
    EXPECT_TRUE(t.eof());
    grid->podbor(1, Value(1));
    EXPECT_EQ(grid->podbor_cnt(), 1);
}

TEST_F(QfgridTest, RowTrackingTellsAMoveToAnotherRowFromAChangeOfColumn) {
    tables::Table& t = makeNumbered(5);
    auto grid = gridOver(t);
    fwtest::press(*grid, Qt::Key_Down);
    EXPECT_TRUE(grid->row_change);
    EXPECT_EQ(grid->cur_recno, 2u);
    // The right arrow changes only the column. The record is the same as at the last key, so
    // row_change falls back to false and the number stays 2.
    fwtest::press(*grid, Qt::Key_Right);
    EXPECT_FALSE(grid->row_change);
    EXPECT_EQ(grid->cur_recno, 2u);

    // Tracking another table of the session follows that table's record.
    tables::CreateOptions o;
    o.fields = {{"N", tables::dbf::FieldType::Numeric, 3, 0}};
    tables::Table& other = session.createCursor("pointer", o);
    for (int i = 0; i < 4; ++i) other.append(std::vector<tables::Assignment>{{"n", Value(i)}});
    QfgridOptions tracking = options();
    // With rn_alias set, cur_recno is read from that table. The grid's own table moves from record
    // 2 to 3 on the key, so the 4 can only come from the other one.
    tracking.rn_alias = "pointer";
    qfgrid follower(t, tracking);
    follower.show();
    fwtest::settle();
    other.go(4);
    fwtest::press(follower, Qt::Key_Down);
    EXPECT_EQ(follower.cur_recno, 4u);
}

TEST_F(QfgridTest, InvertingWithNothingMarkedMarksEveryRow) {
    tables::Table& t = makeNumbered(40);
    auto grid = gridOver(t);
    // Command 3 inverts the marks over the whole list, not just the rows in the window. With none
    // marked that gives 40, and with all marked it gives none.
    grid->podbor(3, Value(true));
    EXPECT_EQ(grid->podbor_cnt(), 40);
    grid->podbor(3, Value(true));
    EXPECT_EQ(grid->podbor_cnt(), 0);
    EXPECT_FALSE(grid->is_podbor());
}

TEST_F(QfgridTest, MarksHiddenByAFilterStayCountedAndListed) {
    tables::Table& t = makeNumbered(10);
    auto grid = gridOver(t);
    for (int k : {2, 7, 9}) grid->mark_id(Value(k));
    t.setFilter("kod < 5");
    grid->refresh();
    EXPECT_EQ(grid->podbor_cnt(), 3);
    // Without a name the keys go to tmp.txt, one to a line, hidden ones included.
    ASSERT_TRUE(grid->copytotxt());
    EXPECT_EQ(readFile("tmp.txt"), "2\r\n7\r\n9\r\n");
    // Marking all marks only the rows the filter shows.
    grid->all_unmark();
    grid->all_mark();
    EXPECT_EQ(grid->get_keylist(), ",1,2,3,4");
}

TEST_F(QfgridTest, MarkedOnlyReplacesTheListsFilterAndGivesItBack) {
    tables::Table& t = makeNumbered(10);
    t.setFilter("kod > 5");
    auto grid = gridOver(t);
    for (int k : {2, 8}) grid->mark_id(Value(k));
    // Command 4 turns the marked-only view on or off. The list's filter is set aside meanwhile, so
    // kod 2 appears although it fails kod > 5, and the filter is back once the view is left.
    grid->podbor(4, Value(true));
    ASSERT_EQ(grid->rows().windowRows(), 2);
    EXPECT_EQ(grid->rows().cell(0, 0), Value(2));  // marked, whatever the role filter
    EXPECT_EQ(grid->rows().cell(1, 0), Value(8));
    EXPECT_EQ(t.filter(), "");
    grid->podbor(4, Value(false));
    EXPECT_EQ(t.filter(), "kod > 5");
    EXPECT_EQ(grid->rows().cell(0, 0), Value(6));
}

TEST_F(QfgridTest, FindingMarkedRowsGoesFirstThenNext) {
    tables::Table& t = makeNumbered(10);
    auto grid = gridOver(t);
    for (int k : {4, 6}) grid->mark_id(Value(k));
    grid->podbor(6);  // next, without a search yet: the first
    EXPECT_EQ(t.value("kod"), Value(4));
    EXPECT_EQ(ui.statusText, "Найдено ...");
    grid->podbor(6);
    EXPECT_EQ(t.value("kod"), Value(6));
    // After the last marked row the search answers false and does not start again from the top.
    EXPECT_FALSE(grid->mark_next());
    EXPECT_EQ(ui.statusText, "Не найдено ...");
    grid->all_unmark();
    EXPECT_FALSE(grid->mark_find());
}

TEST_F(QfgridTest, KeyTextReadBackMarksNewKeysKeepsTheOthersAndErasesTheFile) {
    tables::Table& t = makeNumbered(10);
    auto grid = gridOver(t);
    grid->mark_id(Value(3));
    {
        std::ofstream out(path("keys.txt"), std::ios::binary);
        out << "3\r\n\r\n5\r\n";
    }
    // The result counts the keys read, not the marks added: 3 was marked already and still counts,
    // the blank line does not. The key list holds 3 once.
    EXPECT_EQ(grid->filfromtxt(path("keys.txt")), 2);
    EXPECT_EQ(grid->get_keylist(), ",3,5");
    EXPECT_FALSE(std::filesystem::exists(path("keys.txt")));
}

TEST_F(QfgridTest, MarksTravelThroughATableFileToAnotherGrid) {
    tables::Table& t = makeNumbered(10);
    auto grid = gridOver(t);
    for (int k : {1, 10}) grid->mark_id(Value(k));
    // The second argument asks for a table file in place of text.
    ASSERT_TRUE(grid->copytotxt(path("tmpexp.dbf"), true));
    auto second = gridOver(t);
    // In spite of its name this call reads the file: it marks the keys found there, answers how
    // many there were and erases the file. The second grid starts with a selection of its own,
    // which is empty.
    EXPECT_EQ(second->export_mark(path("tmpexp.dbf")), 2);
    EXPECT_EQ(second->get_keylist(), ",1,10");
    EXPECT_FALSE(std::filesystem::exists(path("tmpexp.dbf")));
}

TEST_F(QfgridTest, KeyListsBecomeConditionsAndNamesCaptions) {
    tables::Table& t = makeFirms({{42, "Альфа", nullptr}, {7, "Бета", nullptr}});
    auto grid = gridOver(t);
    grid->mark_id(Value(42));
    // A single key comes without the leading comma that several have. Given a field name, the same
    // call builds a condition ready to be appended to another one, and get_ptext ends each caption
    // with a comma.
    EXPECT_EQ(grid->get_keylist(), "42");
    EXPECT_EQ(grid->get_keylist("plat_por.p_id"), " .and. plat_por.p_id = 42");
    EXPECT_EQ(grid->get_ptext(), "Альфа,");
}

TEST_F(QfgridTest, MarkedRowsAreYellow) {
    tables::Table& t = makeNumbered(3);
    auto grid = gridOver(t);
    grid->mark_id(Value(2));
    auto colour = [&](int row) {
        return grid->model()->index(row, 1).data(Qt::BackgroundRole).value<QColor>();
    };
    EXPECT_EQ(colour(1), QColor(255, 255, 128));
    EXPECT_EQ(colour(0), QColor(255, 255, 255));
}

TEST_F(QfgridTest, ACheckBoxCellKeepsItsGreyOnAMarkedRow) {
    tables::Table& t = makeNumbered(3);
    QfgridOptions o = options();
    // The expression is logical, so the column is drawn as a check box: false in row 0, true in
    // row 1. Only row 1 is marked, and both cells must have the same grey.
    o.grid.columns.push_back({"kod > 1", "Больше", 40});
    qfgrid grid(t, o);
    grid.mark_id(Value(2));
    const int check = static_cast<int>(o.grid.columns.size()) - 1;
    for (int row : {0, 1}) {
        const QModelIndex cell = grid.model()->index(row, check);
        EXPECT_EQ(cell.data(Qt::BackgroundRole).value<QColor>(), QColor(192, 192, 192)) << row;
        EXPECT_TRUE(cell.data(Qt::CheckStateRole).isValid());
    }
}

TEST_F(QfgridTest, MarksAreSetByConditionByCurrentRowAndByKey) {
    tables::Table& t = makeNumbered(10);
    t.setFilter("kod < 10");  // the list's filter holds for a condition too
    auto grid = gridOver(t);
    // The condition is joined with the list's filter: kod 7, 8 and 9 are marked, while 10 meets
    // the condition but is filtered out.
    EXPECT_EQ(grid->group_mark(true, "kod > 6"), 3);
    EXPECT_EQ(ui.statusText, "Обработано 3 записей ...");
    // Taking a mark off does not remove the key. is_keyinpodbor still finds 8, while is_key_select
    // asks whether its mark is on; 10 was not entered at all, so both say no.
    EXPECT_EQ(grid->group_mark(false, "kod = 8"), 1);
    struct Case {
        int kod;
        bool marked, entered;
    } cases[] = {{7, true, true}, {8, false, true}, {9, true, true}, {10, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(grid->is_key_select(Value(c.kod)), c.marked) << c.kod;
        EXPECT_EQ(grid->is_keyinpodbor(Value(c.kod)), c.entered) << c.kod;
    }
    t.goTop();
    grid->mark_1(true);
    EXPECT_TRUE(grid->is_key_select(Value(1)));
    grid->mark_1(false);
    EXPECT_FALSE(grid->is_key_select(Value(1)));
    grid->mark_id(Value(4));
    grid->mark_id(Value(4), true);
    EXPECT_TRUE(grid->is_keyinpodbor(Value(4)));
    // The marks left on are 7 and 9. The keys 1, 4 and 8 are in the selection with their marks
    // off.
    EXPECT_EQ(grid->podbor_cnt(), 2);
}

TEST_F(QfgridTest, TheNearestMarkIsTheOldestAndTheListGoesToIt) {
    tables::Table& t = makeNumbered(10);
    auto grid = gridOver(t);
    EXPECT_FALSE(grid->get_near_id());
    EXPECT_FALSE(grid->mark_locnear());
    for (int k : {6, 3}) grid->mark_id(Value(k));
    ASSERT_TRUE(grid->get_near_id());
    // Nearest means marked first, not closest to the current row: 6 was marked before 3, although
    // 3 is nearer to the top.
    EXPECT_EQ(*grid->get_near_id(), Value(6));
    t.goTop();
    EXPECT_TRUE(grid->mark_locnear());
    EXPECT_EQ(t.value("kod"), Value(6));

    // Without a tag named like the key field there is nothing to seek by.
    tables::Table& again = session.open(path("firms.dbf"), {.alias = "firms2", .again = true});
    QfgridOptions o = options();
    o.podbor_key = "summa";
    qfgrid bySum(again, o);
    // A mark is set first, so that the false below is due to the lacking tag and not to an empty
    // selection.
    bySum.mark_id(Value(30));
    EXPECT_FALSE(bySum.mark_locnear());
}

TEST_F(QfgridTest, AConditionBecomesTheListsFilterUnlessItIsBlank) {
    tables::Table& t = makeNumbered(10);
    auto grid = gridOver(t);
    for (const char* blank : {"", "   "}) {
        grid->set_dfilter(blank);
        EXPECT_EQ(t.filter(), "");
    }
    grid->set_dfilter("kod > 8");
    EXPECT_EQ(t.filter(), "kod > 8");
    EXPECT_EQ(grid->rows().cell(0, 0), Value(9));
}

TEST_F(QfgridTest, TheSelectionTableFileHoldsEveryKeyWithItsMarkAndGoesWithTheGrid) {
    tables::Table& t = makeNumbered(10);
    auto grid = gridOver(t);
    for (int k : {5, 2, 8}) grid->mark_id(Value(k));
    // The second argument takes the mark off, so 2 stays in the file with podbor false, in the
    // place where it was entered.
    grid->mark_id(Value(2), true);
    const std::string file = grid->get_mark_dbf();
    ASSERT_FALSE(file.empty());
    EXPECT_NE(file.find(grid->p_dbf()), std::string::npos);
    {
        tables::Table& marks = session.open(file, {.alias = "marks"});
        std::vector<std::pair<Value, Value>> rows;
        // No order is set on the new table, so the rows come as they were written: 5, 2, 8, the
        // order of marking and not of the keys.
        for (marks.goTop(); !marks.eof(); marks.skip())
            rows.emplace_back(marks.value("p_key"), marks.value("podbor"));
        EXPECT_EQ(rows,
                  (std::vector<std::pair<Value, Value>>{
                      {Value(5), Value(true)}, {Value(2), Value(false)}, {Value(8), Value(true)}}));
        EXPECT_TRUE(marks.tag("podbor").has_value());
        EXPECT_TRUE(marks.tag("p_key").has_value());
        // Closed again so that the grid can write the same file anew further down.
        session.close(marks);
    }
    // Written anew at each call.
    grid->all_unmark(true);
    EXPECT_EQ(grid->get_mark_dbf(), file);
    EXPECT_EQ(session.open(file, {.alias = "marks"}).recordCount(), 0u);
    session.close("marks");
    // The grid owns the file: its destruction erases the table and the index beside it, whose name
    // is found by cutting the four characters of .dbf.
    grid.reset();
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(file.substr(0, file.size() - 4) + ".cdx"));

    QfgridOptions o = options();
    o.podbor_key = "datd";  // no selection, no file
    qfgrid none(t, o);
    EXPECT_EQ(none.get_mark_dbf(), "");
}

TEST_F(QfgridTest, ParkedBindingsComeBackOverTheCursorMadeAnew) {
    tables::Table& t = makeNumbered(5);
    auto grid = gridOver(t);
    grid->setColumnWidth(1, 150);
    const int gridWidth = grid->width();
    grid->mark_id(Value(2));
    // The bindings are parked while the table is still open. From here to restorecs the grid must
    // not be used, as the table it was made over is closed in between.
    grid->savecs();
    session.close(t);  // the cursor is made anew under the same name
    using tables::dbf::FieldType;
    tables::Table& rebuilt = session.createCursor(
        "firms",
        {.fields = {{"KOD", FieldType::Numeric, 10, 0}, {"NAME", FieldType::Character, 40, 0}}});
    for (int kod : {2, 7})
        rebuilt.append(
            std::vector<tables::Assignment>{{"kod", Value(kod)}, {"name", Value("Новая")}});
    rebuilt.goTop();
    grid->restorecs();
    // The addresses are compared because the new cursor has the same name as the old table; only
    // this shows that the grid is bound to the new object.
    EXPECT_EQ(&grid->table(), &rebuilt);
    EXPECT_EQ(grid->rows().cell(1, 0), Value(7));
    EXPECT_EQ(grid->columnWidth(1), 150);
    EXPECT_EQ(grid->width(), gridWidth);
    // The mark is held by key value, so it fits the new record with kod 2 although the table it
    // was set on is gone.
    EXPECT_TRUE(grid->is_key_select(Value(2)));
    EXPECT_EQ(grid->podbor_cnt(), 1);
}

TEST_F(QfgridTest, WithoutAKeyFieldThereIsNoSelection) {
    tables::Table& t = makeNumbered(3);
    QfgridOptions o = options();
    // The selection is keyed by a number in the other tests. With a date field there is none, so
    // marking is without effect and the queries answer with null, zero or an empty string.
    o.podbor_key = "datd";  // a date: no selection
    qfgrid grid(t, o);
    grid.all_mark();
    EXPECT_EQ(grid.selection(), nullptr);
    EXPECT_EQ(grid.podbor_cnt(), 0);
    EXPECT_EQ(grid.get_keylist(), "");
    EXPECT_EQ(grid.p_dbf(), "");
}

TEST_F(QfgridTest, TheStartRunsItsHooksAroundTheSelection) {
    tables::Table& t = makeNumbered(3);
    QfgridOptions o = options();
    std::vector<std::string> seen;
    o.befor_podbor = [&](qfgrid& g) { seen.push_back(g.selection() ? "selection" : "none"); };
    o.befor_init = [&](qfgrid& g) { seen.push_back(g.selection() ? "selection" : "none"); };
    o.my_init = [&](qfgrid&) { seen.push_back("my_init"); };
    qfgrid grid(t, o);
    // All three hooks run inside the constructor, as the grid is not even shown here. The first
    // comes before the selection exists, the second sees it, and my_init is last.
    EXPECT_EQ(seen, (std::vector<std::string>{"none", "selection", "my_init"}));
}

TEST_F(QfgridTest, TheMarkerColumnTogglesARowAndItsHeaderEveryRow) {
    tables::Table& t = makeNumbered(4);
    QfgridOptions o = options();
    // The marker column has no expression and cannot be sorted, so a click on its header is free
    // to mean something else. It is column 2, after kod and name.
    o.grid.columns.push_back({"", "", 20, "marker", false});
    qfgrid grid(t, o);
    grid.resize(320, 200);
    grid.show();
    QHeaderView* header = grid.horizontalHeader();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                      grid.visualRect(grid.model()->index(1, 2)).center());
    EXPECT_TRUE(grid.is_key_select(Value(2)));
    EXPECT_EQ(grid.model()->index(1, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 0));
    QPoint marker(header->sectionViewportPosition(2) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, marker);
    // One row was marked before this click. The result is 4 and not 3, so the header marks every
    // row and does not invert; the next click, with all of them marked, clears them.
    EXPECT_EQ(grid.podbor_cnt(), 4);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, marker);
    EXPECT_EQ(grid.podbor_cnt(), 0);
}

// Adds nothing but a different type, so any difference in behaviour comes from the grid not being
// exactly a qfgrid.
class DerivedGrid final : public qfgrid {
public:
    using qfgrid::qfgrid;
};

TEST_F(QfgridTest, ADerivedGridAnswersNeitherTheMenuNorQuickFind) {
    tables::Table& t = makeNumbered(3);
    QfgridOptions o = options();
    o.lqfenable = true;
    DerivedGrid grid(t, o);
    // On a plain grid this command inverts the marks and would mark all three rows.
    grid.podbor(3);
    EXPECT_EQ(grid.podbor_cnt(), 0);
    EXPECT_FALSE(grid.quickFindEnabled());
    // The same options on a plain qfgrid turn quick find on, so the refusal above does not come
    // from them.
    EXPECT_TRUE(qfgrid(t, o).quickFindEnabled());
}

/// Five firms whose names sort otherwise than their codes.
std::vector<fwtest::Firm> unordered() {
    return {{1, "Вега", nullptr},
            {2, "Альфа", nullptr},
            {3, "Гамма", nullptr},
            {4, "Бета", nullptr},
            {5, "Дельта", nullptr}};
}

TEST_F(QfgridTest, StepsAndSearchesGoThroughTheRowsAsShown) {
    tables::Table& t = makeFirms(unordered());
    auto grid = gridOver(t);
    // sorted by name: Альфа 2, Бета 4, Вега 1, Гамма 3, Дельта 5
    ASSERT_TRUE(grid->sortbycolumn(1));
    // The first call sorts descending and the second ascending, as two Ctrl+clicks would.
    ASSERT_TRUE(grid->sortbycolumn(1));
    grid->rows().goTop();
    // Marks 2 and steps to 4, the next row on the screen; by code it would be 3.
    grid->podbor(1, Value(1));
    EXPECT_EQ(t.value("kod"), Value(4));
    grid->podbor(1, Value(1));
    EXPECT_EQ(t.value("kod"), Value(1));
    grid->podbor(1, Value(-1));  // marks Вега, back to Бета
    EXPECT_EQ(t.value("kod"), Value(4));
    EXPECT_EQ(grid->podbor_cnt(), 3);
    for (int k : {2, 4, 1}) EXPECT_TRUE(grid->is_key_select(Value(k))) << k;

    // The search follows the screen as well and visits 2, 4, 1. In code order 1 would come first.
    grid->mark_find();
    EXPECT_EQ(t.value("kod"), Value(2));
    grid->mark_next();
    EXPECT_EQ(t.value("kod"), Value(4));
    EXPECT_TRUE(grid->mark_next());
    EXPECT_EQ(t.value("kod"), Value(1));
    EXPECT_FALSE(grid->mark_next());
}

TEST_F(QfgridTest, AStepInTheMarkedOnlyViewLandsOnTheNextMarkedRow) {
    tables::Table& t = makeNumbered(6);
    auto grid = gridOver(t);
    for (int k : {2, 5, 6}) grid->mark_id(Value(k));
    grid->filter_mark(true);
    ASSERT_EQ(t.value("kod"), Value(2));
    // The row being unmarked leaves the view at once, so the step has to land on the row that
    // followed it: from 2 to 5, passing over none of the marked rows.
    grid->podbor(1, Value(1));  // unmarks 2; the next row shown is 5
    EXPECT_EQ(t.value("kod"), Value(5));
    grid->podbor(1, Value(1));
    EXPECT_EQ(t.value("kod"), Value(6));
}

TEST_F(QfgridTest, TheKeyRangeHoldsForMarkingAllAndSurvivesQuickFind) {
    tables::Table& t = makeFirms(unordered());
    auto ranged = rangedByName(t);
    qfgrid& grid = *ranged;
    // Setting the range has also moved the pointer from the first record to the first one inside
    // it.
    EXPECT_EQ(t.value("kod"), Value(2));
    grid.all_mark();
    EXPECT_EQ(grid.podbor_cnt(), 3);
    EXPECT_FALSE(grid.is_key_select(Value(5)));

    // Quick find searches by name, then the list is back in its range.
    quickFind(grid, QChar(u'Г'));
    EXPECT_EQ(t.value("kod"), Value(3));
    // The search ran by name. Order and range must both be back: the bottom is 4 while the range
    // holds and 5 once it is lifted.
    EXPECT_EQ(t.order(), "KOD");
    t.goBottom();
    EXPECT_EQ(t.value("kod"), Value(4));
    grid.setKeyRange(std::nullopt);
    t.goBottom();
    EXPECT_EQ(t.value("kod"), Value(5));
}

TEST_F(QfgridTest, TheKeyRangeGivesWayWhenTheTableTakesAnotherOrder) {
    tables::Table& t = makeFirms(unordered());
    auto ranged = rangedByName(t);
    qfgrid& grid = *ranged;
    // A new order (a filter given up, the list's order put back) drops the
    // table's range, whose keys would not suit the order's.
    t.setOrder("NAME");
    EXPECT_FALSE(grid.keyRange());
    // The search has to put back the order it found, which is now NAME, and must not revive the
    // range that went with KOD. Marking all then takes five rows, not three.
    quickFind(grid, QChar(u'Г'));
    EXPECT_EQ(t.order(), "NAME");
    grid.all_mark();
    EXPECT_EQ(grid.podbor_cnt(), 5);  // as the list shows them, all
}

TEST_F(QfgridTest, QuickFindPassesOverTheRowsTheListHides) {
    // Вега (kod 1) comes first by name, but each list below hides it: the
    // search goes on to Веста and the list stands on a row it shows.
    struct Case {
        const char* what;
        std::function<void(qfgrid&, tables::Table&)> hide;
    };
    const std::vector<Case> cases = {
        {"the order's condition",
         [](qfgrid& grid, tables::Table& t) {
             // The new tag becomes the table's order, and sort_save then makes it the grid's base
             // order. Its condition leaves out kod 1.
             t.addTag({.name = "OTBOR", .key = "kod", .filter = "kod >= 2", .temporary = true});
             grid.sort_save(true);
             grid.rows().goTop();
         }},
        {"the key range",
         [](qfgrid& grid, tables::Table&) {
             grid.setKeyRange(tables::KeyRange{Value(2), Value(5)});
         }},
        {"the marked rows only",
         [](qfgrid& grid, tables::Table&) {
             // Вега is left unmarked and so is hidden, while Веста, kod 3, is one of the two rows
             // still shown.
             for (int k : {3, 5}) grid.mark_id(Value(k));
             grid.filter_mark(true);
         }},
    };
    for (const Case& c : cases) {
        tables::Table& t = makeFirms({{1, "Вега", nullptr},
                                      {2, "Альфа", nullptr},
                                      {3, "Веста", nullptr},
                                      {4, "Бета", nullptr},
                                      {5, "Дельта", nullptr}});
        {
            QfgridOptions o = options();
            o.lqfenable = true;
            o.ctagname = "NAME";
            qfgrid grid(t, o);
            grid.show();
            c.hide(grid, t);
            QTimer::singleShot(0, [] {
                if (auto* find = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                    find->accept();
            });
            grid.openQuickFind(QChar(u'в'), false);
            // By name the rows run Альфа, Бета, Вега, Веста, Дельта. A search that ignored the
            // list's limits would stop at kod 1.
            EXPECT_EQ(t.value("kod"), Value(3)) << c.what;
            EXPECT_TRUE(grid.rows().passes()) << c.what;
            const int row = grid.rows().currentRow();
            ASSERT_GE(row, 0) << c.what;
            EXPECT_EQ(grid.rows().cell(row, 0), Value(3)) << c.what;
        }
        session.closeAll();
        for (const char* file : {"firms.dbf", "firms.cdx"}) std::filesystem::remove(path(file));
    }
}

TEST_F(QfgridTest, AfterQuickFindTheListShowsTheRowFoundInItsOwnOrderAndHasTheKeys) {
    // 300 firms whose names run against their codes: the search walks the
    // names, the list shows the codes.  "Фирма 0155" is kod 146.
    std::vector<fwtest::Firm> rows;
    std::vector<std::string> names;
    // Reserving keeps the strings in place while the rows are built, so a row that refers to its
    // name and does not copy it stays valid.
    names.reserve(300);
    for (int kod = 1; kod <= 300; ++kod) {
        char name[32];
        std::snprintf(name, sizeof name, "Фирма %04d", 301 - kod);
        names.push_back(name);
        rows.push_back({kod, names.back(), nullptr});
    }
    tables::Table& t = makeFirms(rows);
    QWidget window;
    QfgridOptions o = options();
    o.lqfenable = true;
    o.ctagname = "NAME";
    // Declared after the window, so it is destroyed first and leaves its parent. In the reverse
    // order the window would try to delete a child that lives on the stack.
    qfgrid grid(t, o, &window);
    grid.resize(320, 300);
    // A second widget that can take the focus. Without one, the focus check at the end could
    // hardly fail.
    auto* other = new QPushButton("Другое", &window);
    other->move(0, 310);
    window.resize(340, 360);
    window.show();
    fwtest::settle();
    grid.setFocus();
    // Kod 146 lies far beyond the first page, so the list has to move its window to show it.
    ASSERT_LT(grid.rows().pageRows(), 100);

    struct Case {
        const char* what;
        QString typed;  // after the first key
        std::vector<Qt::Key> keys;
        int kod;
    };
    // Name number n belongs to kod 301 - n. In the second case 0150 is kod 151, and two steps down
    // the names lead to 0151 and 0152, which is kod 149. Esc must bring back kod 1, where the list
    // stood before.
    const std::vector<Case> cases = {
        // the last hit lies inside the window the search filled
        {"a later letter", QStringLiteral("ирма 0155"), {Qt::Key_Return}, 146},
        {"steps down the names",
         QStringLiteral("ирма 0150"),
         {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return},
         149},
        {"Esc", QStringLiteral("ирма 0155"), {Qt::Key_Escape}, 1},
    };
    for (const Case& c : cases) {
        t.setOrder("KOD");
        grid.rows().goTop();
        grid.setFocus();
        QTimer::singleShot(0, [&c] {
            auto* find = qobject_cast<qwfind*>(QApplication::activeModalWidget());
            if (!find) return;
            for (QChar ch : c.typed) {
                // The event is built by hand because QTest::keyClick takes a plain char, which
                // cannot carry a Cyrillic letter. The key code comes from the capital, the text
                // keeps the letter as typed.
                QKeyEvent press(QEvent::KeyPress, ch.toUpper().unicode(), Qt::NoModifier,
                                QString(ch));
                QApplication::sendEvent(&find->text1(), &press);
            }
            for (Qt::Key key : c.keys) QTest::keyClick(&find->text1(), key);
        });
        grid.openQuickFind(QChar(u'ф'), false);
        EXPECT_EQ(t.value("kod"), Value(c.kod)) << c.what;
        const int row = grid.rows().currentRow();
        ASSERT_GE(row, 0) << c.what;
        // Being in the window is not enough: the row must lie on the part of it that the page
        // shows.
        EXPECT_LT(row, grid.rows().pageRows()) << c.what;
        EXPECT_EQ(grid.rows().cell(row, 0), Value(c.kod)) << c.what;
        // The window is read in the list's order: codes one after another.
        for (int r = 1; r < grid.rows().windowRows(); ++r)
            EXPECT_EQ(grid.rows().cell(r, 0).number().toInt64(),
                      grid.rows().cell(r - 1, 0).number().toInt64() + 1)
                << c.what << ", row " << r;
        // focusWidget tells which child of the window has or would get the focus, so the check
        // holds even when the window is not active.
        EXPECT_EQ(window.focusWidget(), &grid) << c.what;
    }
}

TEST_F(QfgridTest, AGridOverACursorInMemoryShowsItsRowsAndTheRowsAddedLater) {
    using tables::dbf::FieldType;
    tables::CreateOptions o;
    // The grid shows only the first two fields; the other two are there for the helper that
    // appends firms.
    o.fields = {{"KOD", FieldType::Numeric, 10, 0},
                {"NAME", FieldType::Character, 40, 0},
                {"SUMMA", FieldType::Numeric, 12, 2},
                {"DATD", FieldType::Date, 8, 0}};
    tables::Table& cursor = session.createCursor("picked", o);
    for (int kod : {1, 2}) append(cursor, {kod, "Фирма " + std::to_string(kod), nullptr});
    // Appending leaves the pointer on the new record, so it is put back to the first before the
    // grid opens.
    cursor.goTop();
    auto grid = gridOver(cursor);
    ASSERT_EQ(grid->rows().windowRows(), 2);
    EXPECT_EQ(grid->rows().cell(1, 0), Value(2));
    append(cursor, {3, "Фирма 3", nullptr});
    // A write made through the same table object is noticed as well, not only one from another
    // session. The rows are checked after refresh has read them again.
    EXPECT_TRUE(grid->catchUp());
    grid->refresh();
    ASSERT_EQ(grid->rows().windowRows(), 3);
    EXPECT_EQ(grid->rows().cell(2, 0), Value(3));
    EXPECT_FALSE(grid->catchUp());  // nothing more was written
}

}  // namespace
}  // namespace plat::framework
