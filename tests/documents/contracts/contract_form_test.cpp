// The contracts' list and edit form driven by keys over a fresh
// installation: the number offered, the term, copies, the refusals, the
// choosers, and a repeated number refused also when another save comes in
// between the check and the write, and when several processes save one
// number at once.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QPointer>
#include <tuple>

#include "core/app/working_environment.h"
#include "core/services/lock_wait.h"
#include "core/services/named_locks.h"
#include "documents/contracts/contract_rules.h"
#include "documents/powers/power_fixture.h"
#include "framework/editing/record_editor.h"

namespace plat::documents::testing {
namespace {

using contracts::dog_new;
using contracts::dogovor;
using fwtest::press;
using fwtest::type;
using values::Date;

// The codes 1, 2 and 3 return below as f_id and p_id: contracts are written with realizer 3 and
// firm 1, while firm 2 is only the default.
const Party kFirmA{.kod = 1, .fsname = "ООО", .name = "Ромашка", .firm = true};
const Party kFirmB{.kod = 2, .fsname = "АО", .name = "Василек", .firm = true};
const Party kRealizer{.kod = 3, .fsname = "ИП", .name = "Лютиков", .realizer = true};

class ContractFormTest : public DocumentsTest {
protected:
    ContractFormTest() {
        for (const Party& p : {kFirmA, kFirmB, kRealizer}) addParty(p);
        // The default firm differs from the firm in addContract, so a test can tell a firm that
        // was copied from one that was filled in.
        app().screen().store("firmdef", Value(2));
    }
    // The key decides how the form opens from the list: Insert for a new contract, Ctrl+Insert for
    // a copy of the current one, Return to edit it.
    dog_new* open(Qt::Key key = Qt::Key_Insert, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        return fromList<dog_new, dogovor>("dogovor", "dog_new", key, mods);
    }
    static void save(dog_new& form) { command(form, Qt::Key_Return, Qt::ControlModifier); }
    // Appends straight to the table through a separate session, past the form and its checks, so a
    // test can set up any numbers it needs.
    void addContract(int id, int number) {
        own()->open("dogovor").append(
            std::vector<tables::Assignment>{{"id", id},
                                            {"dog_id", number},
                                            {"d_data", Value(*Date::fromYmd(2026, 6, 1))},
                                            {"p_id", 3},
                                            {"f_id", 1}});
    }
};

// The middle case is the one that needs a rule: 29 February 2028 plus twelve months would be 29
// February 2029, which does not exist, so the term is the 28th. The other two keep their day.
TEST(ContractRules, TheTermEndsTwelveMonthsLaterOnTheSameDayOrTheMonthsLast) {
    struct Case {
        Date made, term;
    };
    for (const Case& c : std::vector<Case>{
             {*Date::fromYmd(2026, 6, 15), *Date::fromYmd(2027, 6, 15)},
             {*Date::fromYmd(2028, 2, 29), *Date::fromYmd(2029, 2, 28)},
             {*Date::fromYmd(2026, 12, 31), *Date::fromYmd(2027, 12, 31)},
         })
        EXPECT_EQ(contracts::contractTerm(c.made), c.term) << c.made.toLongString();
}

TEST_F(ContractFormTest, ANewContractIsOfferedTheNextNumberAndRefusedWithoutItsParties) {
    // QPointer turns null when the form is deleted. That is how the tests tell a save that closed
    // the form from a refusal that left it open.
    QPointer<dog_new> form = open();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), "Добавить договор");
    EXPECT_EQ(text(*form, "dog_id"), "1") << "the first contract of an empty table";
    EXPECT_EQ(text(*form, "d_data"), "15.06.26");
    EXPECT_EQ(text(*form, "d_srok"), "15.06.27");
    EXPECT_EQ(form->firm().sprtext().text(), "Василек") << "the default firm";

    // The parties are checked one after the other. The firm is already filled by default, so this
    // save stops at the realizer, and the focus moves to the button that chooses one.
    save(*form);
    EXPECT_EQ(ui().alerts.back(), "Выберите реализатора !!!");
    EXPECT_EQ(form->focusWidget(), &form->partner().button());
    choose(*form, form->partner(), 3);
    EXPECT_EQ(lastCaption, "Выберите Реализатора (Договора)");
    EXPECT_EQ(lastChooser.at(2), Value("r:k:")) << "realizers and buyers";
    EXPECT_EQ(form->partner().sprtext().text(), "Лютиков");
    // The default has to be cleared to reach the second refusal, now that the realizer is chosen.
    form->firm().clear();
    save(*form);
    EXPECT_EQ(ui().alerts.back(), "Выберите фирму !!!");
    choose(*form, form->firm(), 1);
    EXPECT_EQ(lastCaption, "Выберите Фирму (Договора)");
    EXPECT_EQ(lastChooser.at(2), Value(1)) << "the own firms";
    save(*form);
    ASSERT_FALSE(form) << ui().alerts.back();
    const auto saved = rows("dogovor");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].at("dog_id"), "1");
    EXPECT_EQ(saved[0].at("p_id"), "3");
    EXPECT_EQ(saved[0].at("f_id"), "1");
    EXPECT_EQ(saved[0].at("profile"), app().profilname());
    EXPECT_EQ(saved[0].at("d_srok"), "15.06.27");
}

// Numbers 7 and 4 are taken and the copy is made of number 4. The offer must be 8, from the
// largest number in the table, and not 5, from the contract being copied.
TEST_F(ContractFormTest, ACopyKeepsItsPartiesAndARepeatedNumberIsRefused) {
    addContract(1, 7);
    addContract(2, 4);
    dogovor* l = list<dogovor>("dogovor");
    l->show_id(Value(2));
    // With the clock on 29 February 2028 the copy's term comes out as 28.02.29, so it is worked
    // out from the current day and not from the source, which is dated June 2026.
    installation().clock().set(*values::DateTime::fromParts(2028, 2, 29, 9, 0, 0));
    QPointer<dog_new> form = open(Qt::Key_Insert, Qt::ControlModifier);
    ASSERT_TRUE(form);
    EXPECT_EQ(text(*form, "dog_id"), "8") << "the largest number plus one";
    EXPECT_EQ(text(*form, "d_srok"), "28.02.29");
    EXPECT_EQ(form->partner().sprtext().text(), "Лютиков");
    EXPECT_EQ(form->firm().sprtext().text(), "Ромашка") << "a copy keeps its firm";
    type(*form, "dog_id", "4");
    save(*form);
    EXPECT_EQ(ui().alerts.back(), "Такой номер договора уже присвоен ...");
    EXPECT_EQ(form->focusWidget(), fwtest::named(*form, "dog_id"));
    command(*form, Qt::Key_Escape);
    ASSERT_FALSE(form);

    // An edit that keeps its number saves; one that takes another's is refused.
    l->show_id(Value(2));
    form = open(Qt::Key_Return);
    ASSERT_TRUE(form);
    // The form remembers the number it was opened with, so saving contract 2 with its own 4 is not
    // taken for a repetition, while changing it to 7 is.
    EXPECT_EQ(form->oldNom(), Value(4));
    save(*form);
    ASSERT_FALSE(form) << ui().alerts.back();
    form = open(Qt::Key_Return);
    type(*form, "dog_id", "7");
    save(*form);
    EXPECT_EQ(ui().alerts.back(), "Такой номер договора уже присвоен ...");
}

// Number 1 is free when the form offers it and taken by the time the save gets the lock. A check
// made only before the wait would let two contracts numbered 1 through.
TEST_F(ContractFormTest, ANumberSavedElsewhereWhileTheSaveWaitsForTheKeyLockIsRefused) {
    QPointer<dog_new> form = open();
    choose(*form, form->partner(), 3);
    // Another workstation holds the key lock and saves number 1 meanwhile.
    auto elsewhere = own();
    elsewhere->open("lock");
    ASSERT_TRUE(core::LOCK_DB(*elsewhere, "2"));
    bool written = false;
    // Called while a lock cannot be had; returning true means try again. The first call writes the
    // rival contract and then frees the lock, in that order, so the next try succeeds with number
    // 1 already in the table. The flag keeps later calls from writing it again.
    core::setLockWait([&](const std::string&, int) {
        if (!written) {
            addContract(9, 1);
            core::unlock_db(*elsewhere);
            written = true;
        }
        return true;
    });
    save(*form);
    core::setLockWait([](const std::string&, int) { return false; });  // as the fixture had it
    EXPECT_TRUE(written) << "the save waited for the key lock";
    ASSERT_TRUE(form) << "refused under the key lock";
    EXPECT_EQ(ui().alerts.back(), "Такой номер договора уже присвоен ...");
    // The single row is the rival's; the refused save added nothing.
    EXPECT_EQ(rows("dogovor").size(), 1u);
}

TEST_F(ContractFormTest, RightsGuardBothListsAndTheirForms) {
    addContract(1, 1);
    // The powers' list needs a row of its own, because each round ends by checking that its table
    // still holds exactly one.
    own()->open("dover").append(std::vector<tables::Assignment>{
        {"id", 1}, {"num", 1}, {"data", Value(*Date::fromYmd(2026, 6, 1))}});
    struct Case {
        const char* list;
        const char* form;
        const char* table;
        // These strings go into cright, which names the codes that are refused, set between
        // commas: with ",0,402," the contracts' list does not open.
        const char* listRight;
        const char* formRights;
        const char* deleteRight;
    };
    for (const Case& c :
         std::vector<Case>{{"dogovor", "dog_new", "dogovor", ",0,402,", ",0,620,621,", ",0,622,"},
                           {"dover1", "dov_new", "dover", ",0,401,", ",0,623,624,", ",0,625,"}}) {
        SCOPED_TRACE(c.list);
        // Each round starts without open forms, since a list left from the previous round would
        // have passed its check under other rights.
        installation().closeForms();
        fwtest::settle();
        list_ = nullptr;
        app().cright = c.listRight;
        EXPECT_EQ(forms().ShowForm(c.list), nullptr);
        EXPECT_EQ(ui().alerts.back(), "У вас нет прав для этой операции !!!");
        // Calling a method by form name is a second way to open the list, so it has to meet the
        // same refusal.
        EXPECT_EQ(
            forms().CallMetod({.inMethod = "show_id", .formName = c.list, .values = {Value(1)}}),
            nullptr);
        EXPECT_EQ(ui().alerts.back(), "У вас нет прав для этой операции !!!");

        // Replaces the whole string, so the list itself is allowed again and only adding and
        // changing are refused.
        app().cright = c.formRights;
        auto* l = dynamic_cast<framework::datagrid*>(forms().ShowForm(c.list));
        ASSERT_TRUE(l);
        for (auto [key, mods, refusal] :
             std::vector<std::tuple<Qt::Key, Qt::KeyboardModifiers, std::string>>{
                 {Qt::Key_Insert, Qt::NoModifier, "У вас нет прав на добавление данных !!!"},
                 {Qt::Key_Insert, Qt::ControlModifier, "У вас нет прав на добавление данных !!!"},
                 {Qt::Key_Return, Qt::NoModifier, "У вас нет прав на изменение данных !!!"}}) {
            installation().host().activate(*l);
            press(l->datalist(), key, mods);
            // The key leaves a command that the timer would run later. It is run here so that the
            // refusal is there to be checked; the edit form would carry the list's window name
            // after its own.
            l->runTimerCommand();
            fwtest::settle();
            EXPECT_EQ(forms().GetFormByName(std::string(c.form) + l->windowName()), nullptr);
            EXPECT_EQ(ui().alerts.back(), refusal);
        }
        app().cright = c.deleteRight;
        press(l->datalist(), Qt::Key_Delete);
        l->runTimerCommand();
        EXPECT_EQ(ui().alerts.back(), "У вас нет прав на удаление документа ...");
        EXPECT_EQ(rows(c.table).size(), 1u);
    }
}

/// One worker: a session of its own, as an edit form has, saving contract
/// number 1 through the editor with the form's test under the key lock.
int saveNumberOne(core::aplication& app) {
    // Files opened before the fork share their position with the parent and the other workers. A
    // new session opens them anew for this process.
    tables::DataSession session;
    core::setenvir(session);
    session.setDefaultFolder(app.session().defaultFolder());
    session.setSearchPath(app.session().searchPath());
    for (const char* alias : {"dogovor", "lock", "log", "event"}) session.open(alias);
    // Workers have to keep waiting for their turn. Giving up on a busy lock would end the save
    // before the number test that this case is about.
    core::setLockWait([](const std::string&, int) { return true; });
    framework::RecordCopies copies;
    framework::RecordEditor editor(app, session, copies);
    // The result becomes the exit status: 3 when editing could not begin, 0 when saved, 10 for
    // another outcome of the save.
    if (!editor.begin({.alias = "dogovor", .mode = 1})) return 3;
    editor.record()["dog_id"] = Value(1);
    editor.record()["p_id"] = Value(3);
    editor.record()["f_id"] = Value(1);
    // The test runs while the key lock is held, so no other worker can write between the look at
    // the table and the write. The empty last value stands for a new contract, which has no
    // earlier number.
    const auto outcome = editor.save({.underKeyLock = [&] {
        return !contracts::contractNumberTaken(session.table("dogovor"), Value(1), Value());
    }});
    return outcome == framework::SaveOutcome::Saved ? 0 : 10;
}

TEST_F(ContractFormTest, OfSeveralProcessesSavingOneNumberAtOnceExactlyOneWins) {
    constexpr int kProcesses = 6;
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int status = 1;
            // An exception must not leave this block: it would unwind into the child's copy of the
            // test runner, which would carry on as a second test program.
            try {
                status = saveNumberOne(app());
            } catch (const std::exception& e) {
                fprintf(stderr, "worker %d: %s\n", p, e.what());
                status = 2;
            }
            // _exit ends the child without running destructors or exit handlers, so it does not
            // clean up the fixture that the parent is still using.
            _exit(status);
        }
        children.push_back(pid);
    }
    int saved = 0, refused = 0;
    for (pid_t pid : children) {
        int status = -1;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status)) << status;
        // Only 0 and 10 are counted. A worker that failed with 2 or 3 is missing from both totals,
        // so the counts below, 1 saved and 5 refused out of 6, do not add up and the test fails.
        if (WEXITSTATUS(status) == 0) ++saved;
        if (WEXITSTATUS(status) == 10) ++refused;
    }
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(refused, kProcesses - 1);
    EXPECT_EQ(rows("dogovor").size(), 1u);
}

}  // namespace
}  // namespace plat::documents::testing
