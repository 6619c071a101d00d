/*
 * Turns the role type a chooser was opened with into three answers: the filter for the partner
 * list, the role field preset on a new partner, and the text kept as the chooser type. The answers
 * depend on the value alone and touch no table. Both code searches run over the lowered text in
 * the order of kRoleCodes, so the order of codes in the caller's text makes no difference.
 */
#include "documents/partners/partner_roles.h"

#include <algorithm>
#include <cctype>

namespace plat::documents {

using values::Value;

namespace {

/// The type's text in lower case (the codes are Latin letters).
std::string lowered(const std::string& text) {
    std::string out = text;
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool emptyType(const Value& type) {
    if (type.isText()) return values::trimBlanks(type.text()).empty();
    if (type.isNumber()) return type.number().isZero();
    return true;
}

/// The role fields a numeric type picks (1 to 6).
const char* numberedRole(int64_t number) {
    switch (number) {
        case 2:
            return "realiz";
        case 3:
            return "lpokup";
        case 4:
            return "post";
        case 5:
            return "sklad";
        case 6:
            return "voditel";
        default:
            return nullptr;
    }
}

}  // namespace

RoleFilter roleFilter(const Value& type) {
    RoleFilter filter;
    if (emptyType(type)) return filter;
    filter.applies = true;
    if (type.isNumber()) {
        const int64_t number = type.number().toInt64();
        // 1 sets only firmsOnly and 7 sets neither field, but applies stays true for both, so the
        // list still drops its earlier filter.
        if (number == 1) filter.firmsOnly = true;
        if (const char* field = numberedRole(number)) filter.condition = field;
        return filter;
    }
    const std::string codes = lowered(type.text());
    std::string condition;
    // Fields already taken, each framed by commas so that whole names are compared: after "s:" it
    // is ",sklad,", and "u:" then adds nothing.
    std::string seen = ",";
    for (const RoleCode& role : kRoleCodes) {
        if (codes.find(role.code) == std::string::npos) continue;
        const std::string mark = std::string(role.field) + ",";
        if (seen.find("," + mark) != std::string::npos) continue;  // "s:" and "u:" are one role
        seen += mark;
        condition += (condition.empty() ? "" : " .or. ") + std::string(role.field);
    }
    // A text that names no role picks nobody.
    filter.condition = condition.empty() ? ".F." : "(" + condition + ")";
    // "K:R:" gives "(realiz .or. lpokup)"; the brackets keep the alternatives together when the
    // list puts " and " before them.
    return filter;
}

std::string presetRole(const Value& type) {
    if (!type.isText()) return {};
    const std::string codes = lowered(type.text());
    for (const RoleCode& role : kRoleCodes)
        if (codes.find(role.code) != std::string::npos) return role.field;
    return {};
}

std::string roleTypeText(const Value& type) {
    if (type.isText()) return type.text();
    if (type.isNumber()) return type.toDisplay();
    return {};
}

}  // namespace plat::documents
