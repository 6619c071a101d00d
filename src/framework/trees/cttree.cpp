// cttree: building, loading, expanding, writing and the node operations.

#include "framework/trees/cttree.h"

#include <algorithm>
#include <deque>

#include "core/app/application.h"
#include "core/errors/error_handler.h"
#include "core/services/data_utilities.h"
#include "core/ui/interaction.h"
#include "framework/forms/myform.h"
#include "framework/trees/tree_rows.h"
#include "platform/expr/expression.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::framework {

using values::Value;

namespace {

// A value that is not a number counts as key 0.
int64_t numberOf(const Value& value) {
    return value.isNumber() ? value.number().toInt64() : 0;
}

std::string captionOf(const Value& value) {
    return value.isText() ? values::trimBlanks(value.text()) : value.toDisplay();
}

}  // namespace

// With no parent given the form itself becomes the Qt parent. Hooks are connected first, then the
// root is made, and only then the rows, because loading hangs them under node 0. With noloaddata
// set the tree holds just its root until load_data is called.
cttree::cttree(myform& form, TreeSettings settings, QWidget* parent)
    : TreeControl(parent ? parent : &form), form_(form), s_(std::move(settings)) {
    setObjectName(QStringLiteral("datatree"));
    setAcceptDrops(false);
    // What the user does reaches the hooks through the error handler: a
    // failure ends at that one action.
    connect(this, &TreeControl::changed, this, [this](int index) {
        // A change of selection carries no column, so it is reported as column 1, the same as in
        // select_node.
        core::runCommand("node_click", [&] { node_click(keyOf(index), index, 1); });
    });
    connect(this, &TreeControl::nodeClicked, this, [this](int index, int column) {
        core::runCommand("node_click", [&] { node_click(keyOf(index), index, column); });
    });
    connect(this, &TreeControl::checkClicked, this, [this](int index, int, bool checked) {
        core::runCommand("CheckClick", [&] { onCheck(index, checked); });
    });
    printallnodes = true;
    load_root();
    if (!s_.noloaddata) load_data(false);
}

cttree::~cttree() = default;

// The table is looked up by alias on each call, so no pointer to it is kept in the tree.
tables::Table& cttree::table() const {
    return form_.session().table(s_.alias);
}

int64_t cttree::keyOf(int index) const {
    return numberOf(nodedata(index));
}

// Creates node 0, which the other methods rely on: load_data fills it, delete_node refuses to
// remove it. It carries root_id as its data, so keyOf gives the right parent key for the rows
// directly below it. The root itself shows no check box.
void cttree::load_root() {
    if (!s_.node_check_field.empty()) addcolumn();
    const int root = addnode(s_.root_text, 0, 1);
    setnodedata(root, Value(s_.root_id));
    if (!s_.node_check_field.empty()) nodeshowchecks(root, false);
    setselected(root);
}

// Replaces everything under node 0. The table is first read into memory in one pass, then the
// nodes are built level by level, so a child may stand before its parent in the table.
void loadTreeNodes(TreeControl& control, tables::Table& source, const TreeSettings& s,
                   bool expandChecked) {
    control.removechildren(0);

    // One pass over the table, in record order.
    std::vector<TreeRow> rows;
    {
        // The pass has its own cursor, so its order and movement are not applied to `source`. The
        // enclosing braces end the read hold and the cursor before the first node is built.
        std::unique_ptr<tables::Table> cursor = source.session().independentCursor(source);
        cursor->setOrder("");
        const tables::Table::ReadHold read = cursor->holdRead();
        expr::Program caption = cursor->compile(s.node_text);
        std::optional<expr::Program> subtext, filter;
        if (!s.node_add_txt.empty()) subtext.emplace(cursor->compile(s.node_add_txt));
        if (!s.filter_exp.empty()) filter.emplace(cursor->compile(s.filter_exp));
        const size_t key = cursor->fieldIndex(s.node_id).value();
        const size_t parent = cursor->fieldIndex(s.node_parent_id).value();
        std::optional<size_t> check;
        if (!s.node_check_field.empty()) check = cursor->fieldIndex(s.node_check_field).value();
        for (cursor->goTop(); !cursor->eof(); cursor->skip()) {
            if (filter && !filter->test()) continue;
            TreeRow row{.key = numberOf(cursor->value(key)),
                        .parent = numberOf(cursor->value(parent)),
                        .caption = captionOf(caption.evaluate())};
            if (subtext) row.subtext = subtext->evaluate().toDisplay();
            if (check) {
                const Value& ticked = cursor->value(*check);
                row.checked = ticked.isLogical() && ticked.logical();
            }
            rows.push_back(std::move(row));
        }
    }

    // Every row under its parent, parents first, siblings in record order.
    const std::vector<int> up = parentsOf(rows);
    // The queue below keeps pointers to `top` and to elements of `below`, so neither may be
    // resized once the loop starts. Example: with up = {-1, 0, 0}, top is {0} and below[0] is {1,
    // 2}; the first round makes the node of row 0, the second makes both its children in one
    // insertnodes call.
    std::vector<std::vector<int>> below(rows.size());
    std::vector<int> top;
    for (size_t i = 0; i < rows.size(); ++i)
        (up[i] < 0 ? top : below[static_cast<size_t>(up[i])]).push_back(static_cast<int>(i));
    std::vector<int> node(rows.size(), -1);
    std::deque<std::pair<int, const std::vector<int>*>> pending{{0, &top}};
    while (!pending.empty()) {
        const auto [parentNode, list] = pending.front();
        pending.pop_front();
        if (list->empty()) continue;
        std::vector<std::string> captions;
        captions.reserve(list->size());
        for (int row : *list) captions.push_back(rows[static_cast<size_t>(row)].caption);
        // made[i] belongs to the i-th caption. These indexes are used again after later
        // insertions, as parents here and in the expansion below, so the code counts on
        // insertnodes leaving existing indexes unchanged.
        const std::vector<int> made = control.insertnodes(captions, parentNode);
        for (size_t i = 0; i < list->size(); ++i) {
            const auto row = static_cast<size_t>((*list)[i]);
            node[row] = made[i];
            control.setnodedata(made[i], Value(rows[row].key));
            if (!s.node_add_txt.empty()) control.setnodesubtext(made[i], rows[row].subtext);
            if (rows[row].checked) control.setcellcheck(made[i], true);
            pending.emplace_back(made[i], &below[row]);
        }
    }
    // Opens the ancestors of each checked row so that it can be seen. The climb starts at the
    // parent, so the checked node itself is not opened, and it goes up to the root. A checked row
    // directly under the root is skipped and opens nothing by itself.
    if (!expandChecked || s.node_check_field.empty()) return;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].checked || up[i] < 0) continue;
        for (int at = node[static_cast<size_t>(up[i])]; at >= 0; at = control.nodeparent(at))
            if (!control.nodeexpanded(at)) control.setnodeexpanded(at, true);
    }
}

void cttree::load_data(bool lepandchecked) {
    // Declared first, so the hold lasts until the selection has been put back on the root.
    TreeHold hold(*this, form_);
    loadTreeNodes(*this, table(), s_, lepandchecked);
    setselected(0);
}

// Works on the node and all its ancestors up to the root: false opens the chain, true closes it.
// The comparison picks the nodes whose state is the opposite of the wanted one, so the others are
// not touched. A key that is not in the tree gives a negative index and the loop does not run.
void cttree::expand_node(int64_t nid, bool lnoexpand) {
    for (int index = finddata(Value(nid)); index >= 0; index = nodeparent(index))
        if (nodeexpanded(index) == lnoexpand) setnodeexpanded(index, !lnoexpand);
}

void cttree::_expand(bool lnoexpand) {
    TreeHold hold(*this, form_);
    // Every chain from a leaf up to the root: the whole tree.
    lnoexpand ? collapseAll() : expandAll();
}

void cttree::expand_tree(bool lclose) {
    setnodeexpanded(0, !lclose);
}

// Depth-first search for the deepest level below nnode, with nlevel as a lower bound for the
// answer. Example: a node at level 1 with a child at 2 and a grandchild at 3 starts at 1; the call
// for the child returns 3, and so does the whole. A leaf returns its own level, or nlevel when
// given.
int cttree::get_max_level(int nnode, std::optional<int> nlevel) const {
    int deepest = nlevel.value_or(nodelevel(nnode));
    for (int child = firstchild(nnode); child >= 0; child = nextsibling(child))
        deepest = std::max({deepest, nodelevel(child), get_max_level(child, deepest)});
    return deepest;
}

// Changes the parent key in the table only; the node stays where it is in the tree until the next
// load. False means no row has the key, and nothing is written.
bool cttree::data_update(int64_t nid, int64_t nparentid) {
    tables::Table& t = table();
    if (!t.seek(Value(nid), s_.node_id)) return false;
    t.replace(s_.node_parent_id, Value(nparentid));
    core::Data_Flush(t.session());
    return true;
}

// Brings the tree in line with one row, adding a node if the row has none. With lisrecord, nid
// arrives as a record number and is replaced by the row's key, since the search in the tree goes
// by key.
void cttree::node_update(int64_t nid, bool lisrecord) {
    tables::Table& t = table();
    bool found = false;
    if (lisrecord) {
        found = t.go(static_cast<uint32_t>(nid)) && !t.eof();
        if (found) nid = numberOf(t.value(s_.node_id));
    } else {
        found = t.seek(Value(nid), s_.node_id);
    }
    if (!found) {
        core::alert("Не найдена запись");
        return;
    }
    // No selection counts as the root being selected.
    const int chosen = std::max(selected(), 0);
    const std::string caption = captionOf(t.compile(s_.node_text).evaluate());
    std::optional<bool> ticked;
    if (!s_.node_check_field.empty()) {
        const Value& v = t.value(s_.node_check_field);
        ticked = v.isLogical() && v.logical();
    }
    int index = finddata(Value(nid));
    if (index >= 0) {
        if (nodetext(index) != caption) setnodetext(index, caption);
    } else {
        // A new row: a sibling of the selected node, or a child of the root.
        const int parent = nodeparent(chosen);
        t.replace(s_.node_parent_id, Value(parent < 0 ? s_.root_id : keyOf(parent)));
        core::Data_Flush(t.session());
        // addnode is told no reference node, so the selection is set to `chosen` first; this
        // matters when nothing was selected. The root was added at level 1, so a new node gets
        // level 2 or the deeper level of the selected node.
        setselected(chosen);
        index = chosen == 0 ? addnode(caption, 2, 2)
                            : addnode(caption, 1, std::max(nodelevel(chosen), 2));
        setnodedata(index, Value(nid));
        if (!s_.node_add_txt.empty())
            setnodesubtext(index, t.compile(s_.node_add_txt).evaluate().toDisplay());
    }
    // An empty `ticked` means the tree has no check field, and then no box is set.
    if (ticked) setcellcheck(index, *ticked);
    ensurevisible(index);
    setselected(index);
    redraw();
}

// Removes the node only, not the row. The test covers two cases: a negative index for an unknown
// key, and 0 for the root, which must stay.
void cttree::delete_node(int64_t nid) {
    const int index = finddata(Value(nid));
    if (index <= 0) return;
    removenode(index);
    redraw();
}

void cttree::select_node(int64_t nid) {
    const int index = finddata(Value(nid));
    if (index < 0) return;
    ensurevisible(index);
    setselected(index);
    redraw();
    // Called directly, not through runCommand, so an error in the hook reaches the caller of
    // select_node.
    node_click(keyOf(index), index, 1);
}

// Runs after the box has already changed on screen, so a failed write has to turn it back. The
// exception is then thrown on to the runCommand set up in the constructor. The flush comes only
// after a successful write.
void cttree::onCheck(int index, bool checked) {
    tables::Table& t = table();
    if (!t.seek(Value(keyOf(index)), s_.node_id)) return;
    // A row held elsewhere keeps its value, and so does its box; the error
    // handler tells the user why.
    try {
        t.replace(s_.node_check_field, Value(checked));
    } catch (...) {
        setcellcheck(index, !checked);
        throw;
    }
    core::Data_Flush(t.session());
}

}  // namespace plat::framework
