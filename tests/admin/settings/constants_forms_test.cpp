// The two constants editors: each value typed only in the column of its
// type, the colour and folder pickers, the reload of the mirrored screen
// properties when the list closes, and the buffered form's save and cancel.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPointer>

#include "admin/settings/buffered_constants_form.h"
#include "admin/settings/cell_editing.h"
#include "admin/settings/constant_cells.h"
#include "admin/settings/constants_form.h"
#include "admin/settings/desktop_pickers.h"
#include "core/services/constants.h"
#include "framework/grids/qfgrid.h"
#include "framework/lists/list_data.h"
#include "framework/support/keys.h"
#include "framework/support/qt_app.h"
#include "platform/tables/table.h"

namespace plat::admin {
namespace {

using fwtest::press;
using fwtest::settle;
using fwtest::type;
using values::Value;

constexpr int kColour = 184;  // "Цвет строк списка партнеров", kept as a number here
constexpr int kHead = 141;     // "Руководитель организации", a text
constexpr int kScanEnd = 183;  // mirrored as the screen property scan_end

class ConstantsForms : public fwtest::ListData {
protected:
    ConstantsForms() {
        forms().add("konst_s", [] { return std::make_unique<konst_s>(); });
        forms().add("konst", [] { return std::make_unique<konst>(); });
        // Existing rows go first, so that the colour has exactly the row added below and the head
        // of the organisation has none until a test adds one.
        drop(kColour);
        drop(kHead);
        add("konst", {{"id", kColour}, {"vtype", "N"}, {"nvalue", 255}});
        core::GetKonst(session(), 82, Value(false));  // made on first use
        // The row has to exist before the list is opened, because a constant without a value row
        // cannot be edited.
        core::GetKonst(session(), kScanEnd, Value(13));
        // The lambdas note the value the dialog would open on and return the member's current
        // content, so a test sets the answer just before it presses the key.
        setColourChooser([this](QWidget*, long long start) {
            colourStarts.push_back(start);
            return colour;
        });
        setFolderChooser([this](QWidget*, const std::string& start) {
            folderStarts.push_back(start);
            return folder;
        });
    }
    // The choosers are set outside the fixture and capture this; left in place, they would point
    // to a destroyed object in the next test.
    ~ConstantsForms() override {
        setColourChooser({});
        setFolderChooser({});
    }
    // Seeks again after each deletion until nothing is found, so duplicate rows of one id go as
    // well.
    void drop(int id) {
        tables::Table& k = open("konst");
        k.setOrder("id");
        while (k.seek(Value(id))) k.markDeleted();
    }
    Value konstant(int id) { return core::GetKonst(session(), id).value(); }

    /// The list stands on catalogue row `id` (and in its type's column).
    template <class Form>
    static void standOn(Form& form, framework::qfgrid& grid, int id) {
        // The steps depend on each other: the seek moves the table, the grid is brought to that
        // record, followSteer then picks the column by the record's type, and the focus makes the
        // grid take the keys.
        tables::Table& catalogue = grid.table();
        ASSERT_TRUE(catalogue.seek(Value(id), "id"));
        grid.refresh();
        grid.showCurrent();
        form.cells().followSteer();
        grid.setFocus();
    }
    // Gives the current column by name, so the checks do not depend on the order of the columns;
    // "?" means it is none of the known ones.
    static std::string column(framework::qfgrid& grid) {
        const int at = grid.currentIndex().column();
        for (const char* name : {"id", "name", "nvalue", "cvalue", "dvalue", "lvalue"})
            if (grid.columnIndex(name) == at) return name;
        return "?";
    }
    static std::vector<int> listed(framework::qfgrid& grid) {
        std::vector<int> ids;
        tables::Table& t = grid.table();
        // This is the grid's own table, so its record is remembered and restored; otherwise the
        // walk would leave the grid at the end of the list.
        const uint32_t at = t.recno();
        for (t.goTop(); !t.eof(); t.skip()) ids.push_back(int(t.value("id").number().toInt64()));
        t.go(at);
        return ids;
    }

    // Empty stands for a cancelled dialog; the folder below works the same way.
    std::optional<long long> colour;
    std::optional<std::string> folder;
    std::vector<long long> colourStarts;
    std::vector<std::string> folderStarts;
};

TEST_F(ConstantsForms, EachValueIsEditedOnlyInTheColumnOfItsType) {
    auto* form = openForm<konst_s>("konst_s");
    ASSERT_NE(form, nullptr);
    framework::qfgrid& grid = form->datalist();
    const std::vector<int> ids = listed(grid);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 2), 0) << "hidden by noshow";
    // The constants of the new users' password and of the audit sheets'
    // one are never listed, and so never exported.
    for (int secret : {195, 196})
        EXPECT_EQ(std::count(ids.begin(), ids.end(), secret), 0) << "constant " << secret;
    // Shows that the list is filled, so the zero counts above mean something.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 82), 1);

    standOn(*form, grid, 82);  // a logical constant: only its check box
    EXPECT_EQ(column(grid), "lvalue");
    const Value before = konstant(82);
    // A typed digit would open an editor in a text or number column; here it must not, and only
    // Space changes the value.
    type(*form, "datalist", "1");
    EXPECT_EQ(form->cells().editor(), nullptr);
    press(*form, "datalist", Qt::Key_Space);
    EXPECT_EQ(konstant(82), Value(!before.logical()));

    standOn(*form, grid, kColour);  // a number: its number only
    EXPECT_EQ(column(grid), "nvalue");
    press(*form, "datalist", Qt::Key_Right);
    settle();
    EXPECT_EQ(column(grid), "nvalue") << "moving puts the list back into the type's column";
    // Sets the column past the keyboard steering, to prove that toggle itself refuses a number and
    // does not rely on the column being out of reach.
    grid.setCurrentIndex(
        grid.model()->index(grid.currentIndex().row(), grid.columnIndex("lvalue")));
    EXPECT_FALSE(form->cells().toggle()) << "the check box of a number cannot change";
    EXPECT_EQ(konstant(kColour), Value(255));

    standOn(*form, grid, kHead);  // no value row yet: nothing can be entered
    EXPECT_FALSE(form->cells().begin());
    press(*form, "datalist", Qt::Key_Space);
    tables::Table& k = open("konst");
    // The refused keys must not have made a value row on the side either.
    EXPECT_FALSE(k.seek(Value(kHead), "id"));
}

TEST_F(ConstantsForms, ThePickersFillTheCurrentCell) {
    add("konst", {{"id", kHead}, {"vtype", "C"}, {"cvalue", "/srv/old"}});
    auto* form = openForm<konst_s>("konst_s");
    ASSERT_NE(form, nullptr);
    framework::qfgrid& grid = form->datalist();

    standOn(*form, grid, kColour);
    // 65280 is 255 * 256, the middle byte full, while the stored 255 fills the lowest byte, which
    // is red.
    colour = 65280;  // green
    press(*form, "datalist", Qt::Key_F5);
    form->runTimerCommand();
    settle();
    EXPECT_EQ(colourStarts, std::vector<long long>{255}) << "the dialog opens on red";
    // Only the beginning is compared: the clipboard text starts with the number the cell held
    // before the choice.
    EXPECT_EQ(QApplication::clipboard()->text().toStdString().rfind("255", 0), 0u);
    EXPECT_EQ(konstant(kColour), Value(65280));

    colour.reset();  // cancelled: nothing changes
    form->get_color();
    settle();
    EXPECT_EQ(konstant(kColour), Value(65280));
    // A cancelled choice leaves no cell editor open.
    EXPECT_EQ(form->cells().editor(), nullptr);

    standOn(*form, grid, kHead);
    folder = "/srv/new";
    press(*form, "datalist", Qt::Key_F6);
    form->runTimerCommand();
    settle();
    // The start folder is compared untrimmed, so it must arrive without the padding of the field.
    EXPECT_EQ(folderStarts, std::vector<std::string>{"/srv/old"});
    EXPECT_EQ(values::trimmedText(konstant(kHead)), "/srv/new");
}

TEST_F(ConstantsForms, TheMirroredPropertiesTakeTheValuesWhenTheListCloses) {
    auto* form = openForm<konst_s>("konst_s");
    ASSERT_NE(form, nullptr);
    QPointer<konst_s> guard = form;
    const values::Decimal before = app().screen().number("scan_end");
    standOn(*form, form->datalist(), kScanEnd);
    // The first character goes to the grid and opens the cell editor, the rest goes to the editor
    // itself: "2" and then "7" give 27 in place of 13.
    type(*form, "datalist", "2");
    type(*form, "cell_editor", "7");
    press(*form, "cell_editor", Qt::Key_Return);
    settle();
    EXPECT_EQ(konstant(kScanEnd), Value(27));
    // The constant is written as soon as the cell is left, but the screen property follows only
    // when the list closes.
    EXPECT_EQ(app().screen().number("scan_end"), before) << "kept while open";
    press(*form, "datalist", Qt::Key_Escape);
    form->runTimerCommand();
    settle();
    EXPECT_FALSE(guard);
    EXPECT_EQ(app().screen().number("scan_end"), values::Decimal(27));
}

TEST_F(ConstantsForms, TheCellsAreTheFormsAndOutliveAGridMadeAnew) {
    // A retried opening makes its grid anew before it makes the cells anew.
    tables::Table& values = open("konst");
    auto grid = std::make_unique<framework::qfgrid>(
        values, framework::QfgridOptions{.grid = {.name = "grid1", .columns = {{"nvalue"}}}},
        nullptr);
    std::unique_ptr<CellEditing> cells = constantCells(*grid, values);
    const QPointer<CellEditing> alive(cells.get());
    // The grid goes before the cells on purpose. Cells parented to the grid would be deleted with
    // it, and the unique_ptr would then free them a second time.
    grid.reset();
    EXPECT_TRUE(alive) << "the grid took the cells with it, and the form would free them again";
    cells.reset();
}

// Adds the tables of the buffered form: the catalogue konsw_lst and the values konstw, with one
// number and one text whose catalogue row is marked noshow.
class BufferedConstants : public ConstantsForms {
protected:
    BufferedConstants() {
        add("konsw_lst", {{"id", 1}, {"name", "Ставка"}});
        add("konsw_lst", {{"id", 2}, {"name", "Каталог"}, {"noshow", true}});
        add("konstw", {{"id", 1}, {"vtype", "N"}, {"nvalue", 20}});
        add("konstw", {{"id", 2}, {"vtype", "C"}, {"cvalue", "c:\\old"}});
    }
    // Reads the value table and not the form, so it tells what has really been written.
    Value stored(int id, const char* field) {
        tables::Table& t = open("konstw");
        EXPECT_TRUE(t.seek(Value(id), "id"));
        return t.value(field);
    }
    // Leaves the cell editor open with the text typed but not yet taken over; each test decides by
    // its next key what becomes of it. The text needs at least one character to open the editor.
    konst& typed(int id, const QString& text) {
        auto* form = openForm<konst>("konst");
        EXPECT_NE(form, nullptr);
        standOn(*form, form->grid(), id);
        type(*form, "grid1", text.left(1));
        type(*form, "cell_editor", text.mid(1));
        return *form;
    }
};

TEST_F(BufferedConstants, ChangesWaitForTheSaveAndEscDropsThem) {
    {
        konst& form = typed(1, "18");
        // Tab takes the value over into the form's buffer, so the check below shows that the
        // buffer, not an unfinished cell, holds it back.
        press(form, "cell_editor", Qt::Key_Tab);
        settle();
        // Row 2 is listed although it is marked noshow, unlike in the other editor.
        EXPECT_EQ(listed(form.grid()), (std::vector<int>{1, 2})) << "every catalogue row";
        EXPECT_EQ(stored(1, "nvalue"), Value(20)) << "nothing written before the save";
        QPointer<konst> guard = &form;
        press(form, "grid1", Qt::Key_Escape);
        form.runTimerCommand();
        settle();
        EXPECT_FALSE(guard);
        EXPECT_EQ(stored(1, "nvalue"), Value(20));
    }
    konst& form = typed(1, "18");
    // Meanwhile another workstation changes both values.
    tables::Table& file = open("konstw");
    ASSERT_TRUE(file.seek(Value(1), "id"));
    file.replace("nvalue", Value(30));
    ASSERT_TRUE(file.seek(Value(2), "id"));
    // The form still holds the old text of row 2. If the save wrote every row, "c:\old" would come
    // back over this change.
    file.replace("cvalue", Value("d:\\new"));
    QPointer<konst> guard = &form;
    press(form, "cell_editor", Qt::Key_Return);  // Enter saves, the typed value first
    settle();
    EXPECT_FALSE(guard);
    // Row 1 went from 20 to 30 in the file while 18 was being typed; the save does not stop at the
    // difference.
    EXPECT_EQ(stored(1, "nvalue"), Value(18)) << "the saved change wins";
    EXPECT_EQ(values::trimmedText(stored(2, "cvalue")), "d:\\new") << "an unchanged row is left";
}

}  // namespace
}  // namespace plat::admin
