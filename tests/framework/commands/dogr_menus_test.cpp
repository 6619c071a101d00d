// The registry's menus: "Действия" of the service menu, the shortcut menu,
// submenus, and where a chosen bar stores its command.
#include <gtest/gtest.h>

#include <QMenu>
#include <QPushButton>
#include <filesystem>

#include "command_form.h"
#include "core/settings/settings_file.h"
#include "core/shell/form_registry.h"
#include "core/shell/main_window.h"
#include "core/shell/service_menu.h"
#include "core/shell/workplace.h"
#include "framework/commands/dogr.h"

namespace plat::framework {
namespace {

namespace fs = std::filesystem;
using test::CommandForm;

// The captions of a menu in order, with "-" for a separator. A tab in a caption divides the bar's
// text from its hot key label.
QStringList texts(const QMenu& menu) {
    QStringList list;
    for (const QAction* bar : menu.actions()) list << (bar->isSeparator() ? "-" : bar->text());
    return list;
}

/// The standard set of a list form.
void registerListSet(dogr& registry) {
    registry.setstdkey(StdKey::New);
    registry.setstdkey(StdKey::Copy);
    registry.setstdkey(StdKey::Edit);
    registry.setstdkey(StdKey::Del);
    registry.setkey({.pad = "-"});
    registry.setstdkey(StdKey::Print);
    registry.setstdkey(StdKey::Excel);
    registry.setstdkey(StdKey::Close);
    // The number in keyInfo is the gap in pixels before the next button; separators without one
    // leave the default gap.
    registry.setkey({.pad = "-", .keyInfo = "30"});
    registry.setstdkey(StdKey::Sort);
    registry.setkey({.pad = "-"});
    registry.setstdkey(StdKey::NextFind);
    registry.setkey({.pad = "-"});
    registry.setstdkey(StdKey::SaveColumn);
    registry.setstdkey(StdKey::DefColumn);
}

// Builds a working shell around one command form. Members are made in declaration order and
// destroyed in reverse, so the form and its registry go while the service menu that holds their
// bars still exists.
class DogrMenusTest : public ::testing::Test {
protected:
    DogrMenusTest() {
        menu.build();
        forms.add("any", [] { return std::unique_ptr<core::OpenableForm>(); });
    }
    ~DogrMenusTest() override { fs::remove_all(folder); }
    QMenu& actions() { return *menu.actionsMenu(); }

    // The process id keeps test processes that run side by side out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("fw_commands_" + std::to_string(getpid()));
    // Kept only for its side effects: the application and the folder must exist before the
    // settings file and the windows below are made.
    bool qt = (test::qtApp(), fs::create_directories(folder), true);
    os::IniFile settings = core::settingsFile((folder / "plat_por.ini").string());
    core::MainWindow window;
    core::FormRegistry forms{window};
    core::ServiceMenu menu{window, forms, settings, {}};
    core::WorkplaceGuard place{{.forms = &forms, .menu = &menu, .settings = &settings}};
    CommandForm form;
    std::vector<std::string> ran;
};

TEST_F(DogrMenusTest, TheStandardListSetGivesItsButtonsGapsAndFifteenBars) {
    registerListSet(form.registry);
    form.registry.showkey();
    std::vector<std::string> captions;
    std::vector<int> gaps;
    // Starts at the left margin, so the first button's gap is 0. QRect::right() is x + width - 1,
    // hence the 1 added below: a button at 5 of width 62 has right() 66, and a neighbour touching
    // it starts at 67.
    int right = 5;
    for (QPushButton* button : form.registry.buttons()) {
        captions.push_back(button->text().toStdString());
        gaps.push_back(button->x() - right);
        right = button->geometry().right() + 1;
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"Создать", "Копия", "Изменить", "Удалить",
                                                  "Печать", "Закрыть", "Отбор"}));
    // The plain separator before "Печать" gives 7 and the one with "30" gives 30 before "Отбор".
    // "Закрыть" touches "Печать" because the Excel command between them has no button.
    EXPECT_EQ(gaps, (std::vector<int>{0, 0, 0, 0, 7, 0, 30}));
    const QStringList expected{"Создать  запись\tIns",
                               "Копировать  запись\tCtrl+Ins",
                               "Изменить  запись\tEnter",
                               "Удалить  запись\tDel",
                               "-",
                               "Печать\tF7",
                               "В Excel\tCtrl+F7",
                               "Закрыть  справочник\tEsc",
                               "-",
                               "Отбор записей по условию\tCtrl+F2",
                               "-",
                               "Следующий  поиск\tCtrl+N",
                               "-",
                               "Сохранить колонки\tCtrl+K",
                               "Колонки по умолчанию\tCtrl+R"};
    EXPECT_EQ(texts(actions()), expected);
    // The shortcut menu holds the same 15 bars, separators included, but its captions leave out
    // the hot keys.
    EXPECT_EQ(texts(form.registry.shortcutMenu()).size(), 15);
    EXPECT_EQ(texts(form.registry.shortcutMenu())[0], "Создать  запись");
    EXPECT_EQ(actions().actions()[0]->statusTip(), "Создать запись");
    // Every hot key of the set answers on the list.
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* call;
    } keys[] = {{Qt::Key_Insert, {}, "new(1)"},
                {Qt::Key_Insert, Qt::ControlModifier, "new(2)"},
                {Qt::Key_F1, Qt::AltModifier, "new(3)"},
                {Qt::Key_Delete, {}, "delete()"},
                {Qt::Key_F7, {}, "print_report()"},
                {Qt::Key_F7, Qt::ControlModifier, "export_to_xls()"},
                {Qt::Key_Escape, {}, "release()"},
                {Qt::Key_F2, Qt::ControlModifier, "get_sort()"},
                {Qt::Key_N, Qt::ControlModifier, "next_locate()"},
                {Qt::Key_K, Qt::ControlModifier, "save_grd_data()"},
                {Qt::Key_R, Qt::ControlModifier, "clear_grd_data()"}};
    // Edit is tried through Alt+F1, not Enter: the Enter command is routed to the form's onenter
    // slot, and the bar's record answers to a placeholder key instead.
    for (const auto& key : keys) {
        form.press(*form.list, key.key, key.modifiers);
        EXPECT_EQ(form.runTimer(), key.call);
    }
    // The loop compares only the text of the command. The count shows that each of the 11 commands
    // also reached callMethod.
    EXPECT_EQ(form.calls.size(), std::size(keys));
}

TEST_F(DogrMenusTest, ChooserModeChoosesOnEnterAndMovesEditToCtrlEnter) {
    // The list set is registered and shown once before it is cleared, so the chooser set is built
    // on a registry already in use, as when a form changes mode.
    registerListSet(form.registry);
    form.registry.showkey();
    form.registry.clearkey();
    // Registered before the list set so that it takes the Enter slot first. When the set's Edit
    // then asks for Enter, the slot is taken and Edit goes to Ctrl+Enter.
    form.registry.setkey({.pad = "Выбор",
                          .key = "Enter",
                          .message = "Выбор",
                          .command = test::recording("return_id()", ran),
                          .button = true,
                          .buttonCaption = "Выбор",
                          .order = "0001"});
    form.registry.setkey({.pad = "-", .order = "0002"});
    // Two records exist already, so the set's default keys begin at (2 + 1) * 10, "0030", and sort
    // after "0001" and "0002". That puts Edit at index 4: choice, separator, New, Copy, Edit.
    registerListSet(form.registry);
    form.registry.showkey();
    EXPECT_EQ(form.onenter.text(), "return_id()");
    EXPECT_EQ(form.onctrlenter.text(), "new(3)");
    EXPECT_EQ(texts(actions())[0], "Выбор");
    EXPECT_EQ(texts(actions())[4], "Изменить  запись\tCtrl+Enter");
    EXPECT_EQ(form.registry.buttons()[0]->text(), "Выбор");
    // Alt+F2 is the placeholder of a record moved to Ctrl+Enter.
    form.press(*form.list, Qt::Key_F2, Qt::AltModifier);
    EXPECT_EQ(form.runTimer(), "new(3)");
}

TEST_F(DogrMenusTest, ABarStoresItsCommandInTheFormActiveWhenItIsChosen) {
    form.registry.setkey({.pad = "Удалить", .command = test::recording("delete()", ran)});
    form.registry.showkey();
    CommandForm other("other");
    // The bar belongs to the first form's registry, but the other form is made active before it is
    // chosen. The command must land in the active form's timer, not in the timer of the form that
    // registered it.
    other.focus(*other.list);
    actions().actions()[0]->trigger();
    EXPECT_TRUE(form.timer.empty());
    EXPECT_EQ(other.runTimer(), "delete()");
    // One entry, although the bar was triggered first and runTimer called later: choosing a bar
    // only stores the command.
    EXPECT_EQ(ran, (std::vector<std::string>{"delete()"}));
    form.focus(*form.list);
    form.registry.shortcutMenu().actions()[0]->trigger();
    EXPECT_EQ(form.runTimer(), "delete()");
}

TEST_F(DogrMenusTest, ASubmenuListsItsEntriesInBothMenusAndGoesWhenReleased) {
    form.registry.setkey({.pad = "-"});
    // The pad "Popup" marks a submenu. Its caption is taken from keyInfo, a popup name is
    // generated for its entries to refer to, and the blanks around the icon name are trimmed.
    KeyData& entry =
        form.registry.setkey({.pad = "Popup", .keyInfo = "Справочники", .icon = " prop.bmp "});
    EXPECT_FALSE(entry.ipopupname.empty());
    EXPECT_EQ(entry.iiconname, "prop.bmp");
    const std::string popup = entry.ipopupname;
    const std::pair<const char*, const char*> pages[] = {
        {"Партнеры", "Alt+1"}, {"-", ""}, {"Фирмы", "Alt+2"}};
    // An entry joins the submenu by carrying its popup name. The name is set on the returned
    // record after setkey, so this has to be done before showkey builds the menus.
    for (const auto& [page, key] : pages) {
        form.registry
            .setkey(
                {.pad = page, .key = key, .keyInfo = key, .command = test::recording(page, ran)})
            .ipopupname = popup;
    }
    form.registry.showkey();
    ASSERT_EQ(texts(actions()), (QStringList{"-", "Справочники"}));
    QMenu* submenu = actions().actions()[1]->menu();
    ASSERT_NE(submenu, nullptr);
    EXPECT_EQ(texts(*submenu), (QStringList{"Партнеры\tAlt+1", "-", "Фирмы\tAlt+2"}));
    // The shortcut menu needs a submenu of its own, told apart by the "_" after the popup name;
    // its entries too are shown without hot keys.
    QMenu* shortcut = form.registry.shortcutMenu().actions()[1]->menu();
    ASSERT_NE(shortcut, nullptr);
    EXPECT_EQ(shortcut->objectName().toStdString(), popup + "_");
    EXPECT_EQ(texts(*shortcut), (QStringList{"Партнеры", "-", "Фирмы"}));
    // Entries of a submenu answer to their hot keys without the menu being opened.
    form.press(*form.list, Qt::Key_2, Qt::AltModifier);
    EXPECT_EQ(form.runTimer(), "Фирмы");
    // Takes the submenu's bar out of the service menu as well; the separator, an ordinary bar,
    // stays.
    form.registry.releaseSubmenus();
    EXPECT_EQ(texts(actions()), (QStringList{"-"}));
}

TEST_F(DogrMenusTest, ACommandWaitingInAnotherFormIsDroppedWhenItsFormHasClosed) {
    auto closing = std::make_unique<CommandForm>("closing");
    closing->registry.setkey({.pad = "Удалить", .command = test::recording("delete()", ran)});
    closing->registry.showkey();
    CommandForm other("other");
    other.focus(*other.list);
    // The command is now waiting in the other form's timer while the registry it came from belongs
    // to the form about to be destroyed.
    closing->registry.shortcutMenu().actions()[0]->trigger();
    closing.reset();
    // The stored command still has its text, but running it does nothing once its form is gone, so
    // ran stays empty.
    EXPECT_EQ(other.runTimer(), "delete()");
    EXPECT_TRUE(ran.empty());
}

TEST_F(DogrMenusTest, AClosedFormLeavesNoBarsBehind) {
    auto closing = std::make_unique<CommandForm>("closing");
    closing->registry.setkey({.pad = "Удалить", .command = test::recording("delete()", ran)});
    closing->registry.showkey();
    // The service menu is shared by the forms and outlives them. The count of 1 proves that the
    // bar was there, so the empty menu below is the work of the form's destruction.
    ASSERT_EQ(actions().actions().size(), 1);
    closing.reset();
    EXPECT_TRUE(actions().actions().isEmpty());
}

}  // namespace
}  // namespace plat::framework
