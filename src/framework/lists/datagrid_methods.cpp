// datagrid: the methods the call protocol reaches by name, and the
// standard commands.

#include <utility>

#include "framework/lists/datagrid.h"

namespace plat::framework {

using values::Value;

namespace {

// Gives argument `i`, or a logical false when the caller passed fewer. The fallback is static, so
// the returned reference stays valid after the call.
const Value& at(const std::vector<Value>& values, size_t i) {
    static const Value none(false);
    return i < values.size() ? values[i] : none;
}
// A missing argument or one of another type reads as an empty text, so callers by name may leave
// out trailing arguments.
std::string textAt(const std::vector<Value>& values, size_t i) {
    const Value& v = at(values, i);
    return v.isText() ? v.text() : std::string();
}
// The fallback stands in for a missing or non-numeric argument only; a zero that was passed stays
// zero.
int numberAt(const std::vector<Value>& values, size_t i, int fallback = 0) {
    const Value& v = at(values, i);
    return v.isNumber() ? static_cast<int>(v.number().toInt64()) : fallback;
}
values::Date dateAt(const std::vector<Value>& values, size_t i) {
    const Value& v = at(values, i);
    if (v.isDate()) return v.date();
    if (v.isDateTime()) return v.dateTime().date();  // a date-time is cut to its date
    return {};
}

}  // namespace

// Binds each name to a lambda that unpacks positional arguments with the helpers above. Methods
// that return nothing answer true, so a caller by name gets a value in every case. The lambdas
// hold `this` and are of use only while the list lives.
void datagrid::registerMethods() {
    using Args = std::vector<Value>;
    methods({
        {"show_id",
         [this](const Args& a) { return Value(show_id(at(a, 0), textAt(a, 1), at(a, 2))); }},
        {"show_rn", [this](const Args& a) { return Value(show_rn(numberAt(a, 0))); }},
        {"get_id",
         [this](const Args& a) { return Value(get_id(at(a, 0), textAt(a, 1), textAt(a, 2))); }},
        {"return_id",
         [this](const Args&) {
             return_id();
             return Value(true);
         }},
        {"new",
         [this](const Args& a) {
             // Called without a number, new_ gets 1, whereas delete_ and show_rn get 0.
             new_(numberAt(a, 0, 1));
             return Value(true);
         }},
        {"delete", [this](const Args& a) { return Value(delete_(numberAt(a, 0))); }},
        {"print_report",
         [this](const Args&) {
             print_report();
             return Value(true);
         }},
        {"export_to_xls",
         [this](const Args&) {
             export_to_xls();
             return Value(true);
         }},
        {"get_sort",
         [this](const Args& a) {
             const Value& keep = at(a, 0);
             // Only a logical true keeps the published values; a number or a text in this place
             // counts as false.
             return Value(get_sort(keep.isLogical() && keep.logical()));
         }},
        {"data_sort",
         [this](const Args& a) {
             const Value& quiet = at(a, 7);
             // The positions are a contract with whoever answers by name: 0 and 1 are the
             // conditions, 2 and 3 the texts to remember, 4 the kind, 5 and 6 the dates, 7 the
             // quiet flag. The functions cannot travel as a Value, so they wait in
             // answerFunctions_; the exchange empties it, and a later answer cannot pick up the
             // functions of this one. Without a kind the 2 leads to a reset of the order.
             data_sort({.rowsCondition = textAt(a, 0),
                        .selectionCondition = textAt(a, 1),
                        .rowsText = textAt(a, 2),
                        .selectionText = textAt(a, 3),
                        .functions = std::exchange(answerFunctions_, nullptr),
                        .kind = numberAt(a, 4, 2),
                        .start = dateAt(a, 5),
                        .end = dateAt(a, 6),
                        .noMessage = quiet.isLogical() && quiet.logical()});
             return Value(true);
         }},
        {"set_order_def",
         [this](const Args&) {
             set_order_def();
             return Value(true);
         }},
        {"next_locate",
         [this](const Args&) {
             next_locate();
             return Value(true);
         }},
        {"setfilter",
         [this](const Args& a) {
             setfilter(at(a, 0));
             return Value(true);
         }},
    });
}

// The commands are registered in the order of these calls, with "-" entries between the groups.
// The is_gurnal flag goes unchanged to every standard key and to the column keys.
void datagrid::commands(dogr& registry) {
    const bool documents = is_gurnal;
    for (StdKey key : {StdKey::New, StdKey::Copy, StdKey::Edit, StdKey::Del})
        registry.setstdkey(key, documents);
    registry.setkey({.pad = "-"});
    for (StdKey key : {StdKey::Print, StdKey::Excel, StdKey::Close})
        registry.setstdkey(key, documents);
    registry.setkey({.pad = "-", .keyInfo = "30"});
    registry.setcolumnkeys(documents);
}

}  // namespace plat::framework
