/*
 * The memo is treated as text split at line breaks, and a line counts as a member only if it is
 * wholly a number. dropMember walks the group rows with a cursor of its own, uses holdsMember to
 * pick those concerned, locks each and writes back what withoutMember leaves.
 */
#include "documents/partners/group_members.h"

#include <charconv>
#include <memory>
#include <optional>

#include "platform/tables/data_session.h"
#include "platform/tables/errors.h"
#include "platform/tables/table.h"

namespace plat::documents {

namespace {

constexpr const char* kMembers = "id_p";

/// The key a line holds, or nullopt for a line that is not a bare number.
std::optional<int64_t> lineKey(std::string_view line) {
    const auto blank = [](char c) { return c == ' ' || c == '\r' || c == '\t'; };
    while (!line.empty() && blank(line.front())) line.remove_prefix(1);
    while (!line.empty() && blank(line.back())) line.remove_suffix(1);
    if (line.empty()) return std::nullopt;
    int64_t key = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), key);
    // The whole line must be used up: "12x" stops at the x and is no key, and a number too large
    // for 64 bits is an error.
    if (error != std::errc() || end != line.data() + line.size()) return std::nullopt;
    return key;
}

/// Calls `visit` with every line of `text` (without its "\n"); a text
/// that ends with a line break ends with an empty line.
template <class Visit>
void eachLine(const std::string& text, Visit visit) {
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            visit(std::string_view(text).substr(start));
            return;
        }
        visit(std::string_view(text).substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace

std::string withoutMember(const std::string& members, int64_t key) {
    std::string kept;
    bool any = false;
    eachLine(members, [&](std::string_view line) {
        // A line that is no number yields nullopt, which never equals a key, so it is kept. Taking
        // 7 from "5\n7\n9" leaves "5\n9".
        if (lineKey(line) == key) return;
        // The flag, not kept.empty(), decides on the separator: in "\n5" the first kept line is
        // empty and its line break must survive.
        if (any) kept += '\n';
        kept.append(line);
        any = true;
    });
    return kept;
}

bool holdsMember(const std::string& members, int64_t key) {
    bool held = false;
    eachLine(members, [&](std::string_view line) { held = held || lineKey(line) == key; });
    return held;
}

void dropMember(tables::Table& groups, int64_t key, std::vector<uint32_t>& locked) {
    std::unique_ptr<tables::Table> cursor = groups.session().independentCursor(groups);
    cursor->setOrder("");
    for (cursor->goTop(); !cursor->eof(); cursor->skip(1)) {
        const values::Value& value = cursor->value(kMembers);
        if (!value.isText() || !holdsMember(value.text(), key)) continue;
        const uint32_t recno = cursor->recno();
        // A row that was locked beforehand is not added to `locked`, so the caller releases only
        // the locks taken here.
        if (!groups.isRecordLocked(recno)) {
            if (!groups.lockRecord(recno))
                throw tables::ConflictError(groups.path(),
                                            "Запись блокирована другим пользователем...");
            // Noted before the write, so that the caller can still release the lock if replace
            // throws.
            locked.push_back(recno);
        }
        const std::string members = withoutMember(value.text(), key);
        cursor->replace(kMembers, values::Value(members));
    }
}

}  // namespace plat::documents
