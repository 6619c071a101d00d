#include "documents/partners/partner_names.h"

#include <memory>

#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "platform/values/codepage.h"

namespace plat::documents {

namespace {

/// The characters tag `name` keys on.
constexpr size_t kKeyLength = 40;

std::string trimmedRight(std::string_view text) {
    const size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

/// Whether a partner is named exactly `wanted`, found through the tag.
bool named(tables::Table& cursor, const std::string& wanted) {
    const std::string prefix(values::substrChars(wanted, 0, kKeyLength));
    cursor.seek(values::Value(prefix));  // not found: the next name, or the end
    for (; !cursor.eof(); cursor.skip(1)) {
        const std::string name = trimmedRight(cursor.value("name").text());
        if (!startsWith(name, prefix)) return false;
        if (name == wanted) return true;
    }
    return false;
}

}  // namespace

bool nameTaken(tables::Table& partners, const std::string& name) {
    const std::string typed = trimmedRight(name);
    if (typed.empty()) return false;  // a blank name is no name to be taken
    std::unique_ptr<tables::Table> cursor = partners.session().independentCursor(partners);
    cursor->setOrder("name");
    if (named(*cursor, typed)) return true;
    const std::string upper = values::toUpper(typed);
    return upper != typed && named(*cursor, upper);
}

}  // namespace plat::documents
