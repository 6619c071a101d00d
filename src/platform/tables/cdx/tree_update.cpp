// Insert and remove: plan every page first, then write.

#include <algorithm>

#include "platform/tables/cdx/page_plan.h"
#include "platform/tables/cdx/tag_tree.h"
#include "platform/tables/errors.h"

namespace plat::tables::cdx {

namespace {

// Changes a tree by editing the leaf copy at the end of a descent and letting settle carry the
// effects up to the root. insert and remove each make a PagePlan, descend, edit the leaf, settle,
// commit, and then take over the plan's header, in that order. settle works on the nodes held in
// the path, so a parent altered for its child is itself checked for overflow or emptiness on the
// next turn. Returning before the commit leaves the file unchanged.
bool fits(const Node& node, const KeyFormat& format) {
    if (!node.leaf) return node.entries.size() <= innerCapacity(format);
    std::vector<KeyRef> refs;
    refs.reserve(node.entries.size());
    for (const Entry& e : node.entries) refs.push_back({e.key, e.recno});
    return leafSize(refs, format) <= kPageSize;
}

// Moves the upper part of `node` into `right` so that both fit.
void splitInto(Node& node, Node& right, const KeyFormat& format) {
    const size_t n = node.entries.size();
    for (size_t d = 0; d < n; ++d) {
        // Tries the middle first and then moves outward, as a leaf's size is computed from its
        // entries and two equal halves need not both fit. With n = 5 the cuts tried are 2, 2, 3,
        // 1, 4; a cut that leaves one side empty is skipped.
        for (size_t m : {n / 2 + d, n / 2 - std::min(d, n / 2)}) {
            if (m == 0 || m >= n) continue;
            // Works on a copy so that node is still whole for the next cut. The copy also keeps
            // the offset and neighbour links that settle needs afterwards.
            Node left = node;
            left.entries.resize(m);
            right.entries.assign(node.entries.begin() + static_cast<long>(m), node.entries.end());
            if (!node.leaf) {
                left.children.resize(m);
                right.children.assign(node.children.begin() + static_cast<long>(m),
                                      node.children.end());
            }
            if (fits(left, format) && fits(right, format)) {
                node = std::move(left);
                return;
            }
        }
    }
    throw std::logic_error("a page cannot be split");
}

}  // namespace

void TagTree::settle(PagePlan& plan, std::vector<Step>& path) const {
    // Runs from the leaf at the path's end to the root at index 0.
    for (size_t level = path.size(); level-- > 0;) {
        Node& node = path[level].node;
        bool removed = false;
        std::optional<Node> sibling;
        // An emptied page is taken out of its level's chain by joining its two neighbours. The
        // root is exempt, since an empty tree still needs a page.
        if (node.entries.empty() && !node.root) {
            if (node.left != kNoPage) {
                Node left = plan.load(node.left);
                left.right = node.right;
                plan.put(left);
            }
            if (node.right != kNoPage) {
                Node right = plan.load(node.right);
                right.left = node.left;
                plan.put(right);
            }
            plan.release(node.offset);
            removed = true;
        } else if (!fits(node, format_)) {
            sibling.emplace();
            sibling->leaf = node.leaf;
            sibling->offset = plan.allocate();
            splitInto(node, *sibling, format_);
            // The chain N, R becomes N, S, R, where S is the new page. S must take over node.right
            // before node is pointed at S, and R's left link must follow.
            sibling->left = node.offset;
            sibling->right = node.right;
            if (node.right != kNoPage) {
                Node right = plan.load(node.right);
                right.left = sibling->offset;
                plan.put(right);
            }
            node.right = sibling->offset;
            plan.put(*sibling);
        }
        if (!removed) plan.put(node);
        if (level == 0) {
            // A split root puts a new root above the two halves, making the tree one level higher.
            // Both halves were already planned, so they are put again without the root flag.
            if (sibling) {
                Node root;
                root.offset = plan.allocate();
                root.root = true;
                root.leaf = false;
                node.root = false;
                sibling->root = false;
                plan.put(node);
                plan.put(*sibling);
                root.entries = {node.entries.back(), sibling->entries.back()};
                root.children = {node.offset, sibling->offset};
                plan.put(root);
                plan.header().root = root.offset;
            } else if (!node.leaf && node.entries.empty()) {
                // The last child is gone: the root page stays in place and becomes an empty leaf.
                node.leaf = true;
                node.children.clear();
                plan.put(node);
            } else {
                // A root with one child hands the root over to it.
                const uint32_t bound = pageCount();
                // If the root's children were A and B and B was freed, A becomes the root and the
                // old root's page is released. This repeats while the new root is also an inner
                // page with one child.
                for (uint32_t depth = 0; !node.leaf && node.entries.size() == 1; ++depth) {
                    if (depth > bound)
                        throw FormatError(store_->name(), "Цикл в индексе " + store_->name());
                    Node child = plan.load(node.children.front());
                    child.root = true;
                    plan.release(node.offset);
                    plan.put(child);
                    plan.header().root = child.offset;
                    node = std::move(child);
                }
            }
            return;
        }
        Step& up = path[level - 1];
        Node& parent = up.node;
        const auto at = static_cast<long>(up.index);
        if (removed) {
            // Entry and child go together so that equal indexes keep belonging together. A parent
            // emptied here is freed on the next turn.
            parent.entries.erase(parent.entries.begin() + at);
            parent.children.erase(parent.children.begin() + at);
        } else {
            // Compared before the assignment below, which would make the two equal.
            bool same = parent.entries[up.index] == node.entries.back();
            parent.entries[up.index] = node.entries.back();
            if (sibling) {
                // If a child ending in 40 splits into 10, 20 and 30, 40, the parent's 40 becomes
                // 20 and a new 40 goes in right after it.
                parent.entries.insert(parent.entries.begin() + at + 1, sibling->entries.back());
                parent.children.insert(parent.children.begin() + at + 1, sibling->offset);
            } else if (same) {
                return;  // nothing above changes
            }
        }
    }
}

InsertResult TagTree::insert(std::string_view key, uint32_t recno, bool unique) {
    PagePlan plan(*this);
    // A unique tag looks for the key itself, whatever record holds it.
    std::vector<Step> path = descend(key, unique ? 0 : recno, false);
    // A reference into the path, so the edit below is what settle sees.
    Node& leaf = path.back().node;
    const size_t at = path.back().index;
    InsertResult result = InsertResult::Inserted;
    if (at < leaf.entries.size()) {
        Entry& found = leaf.entries[at];
        // The descent stops at the first entry at or after the key, which may be a greater one, so
        // equality is tested here.
        if (found.key == key && (unique || found.recno == recno)) {
            // In a unique tag with the key held by record 5, record 9 is a Duplicate and record 3
            // replaces it. Without unique, only the same key and record together are a Duplicate.
            if (found.recno <= recno) return InsertResult::Duplicate;
            found.recno = recno;  // a unique tag keeps the lowest record
            result = InsertResult::Replaced;
        }
    }
    if (result == InsertResult::Inserted)
        leaf.entries.insert(leaf.entries.begin() + static_cast<long>(at),
                            Entry{std::string(key), recno});
    settle(plan, path);
    plan.commit();
    // Taken over only after the commit, so an exception before this point leaves header_ as it
    // was.
    header_ = plan.header();
    return result;
}

bool TagTree::remove(std::string_view key, uint32_t recno) {
    PagePlan plan(*this);
    std::vector<Step> path = descend(key, recno, false);
    Node& leaf = path.back().node;
    const size_t at = path.back().index;
    // The descent gives the place where the entry would be; anything else there means it is
    // absent, and the plan is dropped unwritten.
    if (at >= leaf.entries.size() || leaf.entries[at].key != key || leaf.entries[at].recno != recno)
        return false;
    leaf.entries.erase(leaf.entries.begin() + static_cast<long>(at));
    settle(plan, path);
    plan.commit();
    header_ = plan.header();
    return true;
}

}  // namespace plat::tables::cdx
