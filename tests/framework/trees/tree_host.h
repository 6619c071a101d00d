#pragma once
// A form that holds one table-bound tree over the groups of `partn` (or
// over a cursor with a check field), with rows the test gives, and a tree
// that records what reached its hooks.

#include <QMenu>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "framework/forms/dataform.h"
#include "framework/lists/list_data.h"
#include "framework/support/keys.h"
#include "framework/support/qt_app.h"
#include "framework/trees/cttree.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::fwtest {

struct GroupRow {
    int64_t kod;
    int64_t parent;
    std::string name;
    bool mark = false;
};

/// A tree that records its hooks.
class probe_tree final : public framework::cttree {
public:
    using cttree::cttree;
    void node_click(int64_t nid, int, int) override { clicks.push_back(nid); }
    void new_(int nmode) override { modes.push_back(nmode); }
    std::vector<int64_t> clicks;
    std::vector<int> modes;
};

/// The form: `partn` as "grp" (or a table of groups with a mark, when
/// `marksFile` names one), the tree over it.
class tree_host final : public framework::dataform {
public:
    tree_host(framework::TreeSettings settings, std::string marksFile)
        : dataform({.name = "tree_host", .caption = "Дерево"}),
          settings_(std::move(settings)),
          marksFile_(std::move(marksFile)) {}

    probe_tree& tree() { return *tree_; }

protected:
    bool opendata() override {
        session().open(marksFile_.empty() ? std::string("partn") : marksFile_, {.alias = "grp"});
        setMainAlias("grp");
        return true;
    }
    bool befor_init() override {
        tree_ = std::make_unique<probe_tree>(*this, settings_);
        tree_->setMinimumSize(300, 300);
        arrange(framework::Column{*tree_});
        return true;
    }

private:
    framework::TreeSettings settings_;
    std::string marksFile_;
    std::unique_ptr<probe_tree> tree_;
};

/// The groups' settings as the tests use them.
inline framework::TreeSettings groupTree() {
    return {.alias = "grp",
            .node_id = "kod",
            .node_parent_id = "parent_kod",
            .node_text = "name",
            .root_text = "Группы",
            .node_moved = true,
            .dict_table = "partn"};
}

class TreeTest : public ListData {
protected:
    /// Writes the rows into `partn` (or, with marks, into a table of groups
    /// with a mark in the working folder) and opens the form.
    tree_host& openTree(const std::vector<GroupRow>& rows,
                        framework::TreeSettings settings = groupTree(), bool withMarks = false) {
        std::string marksFile;
        if (withMarks) {
            using tables::dbf::FieldType;
            marksFile = installation().work() + "/grpmark.dbf";
            tables::Table& grp =
                session().create(marksFile, {.fields = {{"KOD", FieldType::Numeric, 5, 0},
                                                        {"PARENT_KOD", FieldType::Numeric, 5, 0},
                                                        {"NAME", FieldType::Character, 40, 0},
                                                        {"MARK", FieldType::Logical, 1, 0}},
                                             .tags = {{.name = "KOD", .key = "kod"}},
                                             .open = {.exclusive = false}});
            for (const GroupRow& r : rows)
                grp.append(std::vector<tables::Assignment>{
                    {"kod", r.kod}, {"parent_kod", r.parent}, {"name", r.name}, {"mark", r.mark}});
            session().close(grp);
        } else {
            for (const GroupRow& r : rows) addGroup(r);
        }
        forms().add("tree_host", [settings, marksFile] {
            return std::make_unique<tree_host>(settings, marksFile);
        });
        auto* form = openForm<tree_host>("tree_host");
        EXPECT_NE(form, nullptr);
        return *form;
    }
    void addGroup(const GroupRow& r) {
        add("partn", {{"kod", r.kod}, {"parent_kod", r.parent}, {"name", r.name}});
    }
    /// The parent key `partn` holds for a group, read in a session of its own.
    int64_t parentOf(int64_t kod) {
        tables::DataSession other;
        other.setSearchPath(app().session().searchPath());
        tables::Table& t = other.open("partn", {.readOnly = true});
        if (!t.seek(values::Value(kod), "kod")) return -1;
        return t.value("parent_kod").number().toInt64();
    }
    /// The caption path of a node: captions from the top down, "/"-joined.
    static std::string path(framework::cttree& tree, int64_t kod) {
        std::string p;
        for (int i = tree.finddata(values::Value(kod)); i > 0; i = tree.nodeparent(i)) {
            std::string step(1, '/');
            step += tree.nodetext(i);
            p.insert(0, step);
        }
        return p;
    }
    /// Picks `picked`, selects `target` and moves beside (1) or inside (0).
    static bool move(framework::cttree& tree, int64_t picked, int64_t target, int type) {
        tree.setselected(tree.finddata(values::Value(picked)));
        tree.pick();
        const int at = target == 0 ? 0 : tree.finddata(values::Value(target));
        tree.setselected(at);
        return tree.move_node(tree.finddata(values::Value(picked)), at, type);
    }
};

}  // namespace plat::fwtest
