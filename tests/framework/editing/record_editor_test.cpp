// The record editor over a fresh installation: keys, copies, locks, the
// period boundary, the event log and the one transaction of a save.

#include "framework/editing/record_editor.h"
#include "framework/editing/new_keys.h"

#include <gtest/gtest.h>

#include "core/app/working_environment.h"
#include "core/services/data_utilities.h"
#include "core/services/named_locks.h"
#include "framework/support/test_installation.h"
#include "platform/os/fault_vfs.h"
#include "platform/tables/data_session.h"
#include "platform/tables/errors.h"
#include "platform/tables/table.h"

namespace plat::framework {
namespace {

using values::Date;
using values::Decimal;
using values::Value;

using Row = std::vector<tables::Assignment>;

// `d` has to be a valid day of March 2024, because the result of fromYmd is dereferenced at once.
// Every date in these tests falls in that month, so day(10) reads as 10.03.24 in messages and row
// texts.
Date day(int d) {
    return *Date::fromYmd(2024, 3, d);
}

/// A form's side: a private session over the profile with the system tables
/// and the edited tables open, the record copies and the editor.
struct FormSide {
    // The folder and search path are set before the system tables are opened, so both are in place
    // when open_sysdata runs. Passing another `vfs` puts all file access of this session under a
    // test's control.
    FormSide(core::aplication& app, const std::string& work, const std::string& path,
             os::Vfs& vfs = os::realVfs())
        : session(vfs), editor(app, session, copies) {
        session.setDefaultFolder(work);
        session.setSearchPath(path);
        core::setenvir(session);
        core::open_sysdata(session);
    }
    // The declaration order matters: the editor is built from the session and the copies, so it
    // must come after them, and it is then also destroyed before them.
    tables::DataSession session;
    RecordCopies copies;
    RecordEditor editor;
};

class RecordEditorTest : public fwtest::FrameworkTest {
protected:
    std::string profile() { return installation().profile(); }
    std::string path() { return profile() + ";" + installation().program(); }
    /// A session of its own over the profile, as another workstation's.
    std::unique_ptr<tables::DataSession> dataSession() {
        // Unlike FormSide, this session gets no system tables and no editor. What is written
        // through it bypasses the editor, and what is read through it comes from the tables, not
        // from a form's unsaved record.
        auto s = std::make_unique<tables::DataSession>();
        s->setDefaultFolder(installation().work());
        s->setSearchPath(path());
        return s;
    }
    // Opens the document table and its item table up front. The caller owns the result, and
    // several forms may live side by side in a test to play competing users of one application
    // object.
    std::unique_ptr<FormSide> form(os::Vfs& vfs = os::realVfs()) {
        auto f = std::make_unique<FormSide>(app(), installation().work(), path(), vfs);
        f->session.open("dover");
        f->session.open("dov_sod");
        return f;
    }
    /// Writes a document with `items` rows of its list, from a session of
    /// its own.
    void addDover(int id, Date date, int items = 0, std::string firma = "Ромашка") {
        // Rows are appended directly, so no log entries arise from the setup and the tests can
        // compare the whole log. `id` also serves as `num`; with `items` 0 no list rows are
        // written.
        auto s = dataSession();
        s->open("dover").append(Row{{"id", id}, {"num", id}, {"data", date}, {"firma", firma}});
        tables::Table& rows = s->open("dov_sod");
        for (int i = 1; i <= items; ++i)
            rows.append(Row{{"id", id}, {"text", "строка " + std::to_string(i)}});
    }
    /// The rows of a table as seen from outside, one text per row.
    std::vector<std::string> rows(const std::string& table, const std::string& field) {
        // A new session per call, so each check reads the tables afresh. Texts lose their padding
        // blanks; other values go through toDisplay, so a key reads "6" and a date "11.03.24".
        auto s = dataSession();
        tables::Table& t = s->open(table, {.readOnly = true});
        std::vector<std::string> out;
        for (t.goTop(); !t.eof(); t.skip()) {
            const Value& v = t.value(field);
            out.push_back(v.isText() ? values::trimBlanks(v.text()) : v.toDisplay());
        }
        return out;
    }
    /// The log rows as "event mark".
    std::vector<std::string> logRows() {
        // The mark is trimmed but the separating space stays, so an entry with a blank mark reads
        // "16 " with a trailing space.
        auto s = dataSession();
        tables::Table& log = s->open("log", {.readOnly = true});
        std::vector<std::string> out;
        for (log.goTop(); !log.eof(); log.skip())
            out.push_back(log.value("event_id").toDisplay() + " " +
                          values::trimBlanks(log.value("eflg").text()));
        return out;
    }
    // The boundary lives in the application object, which the forms of a test share, so one call
    // affects each of them.
    void setBoundary(Date d) { app().screen().store("stop_data", d); }
    // Alerts pile up over a test. Checks therefore look at the last one or compare the count
    // before and after a step.
    const std::vector<std::string>& alerts() { return ui().alerts; }
};

// Mode 3 edits the record with this key. The tests that need a copy spell out mode 2 with the key
// of the source record.
BeginRequest edit(int key) {
    return {.alias = "dover", .mode = 3, .key = key};
}
BeginRequest create() {
    return {.alias = "dover", .mode = 1};
}

// The largest key is what counts, not the first gap: with 1 and 5 present the new record gets 6,
// and 2 to 4 stay unused.
TEST_F(RecordEditorTest, NewRecordTakesLargestKeyPlusOneAndLogsOnce) {
    addDover(1, day(1));
    addDover(5, day(2));
    auto f = form();
    ASSERT_TRUE(f->editor.begin(create()));
    EXPECT_EQ(f->editor.captionPrefix(), "Добавить ");
    f->editor.record()["data"] = day(10);
    f->editor.record()["firma"] = std::string("Василек");
    ASSERT_EQ(f->editor.save(), SaveOutcome::Saved);
    EXPECT_EQ(f->editor.savedKey(), Value(6));
    EXPECT_EQ(rows("dover", "id"), (std::vector<std::string>{"1", "5", "6"}));
    // The one blank row of the item list is written with the key.
    EXPECT_EQ(rows("dov_sod", "id"), std::vector<std::string>{"6"});
    // Two tables were written, yet the save leaves a single log row.
    EXPECT_EQ(logRows(), std::vector<std::string>{"16 "});
}

TEST_F(RecordEditorTest, KeysOfDeletedRecordsComeBack) {
    struct Case {
        std::vector<int> keys;
        int deleted;  // 0: none
        int expected;
    };
    // A deleted record no longer counts towards the largest key: of 3 and 7 with 7 deleted, 3
    // remains and the next key is 4, whereas with both alive it is 8. An empty table starts at 1.
    const Case cases[] = {{{}, 0, 1}, {{3, 7}, 0, 8}, {{3, 7}, 7, 4}};
    for (const Case& c : cases) {
        {
            // The block ends the exclusive session before the form opens the same table.
            auto s = dataSession();
            tables::Table& t = s->open("dover", {.exclusive = true});
            // Clears the rows left by the previous case, including the record its editor saved.
            t.zap();
            for (int k : c.keys) t.append(Row{{"id", k}, {"data", day(5)}});
            if (c.deleted && t.seek(Value(c.deleted), "id")) t.markDeleted();
        }
        auto f = form();
        ASSERT_TRUE(f->editor.begin(create()));
        f->editor.record()["data"] = day(9);
        ASSERT_EQ(f->editor.save(), SaveOutcome::Saved);
        EXPECT_EQ(f->editor.savedKey(), Value(c.expected)) << c.keys.size() << " " << c.deleted;
    }
}

TEST_F(RecordEditorTest, EditLogsBeforeAndAfterImagesAndReplacesTheItems) {
    addDover(4, day(3), 2, "Старая");
    auto f = form();
    ASSERT_TRUE(f->editor.begin(edit(4)));
    EXPECT_EQ(f->editor.captionPrefix(), "Изменить ");
    EXPECT_EQ(values::trimBlanks(f->editor.record()["firma"].text()), "Старая");
    // The items are edited in a working table, `tmpdata`, filled by begin. Changes there reach
    // `dov_sod` at the save.
    EXPECT_EQ(f->session.table("tmpdata").recordCount(), 2u);
    f->editor.record()["firma"] = std::string("Новая");
    // Drops "строка 1" from the working table, so "строка 2" alone must be left in the stored
    // list.
    f->session.table("tmpdata").goTop();
    f->session.table("tmpdata").markDeleted();  // the form's grid dropped a row
    ASSERT_EQ(f->editor.save(), SaveOutcome::Saved);
    EXPECT_EQ(rows("dover", "firma"), std::vector<std::string>{"Новая"});
    EXPECT_EQ(rows("dov_sod", "text"), std::vector<std::string>{"строка 2"});
    // An edit logs two rows: first "/" with the old contents, then "\" with the new ones. The
    // reads below rely on that order.
    EXPECT_EQ(logRows(), (std::vector<std::string>{"17 /", "17 \\"}));
    auto s = dataSession();
    tables::Table& log = s->open("log", {.readOnly = true});
    log.goTop();
    EXPECT_NE(log.value("event_info").text().find("Старая"), std::string::npos);
    log.skip();
    EXPECT_NE(log.value("event_info").text().find("Новая"), std::string::npos);
}

TEST_F(RecordEditorTest, SecondEditorOfOneRecordIsRefusedUntilTheFirstEnds) {
    addDover(2, day(3));
    auto first = form();
    ASSERT_TRUE(first->editor.begin(edit(2)));
    {
        // The same editor is refused for an edit and then accepted for a copy, so a refused begin
        // leaves it usable.
        auto second = form();
        EXPECT_FALSE(second->editor.begin(edit(2)));
        EXPECT_EQ(alerts().back(), "Данные заблокированы ...");
        // A copy needs no lock.
        EXPECT_TRUE(second->editor.begin({.alias = "dover", .mode = 2, .key = 2}));
    }
    ASSERT_EQ(first->editor.save(), SaveOutcome::Saved);
    // `first` still exists here, so it is the save that freed the record, not the end of its
    // session.
    auto third = form();
    EXPECT_TRUE(third->editor.begin(edit(2)));
}

// The boundary day itself is closed: with the boundary at the 10th, a document of the 10th is
// refused and one of the 11th opens.
TEST_F(RecordEditorTest, PeriodBoundaryAtOpeningAndAtSave) {
    setBoundary(day(10));
    addDover(1, day(10));
    addDover(2, day(11));
    const std::string refusal = "Дата документа вне рабочего диапазона (10.03.24)  ...";
    auto f = form();
    EXPECT_FALSE(f->editor.begin(edit(1)));
    EXPECT_EQ(alerts().back(), refusal);
    EXPECT_TRUE(f->editor.begin(edit(2)));
    // Ends the edit of record 2 without saving, before the editor is given another record.
    f->editor.release();

    // A copy of a closed document opens; it is saved only with a later date.
    ASSERT_TRUE(f->editor.begin({.alias = "dover", .mode = 2, .key = 1}));
    // The copy took over the date of its source, the 10th, so saving it unchanged meets the same
    // refusal as the edit did.
    EXPECT_EQ(f->editor.save(), SaveOutcome::Refused);
    EXPECT_EQ(alerts().back(), refusal);
    EXPECT_EQ(rows("dover", "id").size(), 2u);
    // A date-time counts by its day: one after the boundary passes the
    // period test (and this date field then refuses it by name).
    f->editor.record()["data"] = values::DateTime(day(10), 23 * 3600 * 1000);
    // 23:00 on the 10th is later than the start of the boundary day but still belongs to it, so it
    // is refused.
    EXPECT_EQ(f->editor.save(), SaveOutcome::Refused);
    EXPECT_EQ(alerts().back(), refusal);
    f->editor.record()["data"] = values::DateTime(day(12), 0);
    // The outcome is not checked; what matters is that the last alert is no longer the period
    // message.
    f->editor.save();
    EXPECT_NE(alerts().back(), refusal);
    f->editor.record()["data"] = day(12);
    EXPECT_EQ(f->editor.save(), SaveOutcome::Saved);
    EXPECT_EQ(rows("dover", "id").size(), 3u);
}

// The period test at the save looks at the new date: the stored 11th is open, the typed 9th is
// not. The user can still correct the form, so the record must stay locked for others.
TEST_F(RecordEditorTest, RefusedSaveKeepsTheEditLock) {
    setBoundary(day(10));
    addDover(2, day(11));
    auto f = form();
    ASSERT_TRUE(f->editor.begin(edit(2)));
    f->editor.record()["data"] = day(9);
    EXPECT_EQ(f->editor.save(), SaveOutcome::Refused);
    auto other = form();
    EXPECT_FALSE(other->editor.begin(edit(2)));
    EXPECT_EQ(rows("dover", "data"), std::vector<std::string>{"11.03.24"});
}

TEST_F(RecordEditorTest, RightsRefuseTheOpening) {
    addDover(1, day(5));
    struct Case {
        EditRights rights;
        int mode;
        int key;              // 0: the list is empty
        const char* message;  // nullptr: opens
    };
    // The listed numbers are the denied ones: a right numbered 500 is refused, while 501, which is
    // not in the list, passes.
    app().cright = ",0,500,";
    const char* const noAdding = "У вас нет прав на добавление данных !!!";
    // A copy is judged by the add right when one is set, else by the edit right. So mode 2 with
    // edit 500 alone is refused, but with add 501 beside it opens. With key 0 even mode 3 is
    // judged as adding.
    const Case cases[] = {
        {{.access = 500}, 3, 1, "У вас нет прав на эту операцию !!!"},
        {{.add = 500}, 1, 1, noAdding},
        {{.add = 500}, 3, 1, nullptr},
        {{.edit = 500}, 3, 1, "У вас нет прав на изменение данных !!!"},
        {{.edit = 500}, 2, 1, "У вас нет прав на изменение данных !!!"},  // no add right set
        {{.add = 501, .edit = 500}, 2, 1, nullptr},
        // An edit or a copy on an empty list, or a call without a mode, adds.
        {{.add = 500}, 3, 0, noAdding},
        {{.add = 500}, 2, 0, noAdding},
        {{.add = 500}, 0, 1, noAdding},
        {{.add = 501, .edit = 500}, 3, 0, nullptr},
    };
    for (const Case& c : cases) {
        // A new form for each case, so a record opened by one case is not still held by this
        // editor in the next.
        auto f = form();
        const size_t before = alerts().size();
        const bool opened =
            f->editor.begin({.alias = "dover", .rights = c.rights, .mode = c.mode, .key = c.key});
        // A null message stands for success, and then the alert count must not have grown either.
        EXPECT_EQ(opened, c.message == nullptr) << c.mode << " " << c.key;
        if (c.message) {
            EXPECT_EQ(alerts().back(), c.message);
        } else {
            EXPECT_EQ(alerts().size(), before);
        }
    }
}

TEST_F(RecordEditorTest, EmptyKeyOpensANewRecordAndAMissingOneIsRefused) {
    auto f = form();
    ASSERT_TRUE(f->editor.begin({.alias = "dover", .mode = 3, .key = 0}));
    // The mode asked for was 3, but the editor reports New: key 0 turns an edit into an addition.
    // A key that is given but not found, such as 42, is refused instead.
    EXPECT_EQ(f->editor.mode(), EditMode::New);
    EXPECT_EQ(f->editor.captionPrefix(), "Добавить ");
    EXPECT_FALSE(f->editor.begin(edit(42)));
    EXPECT_EQ(alerts().back(), "Не найдена запись");
}

TEST_F(RecordEditorTest, WaitingForTheNamedLockCanBeGivenUp) {
    auto holder = form();
    // Takes the named lock that a save of a new `dover` record needs, so the save below has to
    // wait.
    ASSERT_TRUE(core::LOCK_DB(holder->session, "3"));
    std::vector<std::string> told;
    // Returning false ends the wait, which is why a single message is collected. The callback
    // refers to the local `told`, so it has to be replaced before the test ends.
    core::setLockWait([&told](const std::string& what, int) {
        told.push_back(what);
        return false;  // the user gives up
    });
    auto f = form();
    ASSERT_TRUE(f->editor.begin(create()));
    f->editor.record()["data"] = day(5);
    EXPECT_EQ(f->editor.save(), SaveOutcome::Refused);
    EXPECT_EQ(told, std::vector<std::string>{"Ожидаю блокировки ..."});
    EXPECT_TRUE(rows("dover", "id").empty());
    // The record has no key after the refusal, so the retry below makes one afresh.
    EXPECT_TRUE(f->editor.record()["id"].isEmpty());
    core::unlock_db(holder->session);
    core::setLockWait([](const std::string&, int) { return true; });
    EXPECT_EQ(f->editor.save(), SaveOutcome::Saved);
}

TEST_F(RecordEditorTest, HookUnderTheKeyLockRefusesWithNothingWritten) {
    auto f = form();
    ASSERT_TRUE(f->editor.begin(create()));
    f->editor.record()["data"] = day(5);
    bool lockHeld = false;
    // The hook tries the same lock from a second session; failing to get it shows that the save
    // holds it at this moment. Returning false then refuses the save.
    const SaveSteps steps{.underKeyLock = [&] {
        auto other = form();
        lockHeld = !core::LOCK_DB(other->session, "3");
        return false;
    }};
    EXPECT_EQ(f->editor.save(steps), SaveOutcome::Refused);
    // The flag starts as false, so this also proves that the hook was called.
    EXPECT_TRUE(lockHeld);
    EXPECT_TRUE(rows("dover", "id").empty());
    EXPECT_TRUE(f->editor.record()["id"].isEmpty());  // the key made for it is gone again
    auto other = form();
    EXPECT_TRUE(core::LOCK_DB(other->session, "3"));  // and the lock given back
}

TEST_F(RecordEditorTest, AKeyThatCannotBeMadeStopsTheSave) {
    auto f = form();
    ASSERT_TRUE(f->editor.begin(create()));
    f->editor.record()["data"] = day(5);
    // Value(false) is the sign that no key could be made, both from this hook and from getnewid
    // below.
    const SaveSteps steps{.newKey = [](tables::Table&) { return Value(false); }};
    EXPECT_EQ(f->editor.save(steps), SaveOutcome::Refused);
    EXPECT_EQ(alerts().back(), "Ошибка кодирования !!!\nобратитесь к программисту");
    EXPECT_TRUE(rows("dover", "id").empty());
    auto other = form();
    EXPECT_TRUE(core::LOCK_DB(other->session, "3"));
    // A numbered table whose key field holds text cannot be numbered.
    tables::Table& sod = f->session.table("dov_sod");
    EXPECT_EQ(getnewid(sod, "text", false), Value(false));
    // The new record was not saved, so `dov_sod` is still empty and numbering begins at 1.
    EXPECT_EQ(getnewid(sod, "id", false), Value(1));
}

TEST_F(RecordEditorTest, FailedCommitWritesNothingAndKeepsWhatWasTyped) {
    addDover(3, day(5), 1, "Прежняя");
    // Declared before the form, so that it outlives the session that works through it.
    os::FaultVfs faults(os::realVfs());
    auto f = form(faults);
    ASSERT_TRUE(f->editor.begin(edit(3)));
    f->editor.record()["firma"] = std::string("Набранная");
    // Armed after begin and counted from the events so far, so the fault hits the third event from
    // here, within the save.
    faults.arm({.kind = os::FaultKind::Fail, .atEvent = faults.events() + 3, .errnum = 28});
    // A failed write comes out as an exception, not as SaveOutcome::Refused; that outcome is for
    // saves the editor itself turns down.
    EXPECT_THROW(f->editor.save(), tables::TableError);
    EXPECT_EQ(rows("dover", "firma"), std::vector<std::string>{"Прежняя"});
    EXPECT_EQ(rows("dov_sod", "text"), std::vector<std::string>{"строка 1"});
    EXPECT_TRUE(logRows().empty());
    EXPECT_EQ(values::trimBlanks(f->editor.record()["firma"].text()), "Набранная");
    auto other = form();
    EXPECT_FALSE(other->editor.begin(edit(3)));  // still ours
    // The result is not looked at; the next line checks in the lock table that this session now
    // holds record 3.
    core::LOCK_DB(other->session, "3");
    EXPECT_TRUE(other->session.table("lock").isRecordLocked(3));  // the named lock was given back
    // Must be given back before the retry, which needs the same named lock.
    core::unlock_db(other->session);
    faults.arm({});
    // The same editor saves again without a new begin, as the typed values and the edit lock
    // outlived the failure.
    ASSERT_EQ(f->editor.save(), SaveOutcome::Saved);
    EXPECT_EQ(rows("dover", "firma"), std::vector<std::string>{"Набранная"});
}

TEST_F(RecordEditorTest, UniqueKeysAndACompanionRowThatIsMadeWhenMissing) {
    {
        auto s = dataSession();
        using tables::dbf::FieldType;
        // Both tables are created in the profile folder, which is on the search path, so the form
        // can open them by name.
        s->create(profile() + "/card.dbf",
                  {.fields = {{"ID", FieldType::Character, 32}, {"NAME", FieldType::Character, 20}},
                   .tags = {{.name = "ID", .key = "id"}}});
        s->create(profile() + "/card_ext.dbf", {.fields = {{"CARD_ID", FieldType::Character, 32},
                                                           {"NOTE", FieldType::Character, 30}},
                                                .tags = {{.name = "CARD_ID", .key = "card_id"}}});
    }
    // This row is what ties the tables together: `card_ext` is the companion of `card`, its
    // `card_id` holding the key in `id`. It is added before the form is made.
    app()
        .session()
        .table("data_dict")
        .append(Row{{"f_name", "card"},
                    {"id_field", "id"},
                    {"f2_name", "card_ext"},
                    {"id2_field", "card_id"},
                    {"lock_num", 14},
                    {"is_newid", true}});
    auto f = form();
    f->session.open("card");
    f->session.open("card_ext");
    ASSERT_TRUE(f->editor.begin({.alias = "card", .mode = 1}));
    f->editor.record()["name"] = std::string("первая");
    (*f->editor.companionRecord())["note"] = std::string("примечание");
    ASSERT_EQ(f->editor.save(), SaveOutcome::Saved);
    const std::string key = f->editor.savedKey().text();
    // With `is_newid` set the key is a text of 32 uppercase hexadecimal digits, not the largest
    // key plus one, and it fills the key field exactly.
    EXPECT_EQ(key.size(), 32u);
    EXPECT_EQ(key.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_EQ(rows("card_ext", "card_id"), std::vector<std::string>{key});

    {
        // Removes the companion row behind the editor's back, leaving `card` with a record that
        // has no partner.
        auto s = dataSession();
        tables::Table& ext = s->open("card_ext");
        ext.goTop();
        ext.markDeleted();
    }
    ASSERT_TRUE(f->editor.begin({.alias = "card", .mode = 3, .key = key}));
    // The edit still opens, with a blank companion record in place of the deleted one: the note is
    // empty, not "примечание".
    EXPECT_TRUE(values::trimmedText((*f->editor.companionRecord())["note"]).empty());
    (*f->editor.companionRecord())["note"] = std::string("снова");
    ASSERT_EQ(f->editor.save(), SaveOutcome::Saved);
    // The save made one new companion row, and the next check shows that it carries the key of the
    // edited record.
    EXPECT_EQ(rows("card_ext", "note"), std::vector<std::string>{"снова"});
    EXPECT_EQ(rows("card_ext", "card_id"), std::vector<std::string>{key});
}

}  // namespace
}  // namespace plat::framework
