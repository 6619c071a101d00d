/*
 * Keeps a locked map from class name to maker function and holds the makers of three built-in
 * classes. A lookup runs the maker and returns a fresh description; no table is opened until the
 * page calls that description's source with its form's session. Two of the sources copy rows into
 * a cursor of the session, the third hands out the table itself.
 */
#include "reporting/selection/page_class.h"

#include <map>
#include <mutex>

#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "platform/values/codepage.h"
#include "platform/values/value.h"

namespace plat::reporting::selection {

namespace {

using tables::dbf::FieldType;
using values::Value;

/// An open table of the session, or the file opened read-only.
tables::Table& openedReadOnly(tables::DataSession& session, const char* alias) {
    if (tables::Table* open = session.find(alias)) return *open;
    return session.open(alias, {.readOnly = true, .exclusive = false});
}

/// A cursor made anew in the session (an earlier one of that alias goes).
tables::Table& freshCursor(tables::DataSession& session, const char* alias,
                           tables::CreateOptions options) {
    if (tables::Table* old = session.find(alias)) session.close(*old);
    return session.createCursor(alias, options);
}

/// evn: the events of the catalogue, which is closed again when this
/// opening was the page's own.
tables::Table& events(tables::DataSession& session) {
    // Must be read before openedReadOnly, which opens the table and would make the answer true in
    // every case.
    const bool wasOpen = session.find("event") != nullptr;
    tables::Table& catalogue = openedReadOnly(session, "event");
    tables::Table& cursor = freshCursor(
        session, "tmpevent",
        {.fields = {{"ID", FieldType::Numeric, 4, 0}, {"NAME", FieldType::Character, 100, 0}},
         .tags = {{.name = "NAME", .key = "LEFT(name,70)"}, {.name = "ID", .key = "id"}}});
    for (catalogue.goTop(); !catalogue.eof(); catalogue.skip())
        cursor.append(std::vector<tables::Assignment>{{"id", catalogue.value("id")},
                                                      {"name", catalogue.value("event")}});
    // The rows are already copied into tmpevent, so the cursor no longer needs the catalogue. A
    // table that someone else in the session had opened stays open.
    if (!wasOpen) session.close(catalogue);
    cursor.setOrder("name");
    cursor.goTop();
    return cursor;
}

/// usr: the users (not the groups) that have a name.
tables::Table& users(tables::DataSession& session) {
    const bool wasOpen = session.find("usern") != nullptr;
    tables::Table& usern = openedReadOnly(session, "usern");
    tables::Table& cursor = freshCursor(session, "tmpuser",
                                        {.fields = {{"ID", FieldType::Numeric, 4, 0},
                                                    {"NAME", FieldType::Character, 20, 0},
                                                    {"ISGROUP", FieldType::Logical, 1, 0},
                                                    {"US_OFF", FieldType::Logical, 1, 0}},
                                         .tags = {{.name = "ID", .key = "id"}}});
    for (usern.goTop(); !usern.eof(); usern.skip()) {
        // A group value that is not logical counts as "not a group", so such a row is kept as long
        // as it has a name.
        const Value& group = usern.value("isgroup");
        if ((group.isLogical() && group.logical()) || usern.value("name").isEmpty()) continue;
        cursor.append(std::vector<tables::Assignment>{{"id", usern.value("id")},
                                                      {"name", usern.value("name")},
                                                      {"isgroup", usern.value("isgroup")},
                                                      {"us_off", usern.value("us_off")}});
    }
    if (!wasOpen) session.close(usern);
    cursor.goTop();
    return cursor;
}

// Makes no copy: the grid shows rpt_id itself, so the table has to stay open after the call,
// whoever opened it.
tables::Table& reportKinds(tables::DataSession& session) {
    tables::Table& kinds = session.find("rpt_id")
                               ? session.table("rpt_id")
                               : session.open("rpt_id", {.readOnly = true, .exclusive = false});
    kinds.goTop();
    return kinds;
}

// Sets `comment` but no `tag`: the class gives make_macro a field to join on and gives make_filter
// none.
PageClass evn() {
    return {.caption = "События",
            .comment = "log.event_id",
            .status = "Справочник событий",
            .columns = {{"id", "Код", 50}, {"name", "Наименование ", 330}, markColumn()},
            .key = "id",
            .text = "name",
            .source = events};
}

PageClass usr() {
    // The first two columns are expressions, not fields, so they get names of their own and are
    // not sortable.
    return {.caption = "Пользователи",
            .comment = "log.user_id",
            .status = "Пользователи программы",
            .columns = {{"IIF(us_off,'откл','')", "", 36, "state", false},
                        {"IIF(isgroup,'группа','')", "", 44, "kind", false},
                        {"id", "Код", 50},
                        {"name", "Имя", 250},
                        markColumn()},
            .key = "id",
            .text = "name",
            .source = users};
}

// Has neither `comment` nor `tag`, so the class names no field for make_macro or make_filter. Its
// marks still travel through the selection text and copyFrom.
PageClass rep() {
    return {.caption = "Отчеты",
            .status = "Виды отчетов",
            .columns = {{"r_id", "Id", 50}, {"r_name", "Наименование ", 330}, markColumn()},
            .key = "r_id",
            .text = "r_name",
            .source = reportKinds};
}

struct Catalogue {
    std::mutex lock;
    std::map<std::string, PageMaker> makers{{"evn", evn}, {"usr", usr}, {"rep", rep}};
};

// A function-local static is built on first use, so a registration that runs during program start
// finds the map with its built-in classes in place.
Catalogue& catalogue() {
    static Catalogue c;
    return c;
}

// Registration and lookup both go through this form, so " EVN " and "evn" are one class.
std::string keyOf(const std::string& name) {
    return values::toLower(values::trimBlanks(name));
}

}  // namespace

framework::ColumnInfo markColumn() {
    // The grid draws the mark in it (mark_but).
    return {.source = "", .caption = "+-", .width = 22, .name = "marker", .sortable = false};
}

// Replacing a class affects later lookups only; a PageClass already returned is a separate value.
void registerPageClass(const std::string& name, PageMaker maker) {
    Catalogue& c = catalogue();
    std::lock_guard guard(c.lock);
    c.makers[keyOf(name)] = std::move(maker);
}

std::optional<PageClass> pageClass(const std::string& name) {
    PageMaker maker;
    {
        Catalogue& c = catalogue();
        std::lock_guard guard(c.lock);
        auto it = c.makers.find(keyOf(name));
        if (it == c.makers.end()) return std::nullopt;
        // The maker is copied out and run after the lock is released. The mutex is not recursive,
        // so a maker that itself looked up or registered a class would otherwise block for ever.
        maker = it->second;
    }
    return maker();
}

}  // namespace plat::reporting::selection
