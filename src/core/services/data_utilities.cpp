/*
 * Flushes row buffers, opens the system tables and walks trees stored as key and parent columns.
 * GetAllChildren goes down: one node list and one set of visited keys pass through the recursive
 * walk. tree_path goes up with at most two seeks on the key tag. fitToFields cuts text through
 * fitText before a row is written.
 */
#include "core/services/data_utilities.h"

#include <array>
#include <set>
#include <vector>

#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::core {

namespace {

using values::Value;

long long numberOf(const Value& v) {
    return v.isNumber() ? v.number().toInt64() : 0;
}

// The order is set only on a table opened here; one that is already open keeps the order its user
// gave it.
void openOrdered(tables::DataSession& session, std::string_view name, std::string_view order) {
    if (session.find(name)) return;
    tables::Table& table = session.open(name);
    if (!order.empty()) table.setOrder(order);
}

tables::Table& nodeList(tables::DataSession& session, std::string_view target) {
    if (tables::Table* open = session.find(target)) return *open;
    // Twenty characters hold any 64-bit key, sign included; the tag serves the duplicate check in
    // walk.
    tables::CreateOptions options;
    options.fields = {{.name = "ID", .type = tables::dbf::FieldType::Numeric, .width = 20}};
    options.tags = {{.name = "ID", .key = "id"}};
    return session.createCursor(target, options);
}

int walk(tables::DataSession& session, tables::Table& source, tables::Table& list, long long id,
         const TreeColumns& columns, std::set<long long>& seen) {
    // With 1 and 2 as each other's parent, a walk from 1 counts 1, then 2, then gets 0 for the
    // second 1: the result is 2.
    if (!seen.insert(id).second) return 0;
    // A list that was already open may hold the key; it is then not added again, but the node
    // still counts in the result.
    if (!list.seek(Value(static_cast<int64_t>(id)), "id"))
        list.append(std::array{tables::Assignment{"id", Value(static_cast<int64_t>(id))}});
    // The children are gathered first so that the cursor is closed before the recursion; a deep
    // tree does not pile up open cursors.
    std::vector<long long> children;
    {
        std::unique_ptr<tables::Table> cursor = session.independentCursor(source);
        cursor->setOrder("");
        for (cursor->goTop(); !cursor->eof(); cursor->skip())
            if (numberOf(cursor->value(columns.parent)) == id)
                children.push_back(numberOf(cursor->value(columns.key)));
    }
    int count = 1;
    for (long long child : children) count += walk(session, source, list, child, columns, seen);
    return count;
}

}  // namespace

void Data_Flush(tables::DataSession& session) {
    for (tables::Table* table : session.tables())
        if (table->buffering() == tables::Buffering::Row && table->isModified()) table->commit();
}

void open_sysdata(tables::DataSession& session) {
    openOrdered(session, "lock", "");
    openOrdered(session, "konst", "id");
    openOrdered(session, "log", "");
    openOrdered(session, "event", "id");
}

int GetAllChildren(tables::DataSession& session, long long id, std::string_view source,
                   std::string_view target, const TreeColumns& columns) {
    tables::Table& list = nodeList(session, target);
    std::set<long long> seen;
    return walk(session, session.table(source), list, id, columns, seen);
}

std::string tree_path(tables::Table& tree, long long id, const TreeColumns& columns) {
    std::unique_ptr<tables::Table> cursor = tree.session().independentCursor(tree);
    auto parentOf = [&](long long key) -> long long {
        if (key == 0 || !cursor->seek(Value(static_cast<int64_t>(key)), columns.key)) return 0;
        return numberOf(cursor->value(columns.parent));
    };
    // For a chain 1, 4, 9 from the root, id 9 gives "1,4,9", id 4 gives "1,4," and id 1 gives
    // "1,,".
    const long long parent = parentOf(id);
    const long long grandparent = parent ? parentOf(parent) : 0;
    const auto text = [](long long key) { return std::to_string(key); };
    if (!parent) return text(id) + ",,";
    if (!grandparent) return text(parent) + "," + text(id) + ",";
    return text(grandparent) + "," + text(parent) + "," + text(id);
}

std::string fitText(std::string_view text, int width) {
    size_t i = 0;
    // Each pass takes one lead byte and the continuation bytes (10xxxxxx) after it, so a character
    // is never split: "Жук" at width 2 keeps 4 bytes.
    for (int count = 0; i < text.size() && count < width; ++count) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return std::string(text.substr(0, i));
}

void fitToFields(const tables::Table& table, std::span<tables::Assignment> row) {
    for (tables::Assignment& a : row) {
        const auto index = table.fieldIndex(a.field);
        if (index && a.value.isText() &&
            table.field(*index).type() == tables::dbf::FieldType::Character)
            a.value = Value(fitText(a.value.text(), table.field(*index).width()));
    }
}

}  // namespace plat::core
