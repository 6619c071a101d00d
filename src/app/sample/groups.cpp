#include "app/sample/groups.h"

#include <algorithm>

namespace plat::app::sample {

std::string Group::memberText() const {
    std::string text;
    for (int64_t key : members) text += std::to_string(key) + "\r\n";
    return text;
}

namespace {

std::vector<int64_t> keysOf(const std::vector<Partner>& partners, Role role) {
    std::vector<int64_t> keys;
    for (const Partner& p : partners)
        if (p.role == role) keys.push_back(p.kod);
    return keys;
}

/// Every `n`-th key, counted from `from`.
std::vector<int64_t> everyNth(const std::vector<int64_t>& keys, size_t n, size_t from) {
    std::vector<int64_t> some;
    for (size_t i = from; i < keys.size(); i += n) some.push_back(keys[i]);
    return some;
}

}  // namespace

std::vector<Group> inventGroups(Random& random, const std::vector<Partner>& partners,
                                int64_t firstKey) {
    std::vector<Group> groups;
    int64_t next = firstKey;
    auto add = [&](const std::string& name, int64_t parent, std::vector<int64_t> members) {
        std::sort(members.begin(), members.end());
        members.erase(std::unique(members.begin(), members.end()), members.end());
        groups.push_back({.kod = next++, .parent = parent, .name = name, .members = members});
        return groups.back().kod;
    };

    const std::vector<int64_t> suppliers = keysOf(partners, Role::Supplier);
    const std::vector<int64_t> buyers = keysOf(partners, Role::Buyer);
    const std::vector<int64_t> realizers = keysOf(partners, Role::Realizer);
    const std::vector<int64_t> firms = keysOf(partners, Role::OwnFirm);
    const std::vector<int64_t> staff = keysOf(partners, Role::Employee);
    const std::vector<int64_t> drivers = keysOf(partners, Role::Driver);

    const int64_t supply = add("Поставщики", 0, suppliers);
    const int64_t main = add("Основные поставщики", supply, everyNth(suppliers, 3, 0));
    std::vector<int64_t> contracted;
    for (const Partner& p : partners)
        if (p.role == Role::Supplier && !p.contract.empty() && random.chance(60))
            contracted.push_back(p.kod);
    add("Поставщики по договорам", main, contracted);
    add("Разовые поставки", supply, everyNth(suppliers, 4, 1));

    const int64_t buy = add("Покупатели", 0, buyers);
    add("Оптовые покупатели", buy, everyNth(buyers, 2, 0));
    const int64_t retail = add("Розничные покупатели", buy, everyNth(buyers, 2, 1));
    add("Постоянные клиенты", retail, everyNth(buyers, 5, 1));

    const int64_t sale = add("Реализаторы", 0, realizers);
    add("Реализаторы по договорам комиссии", sale, everyNth(realizers, 2, 0));

    const int64_t own = add("Собственные фирмы", 0, firms);
    const int64_t people = add("Сотрудники", own, staff);
    add("Водители", people, drivers);

    add("Предприниматели", 0, keysOf(partners, Role::Entrepreneur));
    add("Налоговые органы", 0, keysOf(partners, Role::TaxOffice));
    add("Новые партнеры", 0, {});  // a group that lists no one yet
    return groups;
}

}  // namespace plat::app::sample
