// The application object's readers of shared tables: the table metadata of
// data_dict and the reload of the constants mirrored on the main window.

#include "core/app/application.h"
#include "core/services/constants.h"
#include "core/services/value_utilities.h"
#include "platform/expr/expression.h"
#include "platform/tables/table.h"
#include "platform/values/codepage.h"

namespace plat::core {

namespace {

using values::Value;

using values::trimBlanks;
using values::trimmedText;

/// The catalogue's default: a literal of the constant's type.
Value defaultOf(const std::string& literal) {
    // A constant without a default gets logical false, not empty text. Other literals are compiled
    // with no names to resolve, so they cannot refer to variables or fields.
    if (literal.empty()) return Value(false);
    const expr::NoNames none;
    return expr::compile(literal, none).evaluate();
}

}  // namespace

void aplication::openSystemTables() {
    tables::DataSession& s = *session_;
    // Looking for each table first lets this be called again without opening one twice.
    if (!s.find("data_dict")) s.open("data_dict");
    if (!s.find("event")) s.open("event", {.alias = "event", .readOnly = true}).setOrder("id");
    if (!s.find("log")) s.open("log");
}

Value aplication::get_dict(std::string_view alias, std::string_view key) {
    tables::Table* dict = session_->find("data_dict");
    if (!dict) return Value(false);
    const std::string wanted = values::toUpper(trimBlanks(std::string(alias)));
    // Reads through a separate cursor, so the record pointer and order of the shared opening stay
    // as its other users left them.
    std::unique_ptr<tables::Table> cursor = session_->independentCursor(*dict);
    cursor->setOrder("");
    for (cursor->goTop(); !cursor->eof(); cursor->skip()) {
        if (values::toUpper(trimmedText(cursor->value("f_name"))) != wanted) continue;
        const Value& value = cursor->value(key);
        return value.isText() ? Value(trimBlanks(value.text())) : value;
    }
    // The same false is returned when the dictionary is not open, so a caller cannot tell either
    // case from a stored false.
    return Value(false);
}

void aplication::read_konst() {
    tables::DataSession& s = *session_;
    if (s.find("konst")) s.close("konst");
    if (s.find("kons_lst")) s.close("kons_lst");
    tables::Table& konst = s.open("konst");
    konst.setOrder("id");
    tables::Table& list = s.open("kons_lst");
    // Closes both tables on each way out, including an exception from a bad default literal. It
    // looks them up by name, so one that is already closed does no harm.
    struct Closer {
        tables::DataSession& s;
        ~Closer() {
            if (s.find("konst")) s.close("konst");
            if (s.find("kons_lst")) s.close("kons_lst");
        }
    } closer{s};
    list.setOrder("");
    for (list.goTop(); !list.eof(); list.skip()) {
        const std::string property = trimmedText(list.value("scr_prop"));
        if (property.empty()) continue;
        const int id = static_cast<int>(list.value("id").number().toInt64());
        const Value fallback = defaultOf(trimmedText(list.value("defvalue")));
        // The default stands in when GetKonst yields nothing, and it is rounded below like a
        // stored value.
        Value value = GetKonst(s, id, fallback).value_or(fallback);
        const std::string places = trimmedText(list.value("defround"));
        // Empty `defround` means no rounding, while "0" rounds to a whole number: 12.346 becomes
        // 12.35 with "2" and 12 with "0".
        if (value.isNumber() && !places.empty())
            value = Value(value.number().rounded(static_cast<int>(leadingInteger(places))));
        store_var(property, value);
    }
}

}  // namespace plat::core
