// The presets list and the preset form: a report dialog's marked values
// saved under a name and applied when it opens again, the default switch
// and its lock, and the presets of one dialog kept apart from another's.

#include <gtest/gtest.h>

#include "admin/presets/preset_form.h"
#include "admin/presets/preset_list.h"
#include "framework/controls/choice_controls.h"
#include "framework/controls/field_boxes.h"
#include "framework/forms/dataform.h"
#include "framework/grids/qfgrid.h"
#include "framework/lists/list_data.h"
#include "framework/support/keys.h"
#include "framework/support/qt_app.h"
#include "framework/widgets/pickers.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::admin {
namespace {

using fwtest::press;
using fwtest::settle;
using fwtest::type;
using values::Value;

/// A report dialog with its presets picker and one marked control, the
/// report type "Excel".
class journal_form final : public framework::dataform {
public:
    journal_form() : dataform({.name = "journal_form", .caption = "Журнал"}), picker(*this) {
        // The property "restored" is what marks a control for the presets. Both marked controls
        // turn up in the saved text, excel first and then title, as the first test's expected
        // objectdata shows.
        excel.setProperty("restored", true);
        title.setProperty("restored", true);
        arrange(framework::Column{picker, excel, title});
    }
    framework::defsel picker;
    framework::CheckBox excel{*this, {}, "Excel", {.name = "excel"}};
    framework::TextBox title{*this, {}, {.name = "title"}};
};

// Builds the form key as the presets table keeps it: upper case, brought to exactly 50 bytes.
// "journal_form" has 12 letters, so 38 blanks follow; a longer name would be cut. Rows and lookups
// must both go through here, or a list would not find its presets.
std::string keyOf(const char* form) {
    std::string key = values::toUpper(form);
    key.resize(50, ' ');
    return key;
}

// Fixture whose helpers write preset rows straight into the table, drive the list as a user would,
// and read the marks back from the table rather than from the grid.
class Presets : public fwtest::ListData {
protected:
    Presets() {
        forms().add("defaults", [] { return std::make_unique<defaults>(); });
        forms().add("defs_new", [] { return std::make_unique<defs_new>(); });
        forms().add("journal_form", [] { return std::make_unique<journal_form>(); });
    }
    // Adds the row without any form, so a test can begin with several defaults or with statements
    // that no dialog would save today.
    void preset(int id, const char* form, const char* name, bool isDefault, const char* data = "") {
        add("defaults", {{"id", id},
                         {"objectname", keyOf(form)},
                         {"recordname", name},
                         {"d_default", isDefault},
                         {"objectdata", data}});
    }
    /// The presets list of a dialog, as its picker's "..." opens it.
    defaults& listOf(const char* form) {
        // The key goes in through set_key, padded like the objectname of the rows, and narrows the
        // list to that one dialog.
        auto* list = dynamic_cast<defaults*>(forms().CallMetod(
            {.inMethod = "set_key", .formName = "defaults", .values = {Value(keyOf(form))}}));
        EXPECT_NE(list, nullptr);
        return *list;
    }
    /// The ids of the presets marked default, in key order.
    std::vector<int> defaultIds() {
        std::vector<int> ids;
        tables::Table& t = open("defaults");
        // The order by id makes the result comparable with a literal list. Rows of every form are
        // walked, so a mark wrongly changed under another form shows up too.
        t.setOrder("id");
        for (t.goTop(); !t.eof(); t.skip())
            if (t.value("d_default").logical())
                ids.push_back(int(t.value("id").number().toInt64()));
        return ids;
    }
    // Reads the ids from the first grid column, and only for the rows in the grid's window; that
    // is enough for the few presets a test adds.
    static std::vector<int> shown(defaults& list) {
        std::vector<int> ids;
        framework::GridRows& rows = list.datalist().rows();
        for (int row = 0; row < rows.windowRows(); ++row)
            ids.push_back(int(rows.cell(row, 0).number().toInt64()));
        return ids;
    }
    void standOn(defaults& list, int id) { ASSERT_TRUE(list.show_id(Value(id))); }
    // The key press alone is not enough: the command is run through runTimerCommand, and settle
    // lets its effects finish before a test reads the table.
    void f5(defaults& list) {
        press(list, "datalist", Qt::Key_F5);
        list.runTimerCommand();
        settle();
    }
};

TEST_F(Presets, ADialogSavedWithExcelOpensWithExcelOnceItIsTheDefault) {
    // The old default holds .F. and the one saved below .T., so the last check can pass only if
    // the mark really moved to the new preset.
    preset(1, "journal_form", "Обычный", true, "{thisform.excel.value=.F.}");
    auto* dialog = openForm<journal_form>("journal_form");
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->excel.isChecked()) << "the default preset applied";
    press(dialog->excel, Qt::Key_Space);
    ASSERT_TRUE(dialog->excel.isChecked());

    defaults& list = listOf("journal_form");
    press(list, "datalist", Qt::Key_Insert);
    list.runTimerCommand();
    settle();
    auto* editor = dynamic_cast<defs_new*>(forms().activeForm());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle().toStdString(), "Добавить Профиль");
    type(*editor, "recordname", "Для Excel");
    press(*editor, "recordname", Qt::Key_Return, Qt::ControlModifier);
    settle();
    // After the save the list's table stands on the new record, so its id is taken from there
    // instead of being assumed.
    const int id = int(list.mainTable().value("id").number().toInt64());
    EXPECT_EQ(values::trimmedText(list.mainTable().value("recordname")), "Для Excel");
    // One statement for each marked control: a logical is written as .T. or .F., a text in square
    // brackets. The title was left empty and gives [].
    EXPECT_EQ(values::trimmedText(list.mainTable().value("objectdata")),
              "{thisform.excel.value=.T.}{thisform.title.value=[]}");
    f5(list);
    EXPECT_EQ(defaultIds(), std::vector<int>{id});

    // The dialog has to be built anew, because the default is applied when it opens; the box
    // ticked by hand above would prove nothing.
    installation().closeForms();
    settle();
    dialog = openForm<journal_form>("journal_form");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->excel.isChecked());
}

TEST_F(Presets, LongTextsAreCutAndStatementsOfGoneControlsSkipped) {
    auto* dialog = openForm<journal_form>("journal_form");
    ASSERT_NE(dialog, nullptr);
    // Two blanks and 298 letters make 300 characters. Cutting to 250 comes before trimming, which
    // leaves 248 letters; the other order would leave 250. The letter takes two bytes in UTF-8, so
    // counting bytes would also give a different length.
    dialog->title.setValueText("  " + QString(298, QChar(u'ж')));
    defaults& list = listOf("journal_form");
    press(list, "datalist", Qt::Key_Insert);
    list.runTimerCommand();
    settle();
    auto* editor = dynamic_cast<defs_new*>(forms().activeForm());
    ASSERT_NE(editor, nullptr);
    type(*editor, "recordname", "Длинный");
    press(*editor, "recordname", Qt::Key_Return, Qt::ControlModifier);
    settle();
    // Its first 250 characters, the two blanks of them trimmed.
    std::string expected = "{thisform.excel.value=.F.}{thisform.title.value=[";
    for (int i = 0; i < 248; ++i) expected += "ж";
    EXPECT_EQ(values::trimmedText(list.mainTable().value("objectdata")), expected + "]}");

    installation().closeForms();
    settle();
    // The statement of the missing control stands first, so giving up at it would leave both the
    // box and the title unset.
    preset(50, "journal_form", "Старый", true,
           "{thisform.gone.value=.F.}{thisform.excel.value=.T.}{thisform.title.value=[Итог]}");
    dialog = openForm<journal_form>("journal_form");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->excel.isChecked()) << "a statement of a removed control is skipped";
    EXPECT_EQ(dialog->title.text().toStdString(), "Итог");
}

// Preset 3 belongs to another form and keeps its mark through every step, which is why 3 stays in
// each expected list.
TEST_F(Presets, TheDefaultMovesOnlyWithinItsFormAndUnderTheLock) {
    preset(1, "journal_form", "А", true);
    preset(2, "journal_form", "Б", false);
    preset(3, "other_form", "В", true);
    defaults& list = listOf("journal_form");
    EXPECT_EQ(shown(list), (std::vector<int>{1, 2})) << "another form's presets are not listed";

    standOn(list, 1);
    f5(list);
    EXPECT_EQ(defaultIds(), (std::vector<int>{1, 3})) << "F5 on the default keeps it";
    standOn(list, 2);
    f5(list);
    EXPECT_EQ(defaultIds(), (std::vector<int>{2, 3}));
    // Called directly, since the list does not show preset 3 and F5 could not reach it.
    list.set_def(Value(3));
    EXPECT_EQ(defaultIds(), (std::vector<int>{2, 3})) << "nor is another form's preset changed";

    tables::Table& lock = open("lock");
    ASSERT_TRUE(lock.lockRecord(9));  // the presets' lock record, held elsewhere
    // Preset 1 is not the default at this point, so without the held lock F5 would have moved the
    // mark from 2 to 1.
    standOn(list, 1);
    f5(list);
    EXPECT_EQ(ui().alerts.back(), "Данные блокированны для изменения !!!");
    EXPECT_EQ(defaultIds(), (std::vector<int>{2, 3}));
}

TEST_F(Presets, ThePresetsBeingEditedKeepTheirMarksAndTheUserIsTold) {
    // Counts the rows of the error table through a session of its own. The count is compared
    // before and after, so rows already there do not matter.
    const auto errorRows = [this] {
        tables::DataSession reader;
        return reader.open(installation().program() + "/errinfo.dbf", {.readOnly = true})
            .recordCount();
    };
    const size_t errorsBefore = errorRows();
    preset(1, "journal_form", "А", true);
    preset(2, "journal_form", "Б", false);
    defaults& list = listOf("journal_form");
    // The editor holds the preset that would get the mark, then the one
    // that would lose it.
    for (int edited : {2, 1}) {
        // Moving the mark writes two rows, 2 to set it and 1 to clear it, and each round blocks
        // one of them. In the second round row 2 is free, yet it must not keep a mark when row 1
        // cannot be cleared.
        SCOPED_TRACE(edited);
        standOn(list, edited);
        press(list, "datalist", Qt::Key_Return);
        settle();
        auto* editor = dynamic_cast<defs_new*>(forms().activeForm());
        ASSERT_NE(editor, nullptr);
        // Whichever preset the editor holds, F5 is always pressed on 2.
        standOn(list, 2);
        ui().alerts.clear();
        f5(list);
        EXPECT_EQ(ui().alerts,
                  std::vector<std::string>{"Запись блокирована другим пользователем..."});
        EXPECT_EQ(defaultIds(), std::vector<int>{1});
        // Closing the editor frees its record; otherwise the next round, and the final F5, would
        // meet the old lock as well.
        editor->close();
        settle();
    }
    f5(list);
    EXPECT_EQ(defaultIds(), std::vector<int>{2}) << "once the editor is closed the mark moves";
    EXPECT_EQ(errorRows(), errorsBefore) << "no error went to the error handler";
}

// The dialog is not opened in this test, so there are no controls to take values from, and the
// copy must carry over the objectdata of its source.
TEST_F(Presets, APresetSavedWhileItsFormIsClosedKeepsItsValues) {
    preset(1, "journal_form", "Excel", true, "{thisform.excel.value=.T.}");
    defaults& list = listOf("journal_form");
    standOn(list, 1);
    press(list, "datalist", Qt::Key_Insert, Qt::ControlModifier);  // a copy
    list.runTimerCommand();
    settle();
    auto* editor = dynamic_cast<defs_new*>(forms().activeForm());
    ASSERT_NE(editor, nullptr);
    type(*editor, "recordname", " 2");
    press(*editor, "recordname", Qt::Key_Return, Qt::ControlModifier);
    settle();
    tables::Table& copy = list.mainTable();
    // Compared with its padding, as the copy has to be found under the same dialog key.
    EXPECT_EQ(copy.value("objectname"), Value(keyOf("journal_form")));
    EXPECT_EQ(copy.value("d_default"), Value(false)) << "a copy is never the default";
    EXPECT_EQ(values::trimmedText(copy.value("objectdata")), "{thisform.excel.value=.T.}");
}

}  // namespace
}  // namespace plat::admin
