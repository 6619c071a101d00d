// The environment status of the error log: each registered session's
// folders, settings and open tables with their orders, filters and locks.

#include "core/errors/listings.h"
#include "platform/tables/data_session.h"
#include "platform/tables/storage/transaction.h"

namespace plat::core {

namespace {

std::string logical(bool v) {
    return v ? ".T." : ".F.";
}

std::string settingsLine(const tables::SessionSettings& s) {
    return "  Настройки : скрывать удаленные " + logical(s.deletedHidden) + ", монопольно " +
           logical(s.exclusiveByDefault) + ", точное сравнение " + logical(s.exactCompare) +
           ", ближайший поиск " + logical(s.nearSeek) + ", несколько блокировок " +
           logical(s.multipleLocks) + ", уникальные теги " + logical(s.uniqueTags) +
           ", ожидание блокировки " + std::to_string(tables::storageSettings().lockWait.count()) +
           " мс\r\n";
}

std::string tableLines(tables::Table& t) {
    std::string out = "  Таблица : " + t.alias() + "  Файл : " + t.path() + "\r\n";
    out += "    Запись : " + std::to_string(t.recno()) + " из " + std::to_string(t.recordCount());
    if (t.isReadOnly()) out += ", только чтение";
    if (t.isExclusive()) out += ", монопольно";
    out += "\r\n";
    std::string order = t.order().empty() ? std::string("физический") : t.order();
    if (auto tag = t.tag(t.order()); tag && !t.order().empty()) order += " (" + tag->key + ")";
    if (t.isDescending()) order += " по убыванию";
    out += "    Порядок : " + order + "\r\n";
    if (!t.filter().empty()) out += "    Фильтр : " + t.filter() + "\r\n";
    for (const tables::TagInfo& tag : t.tags()) {
        out += "    Тег : " + tag.name + " (" + tag.key + ")";
        if (!tag.filter.empty()) out += " для " + tag.filter;
        out += "\r\n";
    }
    std::string locks;
    for (uint32_t r : t.lockedRecords()) locks += (locks.empty() ? "" : ", ") + std::to_string(r);
    if (t.isFileLocked()) locks += locks.empty() ? "файл" : ", файл";
    if (!locks.empty()) out += "    Блокировки : " + locks + "\r\n";
    return out;
}

}  // namespace

std::string sessionStatus(const std::string& name, tables::DataSession& session) {
    std::string out = "Сеанс данных : " + name + "\r\n";
    out += "  Папка по умолчанию : " + session.defaultFolder() + "\r\n";
    out += "  Путь поиска : " + session.searchPath() + "\r\n";
    out += settingsLine(session.settings());
    for (tables::Table* t : session.tables()) {
        try {
            out += tableLines(*t);
        } catch (const std::exception& e) {
            out += "  Таблица : " + t->alias() + "  " + e.what() + "\r\n";
        }
    }
    return out;
}

}  // namespace plat::core
