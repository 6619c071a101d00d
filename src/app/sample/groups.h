#pragma once
// The invented partner groups of a sample: groups by the partners' roles,
// nested up to three levels below the root of the group tree, each listing
// its members by key (table `partn`, memo `id_p`, one key per line).  A
// partner may stand in several groups; a group may list none of its own
// and only gather subgroups.

#include <cstdint>
#include <string>
#include <vector>

#include "app/sample/partners.h"
#include "app/sample/random.h"

namespace plat::app::sample {

struct Group {
    int64_t kod = 0;
    int64_t parent = 0;  // 0: at the top level
    std::string name;
    std::vector<int64_t> members;  // partner keys, ascending

    /// The member list as `id_p` holds it: each key on a line ended by CR LF.
    std::string memberText() const;
};

/// Groups with keys from `firstKey` on, parents before their subgroups.
std::vector<Group> inventGroups(Random& random, const std::vector<Partner>& partners,
                                int64_t firstKey = 1);

}  // namespace plat::app::sample
