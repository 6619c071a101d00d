// The functions templates may call, compiled and run as a template's field
// would be, and the program information text.

#include "core/reports/template_functions.h"

#include <gtest/gtest.h>

#include "../app/app_fixture.h"
#include "platform/expr/expression.h"
#include "platform/os/clock.h"

namespace plat::core {
namespace {

// Compiles short expressions against the function library that templates get, runs them and
// compares the displayed results. Each test starts an application under a manual clock, which has
// to be set before start() so that the application sees the fixed time from its beginning.
class TemplateFunctionsTest : public testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        os::setClock(&clock_);
        app_ = start();
    }
    void TearDown() override {
        // The clock is a member of this fixture, so the global pointer to it is dropped before the
        // member goes away.
        os::setClock(nullptr);
        AppTest::TearDown();
    }
    values::Value run(const std::string& text) {
        const expr::FunctionLibrary functions = templateFunctions(*app_);
        // NoNames offers no fields, so the expressions may use only constants and library
        // functions.
        expr::Program program = expr::compile(text, expr::NoNames(), functions);
        return program.evaluate();
    }

    os::ManualClock clock_{*values::DateTime::fromParts(2026, 12, 29, 14, 5, 9)};
    std::unique_ptr<aplication> app_;
};

TEST_F(TemplateFunctionsTest, ProgInfoNamesProfileUserAndTime) {
    // Without a user the middle part is empty and has no brackets, which leaves two commas in a
    // row.
    EXPECT_EQ(Prog_info(*app_), app_->profilname() + ",,29.12.26 14:05:09") << "nobody logged in";
    app_->user_name = "Петров";
    app_->user_id = 12;
    EXPECT_EQ(run("PROG_INFO()").text(), app_->profilname() + ",Петров(12),29.12.26 14:05:09");
    EXPECT_FALSE(app_->profilname().empty());
}

TEST_F(TemplateFunctionsTest, TheProcedureLibrarysFunctionsAnswerInTemplates) {
    struct Case {
        const char* call;
        const char* shown;
    };
    const Case cases[] = {
        {"Propis(1234.56)", "Одна тысяча двести тридцать четыре рубля 56 копеек"},
        {"Money2Str(2.5, .T.)", "Три"},
        {"money2str(21, .F., 2, .T., .T.)", "двадцать один рубль ноль копеек"},
        {"Num_to_propis(7)", "Семь"},
        {"Num_ToStr(2.50)", "2.5"},
        {"RMonth(3)", "Март"},
        {"RMonth(13)", ".F."},
        {"RWeek(1)", "Воскресение"},
        {"Get_dStr(2451, .T.)", "1 квартал 2005 "},
        {"Count_to_date(2450, .T.)", "28.02.05"},
        {"Data_to_mcount({^2005-03-15})", "2451"},
        {"Get_FirstDate({^2005-05-15}, 2, .T.)", "30.06.05"},
        {"Is_LastDate({^2004-02-29})", ".T."},
        {"UPPER(Propis(1))", "ОДИН РУБЛЬ 00 КОПЕЕК"},
    };
    // Comparing display texts lets one table hold texts, numbers, dates and logical values;
    // RMonth(13), for example, shows as .F. because there is no such month.
    for (const Case& c : cases) EXPECT_EQ(run(c.call).toDisplay(), c.shown) << c.call;
}

TEST_F(TemplateFunctionsTest, ArgumentsOutOfRangeAreTheCallsError) {
    // A count of 200000 months is more than 16000 years after 1800, past the last year a date can
    // hold; 4 names no period kind, and {} is an empty date with no month to count.
    for (const char* call : {"Count_to_date(200000)", "Get_FirstDate({^2005-05-15}, 4)",
                             "Data_to_mcount({})", "Propis('x', 1)"}) {
        EXPECT_THROW(run(call), expr::ExprError) << call;
    }
}

}  // namespace
}  // namespace plat::core
