#include "core/upkeep/done_list.h"

#include "platform/tables/data_session.h"
#include "platform/values/codepage.h"

namespace plat::core {

namespace {

constexpr const char* kAlias = "dbupd";
// The longest key a tag holds.  A longer path is not kept: such a table is
// only compared once more, never skipped by mistake.
constexpr size_t kNameWidth = 240;

std::string keyOf(const std::string& path) {
    return values::toUpper(path);
}

}  // namespace

bool createDoneList(tables::DataSession& session) {
    if (session.find(kAlias)) return false;
    tables::CreateOptions create;
    create.fields = {{.name = "name",
                      .type = tables::dbf::FieldType::Character,
                      .width = static_cast<int>(kNameWidth)}};
    create.tags = {{.name = "name", .key = "name"}};
    session.createCursor(kAlias, create);
    return true;
}

void dropDoneList(tables::DataSession& session) {
    if (session.find(kAlias)) session.close(kAlias);
}

bool isDone(tables::DataSession& session, const std::string& path) {
    tables::Table* list = session.find(kAlias);
    if (!list) return false;
    const std::string key = keyOf(path);
    if (key.size() > kNameWidth) return false;
    list->setOrder("name");
    if (!list->seek(values::Value(key))) return false;
    for (; !list->eof(); list->skip(1)) {
        const values::Value& v = list->value(size_t{0});
        std::string stored = v.isText() ? v.text() : std::string();
        while (!stored.empty() && stored.back() == ' ') stored.pop_back();
        if (stored == key) return true;
        if (stored.compare(0, key.size(), key) != 0) break;
    }
    return false;
}

void markDone(tables::DataSession& session, const std::string& path) {
    tables::Table* list = session.find(kAlias);
    if (!list || keyOf(path).size() > kNameWidth || isDone(session, path)) return;
    list->append(std::vector<tables::Assignment>{{"name", values::Value(keyOf(path))}});
}

}  // namespace plat::core
