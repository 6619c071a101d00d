/*
 * Describes the three selection pages and turns marked partner groups into the partners they
 * contain. Each description names a source function that returns a table ordered by name and
 * standing at its top. The tables live in the session under fixed aliases: a read-only opening is
 * used again when it is there, while a made cursor is closed and built anew. For groups, a tree
 * stands beside the grid, and the marks go through groupMembers, which walks down the subgroups
 * and reads each list with memberKeys.
 */
#include "documents/selection/selection_pages.h"

#include <QWidget>
#include <charconv>
#include <map>
#include <set>

#include "documents/partner_groups/group_tree.h"
#include "framework/forms/myform.h"
#include "framework/grids/qfgrid.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "reporting/selection/page_class.h"
#include "reporting/selection/selection_page.h"

namespace plat::documents {

namespace {

using reporting::selection::markColumn;
using reporting::selection::PageClass;
using tables::dbf::FieldType;
using values::Value;

constexpr const char* kTreeAlias = "partn_tree";

// Null and text give 0. A group without a numeric parent is therefore filed under parent 0, whose
// children groupMembers does not follow.
long long keyOf(const Value& value) {
    return value.isNumber() ? value.number().toInt64() : 0;
}

/// A second, read-only opening of a table under its own alias.
tables::Table& openedAgain(tables::DataSession& session, const char* file, const char* alias) {
    // An alias already open is handed back as it stands, with whatever order and record position
    // it has, so callers must set what they rely on before reading.
    if (tables::Table* open = session.find(alias)) return *open;
    return session.open(file,
                        {.alias = alias, .readOnly = true, .exclusive = false, .again = true});
}

tables::Table& partners(tables::DataSession& session) {
    tables::Table& table = openedAgain(session, "postav", "spostav");
    table.setOrder("name");
    table.goTop();
    return table;
}

tables::Table& firms(tables::DataSession& session) {
    // Remembers whether the alias was there before this call. The partner page uses the same
    // opening, and closing it at the end would take the table away from that page, so only an
    // opening made here is closed again.
    const bool wasOpen = session.find("spostav") != nullptr;
    tables::Table& all = openedAgain(session, "postav", "spostav");
    // The alias must be free before the cursor is made again. A reference returned by an earlier
    // call is no longer valid after this.
    if (tables::Table* old = session.find("firm_s")) session.close(*old);
    tables::Table& cursor = session.createCursor(
        "firm_s",
        {.fields = {{"ID", FieldType::Numeric, 6, 0},
                    {"KOD", FieldType::Numeric, 5, 0},
                    {"NAME", FieldType::Character, 160, 0}},
         .tags = {{.name = "NAME", .key = "LEFT(name,70)"}, {.name = "KOD", .key = "kod"}}});
    for (all.goTop(); !all.eof(); all.skip()) {
        const Value& firm = all.value("firma");
        // A null or non-logical mark counts as "not a firm".
        if (!firm.isLogical() || !firm.logical()) continue;
        cursor.append(std::vector<tables::Assignment>{
            {"id", all.value("id")}, {"kod", all.value("kod")}, {"name", all.value("name")}});
    }
    if (!wasOpen) session.close(all);
    cursor.setOrder("name");
    cursor.goTop();
    return cursor;
}

tables::Table& groups(tables::DataSession& session) {
    tables::Table& tree = openedAgain(session, "partn", kTreeAlias);
    std::set<long long> parents;
    // The first pass gathers every key named as a parent, so the second can tell which groups have
    // subgroups without a search for each row.
    for (tree.goTop(); !tree.eof(); tree.skip()) parents.insert(keyOf(tree.value("parent_kod")));
    if (tables::Table* old = session.find("pgrp_s")) session.close(*old);
    tables::Table& cursor = session.createCursor(
        "pgrp_s",
        {.fields = {{"KOD", FieldType::Numeric, 5, 0},
                    {"NAME", FieldType::Character, 100, 0},
                    {"FOLDER", FieldType::Logical, 1, 0}},
         .tags = {{.name = "NAME", .key = "LEFT(name,40)"}, {.name = "KOD", .key = "kod"}}});
    for (tree.goTop(); !tree.eof(); tree.skip()) {
        const long long kod = keyOf(tree.value("kod"));
        // With group 1 under 0 and group 2 under 1, the parents are {0, 1}: group 1 becomes a
        // folder and group 2 does not. The test for kod > 0 keeps a group with key 0 from becoming
        // a folder just because top groups name 0 as their parent.
        cursor.append(
            std::vector<tables::Assignment>{{"kod", tree.value("kod")},
                                            {"name", tree.value("name")},
                                            {"folder", Value(kod > 0 && parents.count(kod) != 0)}});
    }
    cursor.setOrder("name");
    cursor.goTop();
    return cursor;
}

/// The group tree beside the pgrp grid.
class GroupTree final : public reporting::selection::PageTree {
public:
    // The page owns the tree widget through its parent link, so this object deletes nothing and
    // may be used only while the page lives.
    GroupTree(reporting::selection::s_page& page, framework::myform& form)
        : tree_(new pgroup_tree(form, &page)) {
        tree_->setObjectName(QStringLiteral("datatree"));
        tree_->setGrid(&page.datalist());
        tree_->setMinimumWidth(200);
    }
    QWidget& widget() override { return *tree_; }
    bool onlyRoot() const override { return tree_->listcount() <= 1; }
    void load() override { tree_->load_data(); }
    void expand() override { tree_->expand_tree(); }

private:
    pgroup_tree* tree_;  // a child of the page
};

// The column headed "Код" shows `id`, but the marks go by `kod`, so the number on the screen need
// not be the key that a filter receives. The firms page does the same.
PageClass par() {
    return {.caption = "Партнеры",
            .status = "Справочник партнеров",
            .columns = {{"id", "Код", 60}, {"name", "Наименование ", 330}, markColumn()},
            .key = "kod",
            .text = "name",
            .ctagname = "name",
            .numtagname = "kod_f",
            .source = partners};
}

PageClass fir() {
    return {.caption = "Фирмы",
            .status = "Справочник Фирм",
            .columns = {{"id", "Код", 60}, {"name", "Наименование ", 330}, markColumn()},
            .key = "kod",
            .text = "name",
            .ctagname = "name",
            .source = firms};
}

PageClass pgrp() {
    return {.caption = "Группы партнеров",
            .status = "Группы партнеров",
            .columns = {{"IIF(folder,'▶','')", "", 20, "folder", false},
                        {"kod", "Код", 50},
                        {"name", "Наименование ", 260},
                        markColumn()},
            .key = "kod",
            .text = "name",
            .ctagname = "name",
            .source = groups,
            .memberCursor = "tmppgrp",
            .members =
                [](tables::DataSession& session, const framework::Selection& marked) {
                    // Works whether or not the page's source has run in this session, since the
                    // tree table is opened when its alias is not found.
                    return groupMembers(openedAgain(session, "partn", kTreeAlias), marked);
                },
            .tree =
                [](reporting::selection::s_page& page, framework::myform& form) {
                    return std::unique_ptr<reporting::selection::PageTree>(
                        std::make_unique<GroupTree>(page, form));
                }};
}

}  // namespace

// Keys come back in list order with duplicates kept: " 12\r\n\nx7\n15\n12" gives 12, 15, 12.
std::vector<long long> memberKeys(const std::string& list) {
    std::vector<long long> keys;
    size_t from = 0;
    while (from < list.size()) {
        size_t end = list.find('\n', from);
        if (end == std::string::npos) end = list.size();
        std::string_view line(list.data() + from, end - from);
        // Moved on before the line is examined, so that skipping a bad line cannot stall the loop.
        // For a last line without a line break this passes the end of the text and ends it.
        from = end + 1;
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t'))
            line.remove_suffix(1);
        long long key = 0;
        auto [end2, error] = std::from_chars(line.data(), line.data() + line.size(), key);
        // from_chars stops at the first character that is no digit, so "12a" would read as 12;
        // requiring the parse to reach the end of the line rejects it. A number too large for the
        // type is skipped through the error code.
        if (line.empty() || error != std::errc() || end2 != line.data() + line.size()) continue;
        keys.push_back(key);
    }
    return keys;
}

// Loads the whole table into two maps, then walks down from the marked groups with a stack. If 1
// is marked, 2 lies under 1 and 3 under 2, the result holds the partners of 1, 2 and 3; a partner
// listed in several groups is set once.
framework::Selection groupMembers(tables::Table& groups, const framework::Selection& marked) {
    framework::Selection members(framework::KeyKind::Number);
    if (!marked.any()) return members;
    std::multimap<long long, long long> children;
    std::map<long long, std::string> lists;
    auto cursor = groups.session().independentCursor(groups);
    for (cursor->goTop(); !cursor->eof(); cursor->skip()) {
        const long long kod = keyOf(cursor->value("kod"));
        children.emplace(keyOf(cursor->value("parent_kod")), kod);
        const Value& list = cursor->value("id_p");
        // Lists of rows sharing a kod are joined. The added line break keeps the last key of one
        // apart from the first key of the next: "12" and "15" must not become "1215".
        if (list.isText()) lists[kod] += list.text() + "\n";
    }
    std::set<long long> visited;
    std::vector<long long> stack;
    for (const Value& key : marked.markedKeys()) stack.push_back(keyOf(key));
    while (!stack.empty()) {
        const long long group = stack.back();
        stack.pop_back();
        // Ends the walk on a cycle of parents, and skips a group that is both marked and reached
        // from above.
        if (!visited.insert(group).second) continue;
        if (auto list = lists.find(group); list != lists.end())
            for (long long member : memberKeys(list->second))
                members.set(Value(static_cast<int64_t>(member)), true);
        auto [first, last] = children.equal_range(group);
        // Only groups with a positive key are descended into. Top groups are filed under 0, so
        // following the children of 0 would add every one of them to the result.
        for (auto it = first; it != last; ++it)
            if (group > 0) stack.push_back(it->second);
    }
    return members;
}

// Hands over the functions uncalled, so no table is opened here.
void registerSelectionPages() {
    reporting::selection::registerPageClass("par", par);
    reporting::selection::registerPageClass("fir", fir);
    reporting::selection::registerPageClass("pgrp", pgrp);
}

}  // namespace plat::documents
