// easytree: the plan, building, loading on expansion, loading everything,
// and writing ticks and parent keys into the tables.

#include "framework/trees/easytree.h"

#include <QFont>
#include <algorithm>

#include "core/errors/error_handler.h"
#include "core/services/data_utilities.h"
#include "core/ui/interaction.h"
#include "framework/forms/myform.h"
#include "framework/trees/imagelist.h"
#include "framework/trees/tree_hold.h"
#include "platform/expr/expression.h"
#include "platform/tables/data_session.h"
#include "platform/tables/sql/query.h"
#include "platform/tables/table.h"
#include "platform/values/codepage.h"

namespace plat::framework {

using values::Value;

namespace {

constexpr const char* kTwice = "Нельзя повторно включать таблицу в план загрузки!!!";
constexpr const char* kFolderTag = ":f";
constexpr const char* kCyrillicFont = "Arial cyr";

// Text, null and other types count as false.
bool truthy(const Value& v) {
    if (v.isLogical()) return v.logical();
    if (v.isNumber()) return !v.number().isZero();
    return false;
}

// Field types that take a number; asFieldValue and writeParent treat the remaining ones as text.
bool numericLetter(char type) {
    return type == 'N' || type == 'F' || type == 'I' || type == 'Y' || type == 'B';
}

/// A key value in the type of the field it is written to or sought in.
Value asFieldValue(const Value& id, char fieldType) {
    // Text is trimmed and parsed for a numeric field: " 12 " becomes 12, and text that is no
    // number becomes 0.
    if (numericLetter(fieldType)) {
        if (id.isNumber()) return id;
        const auto number =
            values::Decimal::parse(values::trimBlanks(id.isText() ? id.text() : ""));
        return number ? Value(*number) : Value(int64_t{0});
    }
    return Value(keyText(id));
}

/// A parent value that stands for no parent: 0, empty, or null.
bool emptyParent(const Value& v) {
    if (v.isNumber()) return v.number().isZero();
    if (v.isText()) return values::trimBlanks(v.text()).empty();
    return v.isNull();
}

}  // namespace

// Makes no nodes: these come with Init. Expansion and ticks arrive as signals and run as commands,
// so an error thrown while loading or writing surfaces inside runCommand.
easytree::easytree(myform& form, EasyTreeSettings settings, QWidget* parent)
    : KeyedTree(parent ? parent : &form), form_(form), s_(std::move(settings)) {
    setObjectName(QStringLiteral("easytree"));
    connect(this, &KeyedTree::nodeExpanded, this, [this](QTreeWidgetItem* node) {
        core::runCommand("Expand", [&] { onExpanded(node); });
    });
    connect(this, &KeyedTree::nodeChecked, this, [this](QTreeWidgetItem* node, bool on) {
        core::runCommand("NodeCheck", [&] { writeCheck(node, on); });
    });
}

easytree::~easytree() = default;

// To be called once the tables are open, as loading reads their fields. The plan has to exist
// before _loadroot, which goes through its rows.
void easytree::Init() {
    // A font that names no Cyrillic face gives way to one that does.
    if (!font().family().contains(QStringLiteral("cyr"), Qt::CaseInsensitive)) {
        QFont cyrillic = font();
        cyrillic.setFamily(QString::fromLatin1(kCyrillicFont));
        setFont(cyrillic);
    }
    if (auto* images = form_.findChild<imagelist*>(QString::fromStdString(s_._imagelist)))
        setImageList(images);
    create_plan();
    if (!s_.no_load) _loadroot();
    // Twips per pixel: 1440 to the inch, so 15 at 96 dpi. The inner max prevents a division by
    // zero, the outer one a result of 0.
    ntwipx = std::max(1, 1440 / std::max(1, logicalDpiX()));
    ntwipy = std::max(1, 1440 / std::max(1, logicalDpiY()));
    if (!s_.no_load)
        if (QTreeWidgetItem* top = root()) {
            // The root starts closed although its children are already loaded.
            top->setExpanded(false);
            select(top);
        }
    setDropHighlight(nullptr);
    set_showtips(s_.showtips);
    set_node_moved(s_.node_moved);
}

// --- the plan ---------------------------------------------------------------

bool easytree::add_data(PlanTable table) {
    // False means the plan did not take the table; the user has been told by then.
    if (plan_.add(std::move(table))) return true;
    core::alert(kTwice, core::AlertIcon::Information);
    return false;
}

Value easytree::node_info(const std::string& key, int column) const {
    return plan_.column(planRowOf(key), column);
}

Value easytree::node_info(int planRow, int column) const {
    return plan_.column(planRow, column);
}

bool easytree::node_folder(const std::string& key) const {
    // The folder mark lives in the node's tag, where dressNode and the two loads of the root put
    // it.
    return tag(node(key)).find(kFolderTag) != std::string::npos;
}

QTreeWidgetItem* easytree::root() const {
    // With an empty root_id there is no root node, and the top rows become top-level items;
    // callers must expect null.
    return s_.root_id.empty() ? nullptr : node(s_.root_id);
}

tables::Table& easytree::table(int planRow) const {
    // Plan rows count from 1; 0 stands for no row.
    return form_.session().table(plan_.row(planRow).table.alias);
}

// --- building ---------------------------------------------------------------

void easytree::_loadroot() {
    // The field types have to be known before the first query: they decide how keys are turned
    // back into values and how parents are compared.
    for (int r = 1; r <= plan_.size(); ++r) {
        PlanRow& row = plan_.row(r);
        tables::Table& t = table(r);
        // 0 stays for a table without a parent field.
        row.parentType = 0;
        if (!row.table.pid.empty())
            if (const auto field = t.fieldIndex(row.table.pid))
                row.parentType = tables::dbf::fieldTypeLetter(t.field(*field).type());
        // The id may name a field or an index tag; a tag gives the type of its key. What is
        // neither is handled as text.
        if (const auto field = t.fieldIndex(row.table.id))
            row.keyType = tables::dbf::fieldTypeLetter(t.field(*field).type());
        else if (const auto tag = t.tag(row.table.id))
            row.keyType = values::typeLetter(tag->keyType);
        else
            row.keyType = 'C';
    }
    // The loops below rely on `parentRow`, so linking comes first.
    plan_.link();
    if (s_.loadall) return _loadall();

    TreeHold hold(*this, form_);
    clearNodes();
    QTreeWidgetItem* top = nullptr;
    if (!s_.root_id.empty()) {
        top = add("", Relation::Child, s_.root_id, s_.root_text);
        setTag(top, kFolderTag);
        setImages(top, s_.image, s_.expandedimage);
    }
    // Just the tables at the top of the plan are read here; rows below them wait behind
    // placeholders until _expand.
    for (int r = 1; r <= plan_.size(); ++r)
        if (plan_.row(r).parentRow == 0) loadChildren(top, r, topValue(r));
}

// The parent value that top rows carry: the topnodekey for a text field, 0 for other types.
Value easytree::topValue(int planRow) const {
    const PlanRow& row = plan_.row(planRow);
    if (row.parentType == 'C') return Value(s_.topnodekey);
    return Value(int64_t{0});
}

// With `parent` the rows below that value, without it the rows of all parents. When `parentKeys`
// is given, it receives the node key of each row's parent at the same position, empty for none,
// and the rows are reordered. The rows are fully read before returning, so callers may move the
// tables' record pointers freely.
std::vector<easytree::Row> easytree::query(int planRow, const std::optional<Value>& parent,
                                           std::vector<std::string>* parentKeys) {
    const PlanRow& plan = plan_.row(planRow);
    const PlanTable& p = plan.table;
    const std::string alias = p.alias;
    tables::Table& source = table(planRow);
    // A bare field of the table is named with its alias: a joined table may
    // have a field of that name too.
    auto column = [&](const std::string& expression) {
        const std::string bare = values::trimBlanks(expression);
        return source.fieldIndex(bare) ? alias + "." + bare : expression;
    };
    // A constant 0 stands in for a missing folder or check field, so that the columns keep their
    // positions: key 0, folder 1, check 2, caption 3 and, on request, parent 4.
    std::string sql = "SELECT " + column(p.id) + " AS k, " +
                      (p.folder.empty() ? std::string("0") : column(p.folder)) + " AS f, " +
                      (p.check.empty() ? std::string("0") : alias + "." + p.check) + " AS c, " +
                      column(p.text) + " AS t";
    if (parentKeys)
        sql += ", " + (p.pid.empty() ? std::string("0") : alias + "." + p.pid) + " AS p";
    sql += " FROM " + alias;
    // The tables named in the relation must be in FROM too, the table itself not a second time.
    for (const std::string& joined : joinedTables(p.relation))
        if (values::toLower(joined) != values::toLower(alias)) sql += ", " + joined;
    tables::sql::Params params;
    std::string where;
    // A table without a parent field is not narrowed by the parent; its relation alone limits the
    // rows.
    if (parent && !p.pid.empty()) {
        const std::string field = alias + "." + p.pid;
        // An empty text parent may be stored as blank or as null, and "= ?" would never match a
        // null.
        if (plan.parentType == 'C' && emptyParent(*parent)) {
            where = "(" + field + " = '' OR " + field + " IS NULL)";
        } else {
            where = field + " = ?";
            params.add(asFieldValue(*parent, plan.parentType));
        }
    }
    // The parentheses keep an OR inside the relation from escaping the parent condition.
    if (!p.relation.empty()) where += (where.empty() ? "(" : " AND (") + p.relation + ")";
    if (!where.empty()) sql += " WHERE " + where;
    sql += " ORDER BY " + alias + ".rowid";

    std::vector<Row> rows;
    std::vector<std::string> parents;
    tables::sql::RowReader reader = tables::sql::rows(form_.session(), sql, params);
    while (reader.next()) {
        Row row{
            .key = nodeKey(reader.value(0), planRow),
            .folder = truthy(reader.value(1)),
            .caption = values::trimBlanks(reader.value(3).isText() ? reader.value(3).text()
                                                                   : reader.value(3).toDisplay())};
        // Left unset for a table without a check field.
        if (!p.check.empty()) row.checked = truthy(reader.value(2));
        rows.push_back(std::move(row));
        if (parentKeys) {
            const Value& up = reader.value(4);
            // In a table that refers to itself the topnodekey is a parent value too, but it names
            // no row, so it counts as no parent.
            bool has = !p.pid.empty() && !emptyParent(up);
            if (has && plan_.selfReferring(planRow) && !s_.topnodekey.empty())
                has = keyText(up) != s_.topnodekey;
            // The parent's node key must carry the plan row of the table the parent lives in: this
            // one when it refers to itself, otherwise the one above it.
            const int owner = plan_.selfReferring(planRow) ? planRow : plan.parentRow;
            parents.push_back(has && owner ? nodeKey(up, owner) : std::string());
        }
    }
    if (parentKeys) {
        // Rows without a parent first, each part in its order.
        std::vector<size_t> order(rows.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_partition(order.begin(), order.end(),
                              [&](size_t i) { return parents[i].empty(); });
        std::vector<Row> sorted;
        parentKeys->clear();
        for (size_t i : order) {
            sorted.push_back(std::move(rows[i]));
            parentKeys->push_back(std::move(parents[i]));
        }
        rows = std::move(sorted);
    }
    return rows;
}

// An image of 0 in the plan means none set. With a table image of 0, a tree image of 4 and a
// nofoldimage of 7, a folder shows 4 and a plain row 7; were nofoldimage 0 as well, both would
// show 4.
void easytree::dressNode(QTreeWidgetItem* at, int planRow, bool folder) {
    const PlanTable& p = plan_.row(planRow).table;
    const int folderImage = p.image ? p.image : s_.image;
    const int plain = folder ? folderImage : (p.nofoldimage ? p.nofoldimage : folderImage);
    setImages(at, plain, p.expimage ? p.expimage : s_.expandedimage);
    // Written for plain rows as well, so that a row which stops being a folder loses the mark on
    // tree_update.
    setTag(at, folder ? kFolderTag : "");
}

QTreeWidgetItem* easytree::addRow(QTreeWidgetItem* under, int planRow, const Row& row) {
    QTreeWidgetItem* made = add(keyOf(under), Relation::Child, row.key, row.caption);
    if (!made) return nullptr;  // a row met twice (a join): one node
    dressNode(made, planRow, row.folder);
    // Only rows of a table with a check field get a box; an unset value shows as not ticked.
    if (!plan_.row(planRow).table.check.empty()) {
        setCheckable(made, true);
        setChecked(made, row.checked.value_or(false));
    }
    return made;
}

// Moves the record pointer of the child table. A table without a parent field counts as having
// children as soon as it holds a row.
bool easytree::hasChildRows(int childRow, const Value& id) {
    const PlanRow& child = plan_.row(childRow);
    tables::Table& t = table(childRow);
    if (child.table.pid.empty()) {
        t.goTop();
        return !t.eof();
    }
    const Value wanted = asFieldValue(id, child.parentType);
    if (!t.seek(wanted, child.table.pid)) return false;
    // A text key is sought by its beginning: "1" must not find "10".
    return !wanted.isText() || keyText(t.value(child.table.pid)) == wanted.text();
}

// Gives the node an expander without loading its children. One placeholder is enough, whichever
// child table has rows, so the loop ends after the first.
void easytree::markPlaceholder(QTreeWidgetItem* at, int planRow) {
    const Value id = idOf(keyOf(at), plan_.row(planRow).keyType);
    for (int child : plan_.row(planRow).children) {
        if (at->childCount() > 0) return;
        if (!hasChildRows(child, id)) continue;
        QTreeWidgetItem* mark = add(keyOf(at), Relation::Child, placeholderKey(keyOf(at)), "*");
        // Without flags the placeholder can be neither selected nor used.
        if (mark) mark->setFlags(Qt::NoItemFlags);
    }
}

void easytree::loadChildren(QTreeWidgetItem* under, int planRow, const Value& parent) {
    for (const Row& row : query(planRow, parent))
        if (QTreeWidgetItem* made = addRow(under, planRow, row)) markPlaceholder(made, planRow);
}

void easytree::onExpanded(QTreeWidgetItem* at) {
    // _loadall expands nodes itself; those signals must not start a load.
    if (loading_) return;
    _expand(at);
    setFocus(Qt::OtherFocusReason);
}

void easytree::_expand(QTreeWidgetItem* at) {
    // A placeholder as first child is the sign that the branch is not loaded yet. Leaves and
    // loaded branches return here, so opening a node again costs no query.
    if (!at || at->childCount() == 0 || !isPlaceholder(keyOf(at->child(0)))) return;
    const int planRow = planRowOf(keyOf(at));
    // Removed before loading, or it would remain among the real children.
    remove(keyOf(at->child(0)));
    if (!plan_.has(planRow)) return;
    TreeHold hold(*this, form_);
    const Value id = idOf(keyOf(at), plan_.row(planRow).keyType);
    const std::vector<int>& children = plan_.row(planRow).children;
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        loadChildren(at, *child, id);
}

// Reads each table once, instead of one query for each opened node. Tables that refer to
// themselves need two passes: add the rows, then hang them under their parents.
void easytree::_loadall() {
    TreeHold hold(*this, form_);
    loading_ = true;
    // Lowers the flag on an exception too; otherwise onExpanded would ignore the user from then
    // on.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{loading_};
    clearNodes();
    QTreeWidgetItem* top = nullptr;
    if (!s_.root_id.empty()) {
        top = add("", Relation::Child, s_.root_id, s_.root_text);
        setTag(top, kFolderTag);
        setImages(top, s_.image, s_.expandedimage);
    }
    // Runs in plan order: a row finds its parent node only if the parent's table was loaded
    // before. Without one it goes under the root.
    for (int r = 1; r <= plan_.size(); ++r) {
        std::vector<std::string> parents;
        const std::vector<Row> rows = query(r, std::nullopt, &parents);
        const bool self = plan_.selfReferring(r);
        std::vector<QTreeWidgetItem*> made(rows.size(), nullptr);
        // A self-referring row may come before its parent. With 1 under 3, 3 under 2 and 2 at the
        // top, the query gives 2, 1, 3, so node 3 does not exist when 1 is added. All are
        // therefore put at the top first and moved afterwards.
        for (size_t i = 0; i < rows.size(); ++i) {
            QTreeWidgetItem* under = top;
            if (!self && !parents[i].empty())
                if (QTreeWidgetItem* up = node(parents[i])) under = up;
            made[i] = addRow(under, r, rows[i]);
            if (made[i] && checked(made[i])) scrollToItem(made[i]);
        }
        if (!self) continue;
        std::vector<QTreeWidgetItem*> tickedParents;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (!made[i] || parents[i].empty()) continue;
            QTreeWidgetItem* up = node(parents[i]);
            // A parent that is missing, or a cycle of parent keys: the row
            // stays where it was added.
            if (!up || !reparent(made[i], up)) continue;
            // Closes the branch the row went into, upwards as far as it is open.
            for (QTreeWidgetItem* at = up; at && at->isExpanded(); at = at->parent())
                at->setExpanded(false);
            if (checked(made[i])) tickedParents.push_back(up);
        }
        // Opened after the last reparent, as a later one could close the same branch again.
        for (QTreeWidgetItem* up : tickedParents) {
            for (QTreeWidgetItem* at = up; at; at = at->parent()) at->setExpanded(true);
            scrollToItem(up);
        }
    }
    if (QTreeWidgetItem* first = topLevelItem(0)) select(first);
}

// --- writing ----------------------------------------------------------------

bool easytree::seekRow(QTreeWidgetItem* at, tables::Table*& found) {
    // Puts the table on the node's row. On false `found` is null, though the record pointer may
    // have moved. The root and keys outside the plan have no row.
    found = nullptr;
    const int planRow = planRowOf(keyOf(at));
    if (!at || at == root() || !plan_.has(planRow)) return false;
    const PlanRow& plan = plan_.row(planRow);
    tables::Table& t = table(planRow);
    const Value id = idOf(keyOf(at), plan.keyType);
    if (!t.seek(id, plan.table.id)) return false;
    // A text key is sought by its beginning, so the whole key is compared as well. It is evaluated
    // as an expression because the id need not be a field.
    if (id.isText() && keyText(t.compile(plan.table.id).evaluate()) != id.text()) return false;
    found = &t;
    return true;
}

void easytree::writeParent(QTreeWidgetItem* at, QTreeWidgetItem* up) {
    tables::Table* t = nullptr;
    const int planRow = planRowOf(keyOf(at));
    if (seekRow(at, t) && !plan_.row(planRow).table.pid.empty()) {
        const PlanRow& plan = plan_.row(planRow);
        Value parent = numericLetter(plan.parentType) ? Value(int64_t{0}) : Value(std::string());
        if (up && up != root()) {
            const int upRow = planRowOf(keyOf(up));
            // The parent's id is read back in the type of its own table and then converted to the
            // type of the field that stores it.
            if (plan_.has(upRow)) parent = idOf(keyOf(up), plan_.row(upRow).keyType);
        }
        t->replace(plan.table.pid, asFieldValue(parent, plan.parentType));
    }
    core::Data_Flush(form_.session());
}

void easytree::writeCheck(QTreeWidgetItem* at, bool on) {
    tables::Table* t = nullptr;
    const int planRow = planRowOf(keyOf(at));
    if (seekRow(at, t) && !plan_.row(planRow).table.check.empty()) {
        // A row held elsewhere keeps its value: so does the box, until a
        // second try writes it.
        try {
            t->replace(plan_.row(planRow).table.check, Value(on));
        } catch (...) {
            // Rethrown after the box is set back, so that the command still reports the error.
            setChecked(at, !on);
            throw;
        }
        setChecked(at, on);
    }
    core::Data_Flush(form_.session());
}

// --- rows the program changed -------------------------------------------------

void easytree::tree_update(const std::string& calias, const Value& uid, const Value& upid,
                           const std::string& ctext, bool cfolder, TreeUpdate noperation) {
    // Brings the node of one row in line with a change already made in the table; a table outside
    // the plan is ignored.
    const int planRow = plan_.find(calias);
    if (planRow == 0) return;
    const PlanRow& plan = plan_.row(planRow);
    const std::string key = nodeKey(uid, planRow);
    QTreeWidgetItem* at = node(key);
    if (noperation == TreeUpdate::Deleted) {
        if (at) remove(key);
        return;
    }
    // Where the row's node belongs: under the root (or at the top), under
    // the node of its parent, or nowhere that is loaded.
    bool top = false;
    std::string parentKey;
    if (plan.table.pid.empty()) {
        top = plan.parentRow == 0;
    } else {
        // The same rule for "no parent" as in query, so that a row lands where a fresh load would
        // put it.
        bool none = emptyParent(upid);
        if (!none && plan_.selfReferring(planRow) && !s_.topnodekey.empty())
            none = keyText(upid) == s_.topnodekey;
        if (none)
            top = plan.parentRow == 0;
        else
            parentKey = nodeKey(upid, plan_.selfReferring(planRow) ? planRow : plan.parentRow);
    }
    QTreeWidgetItem* under = top ? root() : node(parentKey);
    // `under` is null both for a missing parent and for the top level of a tree without a root;
    // `top` tells them apart.
    const bool placed = top || under;
    // A parent without children counts as loaded; one that still has its placeholder does not.
    const bool loaded =
        placed && (!under || under->childCount() == 0 || !isPlaceholder(keyOf(under->child(0))));
    TreeHold hold(*this, form_);
    if (at) {
        setCaption(at, values::trimBlanks(ctext));
        dressNode(at, planRow, cfolder);
        // Same parent as before: the new caption and images were all there was to do.
        if (placed && at->parent() == under) return;
        if (loaded)
            reparent(at, under);
        else
            remove(key);  // it shows when its new parent is expanded
        return;
    }
    // No node is needed yet: the query made when the parent is expanded will find the row.
    if (!loaded) return;
    Row row{.key = key, .folder = cfolder, .caption = values::trimBlanks(ctext)};
    tables::Table* t = nullptr;
    if (QTreeWidgetItem* made = addRow(under, planRow, row)) {
        // The caller passes no tick, so it is read from the row itself.
        if (!plan.table.check.empty() && seekRow(made, t))
            setChecked(made, truthy(t->value(plan.table.check)));
        // The row may already have children of its own.
        markPlaceholder(made, planRow);
    }
}

}  // namespace plat::framework
