// sprp: make_macro and make_filter, the marks of the pages turned into the
// joins of a report's query and into a list's condition.

#include <QTabBar>

#include "framework/forms/myform.h"
#include "framework/grids/qfgrid.h"
#include "platform/expr/expression.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "platform/values/codepage.h"
#include "reporting/selection/selection_frame.h"

namespace plat::reporting::selection {

namespace {

using tables::dbf::FieldType;
using values::Value;

/// A page list as make_macro compares it: upper case, between commas.
std::string framed(const std::string& list) {
    // "evn,usr" becomes ",EVN,USR,", so that ",EVN," matches a whole name only. Blanks inside the
    // list are kept and would prevent a match.
    return "," + values::toUpper(list) + ",";
}

/// Appends a page's marked names to cinfo, unless they stand there already
/// right after a comma.
void addNames(std::string& cinfo, framework::qfgrid& grid) {
    // The search needs a comma before the names; the callers start an empty cinfo with "," so that
    // even the first names can be found again.
    const std::string names = values::trimBlanks(grid.get_ptext());
    if (names.empty() || cinfo.find("," + names) != std::string::npos) return;
    cinfo += names;
}

/// The selection key table of a page: a cursor of the dialog's session
/// under the grid's scratch name, holding the marked keys.
std::string writeKeyTable(tables::DataSession& session, framework::qfgrid& grid) {
    const std::string alias = grid.p_dbf();
    tables::Table& source = grid.table();
    // The grid's podbor_key must be a field of its source, because the index is used unchecked.
    // The key column takes over that field's definition, so a text key keeps its width, while
    // other types become numeric of width 10 with the same decimals.
    tables::dbf::FieldDef key = source.field(*source.fieldIndex(grid.settings().podbor_key)).def;
    key.name = "P_KEY";
    if (key.type != FieldType::Character) key = {"P_KEY", FieldType::Numeric, 10, key.decimals};
    if (tables::Table* old = session.find(alias)) session.close(*old);
    tables::Table& table =
        session.createCursor(alias, {.fields = {key, {"PODBOR", FieldType::Logical, 1, 0}},
                                     .tags = {{.name = "P_KEY", .key = "p_key"}}});
    // Each row's mark is set to true because the query text made by make_macro tests the mark
    // field as well as the key.
    for (const Value& k : grid.selection()->markedKeys())
        table.append(std::vector<tables::Assignment>{{kKeyField, k}, {kMarkField, Value(true)}});
    return alias;
}

/// The member cursor of a tree page, holding the members of its marks.
void writeMembers(tables::DataSession& session, const std::string& alias,
                  const framework::Selection& members) {
    if (tables::Table* old = session.find(alias)) session.close(*old);
    tables::Table& table = session.createCursor(
        alias,
        {.fields = {{"ID", FieldType::Numeric, 10, 0}}, .tags = {{.name = "ID", .key = "id"}}});
    for (const Value& k : members.markedKeys())
        table.append(std::vector<tables::Assignment>{{kMemberField, k}});
}

// The page must have a selection, which the callers ensure by testing is_podbor first. A tree page
// without a `members` function gives an empty set, so its join finds no row.
framework::Selection membersOf(s_page& page, tables::DataSession& session) {
    const framework::Selection& marked = *page.datalist().selection();
    if (!page.pageClass().members) return framework::Selection(framework::KeyKind::Number);
    return page.pageClass().members(session, marked);
}

}  // namespace

// For a plain page compared on log.event_id with key table K, the three texts gain ", K", " AND
// K.(mark field) " and " AND log.event_id = K.(key field) ". Each piece starts with its own comma
// or AND, so the texts are appended to a query that already has a table and a condition. A page
// without marks adds nothing and so does not restrict the query.
void sprp::make_macro(RunVariables& v, const MacroOptions& options) {
    const std::string list = options.pages.empty() ? std::string() : framed(options.pages);
    std::string t1, t2, t3;
    // Names already in cinfo are kept, so several calls can collect into one text; the three query
    // texts are replaced at each call.
    if (v.cinfo.empty()) v.cinfo = ",";
    tables::DataSession& session = form_.session();
    for (s_page* page : pages()) {
        const std::string field = values::trimBlanks(options.useTags ? page->Tag : page->Comment);
        const int number = numberOf(*page);
        bool takesPart = isTabEnabled(number - 1);
        if (!list.empty()) {
            const bool named =
                list.find(framed(values::trimBlanks(page->name()))) != std::string::npos;
            // A given list overrides the tab state in both directions: a named page takes part
            // even when its tab is disabled, and with `exclude` so does every page that is not
            // named.
            takesPart = options.exclude ? !named : named;
        }
        framework::qfgrid& grid = page->datalist();
        if (!takesPart || field.empty() || !grid.is_podbor()) continue;
        addNames(v.cinfo, grid);
        if (!page->isTreePage()) {
            // The cursor stays open in the form's session, and the query text refers to it by
            // alias, so the query has to run in that same session.
            const std::string table = writeKeyTable(session, grid);
            t1 += ", " + table;
            t2 += " AND " + table + "." + kMarkField + " ";
            t3 += " AND " + field + " = " + table + "." + kKeyField + " ";
        } else {
            // A tree page is joined through the members of its marked groups, not the groups' own
            // keys. Its cursor has no mark field, hence nothing is added to the second text.
            const std::string members = values::trimBlanks(page->macr1());
            t1 += ", " + members;
            t3 += " AND " + field + " = " + members + "." + kMemberField + " ";
            writeMembers(session, members, membersOf(*page, session));
        }
    }
    v.cDat1Macro = t1;
    v.cDat2Macro = t2;
    v.cDat3Macro = t3;
    // A lone comma is only the starting value and means that no names were added.
    if (v.cinfo == ",") v.cinfo.clear();
}

// Takes marked pages with a Tag whether or not their tab is enabled, unlike make_macro. The
// condition and `keys` belong together: the terms rely on the key values stored there, so the text
// alone is not enough.
SelectionFilter sprp::make_filter() {
    SelectionFilter out;
    out.cinfo = ",";
    tables::DataSession& session = form_.session();
    for (s_page* page : pages()) {
        framework::qfgrid& grid = page->datalist();
        const std::string field = values::trimBlanks(page->Tag);
        if (!grid.is_podbor() || field.empty()) continue;
        if (!page->isTreePage()) {
            out.condition += out.keys.term(field, *grid.selection());
        } else {
            // The member cursor is made for this condition only.
            out.condition += out.keys.term(field, membersOf(*page, session));
        }
        addNames(out.cinfo, grid);
    }
    if (out.cinfo == ",") out.cinfo.clear();
    return out;
}

std::string sprp::make_opgrp(const std::string& pageName) const {
    s_page* found = page(pageName);
    if (!found || !found->datalist().is_podbor()) return {};
    framework::qfgrid& grid = found->datalist();
    tables::Table& source = grid.table();
    if (!source.fieldIndex("gexp")) return {};
    // A cursor of its own walks the rows, so the grid's current row does not move.
    auto cursor = source.session().independentCursor(source);
    std::string terms;
    for (cursor->goTop(); !cursor->eof(); cursor->skip()) {
        if (!grid.selection()->isMarked(cursor->value(grid.settings().podbor_key))) continue;
        const std::string term = values::trimmedText(cursor->value("gexp"));
        if (!term.empty()) terms += " " + term;
    }
    return terms;
}

SelectionFilter sprp::make_lopgrp(const std::string& table, const std::string& keyField,
                                  const std::string& pageName, const std::string& field) {
    SelectionFilter out;
    const std::string terms = make_opgrp(pageName);
    // Without marks or terms there is nothing to test, and tmplop is not made.
    if (terms.empty()) return out;
    tables::DataSession& session = form_.session();
    tables::Table& source = session.table(table);
    // The terms are conditions over the table's fields, in the expression
    // language, which reads no file and runs nothing.
    expr::Program test = expr::compile(".T." + terms, session.names());
    // The selection's kind must fit the key field: text for a character field, number for the
    // others.
    framework::Selection keys(framework::KeyKind::Number);
    tables::dbf::FieldDef key = source.field(*source.fieldIndex(keyField)).def;
    if (key.type == FieldType::Character) keys = framework::Selection(framework::KeyKind::Text);
    key.name = "ID";
    if (tables::Table* old = session.find("tmplop")) session.close(*old);
    tables::Table& found = session.createCursor("tmplop", {.fields = {key}});
    // The compiled terms read the fields of the session's table, so the walk has to move that
    // table itself. Its record number is kept to put it back afterwards.
    const uint32_t standing = source.recno();
    for (source.goTop(); !source.eof(); source.skip()) {
        // Stored terms have to begin with their operator: "AND a>5" and "AND b<3" are tested as
        // ".T. AND a>5 AND b<3".
        if (!test.test()) continue;
        const Value& k = source.value(keyField);
        found.append(std::vector<tables::Assignment>{{"id", k}});
        keys.set(k, true);
    }
    source.go(standing);
    // The condition carries its keys in `out`, so it does not depend on tmplop, which stays open
    // in the session with the same keys.
    if (keys.any()) out.condition = out.keys.term(field, std::move(keys));
    return out;
}

}  // namespace plat::reporting::selection
