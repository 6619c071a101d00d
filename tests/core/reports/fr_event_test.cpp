// The sink between a report and its wrapper: the hooks it passes on, the
// "&" values and the user functions it answers, over the program's own
// function table.

#include "core/reports/fr_event.h"

#include <gtest/gtest.h>

#include "../app/app_fixture.h"
#include "core/reports/template_functions.h"
#include "platform/os/clock.h"

namespace plat::core {
namespace {

/// The print's variables, as a wrapper would offer them.
class Variables final : public expr::Names {
public:
    // std::less<> lets find take a string_view without building a string. Names are matched with
    // their case.
    std::map<std::string, values::Value, std::less<>> values;
    std::optional<expr::Binding> lookup(std::string_view alias,
                                        std::string_view name) const override {
        auto it = values.find(name);
        // A name with an alias is not known here, even when the bare name is.
        if (!alias.empty() || it == values.end()) return std::nullopt;
        return expr::Binding::slot(it->second);
    }
};

/// A wrapper that notes its hooks and the report's computations.
class Parent final : public ReportHooks {
public:
    explicit Parent(const aplication& app) : functions(templateFunctions(app)) {}
    // Hooks and computations in the order they came; tests compare it whole, so an extra call
    // fails them as well.
    std::vector<std::string> log;
    // Keyed by the whole expression text: "plat.summa" is one key, not an alias and a name.
    std::map<std::string, values::Value, std::less<>> fields;
    Variables names;
    expr::FunctionLibrary functions;

    void onbegindoc() override { log.push_back("begindoc"); }
    void onbeforeprint(printing::ReportComponent& v) override {
        log.push_back("print " + v.name());
    }
    void onbeginpage(int n) override { log.push_back("beginpage " + std::to_string(n)); }
    void onendpage(int n) override { log.push_back("endpage " + std::to_string(n)); }
    void onenddoc() override { log.push_back("enddoc"); }
    void onobjectclick(printing::ReportComponent& v) override {
        log.push_back("click " + v.name());
    }
    void onprintcolumn(int column, double& width) override {
        log.push_back("column " + std::to_string(column));
        // A value no caller passes in, so a test can tell that the change got back to it.
        width = 42;
    }
    void onprintreport() override { log.push_back("printreport"); }

    values::Value calc(std::string_view expression) override {
        // Logged before the lookup, so an expression without a value leaves a trace too. Such an
        // expression gives an empty Value, not an error.
        log.push_back("calc " + std::string(expression));
        auto it = fields.find(expression);
        return it == fields.end() ? values::Value() : it->second;
    }
    const expr::Names& valueNames() const override { return names; }
    const expr::FunctionLibrary& valueFunctions() const override { return functions; }
    // The path that a TemplateError from the sink is expected to carry.
    std::string templateFile() const override { return "/r/plat.frf"; }
};

// The least a component can be: the hooks above read just its name, and it has no properties to
// give or set.
class Box final : public printing::ReportComponent {
public:
    Kind kind() const override { return Kind::Box; }
    std::string name() const override { return "summa"; }
    values::Value prop(std::string_view) const override { return {}; }
    bool setProp(std::string_view, const values::Value&) override { return false; }
};

class FrEventTest : public testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        app_ = start();
        app_->user_name = "Иванов";
        app_->user_id = 7;
        parent_ = std::make_unique<Parent>(*app_);
        sink_ = std::make_unique<fr_event>(*parent_);
    }
    void TearDown() override {
        // Done here and not in the test, because a failed ASSERT leaves the test body early. The
        // test's clock is a local that has already gone, so its address must be dropped before the
        // base class tears down.
        os::setClock(nullptr);
        AppTest::TearDown();
    }
    std::optional<values::Value> call(std::string_view name, std::vector<std::string> args) {
        // Brings the list to three places, as empty strings: {"m", "q"} becomes {"m", "q", ""}.
        // The tests can so leave out trailing arguments.
        args.resize(3);
        return sink_->onUserFunction(name, args);
    }

    // Declared in the order they depend on each other: the parent is built from the application,
    // the sink from the parent. Destruction runs the other way round, so the sink goes first.
    std::unique_ptr<aplication> app_;
    std::unique_ptr<Parent> parent_;
    std::unique_ptr<fr_event> sink_;
};

TEST_F(FrEventTest, PassesTheEventsToTheParentsHooksAndIgnoresProgress) {
    Box box;
    double width = 10;
    sink_->onBeginDoc();
    sink_->onBeginPage(1);
    sink_->onBeforePrint(box);
    // Has no counterpart in the expected log below: progress stops at the sink.
    sink_->onProgress(5);
    sink_->onPrintColumn(2, width);
    sink_->onEndPage(1);
    sink_->onEndDoc();
    sink_->onObjectClick(box);
    sink_->onPrintReport();
    EXPECT_EQ(parent_->log,
              (std::vector<std::string>{"begindoc", "beginpage 1", "print summa", "column 2",
                                        "endpage 1", "enddoc", "click summa", "printreport"}));
    EXPECT_EQ(width, 42) << "the width comes back by reference";
}

TEST_F(FrEventTest, AnswersAmpersandNamesAsExpressionsAndOthersWithNull) {
    // Prog_info is evaluated twice, once through the sink and once directly; a fixed clock gives
    // both calls the same moment.
    os::ManualClock clock(*values::DateTime::fromParts(2026, 3, 5, 9, 30, 0, 0));
    os::setClock(&clock);
    parent_->names.values.emplace("cinfo", "Фирма: Ромашка");
    std::optional<values::Value> info = sink_->onGetValue("&Prog_info()");
    ASSERT_TRUE(info && info->isText());
    EXPECT_EQ(info->text(), Prog_info(*app_));
    EXPECT_EQ(sink_->onGetValue("&cinfo")->text(), "Фирма: Ромашка");
    // Ampersands at both ends are dropped, the doubled one too, which leaves upper(cinfo) to
    // evaluate.
    EXPECT_EQ(sink_->onGetValue("&&upper(cinfo)&")->text(), "ФИРМА: РОМАШКА");
    // Without the ampersand the sink does not answer, although cinfo is a known name. No value
    // here means "not mine", which differs from an empty value.
    EXPECT_EQ(sink_->onGetValue("cinfo"), std::nullopt);
    EXPECT_EQ(sink_->onGetValue("Prog_info()"), std::nullopt);
}

TEST_F(FrEventTest, AMistakeInAnAmpersandNameNamesTheTemplate) {
    // An unknown name, an unfinished expression and a function without its argument: three kinds
    // of mistake that must arrive as the same exception type.
    for (const char* name : {"&nosuch", "&cinfo +", "&Propis()"}) {
        try {
            sink_->onGetValue(name);
            // Reached when nothing was thrown. An exception of another type passes the catch below
            // and fails the test by itself.
            ADD_FAILURE() << name << " was answered";
        } catch (const printing::TemplateError& e) {
            EXPECT_EQ(e.file(), "/r/plat.frf") << name;
        }
    }
}

TEST_F(FrEventTest, UserFunctionTakesItsArgumentsAsTheReportComputesThem) {
    // Parsed as a decimal, so 1234.56 is exact and the 56 kopecks do not depend on binary
    // rounding.
    parent_->fields.emplace("plat.summa", *values::Decimal::parse("1234.56"));
    std::optional<values::Value> words = call("Propis", {"plat.summa"});
    ASSERT_TRUE(words && words->isText());
    EXPECT_EQ(words->text(), "Одна тысяча двести тридцать четыре рубля 56 копеек");
    // One computation for one argument: the two empty places added by call are not sent to calc.
    EXPECT_EQ(parent_->log, (std::vector<std::string>{"calc plat.summa"}));
}

TEST_F(FrEventTest, UserFunctionArgumentsKeepTheirPlaces) {
    parent_->fields.emplace("m", 2451);
    parent_->fields.emplace("q", true);
    // 2451 is a month number that reads as March 2005; with true as the second argument the same
    // number gives its quarter.
    EXPECT_EQ(call("get_dstr", {"m", "q"})->text(), "1 квартал 2005 ");
    EXPECT_EQ(call("get_dstr", {"m", ""})->text(), "Март 2005 ") << "a trailing gap is left out";
    // The gap is dropped, so the function receives 2451 and true, just as with {"m", "q"}.
    EXPECT_EQ(call("get_dstr", {"m", "", "q"})->text(), "1 квартал 2005 ")
        << "a later argument closes up a gap in the middle";
    EXPECT_EQ(call("GET_DSTR", {"", "q"})->text(), "?") << "a first gap is no argument";
}

TEST_F(FrEventTest, UserFunctionWithoutAnAnswerGivesAQuestionMark) {
    parent_->fields.emplace("n", 1);
    struct Case {
        const char* name;
        std::vector<std::string> args;
    };
    // In turn: an unknown function, too few arguments, too many, and an argument whose expression
    // has no value. The report gets a visible "?" and no exception.
    for (const Case& c : {Case{"no_such_function", {"n"}}, Case{"Propis", {}},
                          Case{"Propis", {"n", "n"}}, Case{"Propis", {"nothing"}}}) {
        std::optional<values::Value> got = call(c.name, c.args);
        ASSERT_TRUE(got) << c.name;
        EXPECT_EQ(got->text(), "?") << c.name << " with " << c.args.size() << " arguments";
    }
}

TEST_F(FrEventTest, ShowbandAndNewpageAreLeftToTheGenerator) {
    // No value hands the call back to the generator, in whatever case the name is written; a "?"
    // would count as an answer.
    for (const char* name : {"showband", "SHOWBAND", "NewPage", "newpage"})
        EXPECT_EQ(call(name, {"child1"}), std::nullopt) << name;
    // calc logs whatever it is asked, so an empty log proves that "child1" was never evaluated.
    EXPECT_TRUE(parent_->log.empty()) << "their arguments are not computed";
}

}  // namespace
}  // namespace plat::core
