/*
 * Builds one log row from a catalogue event and the session's current records. Add_Log finds the
 * event, evaluates its two expression texts, then stamps, fits and appends the row. Names in an
 * expression resolve through LogNames, which puts the call's two arguments before the session's
 * own names. The evaluation comes before the log is touched, so an expression that throws leaves
 * no row behind.
 */
#include "core/services/event_log.h"

#include <array>
#include <cstdio>

#include "core/services/data_utilities.h"
#include "core/services/value_utilities.h"
#include "core/ui/interaction.h"
#include "platform/expr/expression.h"
#include "platform/os/clock.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::core {

namespace {

using values::Value;

// Strips spaces only, not tabs or line breaks; a text of nothing but spaces becomes empty.
std::string trim(std::string text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string textOf(const Value& v) {
    return v.isText() ? trim(v.text()) : std::string();
}

std::string integerText(const Value& v) {
    return v.isNumber() ? std::to_string(v.number().toInt64()) : std::string("0");
}

/// The session's names, and the two arguments of the call as plain names.
class LogNames final : public expr::Names {
public:
    LogNames(tables::DataSession& session, const LogCall& call)
        : session_(session), f2_(call.event_f2), alias_(call.alias_f2) {}
    std::optional<expr::Binding> lookup(std::string_view alias,
                                        std::string_view name) const override {
        // Only the bare name is caught here; with an alias in front, the same name goes to the
        // session's tables.
        if (alias.empty() && name == "event_f2") return expr::Binding::slot(f2_);
        if (alias.empty() && name == "alias_f2") return expr::Binding::slot(alias_);
        return session_.names().lookup(alias, name);
    }

private:
    tables::DataSession& session_;
    Value f2_;
    Value alias_;
};

// The bodies look their table up when they are called, so `postav` and `usern` matter only to
// expressions that use these functions. They hold the session by reference, so the library must
// not outlive it.
expr::FunctionLibrary logFunctions(tables::DataSession& session) {
    expr::FunctionLibrary library = expr::FunctionLibrary::builtins();
    library.add({.name = "GET_PARTNERLOG", .body = [&session](const expr::Args&) {
                     return Value(Get_PartnerLog(session.table("postav")));
                 }});
    library.add({.name = "GET_USERLOG", .body = [&session](const expr::Args&) {
                     return Value(Get_UserLog(session.table("usern")));
                 }});
    return library;
}

Value evaluate(tables::DataSession& session, const LogCall& call, const std::string& text) {
    // The names are declared before the program and therefore outlive it, which keeps the two
    // argument values alive during the evaluation.
    const LogNames names(session, call);
    expr::Program program = expr::compile(text, names, logFunctions(session));
    return program.evaluate();
}

// Zero padding gives a fixed eight characters, such as "09:05:00", so the texts sort in order of
// time.
std::string clockText(const values::DateTime& now) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", now.hour(), now.minute(), now.second());
    return buffer;
}

}  // namespace

std::string Get_PartnerLog(tables::Table& postav) {
    return textOf(postav.value("name"));
}

// The parts are joined with "|" in a fixed order: state, id, name, group number, profile, kind. A
// flag that is not logical reads as active or as a plain user, and an id that is not a number as
// 0.
std::string Get_UserLog(tables::Table& usern) {
    const Value& off = usern.value("us_off");
    const Value& group = usern.value("isgroup");
    const std::string groupId = textOf(usern.value("group_id"));
    return std::string(off.isLogical() && off.logical() ? "Отключен" : "Активен") + "|" +
           integerText(usern.value("id")) + "|" + textOf(usern.value("name")) +
           "|Група: " + std::to_string(leadingInteger(groupId)) +
           "|Проф: " + textOf(usern.value("profil")) + "|" +
           (group.isLogical() && group.logical() ? "Группа" : "Пользователь");
}

void Add_Log(tables::DataSession& session, const LogCall& call, const LogAuthor& author) {
    tables::Table* event = session.find("event");
    if (!event) return;
    // The seek also makes the event's row current, so an expression that refers to `event` sees
    // the event being logged.
    if (!event->seek(Value(call.event), "id")) {
        alert("Код события отсутствует в справочнике !!!");
        return;
    }
    const std::string info = textOf(event->value("evinfo"));
    const std::string dateText = textOf(event->value("dat_an"));
    // An empty expression is not compiled: the information becomes an empty text and, below, the
    // analytic date an empty date.
    Value eventInfo = info.empty() ? Value(std::string()) : evaluate(session, call, info);
    if (eventInfo.isText()) eventInfo = Value(trim(eventInfo.text()));
    Value analytic = dateText.empty() ? Value(values::Date()) : evaluate(session, call, dateText);
    if (analytic.isDateTime()) analytic = Value(analytic.dateTime().date());

    // One reading of the clock supplies both date and time; two readings around midnight could
    // pair the old date with the new time.
    const values::DateTime now = os::clock().now();
    tables::Table* log = session.find("log");
    if (!log) log = &session.open("log");
    std::array<tables::Assignment, 9> row{tables::Assignment{"event_date", Value(now.date())},
                                          tables::Assignment{"event_time", Value(clockText(now))},
                                          tables::Assignment{"event_id", Value(call.event)},
                                          tables::Assignment{"user_id", Value(author.user_id)},
                                          tables::Assignment{"user_name", Value(author.user_name)},
                                          tables::Assignment{"computer", Value(author.computer)},
                                          tables::Assignment{"event_info", eventInfo},
                                          tables::Assignment{"an_dat", analytic},
                                          tables::Assignment{"eflg", Value(call.mark)}};
    fitToFields(*log, row);
    log->append(row);
    // This reaches beyond the log: modified row-buffered edits in any other table of the session
    // are written too.
    Data_Flush(session);
}

}  // namespace plat::core
