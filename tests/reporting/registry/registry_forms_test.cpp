// The registry list and the variant form over a fresh installation, driven
// by real keys: the default switch and its lock, the default variant a
// printing form makes, the file chooser, the list opened from a picker and
// from the menu, the kind of new, copied and edited variants, and the "..."
// and check cells of the list.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "core/services/named_locks.h"
#include "framework/grids/qfgrid.h"
#include "framework/lists/list_data.h"
#include "framework/support/keys.h"
#include "framework/support/qt_app.h"
#include "framework/widgets/pickers.h"
#include "reporting/registry/report_editing.h"
#include "reporting/registry/report_file_dialog.h"
#include "reporting/registry/report_list.h"
#include "reporting/registry/variant_form.h"

namespace plat::reporting {
namespace {

using fwtest::named;
using fwtest::press;
using fwtest::settle;
using values::Value;

/// A printing form of one report kind with its variant picker.
class print_form final : public framework::dataform {
public:
    // The base is constructed before the member, so the picker receives a form that already
    // exists.
    explicit print_form(framework::ReportPickerOptions kind)
        : dataform({.name = "print_form", .caption = "Журнал"}), picker(*this, std::move(kind)) {
        arrange(framework::Column{picker});
    }
    framework::repsel picker;
};

// The fixture registers the three forms the tests open and replaces the two outside steps, editing
// a template and choosing a file, with recorders. Tests put rows in with variant(), drive the
// forms by keys and then read the table back.
class Registry : public fwtest::ListData {
protected:
    Registry() {
        // Each test starts from a registry without variants: the rows that
        // come with the program are not these tests' own.
        tables::Table& delivered = open("reports");
        // The rows are marked deleted one by one, so the table remains in place and new ids such
        // as 1 and 2 can be used by the tests.
        for (delivered.goTop(); !delivered.eof(); delivered.skip()) delivered.markDeleted();
        forms().add("reports", [] { return std::make_unique<reports>(); });
        forms().add("rpts_new", [] { return std::make_unique<rpts_new>(); });
        forms().add("print_form", [] {
            // The two file names are what the printing form falls back on when its kind has no
            // variant yet; a default variant is then made from them.
            return std::make_unique<print_form>(framework::ReportPickerOptions{
                .r_id = 16, .def_report = "pp_gurn.frf", .def_report2 = "pp_gurn.xls"});
        });
        // Instead of opening an editor, the path is noted, with " label" added for a label
        // template, so a test can compare one string.
        setReportEditor([this](const std::string& path, bool label) {
            edited.push_back(path + (label ? " label" : ""));
        });
        // Answers are taken from the front of chosen, one for each request. A nullopt in the queue
        // is a cancelled dialog, and so is an empty queue, so a test that prepares nothing never
        // gets a file.
        setFileChooser([this](QWidget*, const FileDialogRequest& request) {
            asked.push_back(request);
            std::optional<std::string> next = chosen.empty() ? std::nullopt : chosen.front();
            if (!chosen.empty()) chosen.erase(chosen.begin());
            return next;
        });
    }
    // Both hooks hold a pointer to this fixture and live outside it, so they are taken back before
    // the fixture goes.
    ~Registry() override {
        setReportEditor({});
        setFileChooser({});
    }

    // The defaults give a plain variant: not the default of its kind, without a file and not a
    // label. The second file and add_flag are not set here.
    void variant(int id, int kind, const char* name, bool isDefault = false, const char* file = "",
                 bool label = false) {
        add("reports", {{"id", id},
                        {"r_id", kind},
                        {"r_name", name},
                        {"r_file", file},
                        {"r_default", isDefault},
                        {"islabel", label}});
    }
    /// The ids of the default variants, in key order.
    std::vector<int> defaults() {
        std::vector<int> ids;
        tables::Table& t = open("reports");
        // Ordering by id makes the result independent of the order in which rows were added, so
        // tests can compare whole vectors.
        t.setOrder("id");
        for (t.goTop(); !t.eof(); t.skip())
            if (t.value("r_default").logical())
                ids.push_back(int(t.value("id").number().toInt64()));
        return ids;
    }
    // Reads the stored row by its key and not what a form displays. A missing id fails the
    // expectation.
    Value field(int id, const char* name) {
        tables::Table& t = open("reports");
        EXPECT_TRUE(t.seek(Value(id), "id"));
        return t.value(name);
    }
    reports& list() {
        auto* form = openForm<reports>("reports");
        EXPECT_NE(form, nullptr);
        return *form;
    }
    /// A key of the list's menu: pressed, then run by the form's timer.
    void menuKey(reports& form, Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        press(form, "datalist", key, mods);
        form.runTimerCommand();
        settle();
    }
    // The list's current row is the current record of the form's main table.
    static int current(reports& form) {
        return int(form.mainTable().value("id").number().toInt64());
    }
    /// The ids the list shows, top to bottom.
    static std::vector<int> shown(reports& form) {
        // The first column holds the id, so cell 0 of each row is enough to name the variants and
        // their order.
        framework::GridRows& rows = form.datalist().rows();
        std::vector<int> ids;
        for (int row = 0; row < rows.windowRows(); ++row)
            ids.push_back(int(rows.cell(row, 0).number().toInt64()));
        return ids;
    }
    // Works on whichever variant form is open. Selecting the old text first makes the typed name
    // replace it, and Ctrl+Enter saves. The form may still be open afterwards when saving is
    // refused, so callers check that themselves.
    void saveVariant(const QString& name) {
        rpts_new* form = findForm<rpts_new>();
        ASSERT_NE(form, nullptr);
        auto* box = static_cast<QLineEdit*>(named(*form, "r_name"));
        box->setFocus();
        box->selectAll();
        fwtest::type(*box, name);
        press(*box, Qt::Key_Return, Qt::ControlModifier);
        settle();
    }

    // What the hooks saw and will answer: edited collects opened templates, asked collects the
    // requests to the file chooser, and chosen is filled by the test beforehand.
    std::vector<std::string> edited;
    std::vector<FileDialogRequest> asked;
    std::vector<std::optional<std::string>> chosen;
};

// The defaults go from {1, 3} to {2, 3} to {3}: the first F5 on variant 2 takes the mark from
// variant 1, the second removes it from variant 2 itself. Variant 3 belongs to another kind and
// keeps its mark throughout.
TEST_F(Registry, F5MovesTheDefaultWithinItsKindAndClearsItOnTheDefault) {
    variant(1, 16, "Основной", true, "pp_gurn.frf");
    variant(2, 16, "Краткий", false, "short.frf");
    variant(3, 15, "Поручение", true);
    reports& form = list();
    form.show_id(Value(2));
    menuKey(form, Qt::Key_F5);
    EXPECT_EQ(defaults(), (std::vector<int>{2, 3})) << "moved in one step; kind 15 untouched";
    // The switch touches two rows of the table, yet the list must still stand on the variant the
    // user was on.
    EXPECT_EQ(current(form), 2);
    menuKey(form, Qt::Key_F5);
    EXPECT_EQ(defaults(), (std::vector<int>{3})) << "kind 16 has no default now";
    EXPECT_EQ(current(form), 2);

    // A printing form then takes the kind's first variant.
    auto* printing = openForm<print_form>("print_form");
    ASSERT_NE(printing, nullptr);
    EXPECT_EQ(printing->property("report1").toString(), "pp_gurn.frf");
}

TEST_F(Registry, AHeldLockRefusesTheSwitchAndChangesNothing) {
    variant(1, 16, "Основной", true);
    variant(2, 16, "Краткий");
    reports& form = list();
    form.show_id(Value(2));
    // The lock is taken under the name the switch itself needs, so F5 finds it held.
    ASSERT_TRUE(core::LOCK_DB(session(), "7"));  // another workstation switches now
    menuKey(form, Qt::Key_F5);
    ASSERT_FALSE(ui().alerts.empty());
    EXPECT_EQ(ui().alerts.back(), "Данные блокированны для изменения !!!");
    EXPECT_EQ(defaults(), (std::vector<int>{1}));
    // With the lock released the same key on the same row succeeds, which shows that the lock
    // alone caused the refusal.
    core::unlock_db(session());
    menuKey(form, Qt::Key_F5);
    EXPECT_EQ(defaults(), (std::vector<int>{2}));
}

// The first opening finds no variant and makes one from the picker's two file names; the second
// finds that row and uses it. One row after two openings is the proof.
TEST_F(Registry, APrintingFormMakesItsKindsDefaultVariantOnce) {
    for (int opening = 0; opening < 2; ++opening) {
        auto* printing = openForm<print_form>("print_form");
        ASSERT_NE(printing, nullptr);
        EXPECT_EQ(printing->property("report1").toString(), "pp_gurn.frf");
        EXPECT_EQ(printing->property("report2").toString(), "pp_gurn.xls");
        printing->close();
        settle();
    }
    EXPECT_EQ(rows("reports"), 1);
    EXPECT_EQ(rows("reports",
                   "r_id=16 and r_default and ALLTRIM(r_name)==\"По умолчанию\" and "
                   "ALLTRIM(r_file)==\"pp_gurn.frf\" and ALLTRIM(r_file2)==\"pp_gurn.xls\""),
              1);
    // The default variant is made through the variant form, which must not stay behind as an open
    // window.
    EXPECT_EQ(findForm<rpts_new>(), nullptr) << "the hidden editor closed itself";
}

TEST_F(Registry, AChosenFileIsStoredAsItsBareNameInLowerCase) {
    reports& form = list();
    // Narrows the list to kind 15. The table is empty, so the new variant can take its kind from
    // this key and not from a row.
    form.set_key(Value(15));
    menuKey(form, Qt::Key_Insert);
    rpts_new* editor = findForm<rpts_new>();
    ASSERT_NE(editor, nullptr);
    // The first request gets a path with folders and capitals, the second is cancelled.
    chosen = {"/home/office/Другая папка/PL_POR2.FRF", std::nullopt};
    press(*editor, "r_file", Qt::Key_Down, Qt::ShiftModifier);
    press(*editor, "r_file2", Qt::Key_Down, Qt::ShiftModifier);  // cancelled
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].title, "Выбор файла отчета");
    EXPECT_EQ(asked[0].prompt, "Выберите отчет");
    EXPECT_EQ(asked[0].acceptCaption, "Выбор");
    ASSERT_EQ(asked[0].groups.size(), 3u);
    EXPECT_EQ(asked[0].groups[2].name, "Отчеты FastReport");
    // The field already shows the bare name before saving, so the user sees what will be stored.
    EXPECT_EQ(static_cast<QLineEdit*>(named(*editor, "r_file"))->text().toStdString(),
              "pl_por2.frf");
    // A cancelled choice leaves the field as it was, here empty.
    EXPECT_EQ(static_cast<QLineEdit*>(named(*editor, "r_file2"))->text().toStdString(), "");
    saveVariant("Мой бланк");
    EXPECT_EQ(findForm<rpts_new>(), nullptr);
    EXPECT_EQ(rows("reports", "r_id=15 and ALLTRIM(r_file)==\"pl_por2.frf\" and EMPTY(r_file2)"),
              1);
    // After saving, the list stands on the new variant.
    EXPECT_EQ(values::trimmedText(form.mainTable().value("r_name")), "Мой бланк");
}

// The same list form opens in two ways: from the menu with every kind, and from a picker's button
// with the picker's kind and current variant.
TEST_F(Registry, FromAPickerOnlyItsKindOnItsVariantFromTheMenuEveryKind) {
    variant(1, 15, "Поручение", true);
    variant(2, 16, "Журнал", true);
    variant(3, 15, "Второе");
    auto* menuList = openForm<reports>("reports");
    ASSERT_NE(menuList, nullptr);
    // Variants are grouped by kind and follow their ids within it: 1 and 3 of kind 15 come before
    // 2 of kind 16.
    EXPECT_EQ(shown(*menuList), (std::vector<int>{1, 3, 2})) << "every kind";
    EXPECT_EQ(menuList->windowTitle().toStdString(), "Отчеты");
    menuList->close();
    settle();

    // Registers the name again, so that this test's printing form has a picker of kind 15 in place
    // of the fixture's kind 16.
    forms().add("print_form", [] {
        return std::make_unique<print_form>(framework::ReportPickerOptions{.r_id = 15});
    });
    auto* printing = openForm<print_form>("print_form");
    ASSERT_NE(printing, nullptr);
    // Index 1 is the second variant of kind 15, id 3. The list is expected to open on it and not
    // on the default, id 1.
    printing->picker._combo1.setCurrentIndex(1);  // "Второе"
    printing->picker._button1.choose();
    settle();
    reports* picked = findForm<reports>();
    ASSERT_NE(picked, nullptr);
    // "Журнал" here is the caption of print_form, not the variant of that name, which belongs to
    // kind 16 and is not in this list.
    EXPECT_EQ(picked->windowTitle().toStdString(), "Отчеты -Журнал");
    EXPECT_EQ(shown(*picked), (std::vector<int>{1, 3}));
    EXPECT_EQ(current(*picked), 3);
}

// Three ways into the variant form from the same row: Insert for a new one, Ctrl+Insert for a
// copy, Enter to edit. The kind can be changed for a new variant but not for an existing one.
TEST_F(Registry, ANewVariantTakesTheRowsKindAnEditedOneKeepsIts) {
    variant(1, 16, "Журнал", true, "pp_gurn.frf");
    reports& form = list();
    form.show_id(Value(1));
    menuKey(form, Qt::Key_Insert);
    rpts_new* editor = findForm<rpts_new>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle().toStdString(), "Добавить отчет");
    auto* kind = static_cast<QComboBox*>(named(*editor, "kind"));
    auto* number = static_cast<QLineEdit*>(named(*editor, "number"));
    EXPECT_EQ(kind->currentText(), "Журнал платежных поручений");
    EXPECT_EQ(number->text().trimmed(), "16");
    // The number only mirrors the kind chosen in the box and cannot be typed; it follows from 16
    // to 15 after the key below.
    EXPECT_FALSE(number->isEnabled());
    press(*kind, Qt::Key_Up);  // the kind before 16 in the catalogue
    EXPECT_EQ(number->text().trimmed(), "15");
    saveVariant("Перенесенный");
    EXPECT_EQ(rows("reports", "r_id=15 and ALLTRIM(r_name)==\"Перенесенный\" and !r_default"), 1);

    form.show_id(Value(1));
    menuKey(form, Qt::Key_Insert, Qt::ControlModifier);  // a copy of the default
    saveVariant("Копия");
    // The source row is the default of kind 16, but the mark is not copied, otherwise the kind
    // would have two defaults.
    EXPECT_EQ(rows("reports", "r_id=16 and ALLTRIM(r_name)==\"Копия\" and !r_default"), 1);
    EXPECT_EQ(defaults(), (std::vector<int>{1})) << "a kind keeps one default";

    form.show_id(Value(1));
    // Enter is pressed on the grid itself, without the timer step that menuKey() adds for the
    // menu's commands.
    press(form, "datalist", Qt::Key_Return);
    editor = findForm<rpts_new>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle().toStdString(), "Изменить отчет");
    EXPECT_FALSE(named(*editor, "kind")->isEnabled());
    saveVariant("Журнал полный");
    EXPECT_EQ(field(1, "r_id"), Value(16));
    EXPECT_EQ(values::trimmedText(field(1, "r_name")), "Журнал полный");
}

// A list opened for one kind must not follow a new variant to another kind.
TEST_F(Registry, AVariantMovedAwayLeavesAPickersListOnItsKind) {
    variant(1, 15, "Поручение", true);
    reports& form = list();
    // Opens as a picker would: kind 15, standing on variant 1.
    form.set_key(Value(15), Value(1));
    menuKey(form, Qt::Key_Insert);
    rpts_new* editor = findForm<rpts_new>();
    ASSERT_NE(editor, nullptr);
    press(*editor, "kind", Qt::Key_Down);  // to kind 16
    auto* file = static_cast<QLineEdit*>(named(*editor, "r_file"));
    file->setFocus();
    // The bare name in lower case is also enforced for typed text, not just for a name from the
    // file chooser.
    fwtest::type(*file, "C:\\Бланки\\PP_GURN2.FRF");  // typed with a folder
    saveVariant("Журнал");
    EXPECT_EQ(rows("reports", "r_id=16 and ALLTRIM(r_file)==\"pp_gurn2.frf\""), 1);
    // The saved row has kind 16, so it does not appear here, and the list stays on variant 1
    // instead of looking for it.
    EXPECT_EQ(shown(form), (std::vector<int>{1}));
    EXPECT_EQ(current(form), 1);
}

// With no rows and no key set there is nothing to take a kind from, so the form opens without one
// and Ctrl+Enter is refused.
TEST_F(Registry, AVariantIsNotSavedWithoutAKind) {
    reports& form = list();  // empty, and open for every kind
    menuKey(form, Qt::Key_Insert);
    saveVariant("Без вида");
    ASSERT_FALSE(ui().alerts.empty());
    EXPECT_EQ(ui().alerts.back(), "Выберите вид отчета !!!");
    EXPECT_NE(findForm<rpts_new>(), nullptr) << "the form stays with what was typed";
    EXPECT_EQ(rows("reports"), 0);
}

// Follows the edit1, edit2 and add_flag cells by mouse and by keyboard, then tries a variant whose
// file does not exist.
TEST_F(Registry, TheCellsOpenTheFilesAndSwitchTheMark) {
    variant(1, 15, "Поручение", true, "pl_por.frf", true);
    // The template must really exist, because a file that cannot be found brings an alert instead
    // of the editor, as variant 2 shows below.
    std::filesystem::create_directories(installation().program() + "/report");
    std::ofstream(installation().program() + "/report/pl_por.frf") << "template";
    reports& form = list();
    framework::qfgrid& grid = form.datalist();
    // visualRect() gives viewport coordinates, so the click is sent to the viewport and not to the
    // grid around it.
    auto click = [&grid](const char* column) {
        const QModelIndex cell = grid.model()->index(0, grid.columnIndex(column));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(cell).center());
        settle();
    };
    click("edit1");
    EXPECT_EQ(edited,
              (std::vector<std::string>{installation().program() + "/report/pl_por.frf label"}));
    click("edit2");  // no second file: nothing
    EXPECT_EQ(edited.size(), 1u);

    // Add_flag is the cell this ends on, which is why the space bar changes that field.
    for (int step = 0; step < 12; ++step) press(grid, Qt::Key_Right);  // to the last cell
    press(grid, Qt::Key_Space);
    EXPECT_EQ(field(1, "add_flag"), Value(true));
    // A click toggles the stored value, so after the space bar had set it to true it goes back to
    // false.
    click("add_flag");
    EXPECT_EQ(field(1, "add_flag"), Value(false));
    const QModelIndex mark = grid.model()->index(0, grid.columnIndex("add_flag"));
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(mark).center());
    settle();
    EXPECT_EQ(findForm<rpts_new>(), nullptr) << "a double click on a cell is no Enter";

    add("reports", {{"id", 2}, {"r_id", 15}, {"r_file", "gone.frf"}});
    form.show_id(Value(2));
    // Puts the cursor on edit1 of the new row, so that the space bar does there what a click does.
    grid.setCurrentIndex(grid.model()->index(grid.rows().currentRow(), grid.columnIndex("edit1")));
    press(grid, Qt::Key_Space);
    EXPECT_EQ(ui().alerts.back(), "Не найден файл отчета gone.frf");
    // Still the one entry from the first click: the missing file never reached the editor.
    EXPECT_EQ(edited.size(), 1u);
}

}  // namespace
}  // namespace plat::reporting
