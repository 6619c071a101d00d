/*
 * Writes three small tables to the work folder, then opens a form that shows them as one tree, so
 * that tests work on real files. The form opens the tables under the aliases that the load plan
 * names, and builds its pictures and its tree over them. Tests act on the tree through the form
 * and check what was written by reading the file in a separate session. A menu blocks the code
 * that opens it, so its answer has to be arranged beforehand.
 */
#pragma once
// A form that holds a multi-table tree over three tables of the working
// folder: groups that nest (`etgrp`, alias grp), their members (`etmemb`,
// alias memb) and stores that stand alone (`etsklad`, alias sklad), with an
// image list of three pictures.

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "core/shell/pictures.h"
#include "framework/forms/dataform.h"
#include "framework/lists/list_data.h"
#include "framework/support/qt_app.h"
#include "framework/trees/easytree.h"
#include "framework/trees/imagelist.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::fwtest {

/// The plan: groups (folders by `isfold`), members under the groups, stores.
class group_tree final : public framework::easytree {
public:
    using easytree::easytree;
    /// A condition on the members that joins their group.
    std::string memberRelation;
    // The order of these calls gives each table its plan row, and node keys end in that number:
    // group 1 is "1:001", member 10 is "10:002", store 20 is "20:003". A table put in between
    // would change the keys the tests use.
    void create_plan() override {
        // With no palias the pid points into the same table, so groups nest: a row with parent_kod
        // 1 hangs under the group whose kod is 1.
        add_data({.alias = "grp",
                  .id = "kod",
                  .text = "name",
                  .pid = "parent_kod",
                  .folder = "isfold",
                  .image = 3,
                  .check = "mark"});
        add_data({.alias = "memb",
                  .id = "kod",
                  .text = "name",
                  .pid = "grp_kod",
                  .palias = "GRP ",  // as a program may write it: case and blanks aside
                  .nofoldimage = 1,
                  .check = "mark",
                  .relation = memberRelation});
        // No pid, so stores hang directly under the root. The folder expression is the constant
        // "1", which makes every store a folder, and without a check field they get no tick box.
        add_data({.alias = "sklad", .id = "kod", .text = "name", .folder = "1"});
    }
    /// What a drag of the selected node carries.
    QMimeData* dragOfSelected() const { return mimeData({currentItem()}); }
};

class easytree_host final : public framework::dataform {
public:
    // The settings and the relation are kept here because the tree is built later, in befor_init.
    easytree_host(std::string folder, framework::EasyTreeSettings settings,
                  std::string memberRelation)
        : dataform({.name = "easytree_host", .caption = "Группы и участники"}),
          folder_(std::move(folder)),
          settings_(std::move(settings)),
          relation_(std::move(memberRelation)) {}

    // Valid once befor_init has run; until then tree_ is null.
    group_tree& tree() { return *tree_; }

protected:
    bool opendata() override {
        const std::pair<const char*, const char*> files[] = {
            {"etgrp", "grp"}, {"etmemb", "memb"}, {"etsklad", "sklad"}};
        for (const auto& [file, alias] : files)
            session().open(folder_ + "/" + file + ".dbf", {.alias = alias});
        setMainAlias("grp");
        return true;
    }
    bool befor_init() override {
        core::usePictureTheme();
        images_ = new framework::imagelist(this);
        // Pictures are numbered from 1 in the order they are added: 1 is the member picture
        // (nofoldimage), 2 the opened folder, 3 the closed folder (image = 3 in the plan). Another
        // order would change what the nodes show.
        images_->add("text-x-generic");
        images_->add("folder-open");
        images_->add("clear.bmp");  // the program's folder picture
        tree_ = std::make_unique<group_tree>(*this, settings_);
        // create_plan copies this into the plan row of the members, so it has to be set before the
        // plan is made.
        tree_->memberRelation = relation_;
        tree_->setMinimumSize(320, 320);
        arrange(framework::Column{*tree_});
        tree_->Init();
        return true;
    }

private:
    std::string folder_;
    framework::EasyTreeSettings settings_;
    std::string relation_;
    framework::imagelist* images_ = nullptr;
    // Declared last, so it is destroyed first, while the settings and the folder still exist.
    std::unique_ptr<group_tree> tree_;
};

// `parent` is the kod of another group, or 0 for a group at the top. The fields are numeric with
// width 5, so keys have at most five digits.
struct Group {
    int64_t kod, parent;
    std::string name;
    bool folder = true;
    bool mark = false;
};
// `group` is the kod of the group the member belongs to, written to GRP_KOD.
struct Member {
    int64_t kod, group;
    std::string name;
    bool mark = false;
};

class EasyTreeTest : public ListData {
public:
    /// Answers the next shortcut menu with the entry of that text (not
    /// found: closes it) and keeps what it offered.
    static void answerMenu(std::string entry,
                           std::vector<std::pair<std::string, bool>>* offered = nullptr);

protected:
    // root_id keeps its default, which gives a root node with the key "0_"; a test that wants no
    // root clears it.
    static framework::EasyTreeSettings rooted() {
        return {.root_text = "Группы", .node_moved = true};
    }

    /// The three tables with these rows, and the form over them.
    easytree_host& openTree(const std::vector<Group>& groups, const std::vector<Member>& members,
                            framework::EasyTreeSettings settings = rooted(),
                            std::string memberRelation = {}) {
        using tables::dbf::FieldType;
        const std::string folder = installation().work();
        auto make = [&](const char* name, std::vector<tables::dbf::FieldDef> fields,
                        std::vector<tables::TagRequest> tags) -> tables::Table& {
            tables::Table& t =
                session().create(folder + "/" + name + ".dbf", {.fields = std::move(fields),
                                                                .tags = std::move(tags),
                                                                .open = {.exclusive = false}});
            return t;
        };
        // stored() seeks rows by the tag KOD, so a table it reads needs that tag.
        tables::Table& grp =
            make("etgrp",
                 {{"KOD", FieldType::Numeric, 5, 0},
                  {"PARENT_KOD", FieldType::Numeric, 5, 0},
                  {"NAME", FieldType::Character, 30, 0},
                  {"ISFOLD", FieldType::Logical, 1, 0},
                  {"MARK", FieldType::Logical, 1, 0}},
                 {{.name = "KOD", .key = "kod"}, {.name = "PARENT_KOD", .key = "parent_kod"}});
        for (const Group& g : groups)
            grp.append(std::vector<tables::Assignment>{{"kod", g.kod},
                                                       {"parent_kod", g.parent},
                                                       {"name", g.name},
                                                       {"isfold", g.folder},
                                                       {"mark", g.mark}});
        tables::Table& memb =
            make("etmemb",
                 {{"KOD", FieldType::Numeric, 5, 0},
                  {"GRP_KOD", FieldType::Numeric, 5, 0},
                  {"NAME", FieldType::Character, 30, 0},
                  {"MARK", FieldType::Logical, 1, 0}},
                 {{.name = "KOD", .key = "kod"}, {.name = "GRP_KOD", .key = "grp_kod"}});
        for (const Member& m : members)
            memb.append(std::vector<tables::Assignment>{
                {"kod", m.kod}, {"grp_kod", m.group}, {"name", m.name}, {"mark", m.mark}});
        tables::Table& sklad = make(
            "etsklad", {{"KOD", FieldType::Numeric, 5, 0}, {"NAME", FieldType::Character, 30, 0}},
            {{.name = "KOD", .key = "kod"}});
        // The one store is in every tree: its node is "20:003", captioned "Склад".
        sklad.append(std::vector<tables::Assignment>{{"kod", 20}, {"name", "Склад"}});
        // The form opens the files itself under its own aliases, so they are closed here first.
        // The three references must not be used after this.
        for (tables::Table* t : {&grp, &memb, &sklad}) session().close(*t);
        // Captured by value, so the factory does not depend on the arguments of this call.
        forms().add("easytree_host", [folder, settings, memberRelation] {
            return std::make_unique<easytree_host>(folder, settings, memberRelation);
        });
        auto* form = openForm<easytree_host>("easytree_host");
        EXPECT_NE(form, nullptr);
        return *form;
    }

    /// A field of a row as the file holds it, read in a session of its own.
    values::Value stored(const char* file, int64_t kod, const char* field) {
        // A separate session shows what has reached the file, not what the form's session may
        // still hold.
        tables::DataSession other;
        core::setenvir(other);
        tables::Table& t =
            other.open(installation().work() + "/" + file + ".dbf", {.readOnly = true});
        // A missing row gives an empty value, which differs from any number or flag a test
        // expects.
        if (!t.seek(values::Value(kod), "kod")) return {};
        return t.value(field);
    }

    /// Captions of the children of a node, in order.
    static std::vector<std::string> childrenOf(const framework::easytree& tree,
                                               const std::string& key) {
        // An unknown key gives an empty list, just like a node without children. A node not yet
        // expanded gives {"*"}, its placeholder.
        std::vector<std::string> shown;
        QTreeWidgetItem* at = tree.node(key);
        for (int i = 0; at && i < at->childCount(); ++i)
            shown.push_back(at->child(i)->text(0).toStdString());
        return shown;
    }
};

inline void EasyTreeTest::answerMenu(std::string entry,
                                     std::vector<std::pair<std::string, bool>>* offered) {
    // The timer fires inside the menu's own event loop, while the caller is still blocked. `entry`
    // is copied, but `offered` is a bare pointer and has to live until then.
    QTimer::singleShot(0, [entry, offered] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // With no menu open nothing is answered and `offered` stays as it was.
        if (!menu) return;
        QAction* wanted = nullptr;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) continue;
            if (offered) offered->emplace_back(a->text().toStdString(), a->isEnabled());
            if (a->text().toStdString() == entry) wanted = a;
        }
        // The menu has to be closed even without a match, or its loop would go on and the test
        // would hang.
        if (!wanted) {
            menu->close();
            return;
        }
        // The entry is chosen by key, so the menu closes and reports the choice as it does for a
        // user.
        menu->setActiveAction(wanted);
        QTest::keyClick(menu, Qt::Key_Return);
    });
}

}  // namespace plat::fwtest
