/*
 * Reads and writes one text constant of the profile, with a default taken from the constants
 * catalogue. Both public functions first create a Constants guard, so that konst is open while the
 * core functions run, and closed afterwards only if the guard opened it.
 */
#include "admin/journals/audit_password.h"

#include <optional>

#include "core/services/constants.h"
#include "platform/expr/expression.h"
#include "platform/expr/names.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::admin::journals {

namespace {

using values::Value;

/// konst, opened for one call when the session has it not.
struct Constants {
    explicit Constants(tables::DataSession& session)
        : session(session), opened(!session.find("konst")) {
        if (opened) session.open("konst", {.exclusive = false}).setOrder("id");
    }
    ~Constants() {
        // Looked up again because konst may have been closed in the meantime; a table the caller
        // had open is left alone.
        if (opened && session.find("konst")) session.close("konst");
    }
    tables::DataSession& session;
    bool opened;
};

/// The catalogue's first value of the constant.
Value firstValue(tables::DataSession& session) {
    Value fallback{std::string()};
    // The separate alias lets the closer below end exactly this opening, even when evaluating the
    // default throws.
    tables::Table& list = session.open("kons_lst", {.alias = "audit_lst", .readOnly = true});
    struct ListCloser {
        tables::DataSession& s;
        ~ListCloser() { s.close("audit_lst"); }
    } listCloser{session};
    if (list.locate("id=" + std::to_string(kAuditPasswordConstant))) {
        const std::string literal = values::trimmedText(list.value("defvalue"));
        if (!literal.empty()) {
            // The catalogue keeps the default as an expression, evaluated without any names; a
            // result that is not text leaves the empty fallback.
            Value v = expr::compile(literal, expr::NoNames()).evaluate();
            if (v.isText()) fallback = v;
        }
    }
    return fallback;
}

}  // namespace

std::string auditSheetPassword(tables::DataSession& session) {
    Constants constants(session);
    const Value fallback = firstValue(session);
    const std::optional<Value> stored = core::GetKonst(session, kAuditPasswordConstant, fallback);
    // A constant that is absent or not text gives an empty string.
    return stored && stored->isText() ? values::trimBlanks(stored->text()) : std::string();
}

bool setAuditSheetPassword(tables::DataSession& session, std::string_view password) {
    Constants constants(session);
    // Stored as given; blanks around it are trimmed only when auditSheetPassword() reads it back.
    const Value value{std::string(password)};
    core::GetKonst(session, kAuditPasswordConstant, value);
    return core::SetKonst(session, kAuditPasswordConstant, value);
}

}  // namespace plat::admin::journals
