/*
 * Keeps the records in a std::map, so the text order of the keys is the order of bars, buttons and
 * hot keys, and a record's address holds while others come and go.
 */
#include "framework/commands/key_data.h"

#include <cstdio>

namespace plat::framework {

// The count decides, not the highest key: three records give "0040", and a single record under
// "0020" gives "0020" again. The zeros make text order match number order.
std::string KeyCollection::defaultKey() const {
    char key[16];
    std::snprintf(key, sizeof key, "%04d", (size() + 1) * 10);
    return key;
}

KeyData& KeyCollection::at(const std::string& key) {
    return records_[key];
}

KeyData* KeyCollection::find(const std::string& key) {
    const auto found = records_.find(key);
    return found == records_.end() ? nullptr : &found->second;
}

bool KeyCollection::erase(const std::string& key) {
    return records_.erase(key) != 0;
}

std::vector<const KeyData*> KeyCollection::ordered() const {
    std::vector<const KeyData*> list;
    list.reserve(records_.size());
    for (const auto& [key, record] : records_) list.push_back(&record);
    return list;
}

std::vector<KeyData*> KeyCollection::ordered() {
    std::vector<KeyData*> list;
    list.reserve(records_.size());
    for (auto& [key, record] : records_) list.push_back(&record);
    return list;
}

std::string KeyCollection::keyAt(int position) const {
    if (position < 1 || position > size()) return {};
    auto it = records_.begin();
    std::advance(it, position - 1);
    return it->first;
}

}  // namespace plat::framework
