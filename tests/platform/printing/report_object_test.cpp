// The report objects as the program drives them: templates on disk, their
// components, the data connection, the events and composites, shown through
// a presenter that keeps what it was given.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "grid_measure.h"
#include "platform/printing/report_object.h"
#include "platform/tables/data_session.h"

namespace plat::printing {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> texts(const Page& p) {
    std::vector<std::string> out;
    for (const TextRun& t : p.texts) out.push_back(t.text);
    return out;
}

/// Writes down every event, and answers the fields that ask.
class Recorder final : public ReportEvents {
public:
    // The report is needed only for computing the arguments of user functions; without it such
    // calls are logged and left unanswered.
    explicit Recorder(ReportObject* report = nullptr) : report_(report) {}
    std::vector<std::string> log;

    void onBeginDoc() override { log.push_back("begindoc"); }
    void onEndDoc() override { log.push_back("enddoc"); }
    void onBeginPage(int n) override { log.push_back("beginpage " + std::to_string(n)); }
    void onEndPage(int n) override { log.push_back("endpage " + std::to_string(n)); }
    // Works by box name: "secret" is hidden and "shout" gets a "!". The changes hold for this one
    // printing, as the box test shows when the secret prints again after unbind. Property names
    // are found in any case, "TEXT" as well as "text".
    void onBeforePrint(ReportComponent& view) override {
        const std::string name = view.name();
        log.push_back("print " + name);
        if (name == "secret") view.setProp("Visible", false);
        if (name == "shout") view.setProp("TEXT", view.prop("text").text() + "!");
    }
    void onObjectClick(ReportComponent& view) override {
        log.push_back("click " + view.name() + " " + view.prop("text").text());
    }
    void onPrintReport() override { log.push_back("printed"); }
    // The width comes in by reference, and assigning it resizes the column. Column 1 becomes 30 mm
    // wide, the others keep what the layout gave them.
    void onPrintColumn(int column, double& width) override {
        log.push_back("column " + std::to_string(column));
        if (column == 1) width = 30;
    }
    void onProgress(int rows) override { log.push_back("rows " + std::to_string(rows)); }
    // Every name gets the same answer, so the log is what shows which name was asked.
    std::optional<values::Value> onGetValue(std::string_view name) override {
        log.push_back("get " + std::string(name));
        return values::Value("период");
    }
    std::optional<values::Value> onUserFunction(std::string_view name,
                                                std::span<const std::string> args) override {
        // Arguments come as source text, not as values, and an omitted one is an empty string.
        // Propis(r.summa, , 'x') is therefore logged as "call Propis|r.summa||'x'".
        std::string call = "call " + std::string(name);
        for (const std::string& a : args) call += "|" + a;
        log.push_back(call);
        // No answer without a report or with an empty first argument. With a report bound, the
        // function has to be called with at least one argument, since the first is read without a
        // count.
        if (!report_ || args[0].empty()) return std::nullopt;
        // The arguments are computed by the report, in its current state.
        return values::Value("<" + report_->calc(args[0]).toDisplay() + ">");
    }

private:
    ReportObject* report_;
};

// Gives each test an empty folder and a presenter that stores what is shown instead of opening a
// window. The tests write a template, load it into a report, hand over rows and then call either
// prepare, which returns the document, or showreport, which goes through the presenter.
class ReportObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = (fs::path(::testing::TempDir()) / ("report_object_" + std::to_string(getpid())))
                   .string();
        // Clears what an earlier run with the same process id may have left.
        fs::remove_all(dir_);
        fs::create_directories(dir_ + "/data");
        // The presenter is shared by the whole program. It copies the document, since the tests
        // look at it after the showing is over, and calls the test's own hook last, while the
        // presentation is still at hand.
        setReportPresenter([this](const Presentation& p) {
            shown_.push_back(*p.document);
            titles_.push_back(p.title);
            if (onShow_) onShow_(p);
        });
    }
    void TearDown() override {
        // The presenter captured this fixture, so it has to go before the fixture does.
        setReportPresenter({});
        fs::remove_all(dir_);
    }

    // The stream is a temporary and closes at once, so the file is complete when its path is
    // returned. Writing the same name again replaces the text.
    std::string file(const std::string& name, const std::string& text) {
        const std::string path = dir_ + "/" + name;
        std::ofstream(path) << text;
        return path;
    }
    /// A template over the caller's rows `r`, on a page 100 x 70 mm.
    std::string rowsTemplate(const std::string& name, const std::string& bands) {
        return file(name,
                    "frf 1\ntitle \"Из шаблона\"\npage width 100 height 70 margins 10 10 10 10\n"
                    "source r\n" +
                        bands);
    }
    // The report gets the address of the fixture's measure. Reports are locals of the tests and
    // end before it. The file is read at setFilename, so a broken template is already known here,
    // though nothing is thrown until the report is built.
    void load(ReportObject& r, const std::string& path) {
        r.setFilename(path);
        r.setMeasure(&measure_);
    }
    void makeTable(const std::string& name, std::vector<const char*> names) {
        // The session ends with this method, so the report later opens the table on its own.
        tables::DataSession session;
        session.setDefaultFolder(dir_ + "/data");
        using tables::dbf::FieldType;
        tables::Table& t =
            session.create(name, {.fields = {{"NAIM", FieldType::Character, 20, 0}}});
        for (const char* n : names) {
            std::vector<tables::Assignment> row = {{"NAIM", values::Value(n)}};
            t.append(row);
        }
    }

    std::string dir_;
    test::GridMeasure measure_;
    std::vector<Document> shown_;
    std::vector<std::string> titles_;
    // Empty unless a test sets it, and tested before the call.
    std::function<void(const Presentation&)> onShow_;
};

// Rows with n running from 1 to count; a count of 0 gives a source without rows.
RowSet numbers(int count) {
    RowSet rows({"n"});
    for (int i = 1; i <= count; ++i) rows.add({values::Value(i)});
    return rows;
}

TEST_F(ReportObjectTest, ShowsTheTemplateUnderTheTitleGiven) {
    RowSet rows = numbers(2);
    ReportObject r;
    load(r, rowsTemplate("a.frf", "band data source r\nbox 0 0 80 5 = N [r.n] из [kol]\n"));
    // The source is handed over as "R" and the variable set as "KOL", while the template says r
    // and kol: both are found without regard to case.
    r.handOver("R", rows);
    r.setVariable("KOL", values::Value(2));
    r.setTitle("Платежное поручение N 5");
    r.showreport();
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(titles_[0], "Платежное поручение N 5");
    EXPECT_EQ(texts(shown_[0].pages[0]), (std::vector<std::string>{"N 1 из 2", "N 2 из 2"}));
    // An empty title gives way to the one in the template.
    r.setTitle("");
    EXPECT_EQ(r.prepare().title, "Из шаблона");
}

// One broken template with the line and the message fragment expected of its error; a null text
// stands for a file that is absent.
struct BrokenTemplate {
    const char* text;  // nullptr: no file at all
    int line;
    const char* problem;
};

// Joins the fixture's folder and presenter with a parameter, so each case starts with a clean
// folder.
class TemplateErrors : public ReportObjectTest,
                       public ::testing::WithParamInterface<BrokenTemplate> {};

TEST_P(TemplateErrors, NameTheFileAndTheLineAndShowNothing) {
    const BrokenTemplate& b = GetParam();
    // "none.frf" is never written, and SetUp has emptied the folder, so the file is surely absent.
    const std::string path = b.text ? file("bad.frf", b.text) : dir_ + "/none.frf";
    RowSet rows = numbers(1);
    ReportObject r;
    load(r, path);
    r.handOver("r", rows);
    try {
        r.showreport();
        FAIL() << "shown";
    } catch (const TemplateError& e) {
        EXPECT_EQ(e.file(), path);
        EXPECT_EQ(e.line(), b.line) << e.what();
        EXPECT_NE(std::string(e.what()).find(b.problem), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
    }
    // The error comes before the presenter is called, so the user never sees part of a report.
    EXPECT_TRUE(shown_.empty());
}

INSTANTIATE_TEST_SUITE_P(
    All, TemplateErrors,
    ::testing::Values(
        BrokenTemplate{nullptr, 0, "не найден"},
        BrokenTemplate{"[Report]\nVersion=2.4\n", 1, "не шаблон"},
        BrokenTemplate{"frf 1\nsource r\nband data source r\nbox 0 0 10 5 width\n", 4, "width"},
        // Found only when the fields are compiled against the rows.
        BrokenTemplate{"frf 1\nsource r\n\nband data source r\n"
                       "box 0 0 50 5 = [r.nosuch]\n",
                       5, "nosuch"},
        BrokenTemplate{"frf 1\nsource r\nsource gone\nband data source r\n", 3, "gone"}));

TEST_F(ReportObjectTest, ABrokenTemplateHasNoComponentsButKeepsItsError) {
    ReportObject r;
    r.setFilename(file("bad.frf", "frf 1\ndatabase database1 \"x\"\nband\n"));
    ASSERT_NE(r.loadError(), nullptr);
    EXPECT_EQ(r.loadError()->line(), 3);
    EXPECT_EQ(r.findobject("database1"), nullptr);
    // A new file name loads afresh, clearing the old error and bringing the components back.
    r.setFilename(file("good.frf", "frf 1\ndatabase database1 \"x\"\n"));
    EXPECT_EQ(r.loadError(), nullptr);
    EXPECT_NE(r.findobject("Database1"), nullptr);
}

TEST_F(ReportObjectTest, TheDatabaseComponentSteersWhereTablesAreRead) {
    // Both tables exist from the start, so that the report can be switched from one to the other
    // by a property alone.
    makeTable("dov_tmp2", {"Бумага", "Скрепки"});
    makeTable("other", {"Клей"});
    ReportObject r;
    load(r, file("dov.frf",
                 "frf 1\ndatabase database1 \"Provider=Tables.1;Data Source=/stored;Mode=Read\"\n"
                 "source items table dov_tmp2 database database1\n"
                 "band data source items\nbox 0 0 80 5 name item = [items.naim]\n"));
    // Components are found by name in any case, whether they are databases, sources, bands or
    // boxes; an unknown name gives null.
    ReportComponent* db = r.findobject("DATABASE1");
    ReportComponent* items = r.findobject("items");
    ASSERT_NE(db, nullptr);
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(db->kind(), ReportComponent::Kind::Database);
    EXPECT_EQ(db->prop("databasename").text(), "Provider=Tables.1;Data Source=/stored;Mode=Read");
    EXPECT_EQ(items->prop("TableName").text(), "dov_tmp2");
    EXPECT_EQ(r.findobject("item")->prop("text").text(), "[items.naim]");
    EXPECT_EQ(r.findobject("nothing"), nullptr);

    // The stored folder does not exist: the error names it and the line.
    try {
        r.prepare();
        FAIL();
    } catch (const TemplateError& e) {
        EXPECT_EQ(e.line(), 3) << e.what();
        EXPECT_NE(std::string(e.what()).find("/stored"), std::string::npos) << e.what();
    }

    // The driver form of the connection text, and another table.
    EXPECT_TRUE(db->setProp("connected", false));
    EXPECT_TRUE(db->setProp("DatabaseName",
                            "Provider=MSDASQL.1;User ID=\"\";Extended Properties=\"Driver={X};"
                            "UID=;PWD=;SourceDB=" +
                                dir_ + "/data;SourceType=DBF;Exclusive=No;\""));
    EXPECT_TRUE(db->setProp("connected", true));
    Document d = r.prepare();
    EXPECT_EQ(texts(d.pages[0]), (std::vector<std::string>{"Бумага", "Скрепки"}));
    // The new table name counts from the next build on; the document already made keeps its rows.
    EXPECT_TRUE(items->setProp("TableName", "other"));
    EXPECT_EQ(texts(r.prepare().pages[0]), (std::vector<std::string>{"Клей"}));

    // setProp tells a refusal by its result and does not throw, both for a value of the wrong type
    // and for an unknown property. Reading an unknown property gives a null value.
    EXPECT_FALSE(db->setProp("connected", "да")) << "a text is no logical";
    EXPECT_FALSE(items->setProp("colour", "red"));
    EXPECT_TRUE(db->prop("colour").isNull());
}

TEST_F(ReportObjectTest, ATableOutsideTheDataFolderIsRefused) {
    ReportObject r;
    load(r, file("x.frf", "frf 1\ndatabase database1 \"Data Source=" + dir_ +
                              "/data\"\nsource items table dov_tmp2 database database1\n"
                              "band data source items\n"));
    // The template itself is sound. The name arrives through a property, so the check has to be
    // made when the table is opened and not only when the text is parsed.
    r.findobject("items")->setProp("TableName", "../../etc/passwd");
    EXPECT_THROW(r.prepare(), TemplateError);
}

TEST_F(ReportObjectTest, EventsComeInOrderWithTheirPageNumbers) {
    // Three rows of 20 mm on pages with 45 mm for rows: two pages, each
    // telling its number of the total, so the report is laid out twice.
    RowSet rows = numbers(3);
    ReportObject r;
    // The footer takes 5 of the 50 mm. Two rows fill 40 of the remaining 45, and the third would
    // need 60, so it goes to page 2.
    load(r, rowsTemplate("ev.frf",
                         "band data source r\nbox 0 0 80 20 name row = [r.n]\n"
                         "band pagefooter\nbox 0 0 80 5 name foot = [page]/[pages]\n"));
    r.handOver("r", rows);
    Recorder sink;
    r.bind(&sink);
    Document d = r.prepare();
    ASSERT_EQ(d.pages.size(), 2u);
    EXPECT_EQ(texts(d.pages[1]), (std::vector<std::string>{"3", "2/2"}));
    // Rows are told in the first pass only, pages in the final one; boxes in
    // both, and once more for the row that moves whole to the next page.
    std::vector<std::string> expected = {
        "begindoc",   "rows 1",     "print row",  "rows 2",     "print row",   "rows 3",
        "print row",  "print foot", "print row",  "print foot", "beginpage 1", "print row",
        "print row",  "print row",  "print foot", "endpage 1",  "beginpage 2", "print row",
        "print foot", "endpage 2",  "enddoc"};
    EXPECT_EQ(sink.log, expected);

    // After unbind the next build must not reach the sink, which would otherwise be called even
    // after its life has ended.
    r.unbind();
    sink.log.clear();
    r.prepare();
    EXPECT_TRUE(sink.log.empty());
}

TEST_F(ReportObjectTest, ABoxHookChangesWhatIsPrinted) {
    RowSet rows = numbers(1);
    ReportObject r;
    // The names "shout" and "secret" are the ones the recorder reacts to; the third box has no
    // name and prints as it is.
    load(r, rowsTemplate("hook.frf",
                         "band data source r name rows\nbox 0 0 20 5 name shout = [r.n]\n"
                         "box 20 0 20 5 name secret border all = тайна\nbox 40 0 20 5 = [r.n]\n"));
    r.handOver("r", rows);
    Recorder sink;
    r.bind(&sink);
    Document d = r.prepare();
    // The "!" is added to the box's text, "[r.n]!", before its fields are filled in, which gives
    // "1!" for row 1.
    EXPECT_EQ(texts(d.pages[0]), (std::vector<std::string>{"1!", "1"}));
    EXPECT_TRUE(d.pages[0].rules.empty()) << "the hidden box keeps no border";
    // Set on the template, it stays hidden without any sink.
    r.unbind();
    // Set through findobject, the property belongs to the template and lasts over builds. The
    // sink's hiding of "secret" did not last, so "тайна" is back.
    r.findobject("shout")->setProp("visible", false);
    EXPECT_EQ(texts(r.prepare().pages[0]), (std::vector<std::string>{"тайна", "1"}));
    ReportComponent* band = r.findobject("Rows");
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->kind(), ReportComponent::Kind::Band);
    // A hidden band takes its boxes with it, but the report still has a page to look at.
    EXPECT_TRUE(band->setProp("visible", false));
    EXPECT_TRUE(texts(r.prepare().pages[0]).empty());
}

TEST_F(ReportObjectTest, FieldsAskTheSinkForValuesAndFunctions) {
    RowSet rows({"summa"});
    rows.add({values::Value(*values::Decimal::parse("12.50"))});
    ReportObject r;
    // A name or function the generator does not know goes to the sink, one it knows, such as
    // UPPER, is computed at once. ShowBand and NEWPAGE act on the layout and print nothing
    // themselves, so their box gives no text.
    load(r, rowsTemplate("ask.frf",
                         "band data source r\n"
                         "box 0 0 80 5 = [&cinfo] [Propis(r.summa, , 'x')] [UPPER('a')]\n"
                         "box 0 5 80 5 = [ShowBand(\"extra\")][NEWPAGE()]\n"
                         "band child name Extra\nbox 0 0 80 5 = дочерний\n"
                         "band summary\nbox 0 0 80 5 = итог\n"));
    r.handOver("r", rows);
    // The sink is given the report, as it needs it to compute the argument of Propis.
    Recorder sink(&r);
    r.bind(&sink);
    Document d = r.prepare();
    ASSERT_EQ(d.pages.size(), 2u) << "newpage() breaks the page after its band";
    EXPECT_EQ(texts(d.pages[0]), (std::vector<std::string>{"период <12.50> A", "дочерний"}));
    // The child band still prints on page 1, below the band that asked for it; the break takes
    // effect after that, and the summary opens page 2.
    EXPECT_EQ(texts(d.pages[1]), (std::vector<std::string>{"итог"}));
    // Other events are left out, so the comparison covers just the questions and their order.
    std::vector<std::string> asked;
    for (const std::string& e : sink.log) {
        if (e.starts_with("get") || e.starts_with("call")) asked.push_back(e);
    }
    // The generator's own functions never reach the sink.
    EXPECT_EQ(asked, (std::vector<std::string>{"get &cinfo", "call Propis|r.summa||'x'"}));
}

TEST_F(ReportObjectTest, WithoutASinkAnUnknownFunctionIsAMistakeOfItsLine) {
    RowSet rows = numbers(1);
    ReportObject r;
    load(r, rowsTemplate("nosink.frf",
                         "band data source r\nbox 0 0 80 5 = [&cinfo]\n"
                         "box 0 5 80 5 = [Propis(r.n)]\n"));
    r.handOver("r", rows);
    try {
        r.prepare();
        FAIL();
    } catch (const TemplateError& e) {
        // Four lines of the frame, the band on 5, "&cinfo" on 6 and Propis on 7: the unknown
        // function is blamed, not the unknown name before it.
        EXPECT_EQ(e.line(), 7) << e.what();
    }
}

TEST_F(ReportObjectTest, ShowBandOfAMissingOrEndlessChildIsAMistake) {
    RowSet rows = numbers(1);
    // The first text asks for a band that does not exist. In the second the child shows itself,
    // which must end in an error and not in endless recursion.
    for (const char* bands : {"band data source r\nbox 0 0 80 5 = [showband('none')]\n",
                              "band data source r\nbox 0 0 80 5 = [showband('loop')]\n"
                              "band child name loop\nbox 0 0 80 5 = [showband('loop')]\n"}) {
        ReportObject r;
        load(r, rowsTemplate("child.frf", bands));
        r.handOver("r", rows);
        EXPECT_THROW(r.prepare(), TemplateError) << bands;
    }
}

TEST_F(ReportObjectTest, CalcSeesTheVariablesOutsideABuild) {
    ReportObject r;
    load(r, rowsTemplate("calc.frf", ""));
    r.setVariable("Recordcount", values::Value(4));
    // No build has run, yet the variable is there: 4 * 2 = 8, found although it was set as
    // "Recordcount".
    EXPECT_EQ(r.calc("recordcount * 2").toDisplay(), "8");
    // A field of a source has no current row outside a build, so it is an error and not an empty
    // value.
    EXPECT_THROW(r.calc("r.n"), TemplateError);
}

TEST_F(ReportObjectTest, ColumnsRunAcrossAndTheirWidthsMayChange) {
    RowSet rows = numbers(3);
    ReportObject r;
    // Pad 0 makes the text positions equal the box edges, so the columns can be read from them
    // directly.
    load(r, rowsTemplate("cols.frf", "band data source r columns 2\nbox 0 0 20 5 pad 0 = [r.n]\n"));
    r.handOver("r", rows);
    Recorder sink;
    r.bind(&sink);
    Document d = r.prepare();
    const auto& t = d.pages[0].texts;
    ASSERT_EQ(t.size(), 3u);
    // The first column was made 30 mm wide by the sink; the page has 80.
    EXPECT_DOUBLE_EQ(t[0].rect.x, 10);
    // The second column starts where the widened first one ends, 10 + 30 = 40. Row 3 finds both
    // columns used and goes back to x = 10, one line of 5 mm lower.
    EXPECT_DOUBLE_EQ(t[1].rect.x, 40);
    EXPECT_DOUBLE_EQ(t[1].rect.y, t[0].rect.y);
    EXPECT_DOUBLE_EQ(t[2].rect.x, 10);
    EXPECT_DOUBLE_EQ(t[2].rect.y, t[0].rect.y + 5);
    // The sink is asked for the width of column 2 once in this build.
    EXPECT_EQ(std::count(sink.log.begin(), sink.log.end(), "column 2"), 1);
}

TEST_F(ReportObjectTest, ACompositeShowsItsMembersInTheOrderAdded) {
    RowSet rows = numbers(1);
    ReportObject first, second;
    load(first, rowsTemplate("first.frf", "band title\nbox 0 0 80 5 name a = первый\n"));
    load(second, rowsTemplate("second.frf", "band title\nbox 0 0 80 5 name b = второй\n"));
    first.handOver("r", rows);
    second.handOver("r", rows);
    // Each member has a sink of its own, which shows to whom the composite passes an event.
    Recorder firstSink, secondSink;
    first.bind(&firstSink);
    second.bind(&secondSink);
    CompositeReport all;
    // Added in the reverse order of their names, so the pages must follow add() and not the order
    // in which the reports were made.
    all.add(second);
    all.add(first);
    all.setTitle("Журнал");
    // Runs inside showreport, while the members are still bound to their sinks.
    onShow_ = [](const Presentation& p) {
        // A click on each page, and a print.
        for (int page = 0; page < 2; ++page) {
            // Pages of the joined document count from 0. The composite has to find the member a
            // page came from: a click on page 0 goes to the second report, one on page 1 to the
            // first.
            const TextRun& t = p.document->pages[static_cast<size_t>(page)].texts[0];
            p.objectClicked(page, t.object, t.text);
        }
        p.printed();
    };
    all.showreport();
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(titles_[0], "Журнал");
    ASSERT_EQ(shown_[0].pages.size(), 2u);
    EXPECT_EQ(texts(shown_[0].pages[0]), (std::vector<std::string>{"второй"}));
    EXPECT_EQ(texts(shown_[0].pages[1]), (std::vector<std::string>{"первый"}));
    EXPECT_NE(std::find(secondSink.log.begin(), secondSink.log.end(), "click b второй"),
              secondSink.log.end());
    EXPECT_NE(std::find(firstSink.log.begin(), firstSink.log.end(), "click a первый"),
              firstSink.log.end());
    // Printing concerns the whole document, so both members hear of it, after their clicks.
    EXPECT_EQ(firstSink.log.back(), "printed");
    EXPECT_EQ(secondSink.log.back(), "printed");
}

TEST_F(ReportObjectTest, ProgressCountsTheRowsOnceAndEnds) {
    std::vector<int> told;
    // The presenter holds a reference to the local vector, so it is removed again before the test
    // ends.
    setProgressPresenter([&](const std::string&, int n) { told.push_back(n); });
    RowSet rows = numbers(2);
    ReportObject r;
    // The field [pages] makes the layout run twice, which is what could tell the rows twice.
    load(r, rowsTemplate("p.frf", "band data source r\nbox 0 0 80 5 = [r.n] [pages]\n"));
    r.handOver("r", rows);
    r.setShowProgress(true);
    r.prepare();
    setProgressPresenter({});
    // Rows 1 and 2 are told once, and -1 tells the presenter that the build is over and its
    // display can close.
    EXPECT_EQ(told, (std::vector<int>{1, 2, -1}));
}

TEST(ReportObjects, AreMadeByClassNameInAnyCase) {
    auto one = createReportObject("FRWrapper.Report");
    auto many = createReportObject("frwrapper.compositereport");
    ASSERT_NE(one, nullptr);
    ASSERT_NE(many, nullptr);
    EXPECT_EQ(one->kind(), Report::Kind::Template);
    EXPECT_EQ(many->kind(), Report::Kind::Composite);
    // An unknown or empty class name gives null and does not throw, so the caller has to test the
    // result.
    EXPECT_EQ(createReportObject("frwrapper.other"), nullptr);
    EXPECT_EQ(createReportObject(""), nullptr);
}

}  // namespace
}  // namespace plat::printing
