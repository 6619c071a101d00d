/*
 * Turns one dictionary row into typed settings. The three converters check the type of each value
 * and fall back to an empty string, 0 or false, so a column of another type acts like an unset
 * one.
 */
#include "framework/editing/edit_settings.h"

#include "core/app/application.h"
#include "platform/values/codepage.h"

namespace plat::framework {

namespace {

using values::Value;

std::string nameOf(const Value& v) {
    return v.isText() ? values::toLower(values::trimBlanks(v.text())) : std::string();
}

int numberOf(const Value& v) {
    return v.isNumber() ? static_cast<int>(v.number().toInt64()) : 0;
}

bool flagOf(const Value& v) {
    return v.isLogical() && v.logical();
}

}  // namespace

EditSettings readEditSettings(core::aplication& app, std::string_view dictAlias) {
    EditSettings s;
    const Value probe = app.get_dict(dictAlias, "f_name");
    // A logical answer for f_name stands for a missing row: the defaults go back with found still
    // false.
    if (probe.isLogical()) return s;  // no row for the table
    s.found = true;
    auto read = [&](std::string_view key) { return app.get_dict(dictAlias, key); };
    s.idField = nameOf(read("id_field"));
    s.companion = nameOf(read("f2_name"));
    // The key field is read only when a companion is named, so companionKey is never set without
    // companion; detail follows the same rule.
    if (!s.companion.empty()) s.companionKey = nameOf(read("id2_field"));
    s.detail = nameOf(read("f3_name"));
    if (!s.detail.empty()) s.detailKey = nameOf(read("id3_field"));
    s.periodBound = flagOf(read("is_sdata"));
    s.dateField = nameOf(read("sdataname"));
    s.lockNumber = numberOf(read("lock_num"));
    s.eventNew = numberOf(read("event_new"));
    s.eventEdit = numberOf(read("event_edit"));
    const Value f2 = read("event_f2");
    // Trimmed but not lower-cased, unlike the names that pass through nameOf.
    s.eventF2 = f2.isText() ? values::trimBlanks(f2.text()) : std::string();
    s.noAutoId = flagOf(read("noauto_id"));
    s.newId = flagOf(read("is_newid"));
    return s;
}

}  // namespace plat::framework
