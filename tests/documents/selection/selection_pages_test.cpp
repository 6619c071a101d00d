// The partner, firm and group pages on a report dialog over a temporary
// installation: the joins of make_macro run by SQLite and the condition of
// make_filter select the same documents as the marks say; the members of
// nested groups; what the marks' text, copying and the page list do.

#include "documents/selection/selection_pages.h"

#include <gtest/gtest.h>

#include <QPixmap>
#include <cstdlib>
#include <set>

#include "framework/grids/qfgrid.h"
#include "framework/lists/list_data.h"
#include "framework/support/qt_app.h"
#include "platform/expr/expression.h"
#include "platform/tables/data_session.h"
#include "platform/tables/sql/query.h"
#include "platform/tables/table.h"
#include "reporting/params/report_fixture.h"

namespace plat::documents {
namespace {

using reporting::params::testing::test_rep;
using reporting::selection::RunVariables;
using reporting::selection::s_page;
using reporting::selection::sprp;
using tables::dbf::FieldType;
using values::Value;

using Keys = std::vector<int>;
using Ids = std::set<int>;

/// Six partners (1 and 2 the user's firms) and groups: 10 > 11 > 12
/// nested, 13 without members, 14 under a parent that does not exist, 15
/// and 16 each other's parents.
class SelectionPages : public fwtest::ListData {
protected:
    // Pages are registered before the dialogs that name them. Each partner's id is 100 more than
    // its kod, so code that took one for the other would select nothing or the wrong rows.
    SelectionPages() {
        registerSelectionPages();
        const char* names[] = {"Альфа", "Бета", "Гамма", "Дельта", "Эпсилон", "Зета"};
        for (int kod = 1; kod <= 6; ++kod)
            add("postav",
                {{"kod", kod}, {"id", 100 + kod}, {"name", names[kod - 1]}, {"firma", kod <= 2}});
        // Partner 4 stands in both 10 and 11, which lets tests see that a partner reached twice is
        // counted once. The list of 12 has no line end after its last key, and that key must still
        // be read.
        group(10, 0, "Опт", "3\r\n4\r\n");
        group(11, 10, "Опт Москва", "4\r\n5\r\n");
        group(12, 11, "Опт Москва Центр", "6");
        group(13, 0, "Пустая", "");
        group(14, 99, "Сирота", "2\r\n");
        group(15, 16, "Круг А", "1\r\n");
        group(16, 15, "Круг Б", "");
        // Two dialogs with the same pages, for the tests that carry marks from one to the other.
        // The page list may end with a comma; the rep_c lists further down do without it.
        forms().add("rep_a", [] { return std::make_unique<test_rep>("rep_a", "par,fir,pgrp,"); });
        forms().add("rep_b", [] { return std::make_unique<test_rep>("rep_b", "par,fir,pgrp,"); });
    }

    // A parent of 0 puts the group at the top. members is the text of id_p, one partner's kod per
    // line.
    void group(int kod, int parent, const char* name, const char* members) {
        add("partn", {{"kod", kod}, {"parent_kod", parent}, {"name", name}, {"id_p", members}});
    }

    test_rep& dialog(const std::string& name = "rep_a") {
        auto* form = openForm<test_rep>(name);
        EXPECT_NE(form, nullptr);
        return *form;
    }

    /// Twelve documents in the dialog's session: every partner with each
    /// firm; id = partner * 10 + firm.
    static void documents(test_rep& d) {
        // The cursor belongs to this dialog's session, so a newly opened dialog needs its own call
        // before byQuery or byFilter. Partner 3 with firm 2 becomes document 32.
        tables::Table& docs =
            d.session().createCursor("docs", {.fields = {{"ID", FieldType::Numeric, 5, 0},
                                                         {"KOD_P", FieldType::Numeric, 5, 0},
                                                         {"FR_ID", FieldType::Numeric, 5, 0}}});
        for (int p = 1; p <= 6; ++p)
            for (int f = 1; f <= 2; ++f)
                docs.append(std::vector<tables::Assignment>{
                    {"id", p * 10 + f}, {"kod_p", p}, {"fr_id", f}});
        for (const char* page : {"par", "pgrp"}) {
            // Comment names the field that the query joins on and Tag the field that the list's
            // condition tests. Both get the same field here, so the two ways of selecting can be
            // compared.
            d.Sprlist().page(page)->Comment = "docs.kod_p";
            d.Sprlist().page(page)->Tag = "docs.kod_p";
        }
        d.Sprlist().page("fir")->Comment = "docs.fr_id";
        d.Sprlist().page("fir")->Tag = "docs.fr_id";
    }

    // Adds to the marks already made and clears none; a key marked twice stays one mark.
    static void mark(test_rep& d, const char* page, const Keys& keys) {
        framework::qfgrid& grid = d.Sprlist().page(page)->datalist();
        for (int key : keys) grid.selection()->set(Value(key), true);
    }

    /// The documents the report's query keeps with the dialog's joins.
    static Ids byQuery(test_rep& d, RunVariables& v) {
        // Fills v, which the caller may inspect afterwards. The first text continues the FROM list
        // and the other two continue the WHERE clause.
        d.Sprlist().make_macro(v);
        tables::sql::RowReader rows =
            tables::sql::rows(d.session(),
                              "SELECT DISTINCT docs.id FROM docs" + v.cDat1Macro +
                                  " WHERE docs.id > ?" + v.cDat2Macro + v.cDat3Macro,
                              {Value(0)});
        Ids ids;
        while (rows.next()) ids.insert(static_cast<int>(rows.value(0).number().toInt64()));
        return ids;
    }

    /// The documents the list's condition keeps.
    static Ids byFilter(test_rep& d) {
        // f has to stay in scope through the loop, since the functions that the condition calls
        // come from its keys.
        reporting::selection::SelectionFilter f = d.Sprlist().make_filter();
        tables::Table& docs = d.session().table("docs");
        expr::FunctionLibrary functions = f.keys.functions();
        // The condition is either empty or begins with its own operator, so it needs a term in
        // front that is true for all rows.
        expr::Program test =
            expr::compile("docs.id > 0" + f.condition, d.session().names(), functions);
        Ids ids;
        // The program reads the fields of the current row of docs, so moving the table is what
        // gives test a new document to judge.
        for (docs.goTop(); !docs.eof(); docs.skip())
            if (test.test()) ids.insert(static_cast<int>(docs.value("id").number().toInt64()));
        return ids;
    }

    // By default both firms count: partners 3 and 5 give 31, 32, 51 and 52, and with firm 1 alone
    // 31 and 51.
    static Ids documentsOf(const std::set<int>& partners, const std::set<int>& firms = {1, 2}) {
        Ids ids;
        for (int p : partners)
            for (int f : firms) ids.insert(p * 10 + f);
        return ids;
    }
};

TEST_F(SelectionPages, TheReportsJoinsAndTheListsConditionKeepTheMarkedDocuments) {
    // Marks within one page widen the choice and marks on different pages narrow it. Both ways of
    // selecting are held to the same expected set.
    struct Case {
        const char* what;
        Keys partners, firms, groups;
        Ids expected;
    };
    // A marked group brings in its subgroups: 10 reaches 11 and 12, hence partners 3 to 6. A
    // marked group without members keeps nothing, unlike no mark at all, which keeps everything.
    // The cycle must come to an end: 15 leads to 16 and back, and yields partner 1. In the last
    // case group 11 gives 4, 5 and 6, partner 4 is marked, and firm 2 leaves document 42.
    const std::vector<Case> cases = {
        {"nothing marked", {}, {}, {}, documentsOf({1, 2, 3, 4, 5, 6})},
        {"two partners", {3, 5}, {}, {}, documentsOf({3, 5})},
        {"partners and a firm", {3, 5}, {1}, {}, documentsOf({3, 5}, {1})},
        {"a group with subgroups at every depth", {}, {}, {10}, documentsOf({3, 4, 5, 6})},
        {"a group and its subgroup", {}, {}, {10, 11}, documentsOf({3, 4, 5, 6})},
        {"a group without members", {}, {}, {13}, {}},
        {"a group under a missing parent", {}, {}, {14}, documentsOf({2})},
        {"groups on a cycle", {}, {}, {15}, documentsOf({1})},
        {"partners outside the marked group", {1, 2}, {}, {10}, {}},
        {"a partner inside the marked group, a firm", {4}, {2}, {11}, documentsOf({4}, {2})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test_rep& d = dialog();
        documents(d);
        mark(d, "par", c.partners);
        mark(d, "fir", c.firms);
        mark(d, "pgrp", c.groups);
        RunVariables v;
        EXPECT_EQ(byQuery(d, v), c.expected);
        EXPECT_EQ(byFilter(d), c.expected);
        // Closing the dialog drops its marks and its docs cursor, so the next case starts from a
        // clean one.
        installation().closeForms();
    }
}

TEST_F(SelectionPages, NoMarksLeaveTheQueryAndTheHeadingAsTheProgramsOwn) {
    test_rep& d = dialog();
    documents(d);
    RunVariables v;
    // With nothing marked the texts are empty, so a query that splices them in is left exactly as
    // written.
    d.Sprlist().make_macro(v);
    EXPECT_EQ(v.cinfo, "");
    EXPECT_EQ(v.cDat1Macro, "");
    EXPECT_EQ(v.cDat2Macro, "");
    EXPECT_EQ(v.cDat3Macro, "");
    EXPECT_EQ(d.Sprlist().make_filter().condition, "");
}

TEST_F(SelectionPages, TheJoinTextsHoldNamesOnlyAndTheKeysStayInTheKeyTables) {
    test_rep& d = dialog();
    documents(d);
    mark(d, "par", {3, 5});
    mark(d, "pgrp", {10, 11});
    RunVariables v;
    d.Sprlist().make_macro(v);
    const std::string texts = v.cDat1Macro + v.cDat2Macro + v.cDat3Macro;
    // Keys are looked for between blanks, as they would stand if written into the conditions as
    // numbers.
    for (const char* key : {"3", "5", "10", "11"})
        EXPECT_EQ(texts.find(std::string(" ") + key + " "), std::string::npos) << texts;
    const std::string keyTable = d.Sprlist().page("par")->datalist().p_dbf();
    // Each page that has marks adds a table to the FROM list, in page order. The partners use
    // their grid's own key table, while the groups need tmppgrp, which holds partners and not the
    // marked groups.
    EXPECT_EQ(v.cDat1Macro, ", " + keyTable + ", tmppgrp");
    EXPECT_EQ(d.session().table(keyTable).recordCount(), 2u);
    // Group 10 with its subgroups gives 3, 4, 5 and 6; group 11 gives 4, 5 and 6 again, so four
    // rows remain.
    EXPECT_EQ(d.session().table("tmppgrp").recordCount(), 4u)
        << "partner 4 is in two marked groups and counted once";
}

TEST_F(SelectionPages, TheHeadingNamesThePartnersThenTheFirmsEachOnce) {
    test_rep& d = dialog();
    documents(d);
    mark(d, "par", {3, 4});
    mark(d, "fir", {1});
    RunVariables v;
    d.Sprlist().make_macro(v);
    // The names are closed in by commas at both ends. Firm 1 is partner 1 of the same table, hence
    // "Альфа" after the two partners.
    EXPECT_EQ(v.cinfo, ",Гамма,Дельта,Альфа,");

    installation().closeForms();
    test_rep& again = dialog();
    documents(again);
    mark(again, "par", {1});
    mark(again, "fir", {1});
    RunVariables w;
    again.Sprlist().make_macro(w);
    EXPECT_EQ(w.cinfo, ",Альфа,") << "the same name after a comma is not added again";
}

TEST_F(SelectionPages, FiveThousandMarkedPartnersMakeAConditionAsShortAsTwo) {
    test_rep& d = dialog();
    documents(d);
    mark(d, "par", {3, 4});
    const std::string two = d.Sprlist().make_filter().condition;
    Keys many;
    // Keys 3 to 5002. The marks on 3 and 4 are already there and are not counted again, so the
    // count below is 5000.
    for (int key = 3; key < 5003; ++key) many.push_back(key);
    mark(d, "par", many);
    EXPECT_EQ(d.Sprlist().page("par")->datalist().podbor_cnt(), 5000);
    const std::string thousands = d.Sprlist().make_filter().condition;
    // The keys lie in a table that the condition looks into, so its text does not grow with the
    // number of marks.
    EXPECT_EQ(thousands, two);
    EXPECT_LE(thousands.size(), 255u);
    // Of the marked keys just 3 to 6 have documents; the others match nothing.
    EXPECT_EQ(byFilter(d), documentsOf({3, 4, 5, 6}));
    RunVariables v;
    EXPECT_EQ(byQuery(d, v), documentsOf({3, 4, 5, 6}));
}

TEST_F(SelectionPages, PagesTakePartByTheirStateOrByAnExplicitList) {
    test_rep& d = dialog();
    documents(d);
    mark(d, "par", {3});
    mark(d, "fir", {1});
    // Pages are switched by number, so the page is first turned into its number.
    d.Sprlist().setPageEnabled(d.Sprlist().numberOf(*d.Sprlist().page("fir")), false);
    RunVariables all;
    EXPECT_EQ(byQuery(d, all), documentsOf({3})) << "a disabled page stays out";
    RunVariables named;
    // A page named in the list takes part even while it is disabled, as the firm page still is
    // here.
    d.Sprlist().make_macro(named, {.pages = "fir"});
    EXPECT_EQ(named.cDat1Macro, ", " + d.Sprlist().page("fir")->datalist().p_dbf());
    RunVariables others;
    // With exclude the list names the pages to leave out. The group page would be left in, but it
    // has no marks and adds no table.
    d.Sprlist().make_macro(others, {.pages = "fir", .exclude = true});
    EXPECT_EQ(others.cDat1Macro, ", " + d.Sprlist().page("par")->datalist().p_dbf());

    // Each page loses one of its two fields: partners drop out of the query, firms out of the
    // filter. The query then keeps firm 1 for all partners, and the filter keeps partner 3 with
    // both firms.
    d.Sprlist().page("par")->Comment.clear();
    d.Sprlist().page("fir")->Tag.clear();
    // Without this the firm page would stay out of the query for being disabled, and the check on
    // Comment would show nothing.
    d.Sprlist().setPageEnabled(d.Sprlist().numberOf(*d.Sprlist().page("fir")), true);
    RunVariables noComment;
    EXPECT_EQ(byQuery(d, noComment), documentsOf({1, 2, 3, 4, 5, 6}, {1}))
        << "a page without a Comment adds nothing to the query";
    EXPECT_EQ(byFilter(d), documentsOf({3})) << "a page without a Tag adds nothing to the filter";
}

TEST_F(SelectionPages, APagesGridIsFoundByNameAndTheFieldsGoBackToTheClasses) {
    test_rep& d = dialog();
    documents(d);  // the program set its own fields
    struct Case {
        const char* name;
        const char* page;  // nullptr: no such page
    } cases[] = {
        {"par", "par"}, {" FIR ", "fir"}, {"Pgrp", "pgrp"}, {"skl", nullptr}, {"", nullptr}};
    for (const Case& c : cases) {
        // The name is matched without regard to case or to blanks around it; an unknown or empty
        // name gives nullptr.
        framework::qfgrid* grid = d.Sprlist().get_refspr(c.name);
        EXPECT_EQ(grid, c.page ? &d.Sprlist().page(c.page)->datalist() : nullptr) << c.name;
    }
    // Puts back the fields of the page classes, which are empty for these three, in place of those
    // that documents set.
    d.Sprlist().reset_tag();
    for (const char* page : {"par", "fir", "pgrp"}) {
        EXPECT_EQ(d.Sprlist().page(page)->Comment, "") << page;
        EXPECT_EQ(d.Sprlist().page(page)->Tag, "") << page;
    }
    // The mark is there, but without a field to join on it must not narrow the query.
    mark(d, "par", {3});
    RunVariables v;
    EXPECT_EQ(byQuery(d, v), documentsOf({1, 2, 3, 4, 5, 6})) << "no field, no join";
}

TEST_F(SelectionPages, TheFirmPageListsOnlyTheUsersOwnFirms) {
    test_rep& d = dialog();
    tables::Table& firms = d.Sprlist().page("fir")->datalist().table();
    std::set<int> kods;
    // All six partners are in the table behind this page, and just 1 and 2 carry firma.
    for (firms.goTop(); !firms.eof(); firms.skip())
        kods.insert(static_cast<int>(firms.value("kod").number().toInt64()));
    EXPECT_EQ(kods, (std::set<int>{1, 2}));
}

TEST_F(SelectionPages, SavedMarksComeBackOnAnotherDialogWithTheirCounts) {
    test_rep& a = dialog("rep_a");
    mark(a, "par", {2, 5});
    mark(a, "pgrp", {12});
    const std::string text = a.Sprlist().save_podbor();
    // One group in braces per page: its name, a comma, then each key with a line end. The firm
    // page has no marks and leaves no group.
    EXPECT_EQ(text, "{par,2\r\n5\r\n}{pgrp,12\r\n}");

    test_rep& b = dialog("rep_b");
    b.Sprlist().restore_podbor("{zzz,7\r\n}" + text);
    EXPECT_EQ(b.Sprlist().save_podbor(), text) << "the group of a missing page is skipped";
    const int par = b.Sprlist().numberOf(*b.Sprlist().page("par"));
    // A page with marks shows their number before its caption and is emphasised; one without marks
    // shows the plain caption.
    EXPECT_EQ(b.Sprlist().caption(par), "2:Партнеры");
    EXPECT_TRUE(b.Sprlist().emphasised(par));
    EXPECT_EQ(b.Sprlist().caption(b.Sprlist().numberOf(*b.Sprlist().page("fir"))), "Фирмы");
}

TEST_F(SelectionPages, CopiedMarksReplaceTheTargetsOwnOnThePagesBothHold) {
    test_rep& a = dialog("rep_a");
    mark(a, "par", {1, 2});
    mark(a, "fir", {1});
    test_rep& b = dialog("rep_b");
    mark(b, "par", {5});
    mark(b, "pgrp", {10});
    b.Sprlist().copyFrom(a.Sprlist());
    // The partners' mark 5 is replaced, and the group mark 10 goes as well, because the source has
    // none on that page. The target ends with the source's marks and no others.
    EXPECT_EQ(b.Sprlist().save_podbor(), "{par,1\r\n2\r\n}{fir,1\r\n}");
    EXPECT_EQ(a.Sprlist().save_podbor(), "{par,1\r\n2\r\n}{fir,1\r\n}")
        << "the source keeps its own";
}

TEST_F(SelectionPages, ThePageOfAnEmptyTableIsNotAdded) {
    reporting::selection::registerPageClass("nothing", [] {
        // The source makes a cursor with the right field but no rows, which is what keeps the page
        // out of the dialog.
        return reporting::selection::PageClass{
            .caption = "Пусто",
            .columns = {{"kod", "Код", 40}},
            .key = "kod",
            .source = [](tables::DataSession& s) -> tables::Table& {
                return s.createCursor("tmpnone", {.fields = {{"KOD", FieldType::Numeric, 5, 0}}});
            }};
    });
    forms().add("rep_c", [] { return std::make_unique<test_rep>("rep_c", "par,nothing,fir"); });
    test_rep& d = dialog("rep_c");
    EXPECT_EQ(d.Sprlist().count(), 3) << "the settings page, partners, firms";
    EXPECT_EQ(d.Sprlist().page("nothing"), nullptr);
    // Pages are numbered from 1 with the settings first, so the firms move up to 3 when the empty
    // page is left out.
    EXPECT_EQ(d.Sprlist().caption(3), "Фирмы");
}

TEST_F(SelectionPages, TheGroupPageLoadsItsTreeWhenFirstEnteredAndTheGridTakesTheKeys) {
    test_rep& d = dialog();
    s_page& groups = *d.Sprlist().page("pgrp");
    ASSERT_NE(groups.datatree(), nullptr);
    // Before the page is entered the tree holds nothing but its root; go_page is what loads the
    // groups.
    EXPECT_TRUE(groups.datatree()->onlyRoot());
    d.Sprlist().go_page(d.Sprlist().numberOf(groups));
    fwtest::settle();
    EXPECT_FALSE(groups.datatree()->onlyRoot());
    // The page has both a tree and a grid; keys must go to the grid, where the marks are made.
    EXPECT_EQ(d.focusWidget(), &groups.datalist());

    // Marks made on the partners show in their caption once the page is left.
    const int partners = d.Sprlist().numberOf(*d.Sprlist().page("par"));
    d.Sprlist().go_page(partners);
    mark(d, "par", {2, 4});
    mark(d, "pgrp", {11});
    // Leaving the partners' page is the step that refreshes its caption, so the marks have to be
    // made before it.
    d.Sprlist().go_page(d.Sprlist().numberOf(groups));
    fwtest::settle();
    EXPECT_EQ(d.Sprlist().caption(partners), "2:Партнеры");
    // Pictures of three pages are saved when PLAT_SHOTS names a folder; without it the test ends
    // here.
    if (const char* shots = std::getenv("PLAT_SHOTS")) {
        d.resize(760, 520);
        fwtest::settle();
        d.grab().save(QString::fromStdString(std::string(shots) + "/report_groups.png"));
        d.Sprlist().go_page(partners);
        fwtest::settle();
        d.grab().save(QString::fromStdString(std::string(shots) + "/report_partners.png"));
        d.Sprlist().go_page(1);
        fwtest::settle();
        d.grab().save(QString::fromStdString(std::string(shots) + "/report_settings.png"));
    }
}

TEST_F(SelectionPages, StoredTermsOfMarkedRowsSelectTheKeysThatMeetThemAll) {
    reporting::selection::registerPageClass("cond", [] {
        // A page whose rows carry a condition in gexp. Each term begins with its own operator so
        // that several can be strung together.
        return reporting::selection::PageClass{
            .caption = "Условия",
            .columns = {{"kod", "Код", 40}, {"gexp", "Условие", 200}},
            .key = "kod",
            .source = [](tables::DataSession& s) -> tables::Table& {
                tables::Table& t =
                    s.createCursor("tmpcond", {.fields = {{"KOD", FieldType::Numeric, 5, 0},
                                                          {"GEXP", FieldType::Character, 60, 0}}});
                t.append(
                    std::vector<tables::Assignment>{{"kod", 1}, {"gexp", ".and. docs.fr_id = 1"}});
                t.append(
                    std::vector<tables::Assignment>{{"kod", 2}, {"gexp", ".and. docs.kod_p > 4"}});
                // Marked below along with the others, this row has no term and must add nothing to
                // the text.
                t.append(std::vector<tables::Assignment>{{"kod", 3}, {"gexp", ""}});
                return t;
            }};
    });
    forms().add("rep_c", [] { return std::make_unique<test_rep>("rep_c", "par,fir,pgrp,cond"); });
    test_rep& d = dialog("rep_c");
    documents(d);
    EXPECT_EQ(d.Sprlist().make_opgrp("cond"), "");
    mark(d, "cond", {1, 2, 3});
    // The terms follow in row order with a blank before each, and the empty one leaves no trace.
    EXPECT_EQ(d.Sprlist().make_opgrp("cond"), " .and. docs.fr_id = 1 .and. docs.kod_p > 4");

    reporting::selection::SelectionFilter f =
        d.Sprlist().make_lopgrp("docs", "id", "cond", "docs.id");
    // Firm 1 leaves the ids ending in 1, and a partner above 4 leaves 5 and 6. The keys that meet
    // both terms are gathered in tmplop for the condition to look up.
    EXPECT_EQ(d.session().table("tmplop").recordCount(), 2u) << "documents 51 and 61";
    tables::Table& docs = d.session().table("docs");
    expr::FunctionLibrary functions = f.keys.functions();
    // The condition begins with an operator or is empty, so a true constant stands before it.
    expr::Program test = expr::compile(".T." + f.condition, d.session().names(), functions);
    Ids ids;
    for (docs.goTop(); !docs.eof(); docs.skip())
        if (test.test()) ids.insert(static_cast<int>(docs.value("id").number().toInt64()));
    EXPECT_EQ(ids, (Ids{51, 61}));

    // Groups have marks but no terms of their own, so being marked is not enough to give a
    // condition.
    mark(d, "pgrp", {10});
    EXPECT_EQ(d.Sprlist().make_lopgrp("docs", "id", "pgrp", "docs.id").condition, "")
        << "a page without stored terms gives no condition";
}

TEST(GroupMembers, AMemberListReadsOneKeyPerLine) {
    // Blanks around a key are dropped, empty lines and lines that are not numbers are skipped, a
    // bare newline separates as well as a full line end, and the last key needs none after it.
    EXPECT_EQ(memberKeys("3\r\n 4 \r\n\r\nx\n12345"), (std::vector<long long>{3, 4, 12345}));
    EXPECT_EQ(memberKeys(""), std::vector<long long>{});
}

}  // namespace
}  // namespace plat::documents
