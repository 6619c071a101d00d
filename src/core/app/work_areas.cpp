#include "core/app/work_areas.h"

#include <vector>

namespace plat::core {

size_t Clear_db(tables::DataSession& session, size_t first, const tables::Table* keep) {
    const std::vector<tables::Table*> areas = session.tables();
    size_t closed = 0;
    for (size_t area = first < 1 ? 1 : first; area <= areas.size(); ++area) {
        tables::Table* table = areas[area - 1];
        if (table == keep) continue;
        session.close(*table);
        ++closed;
    }
    return closed;
}

}  // namespace plat::core
