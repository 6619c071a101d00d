// The wrapper as the prints use it: templates on disk, the object shown, the
// data folder of their databases, the sink and its hooks, and what the
// release cleans up.

#include "reporting/frwrap/frwrap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../../core/app/app_fixture.h"
#include "../../support/qt_app.h"
#include "core/reports/report_objects.h"
#include "core/reports/template_functions.h"
#include "platform/os/clock.h"
#include "platform/printing/folder_connection.h"
#include "platform/values/codepage.h"
#include "reporting/frwrap/connection_text.h"

namespace plat::reporting {
namespace {

namespace fs = std::filesystem;
using core::testing::AppTest;

/// A wrapper whose hooks note what they were told.
class Noting final : public frwrap {
public:
    Noting(core::aplication& app, const FrwrapOptions& options) : frwrap(app, options) {}
    // Holds the calls in the order they came; a test counts entries by their exact text.
    std::vector<std::string> log;
    void onbegindoc() override { log.push_back("begindoc"); }
    void onbeginpage(int n) override { log.push_back("beginpage " + std::to_string(n)); }
    void onenddoc() override { log.push_back("enddoc"); }
};

// Puts its own maker and presenter in place of the global hooks, so a test sees which objects were
// asked for and which texts reached the screen. The templates are still read and laid out by the
// real generator.
class FrwrapTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        test::qtApp();
        app_ = start();
        // The name is noted before the object is made, so a request counts even if it yields
        // nothing.
        core::setReportMaker([this](std::string_view name) {
            made_.emplace_back(name);
            return printing::createReportObject(name);
        });
        // Stands in for the preview: each presentation becomes one entry of shown_, with the texts
        // of all its pages run together in page order.
        printing::setReportPresenter([this](const printing::Presentation& p) {
            std::vector<std::string> texts;
            for (const printing::Page& page : p.document->pages)
                for (const printing::TextRun& t : page.texts) texts.push_back(t.text);
            shown_.push_back(texts);
            // Runs inside show(), so a test can change the program's state while a report is on
            // the screen.
            if (whileShown_) whileShown_();
        });
    }
    // The maker and the presenter capture this fixture, so both are taken back before it goes. The
    // clock is reset as well, because a test may have set one that lives on its own stack.
    void TearDown() override {
        printing::setReportPresenter({});
        core::setReportMaker({});
        os::setClock(nullptr);
        app_.reset();
        AppTest::TearDown();
    }
    // Writes into the test's working folder, replacing a file of the same name, and returns the
    // full path that a wrapper is given.
    std::string file(const std::string& name, const std::string& text) {
        const std::string path = work() + "/" + name;
        std::ofstream(path) << text;
        return path;
    }
    /// A one-page template that prints its own name.
    std::string titled(const std::string& name, const std::string& more = {}) {
        // The extra lines go between the page and the band, so databases and sources are declared
        // before any band that could use them. The one box prints the name, which is how a test
        // recognises the template in shown_.
        return file(name + ".frf", "frf 1\npage width 100 height 70 margins 10 10 10 10\n" + more +
                                       "band title\nbox 0 0 80 5 = " + name + "\n");
    }
    // The folder "/stored" and the table "stored" are markers: finding them after a template was
    // added means that the wrapper left that part alone.
    std::string withDatabase(const std::string& name) {
        return titled(name,
                      "database database1 \"Provider=PlatPor.Tables.1;Data Source=/stored\"\n"
                      "source items table stored database database1\n");
    }
    // For templates that declare database1, as withDatabase makes them, since the object found is
    // used directly.
    static std::string connection(printing::ReportObject& r) {
        return r.findobject("database1")->prop("databasename").text();
    }
    // Counts the requests since SetUp, whatever the letter case of the name asked for.
    int composites() const {
        return static_cast<int>(std::count_if(made_.begin(), made_.end(), [](const std::string& n) {
            return values::toLower(n) == "frwrapper.compositereport";
        }));
    }

    std::unique_ptr<core::aplication> app_;
    std::vector<std::string> made_;
    // One entry for each presentation, not for each template: a composite of two templates adds a
    // single entry with the texts of both.
    std::vector<std::vector<std::string>> shown_;
    std::function<void()> whileShown_;
};

TEST_F(FrwrapTest, OneTemplateIsShownItselfWithoutAComposite) {
    auto wrap = frwrap::create(*app_, {.report = titled("первый")});
    ASSERT_NE(wrap, nullptr);
    // Kept as a raw pointer because identity is the point: frapp() must hand out the wrapper's own
    // report, and the same one on a second call.
    printing::Report* shown = wrap->frapp();
    ASSERT_EQ(wrap->reports().size(), 1u);
    EXPECT_EQ(shown, wrap->reports()[0].get());
    EXPECT_EQ(wrap->frapp(), shown);
    EXPECT_EQ(composites(), 0);
    shown->setTitle("Платежное поручение ...");
    EXPECT_TRUE(wrap->show());
    EXPECT_EQ(shown_, (std::vector<std::vector<std::string>>{{"первый"}}));
}

TEST_F(FrwrapTest, SeveralTemplatesShowAsOneCompositeTheLastAddedFirst) {
    auto wrap = frwrap::create(*app_, {.report = titled("первый")});
    wrap->addreport(titled("второй"));
    // Set before the first frapp(), and expected on the composite and on both of its members.
    wrap->showprogress = true;
    printing::Report* shown = wrap->frapp();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->kind(), printing::Report::Kind::Composite);
    EXPECT_TRUE(shown->showProgress());
    for (const auto& r : wrap->reports()) EXPECT_TRUE(r->showProgress());

    // The composite exists by now, so this template joins the wrapper but not what is shown: the
    // texts stay at two, the later of the two early templates first.
    wrap->addreport(titled("поздний"));
    EXPECT_EQ(wrap->frapp(), shown) << "built once";
    EXPECT_EQ(composites(), 1);
    EXPECT_TRUE(wrap->show());
    EXPECT_EQ(shown_, (std::vector<std::vector<std::string>>{{"второй", "первый"}}))
        << "a template added after the first read is not shown";
}

TEST_F(FrwrapTest, WithoutTheGeneratorThereIsNoWrapper) {
    // Replaces the maker of SetUp for this test with one that makes nothing; create must answer
    // null rather than a wrapper without a generator.
    core::setReportMaker([](std::string_view) { return nullptr; });
    EXPECT_EQ(frwrap::create(*app_, {.report = titled("первый")}), nullptr);
}

TEST_F(FrwrapTest, TheSinkIsBoundToEveryTemplateUnlessTold) {
    // With noEvent there is no handler at all, so even the derived class's hooks stay silent
    // through a full show.
    auto quiet = frwrap::create<Noting>(*app_, {.report = titled("тихий"), .noEvent = true});
    EXPECT_EQ(quiet->EvHandler(), nullptr);
    EXPECT_EQ(quiet->reports()[0]->sink(), nullptr);
    EXPECT_TRUE(quiet->show());
    EXPECT_TRUE(quiet->log.empty());
    quiet.reset();

    auto heard = frwrap::create<Noting>(*app_, {.report = titled("первый")});
    heard->addreport(titled("второй"));
    ASSERT_NE(heard->EvHandler(), nullptr);
    for (const auto& r : heard->reports()) EXPECT_EQ(r->sink(), heard->EvHandler());
    heard->reports()[0]->setTitle("x");
    ASSERT_TRUE(heard->show());
    // Two templates give two of each: the document hooks fire once per member, not once for the
    // composite.
    EXPECT_EQ(std::count(heard->log.begin(), heard->log.end(), "begindoc"), 2);
    EXPECT_EQ(std::count(heard->log.begin(), heard->log.end(), "enddoc"), 2);
}

TEST_F(FrwrapTest, AnEmptyDataFolderKeepsTheStoredConnection) {
    // No dataDir is given, so the connection must come out exactly as the template has it.
    auto wrap = frwrap::create(*app_, {.report = withDatabase("хранимый")});
    EXPECT_EQ(connection(*wrap->reports()[0]), "Provider=PlatPor.Tables.1;Data Source=/stored");
}

TEST_F(FrwrapTest, TheConnectionFormFollowsUseOleDbAtEachRequest) {
    app_->screen().store("use_ole_db", true);
    auto first = frwrap::create(*app_, {.report = withDatabase("первый"), .dataDir = work()});
    // Switched while the first wrapper is alive. Its connection is compared only after this, so
    // the test also shows that a text already written does not change with the variable.
    app_->screen().store("use_ole_db", false);
    auto second = frwrap::create(*app_, {.report = withDatabase("второй"), .dataDir = work()});
    EXPECT_EQ(connection(*first->reports()[0]),
              "Provider=PlatPor.Tables.1;Data Source=" + work() +
                  ";Mode=Read;Password=\"\";Collating Sequence=MACHINE");
    EXPECT_EQ(connection(*second->reports()[0]),
              "Provider=MSDASQL.1;User ID=\"\";Extended Properties=\"Driver={PlatPor Tables "
              "Driver};UID=;PWD=;SourceDB=" +
                  work() +
                  ";SourceType=DBF;Exclusive=No;BackgroundFetch=No;Collate=MACHINE;Null=Yes;"
                  "Deleted=No;\"");
    // Both texts must open the same folder, though one names it as Data Source and the other as
    // SourceDB inside the quoted properties.
    for (auto* w : {first.get(), second.get()}) {
        printing::ReportComponent* db = w->reports()[0]->findobject("database1");
        EXPECT_EQ(db->prop("connected"), values::Value(true));
        EXPECT_EQ(printing::connectionFolder(db->prop("databasename").text()), work());
    }
}

TEST_F(FrwrapTest, TheTemplateReadsItsTablesFromTheDataFolderInEitherForm) {
    {
        // The session ends with this block, so the table is written and closed before a report
        // opens it.
        tables::DataSession s;
        s.setDefaultFolder(work());
        tables::Table& t =
            s.create("tmp_plat", {.fields = {{"POL", tables::dbf::FieldType::Character, 20, 0}}});
        for (const char* name : {"Ромашка", "Лютик"}) {
            const tables::Assignment row[] = {{"POL", values::Value(name)}};
            t.append(row);
        }
    }
    // The template itself points at "/stored", so the rows can come from the working folder only
    // through the dataDir given to the wrapper.
    const std::string path =
        file("журнал.frf",
             "frf 1\npage width 100 height 70 margins 10 10 10 10\n"
             "database database1 \"Provider=PlatPor.Tables.1;Data Source=/stored\"\n"
             "source items table tmp_plat database database1\n"
             "band data source items\nbox 0 0 80 5 = [items.pol]\n");
    // One show per form of connection, hence two equal entries in shown_, each with the rows in
    // the order they were appended.
    for (bool provider : {true, false}) {
        app_->screen().store("use_ole_db", provider);
        auto wrap = frwrap::create(*app_, {.report = path, .dataDir = work()});
        ASSERT_TRUE(wrap->show()) << (messages_.alerts.empty() ? "" : messages_.alerts[0]);
    }
    EXPECT_EQ(shown_,
              (std::vector<std::vector<std::string>>{{"Ромашка", "Лютик"}, {"Ромашка", "Лютик"}}));
}

TEST_F(FrwrapTest, ATableComponentIsPointedAtTheTableNamed) {
    // Created without a first template; the reports come from addreport alone, which takes the
    // path, the table and the component to point at it.
    auto wrap = frwrap::create(*app_, {.dataDir = work()});
    printing::ReportObject* r = wrap->addreport(withDatabase("таблица"), "tmp_plat", "items");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->findobject("items")->prop("TableName").text(), "tmp_plat");
    // A component the template lacks is no failure: the report is still added and gets the data
    // folder, while "items" keeps its own table.
    printing::ReportObject* other = wrap->addreport(withDatabase("другая"), "tmp_plat", "nosuch");
    EXPECT_EQ(other->findobject("items")->prop("TableName").text(), "stored");
    EXPECT_EQ(printing::connectionFolder(connection(*other)), work())
        << "only the connection changes";
}

// Four templates give one copy. The first comes through create, the third names a component that
// does not exist, and the fourth passes true as its last argument; the second alone meets the
// conditions.
TEST_F(FrwrapTest, DuplicatesAreMadeOnlyWhenAskedAndNeverShown) {
    app_->screen().store("dup_report", true);
    auto wrap = frwrap::create(*app_, {.report = withDatabase("первый"), .dataDir = work()});
    EXPECT_TRUE(wrap->duplicates().empty()) << "the first template is never duplicated";
    wrap->addreport(withDatabase("второй"), "tmp_plat", "items");
    wrap->addreport(withDatabase("третий"), "tmp_plat", "nosuch");
    wrap->addreport(withDatabase("четвертый"), "tmp_plat", "items", true);
    ASSERT_EQ(wrap->duplicates().size(), 1u);
    printing::ReportObject& copy = *wrap->duplicates()[0];
    // The copy is read from the same file and pointed at the same table, but no sink is bound to
    // it.
    EXPECT_EQ(copy.filename(), work() + "/второй.frf");
    EXPECT_EQ(copy.findobject("items")->prop("TableName").text(), "tmp_plat");
    EXPECT_EQ(copy.sink(), nullptr);
    auto* shown = dynamic_cast<printing::CompositeReport*>(wrap->frapp());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->size(), 4u) << "the copy is not a member";
}

TEST_F(FrwrapTest, ReleaseErasesItsFilesAndRestoresTheDefaultFolder) {
    const std::string scratch = file("tmp_frep1.dbf", "x");
    auto wrap = frwrap::create(*app_, {.report = titled("первый")});
    wrap->eraseOnRelease(scratch);
    // A file that does not exist and an empty name are both accepted, and neither may disturb the
    // release.
    wrap->eraseOnRelease(work() + "/never_made.dbf");
    wrap->eraseOnRelease("");
    // Moves the default folder during the show, as a report might; show() leaves it moved, and the
    // release puts it back to the working folder.
    whileShown_ = [this] { app_->session().setDefaultFolder(program()); };
    ASSERT_TRUE(wrap->show());
    EXPECT_EQ(app_->session().defaultFolder(), program());
    wrap.reset();
    EXPECT_FALSE(fs::exists(scratch));
    EXPECT_EQ(app_->session().defaultFolder(), app_->workingFolder());
}

TEST_F(FrwrapTest, ATemplateThatCannotBeShownIsToldWithItsFileAndLine) {
    struct Case {
        std::string path;
        std::string told;
    };
    const Case cases[] = {
        {work() + "/нет.frf", work() + "/нет.frf"},
        {file("чужой.frf", "<?xml version=\"1.0\"?>\n"), "чужой.frf, строка 1"},
        {file("ошибка.frf", "frf 1\nband title\nbox 0 0 80 = x\n"), "ошибка.frf, строка 3"},
    };
    for (const Case& c : cases) {
        // Alerts pile up over the cases, so they are cleared to let the count of one hold for
        // each.
        messages_.alerts.clear();
        auto wrap = frwrap::create(*app_, {.report = c.path});
        // Creation succeeds even for a bad template; the failure comes out at show(), as false and
        // one alert.
        ASSERT_NE(wrap, nullptr);
        EXPECT_FALSE(wrap->show()) << c.path;
        ASSERT_EQ(messages_.alerts.size(), 1u) << c.path;
        EXPECT_NE(messages_.alerts[0].find(c.told), std::string::npos) << messages_.alerts[0];
    }
    EXPECT_TRUE(shown_.empty());
}

TEST_F(FrwrapTest, TemplatesSeeThePrintsVariablesAndTheProgramsFunctions) {
    // The clock stands still, so Prog_info gives the template and the check below the same moment.
    os::ManualClock clock(*values::DateTime::fromParts(2026, 12, 29, 15, 0, 0));
    os::setClock(&clock);
    app_->user_name = "Иванов";
    app_->user_id = 3;
    // One row of 21.05, which Propis must spell as roubles in words and kopecks in digits.
    printing::RowSet plat({"summa"});
    plat.add({*values::Decimal::parse("21.05")});
    auto wrap = frwrap::create(
        *app_, {.report = file("поля.frf",
                               "frf 1\npage width 150 height 70 margins 10 10 10 10\nsource plat\n"
                               "band data source plat\n"
                               "box 0 0 120 5 = [Propis(plat.summa)]\n"
                               "box 0 5 120 5 = [&Prog_info()]\n"
                               "box 0 10 120 5 = [&cinfo] [cinfo]\n")});
    // Set after the wrapper is made and still seen, since the fields are worked out at show(). The
    // template reads it with and without the ampersand, hence the name twice in the expected text.
    wrap->setVariable("cinfo", "Ромашка");
    wrap->handOver("plat", plat);
    ASSERT_TRUE(wrap->show()) << (messages_.alerts.empty() ? "" : messages_.alerts[0]);
    ASSERT_EQ(shown_.size(), 1u);
    // The bar between the texts keeps a match from running over from one box into the next.
    const std::string joined = [&] {
        std::string all;
        for (const std::string& t : shown_[0]) all += t + "|";
        return all;
    }();
    EXPECT_NE(joined.find("Двадцать один рубль 05 копеек"), std::string::npos) << joined;
    EXPECT_NE(joined.find(core::Prog_info(*app_)), std::string::npos) << joined;
    EXPECT_NE(joined.find("Ромашка Ромашка"), std::string::npos) << joined;
}

// One field is named with its source and the other without. Both must follow the current row:
// values fixed at the first row would print "Ромашка:01" twice.
TEST_F(FrwrapTest, AmpersandValuesNameTheFieldsOfTheHandedRowsWhereTheTemplateStands) {
    printing::RowSet plat({"name", "kod"});
    plat.add({values::Value("Ромашка"), values::Value("01")});
    plat.add({values::Value("Лютик"), values::Value("02")});
    auto wrap = frwrap::create(
        *app_, {.report = file("поля_строк.frf",
                               "frf 1\npage width 150 height 70 margins 10 10 10 10\nsource plat\n"
                               "band data source plat\n"
                               "box 0 0 120 5 = [&plat.name]:[&kod]\n")});
    wrap->handOver("plat", plat);
    ASSERT_TRUE(wrap->show()) << (messages_.alerts.empty() ? "" : messages_.alerts[0]);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0], (std::vector<std::string>{"Ромашка:01", "Лютик:02"}));
}

}  // namespace
}  // namespace plat::reporting
