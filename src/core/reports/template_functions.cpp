/*
 * Builds the function table for template expressions by starting from the built-in library and
 * adding thin wrappers around the rules. Each wrapper takes its arguments out of Args, calls one
 * rule and packs the result into a Value. Period functions whose rules can throw run inside
 * guarded, so a bad argument is reported as a failure of that call.
 */
#include "core/reports/template_functions.h"

#include <functional>
#include <stdexcept>

#include "core/app/application.h"
#include "core/rules/amount_words.h"
#include "core/rules/periods.h"
#include "core/rules/rounding.h"
#include "platform/os/clock.h"

namespace plat::core {

namespace {

using expr::Args;
using values::Value;

// Arguments past minArgs may be missing, so a body must read them through flag or after its own
// size test.
void add(expr::FunctionLibrary& lib, const char* name, int minArgs, int maxArgs,
         std::function<Value(const Args&)> body) {
    lib.add({.name = name, .minArgs = minArgs, .maxArgs = maxArgs, .body = std::move(body)});
}

/// A logical argument that may be left out (null or missing: false).
bool flag(const Args& a, size_t i) {
    return i < a.size() && !a[i].isNull() && a.logical(i);
}

/// A date test over one date argument.
void addDateTest(expr::FunctionLibrary& lib, const char* name, bool (*test)(values::Date)) {
    add(lib, name, 1, 1, [test](const Args& a) { return Value(test(a.date(0))); });
}

/// Turns the rules' range errors into the call's own message.
template <class F>
Value guarded(const Args& a, F&& body) {
    // Both std::out_of_range and std::invalid_argument, which the period rules throw, derive from
    // std::logic_error. The call to a.fail has to leave by an exception, since no value is
    // returned after it.
    try {
        return body();
    } catch (const std::logic_error& e) {
        a.fail(std::string("Недопустимое значение аргумента: ") + e.what());
    }
}

void addWords(expr::FunctionLibrary& lib) {
    add(lib, "PROPIS", 1, 1, [](const Args& a) { return Value(Propis(a[0])); });
    add(lib, "NUM_TO_PROPIS", 1, 1, [](const Args& a) { return Value(Num_to_propis(a[0])); });
    add(lib, "NUM_TOSTR", 1, 1, [](const Args& a) { return Value(Num_ToStr(a.number(0))); });
    add(lib, "MONEY2STR", 1, 5, [](const Args& a) {
        // Missing or null places become 2 here; a value of the wrong type is passed on, and
        // Money2Str falls back to 2 itself.
        MoneyWords how{.plainNumber = flag(a, 1),
                       .places = a.size() > 2 && !a[2].isNull() ? a[2] : Value(2),
                       .kopecksInWords = flag(a, 3),
                       .allLower = flag(a, 4)};
        return Value(Money2Str(a[0], how));
    });
    add(lib, "MY_ROUND", 2, 2,
        [](const Args& a) { return Value(my_round(a.number(0), a.integer(1))); });
}

void addPeriods(expr::FunctionLibrary& lib) {
    add(lib, "RMONTH", 1, 1, [](const Args& a) {
        // A number outside 1 to 12 gives logical false, whereas RWEEK gives an empty text for a
        // bad day.
        std::optional<std::string> name = RMonth(a.integer(0));
        return name ? Value(*name) : Value(false);
    });
    add(lib, "RWEEK", 1, 1, [](const Args& a) { return Value(RWeek(a.integer(0))); });
    add(lib, "DTTODATE", 1, 1, [](const Args& a) { return DtToDate(a[0]); });
    addDateTest(lib, "IS_FIRSTDATE", Is_FirstDate);
    addDateTest(lib, "IS_LASTDATE", Is_LastDate);
    addDateTest(lib, "IS_BEGINYEAR", Is_BeginYear);
    addDateTest(lib, "IS_BEGINQUARTER", Is_BeginQuarter);
    addDateTest(lib, "IS_ENDQUARTER", Is_EndQuarter);
    add(lib, "DATA_TO_MCOUNT", 1, 1,
        [](const Args& a) { return guarded(a, [&] { return Value(data_to_mcount(a.date(0))); }); });
    add(lib, "COUNT_TO_DATE", 1, 2, [](const Args& a) {
        return guarded(a, [&] { return Value(count_to_date(a.integer(0), flag(a, 1))); });
    });
    add(lib, "GET_DSTR", 1, 2, [](const Args& a) {
        return guarded(a, [&] { return Value(Get_dStr(a.integer(0), flag(a, 1))); });
    });
    add(lib, "GET_FIRSTDATE", 2, 3, [](const Args& a) {
        return guarded(a, [&] {
            // The cast accepts any integer. Kind 4, for example, reaches the default branch of
            // get_FirstDate, whose exception guarded turns into the call's message; with an empty
            // date the kind is not looked at.
            return Value(
                get_FirstDate(a.date(0), static_cast<PeriodKind>(a.integer(1)), flag(a, 2)));
        });
    });
}

}  // namespace

std::string Prog_info(const aplication& app) {
    std::string user;
    // With no user name the middle part stays empty but both commas remain, as in "profile,,time".
    if (!app.user_name.empty()) user = app.user_name + "(" + std::to_string(app.user_id) + ")";
    return app.profilname() + "," + user + "," + os::clock().now().toString();
}

expr::FunctionLibrary templateFunctions(const aplication& app) {
    expr::FunctionLibrary lib = expr::FunctionLibrary::builtins();
    addWords(lib);
    addPeriods(lib);
    // The application is captured by reference, so the profile, user and time are read at each
    // call and not when the table is built.
    add(lib, "PROG_INFO", 0, 0, [&app](const Args&) { return Value(Prog_info(app)); });
    return lib;
}

}  // namespace plat::core
