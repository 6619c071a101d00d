#include "admin/journals/audit_query.h"

#include <optional>
#include <stdexcept>

#include "admin/journals/query_rows.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "platform/values/codepage.h"

namespace plat::admin::journals {

namespace {

using values::Value;

bool nameChar(char c, bool first) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    return letter || (!first && c >= '0' && c <= '9');
}

/// The words of a join: names (one point allowed inside), "," and "=";
/// nullopt for any other character.
std::optional<std::vector<std::string>> words(const std::string& text) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == ' ') {
            ++i;
        } else if (c == ',' || c == '=') {
            out.emplace_back(1, c);
            ++i;
        } else if (nameChar(c, true)) {
            size_t j = i + 1;
            while (j < text.size() &&
                   (nameChar(text[j], false) ||
                    (text[j] == '.' && j + 1 < text.size() && nameChar(text[j + 1], true))))
                ++j;
            out.push_back(text.substr(i, j - i));
            i = j;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

bool isName(const std::string& w, bool qualified) {
    if (w.empty() || !nameChar(w[0], true) || values::toUpper(w) == "AND") return false;
    return qualified ? w.find('.') != std::string::npos : w.find('.') == std::string::npos;
}

enum class Join { Tables, Marks, Fields };

/// The joins of the selection pages have one shape each: ", table" per
/// page; " AND table.podbor " per page; " AND field = table.key " per page.
/// Any other text is refused before it could reach the query.
const std::string& checkedJoin(const std::string& text, Join kind) {
    const std::optional<std::vector<std::string>> w = words(text);
    bool ok = w.has_value();
    const size_t step = kind == Join::Fields ? 4 : 2;
    if (ok && w->size() % step != 0) ok = false;
    for (size_t i = 0; ok && i < w->size(); i += step) {
        const std::vector<std::string>& v = *w;
        switch (kind) {
            case Join::Tables:
                ok = v[i] == "," && isName(v[i + 1], false);
                break;
            case Join::Marks:
                ok = values::toUpper(v[i]) == "AND" && isName(v[i + 1], true);
                break;
            case Join::Fields:
                ok = values::toUpper(v[i]) == "AND" && isName(v[i + 1], true) && v[i + 2] == "=" &&
                     isName(v[i + 3], true);
                break;
        }
    }
    if (!ok) throw std::invalid_argument("Недопустимый текст в условии отбора: «" + text + "»");
    return text;
}

std::string normalWord(const std::string& word) {
    return values::toLower(values::trimBlanks(word));
}

}  // namespace

AuditStatement auditStatement(const AuditParams& p) {
    AuditStatement s;
    std::string& sql = s.sql;
    sql = "SELECT ";
    for (int k = 0; k < kInfoSlices; ++k)
        sql += "substr(log.event_info, " + std::to_string(k * kInfoSliceWidth + 1) + ", " +
               std::to_string(kInfoSliceWidth) + ") AS inf" + std::to_string(k + 1) + ", ";
    sql +=
        "log.event_date AS event_date, log.event_time AS event_time, log.user_name AS user_name,"
        " log.an_dat AS an_dat, log.computer AS computer, log.eflg AS ed_flag,"
        " event.event AS ev_name"
        // CROSS JOIN keeps the log outermost, so that its event-date range
        // walks the log's tag and each row finds its event by the
        // catalogue's; the other way round the whole log would be read.
        " FROM log CROSS JOIN event ON event.id = log.event_id" +
        checkedJoin(p.cDat1Macro, Join::Tables) + " WHERE 1";
    auto bind = [&s](Value v) {
        s.values.push_back(std::move(v));
        return "?" + std::to_string(s.values.size());
    };
    // The event date: both bounds optional.
    if (!p.start_sdate.isEmpty()) sql += " AND log.event_date >= " + bind(Value(p.start_sdate));
    if (!p.end_sdate.isEmpty()) sql += " AND log.event_date <= " + bind(Value(p.end_sdate));
    // The key words: a chain from the first box, as long as the boxes are
    // filled; AND binds tighter than OR.
    const std::string w1 = normalWord(p.cexp1), w2 = normalWord(p.cexp2), w3 = normalWord(p.cexp3);
    if (!w1.empty()) {
        auto contains = [&](const std::string& word) {
            return "instr(lower(log.event_info), " + bind(Value(word)) + ") > 0";
        };
        std::string chain = contains(w1);
        if (!w2.empty()) {
            chain += p.or1 ? " OR " : " AND ";
            chain += contains(w2);
            if (!w3.empty()) {
                chain += p.or2 ? " OR " : " AND ";
                chain += contains(w3);
            }
        }
        sql += " AND (" + chain + ")";
    }
    // The analytic date: an empty date is '' in the query, below every date,
    // so an empty lower bound lets rows without one pass.
    if (!p.start_odate.isEmpty()) sql += " AND log.an_dat >= " + bind(Value(p.start_odate));
    if (!p.end_odate.isEmpty()) sql += " AND log.an_dat <= " + bind(Value(p.end_odate));
    sql += checkedJoin(p.cDat2Macro, Join::Marks) + checkedJoin(p.cDat3Macro, Join::Fields);
    sql += " ORDER BY log.event_date, log.event_time, log.eflg, log.rowid";
    return s;
}

tables::Table& runAuditQuery(tables::DataSession& session, const AuditParams& params) {
    using tables::dbf::FieldType;
    const AuditStatement statement = auditStatement(params);
    // The result's shape is fixed, whatever the rows hold (a slice that no
    // row fills is still a column the template names).
    std::vector<tables::dbf::FieldDef> fields;
    for (int k = 1; k <= kInfoSlices; ++k)
        fields.push_back({"INF" + std::to_string(k), FieldType::Character, kInfoSliceWidth, 0});
    fields.push_back({"EVENT_DATE", FieldType::Date, 8, 0});
    fields.push_back({"EVENT_TIME", FieldType::Character, 8, 0});
    fields.push_back({"USER_NAME", FieldType::Character, 20, 0});
    fields.push_back({"AN_DAT", FieldType::Date, 8, 0});
    fields.push_back({"COMPUTER", FieldType::Character, 60, 0});
    fields.push_back({"ED_FLAG", FieldType::Character, 1, 0});
    fields.push_back({"EV_NAME", FieldType::Character, 100, 0});
    if (tables::Table* old = session.find(kAuditResult)) session.close(*old);
    tables::Table& result = session.createCursor(kAuditResult, {.fields = fields});
    appendQueryRows(session, statement.sql, statement.values, result);
    return result;
}

std::array<bool, kInfoSlices> filledSlices(tables::Table& result) {
    std::array<bool, kInfoSlices> filled{};
    std::array<size_t, kInfoSlices> fields{};
    for (int k = 0; k < kInfoSlices; ++k)
        fields[k] = result.fieldIndex("inf" + std::to_string(k + 1)).value();
    const uint32_t at = result.eof() ? 0 : result.recno();
    for (result.goTop(); !result.eof(); result.skip())
        for (int k = 0; k < kInfoSlices; ++k)
            if (!filled[k]) {
                const Value& v = result.value(fields[k]);
                filled[k] = v.isText() && !values::trimBlanks(v.text()).empty();
            }
    if (at)
        result.go(at);
    else
        result.goTop();
    return filled;
}

}  // namespace plat::admin::journals
