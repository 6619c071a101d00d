/*
 * Checks whether a row of usern may be saved, finds free ids, converts rights and group ids
 * between text and numbers, keeps the default password's checksum and switches users off or on.
 * The checks that refusal combines scan the table through eachRow on a separate cursor, so the
 * caller's current row stays put. They reserve nothing, so an answer holds only while no one else
 * writes. change_status instead works on the caller's own cursor and takes the record lock itself.
 */
#include "admin/users/user_rules.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "core/app/application.h"
#include "core/dictionary/password_checksum.h"
#include "core/services/constants.h"
#include "core/services/data_utilities.h"
#include "core/services/event_log.h"
#include "core/ui/interaction.h"
#include "platform/expr/expression.h"
#include "platform/tables/data_session.h"
#include "platform/tables/storage/transaction.h"
#include "platform/tables/table.h"
#include "platform/values/value.h"

namespace plat::admin::users {

namespace {

using values::Value;

constexpr int kSwitchedOff = 6;
constexpr int kSwitchedOn = 8;

// A value that is no number or does not fit 64 bits counts as 0, so such a row never raises the
// maximum in nextUserId.
int64_t numberOf(const Value& value) {
    return value.isNumber() && value.number().fitsInt64() ? value.number().toInt64() : 0;
}

/// Visits every row of `usern` (deleted rows hidden) through a cursor of
/// its own, so that the table's pointer stays; stops when `visit` says so.
template <class Visit>
void eachRow(tables::Table& usern, Visit visit) {
    // Order and filter are cleared so that a filter cannot hide a row that already has the id or
    // name. The read hold is declared after the cursor and is therefore released before the cursor
    // goes.
    std::unique_ptr<tables::Table> cursor = usern.session().independentCursor(usern);
    cursor->setOrder("");
    cursor->setFilter("");
    const tables::Table::ReadHold read = cursor->holdRead();
    for (cursor->goTop(); !cursor->eof(); cursor->skip())
        if (!visit(*cursor)) return;
}

bool isGroup(tables::Table& row) {
    const Value& flag = row.value("isgroup");
    return flag.isLogical() && flag.logical();
}

}  // namespace

// Each code ends up between two commas, so a search for ",40," does not hit 401. The codes 401, 0,
// 616 give ",0,401,616,".
std::string rightsText(const std::vector<int64_t>& codes) {
    std::string text = ",0,";
    for (int64_t code : codes)
        if (code != 0) text += std::to_string(code) + ",";
    return text;
}

// An item counts only if it is a number to its last character, so the items 0, 401, 4x, 401 give
// just 401.
std::vector<int64_t> deniedCodes(std::string_view text) {
    std::vector<int64_t> codes;
    for (const std::string& item : values::listItems(text)) {
        int64_t code = 0;
        const auto [rest, error] = std::from_chars(item.data(), item.data() + item.size(), code);
        if (error == std::errc() && rest == item.data() + item.size() && code != 0 &&
            std::find(codes.begin(), codes.end(), code) == codes.end())
            codes.push_back(code);
    }
    return codes;
}

// Id 37 becomes three blanks and "37". An id of more than five digits is returned whole, not cut.
std::string groupIdText(int64_t id) {
    if (id == 0) return {};
    std::string digits = std::to_string(id);
    return digits.size() >= 5 ? digits : std::string(5 - digits.size(), ' ') + digits;
}

// Blank text, trailing letters and a number too large for 64 bits all give 0, the same answer as
// no group.
int64_t groupIdOf(std::string_view text) {
    const std::string digits = values::trimBlanks(text);
    int64_t id = 0;
    const auto [rest, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    return error == std::errc() && rest == digits.data() + digits.size() ? id : 0;
}

// With ids 3 and 7 and a group_id of "    9" the result is 10, even if row 9 is gone. The number
// is not reserved; refusal has to check it again at the save.
int64_t nextUserId(tables::Table& usern) {
    int64_t largest = 0;
    eachRow(usern, [&](tables::Table& row) {
        largest = std::max({largest, numberOf(row.value("id")),
                            groupIdOf(values::trimmedText(row.value("group_id")))});
        return true;
    });
    return largest + 1;
}

// The scan stops at the first hit. A group row counts by its id alone; its own group_id is
// ignored.
bool idTaken(tables::Table& usern, int64_t id, uint32_t except) {
    bool taken = false;
    eachRow(usern, [&](tables::Table& row) {
        if (row.recno() == except) return true;
        taken = numberOf(row.value("id")) == id ||
                (!isGroup(row) && groupIdOf(values::trimmedText(row.value("group_id"))) == id);
        return !taken;
    });
    return taken;
}

bool namedRowHas(tables::Table& usern, int64_t id) {
    bool found = false;
    eachRow(usern, [&](tables::Table& row) {
        found = numberOf(row.value("id")) == id && !values::trimmedText(row.value("name")).empty();
        return !found;
    });
    return found;
}

bool nameTaken(tables::Table& usern, std::string_view name, uint32_t except) {
    const std::string wanted = values::trimBlanks(name);
    bool taken = false;
    eachRow(usern, [&](tables::Table& row) {
        if (row.recno() == except) return true;
        taken = values::trimmedText(row.value("name")) == wanted;
        return !taken;
    });
    return taken;
}

// The first failing check wins. A row without a name repeats an existing id on purpose, so it only
// needs a named row with that id and leaves before the duplicate checks.
std::optional<Refusal> refusal(tables::Table& usern, const RowCheck& row) {
    if (row.id == 0) return Refusal{"Укажите код пользователя !!!"};
    if (row.name.empty()) {
        if (!namedRowHas(usern, row.id)) return Refusal{"Нет пользователя с таким кодом !!!"};
        return std::nullopt;
    }
    const bool adding = row.mode != 3;
    // An edit that keeps its id skips this check. Otherwise a group with id 7 could not be saved
    // while members name 7 in group_id, since only the edited row itself is excepted.
    if ((adding || row.id != row.old_id) && idTaken(usern, row.id, row.recno))
        return Refusal{"Такой код уже присвоен ..."};
    if ((adding || row.name != row.old_name) && nameTaken(usern, row.name, row.recno))
        return Refusal{"Такой пользователь уже есть в списке ...", true};
    return std::nullopt;
}

std::optional<std::string> defaultPasswordChecksum(tables::DataSession& session) {
    if (!session.find("konst")) session.open("konst").setOrder("id");
    std::optional<Value> fallback;
    {
        // The catalogue row gives the first value of a profile.
        tables::Table& list =
            session.open("kons_lst", {.alias = "pass_lst", .readOnly = true, .again = true});
        // The destructor closes the catalogue cursor when the block ends, also if evaluating the
        // default throws.
        struct Closer {
            tables::DataSession& s;
            ~Closer() { s.close("pass_lst"); }
        } closer{session};
        if (list.locate("id=" + std::to_string(kDefaultPasswordConstant))) {
            const std::string literal = values::trimmedText(list.value("defvalue"));
            if (!literal.empty()) fallback = expr::compile(literal, expr::NoNames()).evaluate();
        }
    }
    std::optional<Value> stored;
    // A default that is not text is ignored. Without a usable one, FindKonst is asked first, so
    // that a missing constant gives nullopt.
    if (fallback && fallback->isText())
        stored = core::GetKonst(session, kDefaultPasswordConstant, *fallback);
    else if (core::FindKonst(session, kDefaultPasswordConstant))
        stored = core::GetKonst(session, kDefaultPasswordConstant, Value(std::string()));
    if (!stored || !stored->isText()) return std::nullopt;
    std::string checksum = values::trimBlanks(stored->text());
    if (checksum.empty()) return std::nullopt;
    return checksum;
}

bool setDefaultPassword(tables::DataSession& session, std::string_view password) {
    if (!session.find("konst")) session.open("konst").setOrder("id");
    const Value checksum(core::passwordChecksum(password));
    core::GetKonst(session, kDefaultPasswordConstant, checksum);
    return core::SetKonst(session, kDefaultPasswordConstant, checksum);
}

StatusChange change_status(core::aplication& app, tables::Table& usern, bool off) {
    const uint32_t recno = usern.recno();
    if (!usern.lockRecord(recno)) {
        core::alert("Запись заблокирована другим пользователем");
        return StatusChange::Locked;
    }
    // Declared before the transaction, so it is destroyed after it: the record stays locked until
    // the transaction has ended, on an exception too.
    struct Unlock {
        tables::Table& table;
        uint32_t recno;
        ~Unlock() { table.unlockRecord(recno); }
    } unlock{usern, recno};
    tables::DataSession& session = usern.session();
    tables::Transaction transaction;
    usern.go(recno);
    usern.replace("us_off", Value(off));
    core::Add_Log(
        session, {.event = off ? kSwitchedOff : kSwitchedOn},
        {.user_id = app.user_id, .user_name = app.user_name, .computer = app.computerForLog()});
    core::Data_Flush(session);
    transaction.commit();
    return StatusChange::Done;
}

}  // namespace plat::admin::users
