// Choosing a tag for a comparison, and the comparison's value as a key.

#include "platform/tables/sql/index_plan.h"

#include <strings.h>

#include <cmath>

#include "platform/tables/sql/sql_values.h"
#include "platform/values/codepage.h"

namespace plat::tables::sql {

namespace {

using dbf::FieldType;

/// The field a key expression names bare ("DATA", "plat_por.data") or
/// inside UPPER(); nullopt for any other expression.
std::optional<std::pair<std::string, bool>> keyField(std::string key, const std::string& alias) {
    // Blanks go and Latin letters are raised first, so "upper( plat_por.data )" with the alias
    // plat_por ends as DATA and true.
    std::string k;
    for (char c : key)
        if (c != ' ') k += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    bool upper = k.starts_with("UPPER(") && k.ends_with(")");
    // 6 is the length of "UPPER(" and 7 adds the closing bracket: "UPPER(NAME)" has 11 characters,
    // and the 4 from position 6 are NAME.
    if (upper) k = k.substr(6, k.size() - 7);
    std::string prefix = values::toUpper(alias) + ".";
    if (k.starts_with(prefix)) k = k.substr(prefix.size());
    // A dot, bracket or operator still left means another alias or a real expression, such as
    // "A+B", which no single field stands for.
    for (char c : k)
        if (!(c == '_' || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return std::nullopt;
    if (k.empty()) return std::nullopt;
    return std::pair{k, upper};
}

bool servesPlain(const dbf::Field& f, const TagInfo& tag) {
    switch (f.type()) {
        case FieldType::Character:
            // The key must be exactly as wide as the field: a key of 10 does not serve a field of
            // 20.
            return tag.keyType == values::Type::Text && tag.keyWidth == f.width();
        case FieldType::Numeric:
        case FieldType::Float:
        case FieldType::Integer:
        case FieldType::Currency:
        case FieldType::Double:
            return tag.keyType == values::Type::Number;
        case FieldType::Date:
            return tag.keyType == values::Type::Date;
        default:
            return false;
    }
}

struct Candidate {
    int equal = -1, low = -1, high = -1;  // constraint numbers
};

}  // namespace

// chooseWalk() accepts a comparison only when SQLite reports this same collation for it, letter
// case aside.
const char* columnCollation(const dbf::Field& field) {
    switch (field.type()) {
        case FieldType::Character:
        case FieldType::Memo:
            return "machine";
        case FieldType::Numeric:
        case FieldType::Float:
        case FieldType::Currency:
            return "decimal";
        default:
            return "BINARY";
    }
}

std::vector<TagUse> usableTags(Table& table) {
    std::vector<TagUse> uses;
    for (const TagInfo& tag : table.tags()) {
        if (tag.unique || !tag.filter.empty()) continue;
        auto named = keyField(tag.key, table.alias());
        if (!named) continue;
        std::optional<size_t> field = table.fieldIndex(named->first);
        if (!field) continue;
        const dbf::Field& f = table.field(*field);
        bool ok = named->second ? f.type() == FieldType::Character &&
                                      tag.keyType == values::Type::Text && tag.keyWidth == f.width()
                                : servesPlain(f, tag);
        // The position in this list is what Plan::tag holds, so the order must stay the same
        // between choosing a walk and following it.
        if (ok) uses.push_back({tag.name, *field, named->second});
    }
    return uses;
}

// Prices each tag by the constraints it can serve, against reading the whole table, and then tells
// SQLite which values to hand over. The costs are fixed proportions of the record count, not
// measured from the data: for 1000 records the whole table costs 2100, one bound about 363, two
// bounds 145 and an equality about 20.
void chooseWalk(const std::vector<TagUse>& tags, const Table& table, uint32_t records,
                sqlite3_index_info* info) {
    const double n = records;
    double bestCost = 100 + 2 * n, bestRows = n;
    Plan best;
    Candidate chosen;
    for (size_t t = 0; t < tags.size(); ++t) {
        const TagUse& use = tags[t];
        const dbf::Field& field = table.field(use.field);
        Candidate c;
        for (int i = 0; i < info->nConstraint; ++i) {
            const auto& k = info->aConstraint[i];
            // A constraint is unusable when its value is not available in the join order being
            // tried. Column numbers are compared directly with field indexes, so the two must run
            // in step.
            if (!k.usable || k.iColumn != static_cast<int>(use.field)) continue;
            // Under another collation the comparison may accept rows that lie outside the tag's
            // range, and the walk would miss them.
            if (strcasecmp(sqlite3_vtab_collation(info, i), columnCollation(field)) != 0) continue;
            switch (k.op) {
                case SQLITE_INDEX_CONSTRAINT_EQ:
                    c.equal = i;
                    break;
                // Strict and inclusive bounds are treated alike: the walk may return rows equal to
                // the bound, and SQLite's own test drops them.
                case SQLITE_INDEX_CONSTRAINT_GT:
                case SQLITE_INDEX_CONSTRAINT_GE:
                    if (!use.upper) c.low = i;
                    break;
                case SQLITE_INDEX_CONSTRAINT_LT:
                case SQLITE_INDEX_CONSTRAINT_LE:
                    if (!use.upper) c.high = i;
                    break;
                default:
                    break;
            }
        }
        double cost, rows;
        Plan plan{static_cast<int>(t), 0};
        // An equality wins over bounds on the same field; the bounds are then left to SQLite's
        // test of each row.
        if (c.equal >= 0) {
            cost = 10 + std::log2(n + 1), rows = 1 + n / 100, plan.uses = Plan::kEqual;
        } else if (c.low >= 0 && c.high >= 0) {
            cost = 20 + n / 8, rows = 1 + n / 8, plan.uses = Plan::kLow | Plan::kHigh;
        } else if (c.low >= 0 || c.high >= 0) {
            cost = 30 + n / 3, rows = 1 + n / 3, plan.uses = c.low >= 0 ? Plan::kLow : Plan::kHigh;
        } else {
            continue;
        }
        // The strict comparison keeps the earlier tag when two cost the same.
        if (cost < bestCost) bestCost = cost, bestRows = rows, best = plan, chosen = c;
    }
    // SQLite counts these arguments from 1 without gaps, so a high bound is number 2 after a low
    // one but number 1 when alone.
    int argument = 0;
    for (auto [part, constraint] :
         {std::pair{Plan::kEqual, chosen.equal}, std::pair{Plan::kLow, chosen.low},
          std::pair{Plan::kHigh, chosen.high}}) {
        // For the whole table `uses` is 0, so the constraint number -1 is never used as an index.
        if (!(best.uses & part)) continue;
        info->aConstraintUsage[constraint].argvIndex = ++argument;
        info->aConstraintUsage[constraint].omit = 0;  // SQLite tests every row again
    }
    // Tag 2 with both bounds packs to (2 + 1) << 3 | 6 = 30; the whole table packs to 0.
    info->idxNum = best.pack();
    if (best.tag >= 0) {
        // SQLite frees this string with sqlite3_free(), so it has to come from SQLite's own
        // allocator.
        info->idxStr = sqlite3_mprintf("%s", tags[best.tag].tag.c_str());
        info->needToFreeIdxStr = 1;
    }
    info->estimatedCost = bestCost;
    info->estimatedRows = static_cast<sqlite3_int64>(bestRows);
}

// Converts by the field's type, not the value's alone. NULL gives Kind::Null; a value that does
// not convert, such as a number against a text field, stays Unusable.
KeyValue keyValue(sqlite3_value* value, const dbf::Field& field, bool upper) {
    KeyValue k;
    // The type is read before sqlite3_value_text(), which may convert the value and leave its type
    // undefined. The byte count is asked for after the text, so that it measures the UTF-8 form.
    int type = sqlite3_value_type(value);
    if (type == SQLITE_NULL) return {KeyValue::Kind::Null, {}};
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    std::string_view s(text ? text : "", static_cast<size_t>(sqlite3_value_bytes(value)));
    std::optional<values::Value> v;
    switch (field.type()) {
        case FieldType::Character:
            if (type == SQLITE_TEXT) v = std::string(s);
            break;
        case FieldType::Date:
            if (type == SQLITE_TEXT)
                if (auto d = parseIsoDate(s)) v = *d;
            break;
        default:
            // Numbers can also arrive as text, since long decimals such as "999999999999999.99"
            // travel that way.
            if (type == SQLITE_INTEGER)
                v = values::Decimal(int64_t{sqlite3_value_int64(value)});
            else if (type == SQLITE_FLOAT)
                v = values::Decimal::fromDouble(sqlite3_value_double(value));
            else if (auto d = values::Decimal::parse(s))
                v = *d;
            break;
    }
    if (!v) return k;
    k.kind = KeyValue::Kind::Value;
    // text() fits here because usableTags() sets `upper` only for Character fields, whose branch
    // above yields nothing but text.
    k.value = upper ? values::Value(values::toUpper(v->text())) : *v;
    return k;
}

}  // namespace plat::tables::sql
