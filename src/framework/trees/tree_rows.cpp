#include "framework/trees/tree_rows.h"

#include <algorithm>

namespace plat::framework {

std::vector<int> parentsOf(const std::vector<TreeRow>& rows) {
    const int n = static_cast<int>(rows.size());
    std::unordered_map<int64_t, int> byKey;
    byKey.reserve(rows.size());
    for (int i = 0; i < n; ++i) byKey.emplace(rows[static_cast<size_t>(i)].key, i);
    std::vector<int> up(rows.size(), -1);
    for (int i = 0; i < n; ++i) {
        const int64_t parent = rows[static_cast<size_t>(i)].parent;
        if (parent <= 0) continue;
        const auto found = byKey.find(parent);
        if (found != byKey.end()) up[static_cast<size_t>(i)] = found->second;
    }
    // Cut every cycle: walk each chain once, colouring rows as on the
    // present walk (1) or settled (2); a walk that meets its own colour has
    // found a cycle, whose rows all go under the root.
    std::vector<char> state(rows.size(), 0);
    std::vector<int> walk;
    for (int start = 0; start < n; ++start) {
        walk.clear();
        int at = start;
        while (at >= 0 && state[static_cast<size_t>(at)] == 0) {
            state[static_cast<size_t>(at)] = 1;
            walk.push_back(at);
            at = up[static_cast<size_t>(at)];
        }
        if (at >= 0 && state[static_cast<size_t>(at)] == 1) {
            // `at` is on the cycle: cut each of its rows loose.
            int on = at;
            do {
                const int next = up[static_cast<size_t>(on)];
                up[static_cast<size_t>(on)] = -1;
                on = next;
            } while (on != at && on >= 0);
        }
        for (int row : walk) state[static_cast<size_t>(row)] = 2;
    }
    return up;
}

namespace {

/// The parent a link leads to, or nullopt at the top (0 or less, or a key
/// that names no row).
std::optional<int64_t> above(const ParentLinks& links, int64_t key) {
    const auto found = links.find(key);
    if (found == links.end() || found->second <= 0) return std::nullopt;
    if (!links.contains(found->second)) return std::nullopt;
    return found->second;
}

/// The level of `key` below the root (1 at the top level), and whether the
/// climb met `moved` on the way.
struct Climb {
    int depth = 0;
    bool metMoved = false;
};

Climb climb(const ParentLinks& links, int64_t key, int64_t moved) {
    Climb c;
    std::optional<int64_t> at = key;
    const size_t limit = links.size() + 1;  // a cycle of old links ends the climb
    while (at && static_cast<size_t>(c.depth) < limit) {
        if (*at == moved) c.metMoved = true;
        ++c.depth;
        at = above(links, *at);
    }
    return c;
}

}  // namespace

MoveFault moveFault(const ParentLinks& links, int64_t moved, int64_t parent, int maxLevel) {
    if (!links.contains(moved)) return MoveFault::Missing;
    if (parent > 0 && !links.contains(parent)) return MoveFault::Missing;
    int parentDepth = 0;
    if (parent > 0) {
        const Climb c = climb(links, parent, moved);
        if (c.metMoved) return MoveFault::Cycle;
        parentDepth = c.depth;
    }
    // The height of the moved branch: the children of every row, then the
    // deepest descent from `moved`.
    std::unordered_map<int64_t, std::vector<int64_t>> childrenOf;
    for (const auto& [key, up] : links)
        if (up > 0 && up != key && links.contains(up)) childrenOf[up].push_back(key);
    int height = 0;
    std::vector<std::pair<int64_t, int>> stack{{moved, 1}};
    std::unordered_map<int64_t, bool> seen;
    while (!stack.empty()) {
        const auto [key, level] = stack.back();
        stack.pop_back();
        if (seen[key]) continue;  // a cycle below the moved row
        seen[key] = true;
        height = std::max(height, level);
        if (const auto found = childrenOf.find(key); found != childrenOf.end())
            for (int64_t child : found->second) stack.emplace_back(child, level + 1);
    }
    return parentDepth + height > maxLevel ? MoveFault::TooDeep : MoveFault::None;
}

}  // namespace plat::framework
