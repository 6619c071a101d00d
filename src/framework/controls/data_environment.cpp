/*
 * Opens the declared tables in a session and remembers the aliases it opened, so that closing
 * leaves alone the tables that were open before.
 */
#include "framework/controls/data_environment.h"

#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::framework {

namespace {

/// The alias a cursor goes by: its own, else the table file's stem.
std::string aliasOf(const DeclaredCursor& cursor) {
    if (!cursor.alias.empty()) return cursor.alias;
    // Without a separator npos + 1 is 0 and the whole name stays: "data/postav.dbf" and
    // "postav.dbf" both give "postav".
    std::string stem = cursor.table.substr(cursor.table.find_last_of("/\\") + 1);
    return stem.substr(0, stem.rfind('.'));
}

}  // namespace

void _dataenvironment::OpenTables(tables::DataSession& session) {
    for (const DeclaredCursor& cursor : cursors) {
        if (session.find(aliasOf(cursor))) continue;
        tables::OpenOptions options;
        options.alias = cursor.alias;
        options.readOnly = cursor.readOnly;
        options.exclusive = cursor.exclusive;
        tables::Table& table = session.open(cursor.table, options);
        // Noted before order and filter are set: if either throws, CloseTables still closes this
        // table.
        opened_.push_back(table.alias());
        if (!cursor.order.empty()) table.setOrder(cursor.order);
        if (!cursor.filter.empty()) table.setFilter(cursor.filter);
        // Comes last, so that order and filter decide which record is first.
        table.goTop();
    }
}

void _dataenvironment::CloseTables(tables::DataSession& session) {
    for (auto alias = opened_.rbegin(); alias != opened_.rend(); ++alias)
        if (session.find(*alias)) session.close(*alias);
    opened_.clear();
}

}  // namespace plat::framework
