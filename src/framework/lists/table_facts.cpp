/*
 * Builds a TableFacts value from the data_dict properties of one alias. readTableFacts fetches
 * each property by its key and passes it through a converter that turns a value of the wrong type
 * into an empty string, 0 or false. The two list properties are then cut into table and field
 * pairs by splitTableFields.
 */
#include "framework/lists/table_facts.h"

#include "core/app/application.h"
#include "platform/values/value.h"

namespace plat::framework {

namespace {

std::string textOf(const values::Value& value) {
    return value.isText() ? values::trimBlanks(value.text()) : std::string();
}

int numberOf(const values::Value& value) {
    return value.isNumber() ? static_cast<int>(value.number().toInt64()) : 0;
}

}  // namespace

std::vector<TableField> splitTableFields(std::string_view list) {
    std::vector<TableField> entries;
    for (const std::string& entry : values::listItems(list)) {
        // The first dot divides the entry: "a.b.c" gives table "a" and field "b.c". An entry
        // without a dot is skipped.
        const size_t dot = entry.find('.');
        if (dot == std::string::npos) continue;
        TableField item{values::trimBlanks(entry.substr(0, dot)),
                        values::trimBlanks(entry.substr(dot + 1))};
        if (!item.table.empty() && !item.field.empty()) entries.push_back(std::move(item));
    }
    return entries;
}

TableFacts readTableFacts(core::aplication& app, std::string_view alias) {
    TableFacts facts;
    // The test is on the type of the answer, not its content: a logical ends the read with the
    // struct's defaults, so deleteEvent stays 0 and dated false.
    if (app.get_dict(alias, "f_name").isLogical()) return facts;  // no row
    auto get = [&](std::string_view key) { return app.get_dict(alias, key); };
    facts.idField = textOf(get("id_field"));
    facts.deleteEvent = numberOf(get("event_del"));
    const values::Value dated = get("is_sdata");
    facts.dated = dated.isLogical() && dated.logical();
    facts.dateField = textOf(get("sdataname"));
    facts.parentTag = textOf(get("parent_id"));
    facts.companion = textOf(get("f2_name"));
    facts.companionTag = textOf(get("id2_field"));
    facts.detail = textOf(get("f3_name"));
    facts.detailField = textOf(get("id3_field"));
    facts.references = splitTableFields(textOf(get("relation")));
    facts.children = splitTableFields(textOf(get("child_rel")));
    return facts;
}

}  // namespace plat::framework
