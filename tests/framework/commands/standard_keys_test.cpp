/*
 * Checks the standard commands that setstdkey registers by name, down to their exact texts. Each
 * table row is registered in a form of its own, the returned KeyData record is compared field by
 * field, and then its command is run to see which call reaches the form. A second test covers
 * names that the registry does not know.
 */
#include <gtest/gtest.h>

#include "../../core/shell/recording_interaction.h"
#include "command_form.h"
#include "framework/commands/dogr.h"

namespace plat::framework {
namespace {

struct Expected {
    const char* name;
    // Chooses the wording: New gives "запись" when false and "документ" when true, Close gives
    // "справочник" or "журнал". Key and call stay the same.
    bool document;
    const char* pad;
    const char* key;
    const char* message;
    const char* tooltip;
    // Serves twice: as the text the command shows and as the one call the form must record when
    // the command runs.
    const char* call;
    const char* button;  // nullptr: none
    const char* icon;
};

TEST(StandardKeys, TheElevenCommandsWithTheirTexts) {
    // Texts are compared to the letter, including the two blanks inside many pad names. The
    // messages mostly have one blank there, but that of NextFind keeps two.
    const Expected table[] = {
        {"New", false, "Создать  запись", "Ins", "Создать запись", "Ins", "new(1)", "Создать",
         "new.bmp"},
        {"New", true, "Создать  документ", "Ins", "Создать документ", "Ins", "new(1)", "Создать",
         "new.bmp"},
        {"Copy", false, "Копировать  запись", "Ctrl+Ins", "Копировать запись", "Ctrl+Ins", "new(2)",
         "Копия", "copy.bmp"},
        {"Edit", false, "Изменить  запись", "ALT+F1", "Изменить запись", "Enter", "new(3)",
         "Изменить", "open.bmp"},
        {"Del", true, "Удалить  документ", "Del", "Удалить документ", "Del", "delete()", "Удалить",
         "delete.bmp"},
        {"Print", true, "Печать", "F7", "Печать", "F7", "print_report()", "Печать", "print.bmp"},
        {"Excel", false, "В Excel", "Ctrl+F7", "Экспорт списка в Excel", "Ctrl+F7",
         "export_to_xls()", nullptr, "excel.bmp"},
        {"Close", false, "Закрыть  справочник", "Esc", "Закрыть справочник", "Esc", "release()",
         "Закрыть", "exit1.bmp"},
        {"Close", true, "Закрыть  журнал", "Esc", "Закрыть журнал", "Esc", "release()", "Закрыть",
         "exit1.bmp"},
        {"Sort", false, "Отбор записей по условию", "Ctrl+F2", "Отбор записей по условию",
         "Ctrl+F2", "get_sort()", "Отбор", ""},
        {"Sort", true, "Отбор документов по условию", "Ctrl+F2", "Отбор документов по условию",
         "Ctrl+F2", "get_sort()", "Отбор", ""},
        {"NextFind", false, "Следующий  поиск", "Ctrl+N", "Выполнить следующий  поиск", "Ctrl+N",
         "next_locate()", nullptr, ""},
        {"SaveColumn", false, "Сохранить колонки", "Ctrl+K",
         "Сохранить расположение колонок таблицы", "", "save_grd_data()", nullptr, ""},
        {"DefColumn", false, "Колонки по умолчанию", "Ctrl+R",
         "Установить расположение колонок таблицы по умолчанию", "", "clear_grd_data()", nullptr,
         ""},
    };
    for (const Expected& row : table) {
        // A fresh form for each row keeps calls down to the one command run below; a shared form
        // would gather those of earlier rows.
        test::CommandForm form;
        KeyData* record = form.registry.setstdkey(row.name, row.document);
        // Stops the whole test on a null record, since the lines below dereference it.
        ASSERT_NE(record, nullptr) << row.name;
        EXPECT_EQ(record->ipadname, row.pad) << row.name;
        EXPECT_EQ(record->ikeyname, row.key) << row.name;
        // The label is the key as the user knows it ("Enter", not its placeholder).
        EXPECT_EQ(record->ikeyinfo, std::string(row.name) == "Edit" ? "Enter" : row.key);
        EXPECT_EQ(record->imessage, row.message) << row.name;
        EXPECT_EQ(record->itoolttext, row.tooltip) << row.name;
        EXPECT_EQ(record->ibutton, row.button != nullptr) << row.name;
        // A row without a button has no name to compare; for it the ibutton flag alone is checked.
        if (row.button) {
            EXPECT_EQ(record->ibname, row.button) << row.name;
        }
        EXPECT_EQ(record->iiconname, row.icon) << row.name;
        EXPECT_EQ(record->ikommand.text(), row.call) << row.name;
        record->ikommand();
        EXPECT_EQ(form.calls, (std::vector<std::string>{row.call})) << row.name;
    }
}

TEST(StandardKeys, ANameOutsideTheTableIsShownAndRegistersNothing) {
    // Nothing hands ui to the form: while this object exists it receives the messages, so it has
    // to be created before the calls.
    plat::test::RecordingInteraction ui;
    test::CommandForm form;
    EXPECT_EQ(form.registry.setstdkey("new"), nullptr) << "names compare with their case";
    EXPECT_EQ(form.registry.setstdkey("Find"), nullptr);
    // The message is the unknown name itself, one for each failed call and in their order.
    EXPECT_EQ(ui.alerts, (std::vector<std::string>{"new", "Find"}));
    // The failed calls must leave no record behind, not even an empty one.
    EXPECT_EQ(form.registry.KeyInfo(), nullptr);
}

}  // namespace
}  // namespace plat::framework
