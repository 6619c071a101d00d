// Deleting a list's row: the refusals, in their order, and the one
// transaction that takes the row with its detail, child and companion rows
// and its log row, or takes nothing.

#include "framework/lists/row_deletion.h"

#include <gtest/gtest.h>

#include "core/app/application.h"
#include "list_data.h"
#include "platform/tables/data_session.h"

namespace plat::fwtest {
namespace {

using framework::DeletionRequest;
using framework::readTableFacts;
using values::Date;
using values::Value;

// The date must exist in 2026, because the result of fromYmd is dereferenced unchecked.
Date day(int d, int m = 6) {
    return *Date::fromYmd(2026, m, d);
}

// Builds deletion requests over the fixture's own session. A test adds rows, queues the answers to
// the questions, calls remove() and then counts with rows(), which reads through a separate
// session and so sees what was really written.
class RowDeletion : public ListData {
protected:
    /// A request for the row the table stands on.
    DeletionRequest request(const std::string& alias) {
        // The request points to the fixture's session and table and its search lambda captures the
        // fixture, so it must not outlive the test. The facts and the boundary are read here: a
        // change through dictionary() or to `boundary` has to come before this call.
        DeletionRequest r;
        r.session = &session();
        r.table = &open(alias);
        r.facts = readTableFacts(app(), alias);
        r.boundary = boundary;
        r.title = "Список";
        r.author = {.user_id = 1, .user_name = "admin", .computer = "pc1 # ivan"};
        r.referenceSearch = [this] {
            return framework::ReferenceSearch{
                .defaultFolder = installation().work(),
                .currentPath = app().session().searchPath(),
                .profiles = framework::profileFolders(app(), session())};
        };
        return r;
    }
    bool remove(const std::string& alias, uint32_t recno) {
        // open() hands back the table already open in this session, so the request built next
        // refers to the same table, standing on this record.
        open(alias).go(recno);
        return framework::deleteCurrentRow(request(alias));
    }
    uint32_t order(int id, Date date, int partner = 0) {
        return add("plat_por", {{"id", id}, {"nomd", id}, {"data", date}, {"p_id", partner}});
    }

    // A document dated 10 June or earlier is refused by default, which is why the other tests date
    // their documents the 20th.
    Date boundary = day(10);
};

TEST_F(RowDeletion, PeriodBoundaryDecidesOnTheDocumentDate) {
    struct Case {
        Date boundary;
        Date date;
        // The boundary day itself is closed: with 10 June, the 10th and the 9th are refused and
        // the 11th is deleted. An empty boundary lets a dated document go but still refuses one
        // without a date.
        bool deleted;
    } cases[] = {
        {day(10), day(10), false}, {day(10), day(11), true}, {day(10), day(9), false},
        {Date(), Date(), false},   {Date(), day(1), true},
    };
    int id = 0;
    for (const Case& c : cases) {
        boundary = c.boundary;
        ui().alerts.clear();
        // Assigned rather than appended, since a refused case leaves its Yes unused and it would
        // otherwise carry over to the next case.
        ui().answers = {true};
        // Refused rows stay in the table, so every case takes a new id for its count to concern
        // one row.
        const uint32_t recno = order(++id, c.date);
        EXPECT_EQ(remove("plat_por", recno), c.deleted) << c.date.toString();
        EXPECT_EQ(rows("plat_por", "id=" + std::to_string(id)), c.deleted ? 0 : 1);
        if (!c.deleted) {
            // A single alert means that the period was checked before the question was put; a
            // question would have been recorded as well.
            ASSERT_EQ(ui().alerts.size(), 1u);
            EXPECT_EQ(ui().alerts[0],
                      "Дата документа вне рабочего диапазона (" + c.boundary.toString() + ")  ...");
        }
    }
}

TEST_F(RowDeletion, RefusalsLeaveTheRow) {
    const uint32_t recno = order(1, day(20));
    DeletionRequest denied = request("plat_por");
    denied.denied = true;
    // The request holds a pointer to the table, so moving to the row after building it still
    // decides which row is meant.
    open("plat_por").go(recno);
    EXPECT_FALSE(framework::deleteCurrentRow(denied));
    EXPECT_EQ(ui().alerts.back(), "У вас нет прав на удаление документа ...");

    ui().answers = {false};  // "No" to the question
    EXPECT_FALSE(remove("plat_por", recno));
    EXPECT_EQ(ui().alerts.back(), "Удалить документ из списка ?");
    EXPECT_EQ(ui().titles.back(), "Список");

    tables::DataSession other;  // another workstation edits the row
    core::setenvir(other);
    other.setSearchPath(app().session().searchPath());
    tables::Table& theirs = other.open("plat_por");
    // The lock is held by the second session until the test ends. The Yes below is used up by the
    // question, and the refusal that follows comes from the lock.
    ASSERT_TRUE(theirs.lockRecord(recno));
    ui().answers = {true};
    EXPECT_FALSE(remove("plat_por", recno));
    EXPECT_EQ(ui().alerts.back(), "Запись блокирована другим пользователем...");
    EXPECT_EQ(rows("plat_por"), 1);
}

TEST_F(RowDeletion, RowDeletedElsewhereMeanwhileIsNotFound) {
    const uint32_t recno = order(1, day(20));
    // The row is made current before the other session deletes it, as in a list still showing it.
    // For the same reason remove() is not used below: it would position the table again after the
    // deletion.
    open("plat_por").go(recno);
    tables::DataSession other;
    core::setenvir(other);
    other.setSearchPath(app().session().searchPath());
    tables::Table& theirs = other.open("plat_por");
    theirs.go(recno);
    theirs.markDeleted();
    ui().answers = {true};
    EXPECT_FALSE(framework::deleteCurrentRow(request("plat_por")));
    EXPECT_EQ(ui().alerts.back(), "Не найдена запись");
}

TEST_F(RowDeletion, DocumentGoesWithItsDetailRowsAndIsLogged) {
    const uint32_t recno =
        add("dover", {{"id", 7}, {"num", 7}, {"data", day(20)}, {"sotrud", "Петров"}});
    add("dov_sod", {{"id", 7}, {"text", "Бумага"}});
    add("dov_sod", {{"id", 7}, {"text", "Картридж"}});
    // A detail row of another document, which must survive: of the three rows only the two with id
    // 7 go.
    add("dov_sod", {{"id", 8}, {"text", "Чужая строка"}});
    ui().answers = {true};
    EXPECT_TRUE(remove("dover", recno));
    EXPECT_EQ(rows("dover"), 0);
    EXPECT_EQ(rows("dov_sod"), 1);
    // The $ operator tests whether the left string occurs in the right one. The name comes from
    // the deleted row's sotrud field, so the log entry describes the row that is gone.
    EXPECT_EQ(rows("log", "event_id=18 and \"Петров\"$event_info"), 1);
}

TEST_F(RowDeletion, AFailureInsideWritesNothing) {
    const uint32_t recno = add("dover", {{"id", 7}, {"num", 7}, {"data", day(20)}});
    add("dov_sod", {{"id", 7}, {"text", "Бумага"}});
    DeletionRequest r = request("dover");
    // The exception reaches the caller, and by then the row, its detail row and the log must be as
    // they were.
    r.beforeDelete = [] { throw std::runtime_error("сбой"); };
    open("dover").go(recno);
    ui().answers = {true};
    EXPECT_THROW(framework::deleteCurrentRow(r), std::runtime_error);
    EXPECT_EQ(rows("dover"), 1);
    EXPECT_EQ(rows("dov_sod"), 1);
    EXPECT_EQ(rows("log", "event_id=18"), 0);
    tables::DataSession other;  // and the lock was given back
    core::setenvir(other);
    other.setSearchPath(app().session().searchPath());
    EXPECT_TRUE(other.open("dover").lockRecord(recno));
}

TEST_F(RowDeletion, ALockedCompanionRowRefusesTheDeletion) {
    using tables::dbf::FieldType;
    tables::CreateOptions made;
    made.fields = {{"ID", FieldType::Numeric, 10, 0}, {"NOTE", FieldType::Character, 20, 0}};
    made.tags = {{.name = "ID", .key = "id"}};
    // Opened shared, so that the second session below can open the table and lock a row in it.
    made.open = {.alias = "dov_ext", .exclusive = false};
    session().create(installation().profile() + "/dov_ext", made);
    // Makes dov_ext the companion table of dover, matched through its id field. This has to
    // precede remove(), which reads the table's facts from the dictionary.
    dictionary("dover", {{"f2_name", "dov_ext"}, {"id2_field", "id"}});
    const uint32_t recno = add("dover", {{"id", 7}, {"data", day(20)}});
    const uint32_t extra = add("dov_ext", {{"id", 7}, {"note", "дополнение"}});
    add("dov_sod", {{"id", 7}, {"text", "Бумага"}});

    tables::DataSession other;
    core::setenvir(other);
    other.setSearchPath(app().session().searchPath());
    tables::Table& theirs = other.open("dov_ext");
    ASSERT_TRUE(theirs.lockRecord(extra));
    ui().answers = {true};
    EXPECT_FALSE(remove("dover", recno));
    EXPECT_EQ(ui().alerts.back(), "Запись блокирована другим пользователем...");
    // One row in each of the three tables: a lock on the companion row alone also saves the main
    // row and the detail row.
    EXPECT_EQ(rows("dover") + rows("dov_ext") + rows("dov_sod"), 3);

    theirs.unlockAll();
    // The first attempt consumed its Yes, so the second needs a new one.
    ui().answers = {true};
    EXPECT_TRUE(remove("dover", recno));
    EXPECT_EQ(rows("dover") + rows("dov_ext") + rows("dov_sod"), 0);
}

TEST_F(RowDeletion, ChildRowsGoWithTheRow) {
    // Names the child table and the field that holds the parent's key. Deleting group 3 therefore
    // takes order 1, whose p_id is 3, and leaves order 2, whose p_id is 4.
    dictionary("partn", {{"child_rel", "plat_por.p_id"}});
    const uint32_t group = add("partn", {{"kod", 3}, {"name", "Банки"}});
    order(1, day(20), 3);
    order(2, day(20), 4);
    ui().answers = {true};
    EXPECT_TRUE(remove("partn", group));
    EXPECT_EQ(rows("plat_por", "p_id=3"), 0);
    EXPECT_EQ(rows("plat_por", "p_id=4"), 1);
}

TEST_F(RowDeletion, AParentGroupStays) {
    const uint32_t parent = add("partn", {{"kod", 1}, {"name", "Все"}});
    // Group 2 points to group 1 through parent_kod, and that is enough to refuse the deletion of
    // group 1.
    add("partn", {{"kod", 2}, {"name", "Банки"}, {"parent_kod", 1}});
    ui().answers = {true};
    EXPECT_FALSE(remove("partn", parent));
    EXPECT_EQ(ui().alerts.back(), "Группа является родителем для другой группы !!!");
    EXPECT_EQ(rows("partn"), 2);
}

TEST_F(RowDeletion, AReferenceInAnyProfileRefuses) {
    // A second profile in a folder of its own, holding an order of partner 5.
    const std::string second = installation().program() + "/second";
    std::filesystem::create_directories(second);
    // The table is copied together with its index file while it has no rows, so the only reference
    // to partner 5 is the one added to the copy below.
    std::filesystem::copy_file(installation().profile() + "/plat_por.dbf",
                               second + "/plat_por.dbf");
    std::filesystem::copy_file(installation().profile() + "/plat_por.cdx",
                               second + "/plat_por.cdx");
    // Registers the second folder as a profile; its setupname is what the refusal puts before the
    // table and field.
    add("setuplst", {{"setupname", "филиал"}, {"pathstr", "$second/;$"}});
    {
        // Opened by full path, so the row goes to the copy and not to the current profile's
        // plat_por. The block ends this session before the search starts.
        tables::DataSession branch;
        core::setenvir(branch);
        const std::vector<tables::Assignment> row{{"id", 1}, {"p_id", 5}, {"fr_id", 9}};
        branch.open(second + "/plat_por.dbf").append(row);
    }
    const uint32_t partner = add("postav", {{"kod", 5}, {"name", "Рога и копыта"}});
    // No order names partner 6 in either profile, so the same search lets it go.
    const uint32_t unused = add("postav", {{"kod", 6}, {"name", "Никем не названный"}});
    add("postav", {{"kod", 9}, {"name", "Своя фирма"}});

    ui().answers = {true};
    EXPECT_FALSE(remove("postav", partner));
    EXPECT_EQ(ui().alerts.back(),
              "Имеются ссылки на запись в :\nфилиал:plat_por.p_id\nудаление невозможно !!!");
    EXPECT_EQ(rows("postav"), 3);

    ui().answers = {true};
    EXPECT_TRUE(remove("postav", unused));
    EXPECT_EQ(rows("postav"), 2);
}

}  // namespace
}  // namespace plat::fwtest
