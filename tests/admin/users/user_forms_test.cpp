// The user list and the user editor driven by real keys: adding, copying
// and editing users with their rights tree, the checks of a save, and
// switching a user off and on.

#include <QApplication>
#include <QCheckBox>

#include "core/app/working_environment.h"
#include "core/services/data_utilities.h"
#include "core/services/lock_wait.h"
#include "core/services/named_locks.h"
#include "user_fixture.h"

namespace plat::admin::users {
namespace {

using values::Value;

// Works the user list and editor through key presses and reads the outcome back from the tables,
// mostly with field(), which opens a session of its own. The tests address rows by record number:
// 1 is the delivered admin, 2 the group with id 5, 3 buh, 4 kassir and 5 the per-profile row that
// shares id 7 with kassir. A successful save closes the editor, so editor() being null stands for
// success and a refused save leaves it open. The checksum here is the one expected for added and
// copied users.
const std::string kDefault = core::passwordChecksum("80716");

TEST_F(UsersTest, ANewUserDeniesWhatIsTickedAndGetsTheDefaultPassword) {
    user& form = list();
    listKey(form, Qt::Key_Insert);
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->windowTitle().toStdString(), "Добавить пользователя");
    // The highest id in the table is 7, so the editor offers 8.
    EXPECT_EQ(qobject_cast<QLineEdit*>(fwtest::named(*editor(), "id"))->text(), "8");
    retype("name", "oper");
    save();
    ASSERT_EQ(editor(), nullptr);
    // With nothing ticked the text is still ",0,", not empty.
    EXPECT_EQ(field(8, "oper", "user_right"), ",0,");
    EXPECT_EQ(field(8, "oper", "password"), kDefault);
    // The row's checksum covers rights, name and id, so a change to any of the three needs a new
    // one.
    EXPECT_EQ(field(8, "oper", "crc"), core::userRowChecksum(",0,", "oper", 8));
    EXPECT_EQ(values::trimmedText(form.mainTable().value("name")), "oper");  // the list moved

    listKey(form, Qt::Key_Insert);
    retype("name", "oper2");
    tick(616, true);
    tick(401, true);
    // A tick taken back before the save leaves no trace in the stored text.
    tick(401, false);
    tick(625, true);
    save();
    // In the order of the rights' names: "Доверенности: удаление" before
    // "Платежные поручения".
    EXPECT_EQ(field(9, "oper2", "user_right"), ",0,625,616,");
    // One log row for each of the two users added.
    EXPECT_EQ(rows("log", "event_id=26"), 2);
}

TEST_F(UsersTest, F3DeniesEveryRightOfTheCatalogueAndF4NoneAgain) {
    user& form = list();
    listKey(form, Qt::Key_Insert);
    retype("name", "nobody");
    editorKey(Qt::Key_F3);
    framework::cttree* tree = editor()->rightsTree();
    EXPECT_TRUE(tree->cellcheck(tree->finddata(Value(683))));
    save();
    // The expected text is built from the catalogue itself, so it follows when rights are added to
    // it.
    EXPECT_EQ(field(8, "nobody", "user_right"), everyCodeByName());

    listKey(form, Qt::Key_Return);  // the saved row
    ASSERT_NE(editor(), nullptr);
    editorKey(Qt::Key_F4);
    // The tree is fetched again because the earlier pointer belongs to the editor that the first
    // save closed.
    tree = editor()->rightsTree();
    EXPECT_FALSE(tree->cellcheck(tree->finddata(Value(683))));
    save();
    EXPECT_EQ(field(8, "nobody", "user_right"), ",0,");
}

TEST_F(UsersTest, AnEditKeepsIdNameAndTheCodesTheCatalogueDoesNotList) {
    user& form = list();
    ASSERT_NE(editRow(form, 4, Qt::Key_Return), nullptr);  // kassir
    EXPECT_EQ(editor()->windowTitle().toStdString(), "Изменить пользователя");
    framework::cttree* tree = editor()->rightsTree();
    EXPECT_TRUE(tree->cellcheck(tree->finddata(Value(618))));
    // Code 616 is denied only in the per-profile row of id 7, and the editor shows the rights of
    // the opened row alone.
    EXPECT_FALSE(tree->cellcheck(tree->finddata(Value(616))));
    tick(616, true);
    save();  // its own id and name pass the checks
    ASSERT_EQ(editor(), nullptr) << ui().alerts.back();
    // Listed codes come first in the order of their names; 9999 has no box in the tree, is carried
    // over from the old text and goes last.
    EXPECT_EQ(field(7, "kassir", "user_right"), ",0,616,618,9999,");
    EXPECT_EQ(field(7, "kassir", "password"), core::passwordChecksum("своё"));
    EXPECT_EQ(rows("log", "event_id=27"), 2);  // before and after images
}

TEST_F(UsersTest, ACopyTakesTheRightsANewIdAndTheDefaultPassword) {
    user& form = list();
    ASSERT_NE(editRow(form, 4, Qt::Key_Insert, Qt::ControlModifier), nullptr);
    EXPECT_EQ(qobject_cast<QLineEdit*>(fwtest::named(*editor(), "name"))->text(), "kassir");
    // The copy still bears the name of its source, so the first save has to be refused.
    save();
    EXPECT_EQ(ui().alerts.back(), "Такой пользователь уже есть в списке ...");
    ASSERT_NE(editor(), nullptr);
    retype("name", "Kassir");  // another letter case is another user
    save();
    ASSERT_EQ(editor(), nullptr);
    // The refused save used up no id, and the copy also carries 9999, the code without a box.
    EXPECT_EQ(field(8, "Kassir", "user_right"), ",0,618,9999,");
    EXPECT_EQ(field(8, "Kassir", "password"), kDefault);
    EXPECT_EQ(field(8, "Kassir", "full_name"), "Кузнецов");
}

TEST_F(UsersTest, TheSaveRefusesWhatTheTableForbids) {
    // Each case changes only what it must, leaving the rest as the editor gave it. Record 3 is buh
    // with id 6, so the ids 7 and 1 collide with other rows. Id 5 is held by the group row and is
    // also named by buh. Record 5 has no name of its own, so its id must belong to a named user,
    // which 42 does not.
    struct Case {
        const char* what;
        uint32_t recno;    // the row edited with Enter; 0: a new row (Ins)
        const char* id;    // typed into "Код"; nullptr: as given
        const char* name;  // typed into "Имя"; nullptr: as given
        const char* message;
        const char* focus;  // the box to correct
    } cases[] = {
        {"no id", 0, "0", "x", "Укажите код пользователя !!!", "id"},
        {"an id in use", 0, "7", "x", "Такой код уже присвоен ...", "id"},
        {"the id of a group members name", 0, "5", "x", "Такой код уже присвоен ...", "id"},
        {"a changed id in use", 3, "1", nullptr, "Такой код уже присвоен ...", "id"},
        {"a changed name in use", 3, nullptr, "admin", "Такой пользователь уже есть в списке ...",
         "name"},
        {"a per-profile row of nobody", 5, "42", nullptr, "Нет пользователя с таким кодом !!!",
         "id"},
    };
    user& form = list();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.recno)
            editRow(form, c.recno, Qt::Key_Return);
        else
            listKey(form, Qt::Key_Insert);
        ASSERT_NE(editor(), nullptr);
        if (c.id) retype("id", c.id);
        if (c.name) retype("name", c.name);
        // Several cases expect the same text, so the count is what proves that this save raised an
        // alert and the last one is not left from an earlier case.
        const size_t before = ui().alerts.size();
        save();
        ASSERT_GT(ui().alerts.size(), before);
        EXPECT_EQ(ui().alerts.back(), c.message);
        ASSERT_NE(editor(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), fwtest::named(*editor(), c.focus));
        // Esc drops the typed values, so the next case opens a fresh editor.
        editorKey(Qt::Key_Escape);
        ASSERT_EQ(editor(), nullptr);
    }
    // The seeded four and the delivered admin: no refused save added a row.
    EXPECT_EQ(rows("usern"), 5);
}

TEST_F(UsersTest, ANewRowNeverTakesTheIdOfADeletedGroupItsMembersName) {
    // The group goes; its member still names it.
    open("usern").go(2);
    // This relies on open() giving the same table again, still standing on the record chosen just
    // before.
    open("usern").markDeleted();
    user& form = list();
    listKey(form, Qt::Key_Insert);
    EXPECT_EQ(qobject_cast<QLineEdit*>(fwtest::named(*editor(), "id"))->text(), "8");
    retype("id", "5");
    retype("name", "newgroup");
    save();
    // No live row has id 5 now, but buh's group_id does; giving the id out again would make buh a
    // member of the new group.
    EXPECT_EQ(ui().alerts.back(), "Такой код уже присвоен ...");
}

TEST_F(UsersTest, APerProfileRowKeepsItsIdAndHasNoNameToEdit) {
    user& form = list();
    ASSERT_NE(editRow(form, 5, Qt::Key_Return), nullptr);
    EXPECT_FALSE(fwtest::named(*editor(), "name")->isEnabled());
    tick(618, true);
    save();
    ASSERT_EQ(editor(), nullptr);
    // The empty name picks the per-profile row; kassir has the same id and comes earlier in the
    // table.
    EXPECT_EQ(field(7, "", "user_right"), ",0,616,618,");
}

TEST_F(UsersTest, TheGroupListOffersTheGroupsAndNone) {
    user& form = list();
    ASSERT_NE(editRow(form, 3, Qt::Key_Return), nullptr);  // buh, in Бухгалтерия
    auto* groups = qobject_cast<QComboBox*>(fwtest::named(*editor(), "group"));
    ASSERT_NE(groups, nullptr);
    ASSERT_EQ(groups->count(), 2);
    EXPECT_EQ(groups->itemText(0).toStdString(), "Бухгалтерия");
    EXPECT_EQ(groups->itemText(1).toStdString(), "Нет");
    // The group is matched from the padded text "    5" in buh's row to the first entry.
    EXPECT_EQ(groups->currentIndex(), 0);
    groups->setFocus();
    fwtest::press(*groups, Qt::Key_Down);  // "Нет"
    save();
    ASSERT_EQ(editor(), nullptr);
    EXPECT_EQ(field(6, "buh", "group_id"), "");

    ASSERT_NE(editRow(form, 3, Qt::Key_Return), nullptr);
    // The save closed the former editor along with its box, so the pointer must be looked up anew.
    groups = qobject_cast<QComboBox*>(fwtest::named(*editor(), "group"));
    EXPECT_EQ(groups->currentIndex(), 1);
    groups->setFocus();
    fwtest::press(*groups, Qt::Key_Up);
    save();
    EXPECT_EQ(field(6, "buh", "group_id"), "5");  // right-aligned: "    5"
    // field() trims what it reads, so the leading blanks can only be checked by a condition on the
    // table.
    EXPECT_EQ(rows("usern", "id=6 .and. group_id==\"    5\""), 1);
}

TEST_F(UsersTest, F5AndF6SwitchAUserOffAndOnUnlessAnotherHoldsIt) {
    user& form = list();
    form.show_rn(4);
    listKey(form, Qt::Key_F5);
    // Two rows have id 7, and only the one the list stands on is switched off.
    EXPECT_EQ(rows("usern", "id=7 .and. us_off"), 1);
    EXPECT_EQ(rows("log", "event_id=6 .and. \"Отключен|7|kassir\"$event_info"), 1);
    listKey(form, Qt::Key_F6);
    // The name condition leaves out the per-profile row, which was never off and would make the
    // count 2.
    EXPECT_EQ(rows("usern", "id=7 .and. !us_off .and. !EMPTY(name)"), 1);
    EXPECT_EQ(rows("log", "event_id=8 .and. \"Активен|7|kassir\"$event_info"), 1);

    ASSERT_NE(editRow(form, 4, Qt::Key_Return), nullptr);  // the editor holds the row
    installation().host().activate(form);
    // Called directly with true, the value that switches off. The open editor keeps record 4
    // locked, so the change is refused and the user stays on.
    form.change_status(true);
    EXPECT_EQ(ui().alerts.back(), "Запись заблокирована другим пользователем");
    EXPECT_EQ(rows("usern", "id=7 .and. us_off"), 0);
}

TEST_F(UsersTest, DelTakesTheRowAndLogsIt) {
    user& form = list();
    form.show_rn(3);  // buh
    // Queued ahead of the key, since the deletion asks for confirmation while the key is being
    // handled.
    ui().answers = {true};
    listKey(form, Qt::Key_Delete);
    EXPECT_EQ(rows("usern", "ALLTRIM(name)==\"buh\""), 0);
    EXPECT_EQ(rows("log", "event_id=28 .and. \"|6|buh|\"$event_info"), 1);
}

TEST_F(UsersTest, TheCheckIsMadeAgainUnderTheLockOfNewRows) {
    user& form = list();
    listKey(form, Qt::Key_Insert);
    retype("name", "late");
    // Another workstation holds the lock of new users and, while this save
    // waits for it, saves a row with the same id and lets the lock go.
    tables::DataSession other;
    // The second session gets the same environment, search path and system tables as a workstation
    // would, so that its lock and its row meet those of the editor.
    core::setenvir(other);
    other.setSearchPath(app().session().searchPath());
    core::open_sysdata(other);
    ASSERT_TRUE(core::LOCK_DB(other, "6"));
    // The wait handler is shared by the whole process, so the old one is kept and put back after
    // the save.
    const core::LockWait before = core::lockWait();
    int waits = 0;
    // Runs inside save() while the lock is held elsewhere. The first call adds the competing row
    // with id 8, the id the editor had offered, and only then releases the lock, so the row is
    // there once the save gets through. The limit of five ends the waiting if the lock is never
    // obtained.
    core::setLockWait([&](const std::string&, int) {
        if (waits++ == 0) {
            other.open("usern").append(
                std::vector<tables::Assignment>{{"id", Value(8)}, {"name", Value("early")}});
            core::unlock_db(other);
        }
        return waits < 5;
    });
    save();
    core::setLockWait(before);
    // One wait was enough: the lock was free at the next attempt.
    EXPECT_EQ(waits, 1);
    // Id 8 was free when the editor opened and when the save began; only a check made after the
    // lock is obtained can find it taken.
    EXPECT_EQ(ui().alerts.back(), "Такой код уже присвоен ...");
    ASSERT_NE(editor(), nullptr);  // still open with what was typed
    EXPECT_EQ(rows("usern", "id=8"), 1);
}

/// An editor with a selection page of profiles after the two fixed pages,
/// whose marks it keeps in `profile`.
class user_with_profiles final : public user_new {
public:
    framework::qfgrid* grid() { return grid_.get(); }

protected:
    bool befor_init() override {
        // The base class goes first, so that the new page is added behind its own pages; if it
        // refuses, nothing is built.
        if (!user_new::befor_init()) return false;
        framework::_mypage& page = pages().addPage("Профили");
        grid_ = std::make_unique<framework::qfgrid>(
            session().table("setuplst"),
            framework::QfgridOptions{
                .grid = {.name = "profiles", .columns = {{"setupname", "Профиль", 120}}},
                .podbor_key = "setupname"},
            &page);
        // From here the editor loads and stores the grid's marks with the row's "profile" field,
        // so the class needs no save code of its own.
        addSelectionPage(*grid_, "profile", 3);
        return true;
    }

private:
    std::unique_ptr<framework::qfgrid> grid_;
};

TEST_F(UsersTest, SelectionPagesKeepTheirMarksInTheRow) {
    // Replaces the editor the fixture registered under this name, and has to come before a key
    // opens one.
    forms().add("user_new1", [] { return std::make_unique<user_with_profiles>(); });
    user& form = list();
    ASSERT_NE(editRow(form, 4, Qt::Key_Return), nullptr);
    auto* edited = findForm<user_with_profiles>();
    ASSERT_NE(edited, nullptr);
    edited->grid()->selection()->set(Value("main"), true);
    save();
    ASSERT_EQ(findForm<user_with_profiles>(), nullptr);
    EXPECT_EQ(field(7, "kassir", "profile"), "main\r\n");  // one key per line

    editRow(form, 4, Qt::Key_Insert, Qt::ControlModifier);  // a copy takes the marks
    edited = findForm<user_with_profiles>();
    ASSERT_NE(edited, nullptr);
    EXPECT_TRUE(edited->grid()->selection()->isMarked(Value("main")));
    editorKey(Qt::Key_F6);  // the current page is not the profiles': nothing changes
    EXPECT_EQ(edited->grid()->selection()->count(), 1);
    // Also pressed in the name box, away from the profiles page: unlike F6, F5 clears the marks
    // whatever page is current.
    editorKey(Qt::Key_F5);
    EXPECT_EQ(edited->grid()->selection()->count(), 0);
}

TEST_F(UsersTest, TheListShowsGroupsAndTheirMembers) {
    user& form = list();
    framework::GridRows& rows = form.datalist().rows();
    std::vector<std::string> shown;
    // The cells are taken by position: column 2 is the id, 3 the name, 5 the name of the group and
    // 0 the state. A user without a group leaves two blanks in a row in the expected text.
    for (int row = 0; row < rows.windowRows(); ++row)
        shown.push_back(values::trimBlanks(rows.cell(row, 2).toDisplay()) + " " +
                        values::trimmedText(rows.cell(row, 3)) + " " +
                        values::trimmedText(rows.cell(row, 5)) + " " +
                        values::trimmedText(rows.cell(row, 0)));
    EXPECT_EQ(shown, (std::vector<std::string>{"1 admin  Активен", "5 Бухгалтерия  Активен",
                                               "6 buh Бухгалтерия Активен", "7 kassir  Активен",
                                               "7   Активен"}));
    // Row 1 is the group itself; its name is drawn in blue.
    const QModelIndex group = form.datalist().model()->index(1, 3);
    EXPECT_EQ(group.data(Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255));
}

}  // namespace
}  // namespace plat::admin::users
