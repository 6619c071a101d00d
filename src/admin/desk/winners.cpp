/*
 * Keeps the game's score table on disk and turns its rows into a ranked list. WinnersTable looks
 * the file up afresh for each operation, so ensure() has to have made it once before append() or
 * winners() can succeed on a new installation. Names pass through winnerName() on the way in, and
 * scores pass through rankWinners() on the way out. Failures while opening, reading or writing
 * become false or nullopt instead of reaching the game.
 */
#include "admin/desk/winners.h"

#include <algorithm>
#include <array>
#include <exception>

#include "core/services/data_utilities.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "platform/values/codepage.h"
#include "platform/values/value.h"

namespace plat::admin {

namespace {

using tables::dbf::FieldType;
using values::Value;

// The list may grow beyond this number when later rows tie with the last one inside it.
constexpr int kListed = 10;
constexpr int kNameWidth = 25;
constexpr int kStationWidth = 50;
constexpr const char* kAlias = "tetris_w";

// The two character widths are the constants used to fit the values in append() and winnerName(),
// so column and text change together.
std::vector<tables::dbf::FieldDef> fields() {
    return {{"NNUMBER", FieldType::Integer, 4, 0},
            {"CWINER", FieldType::Character, kNameWidth, 0},
            {"NSCORE", FieldType::Integer, 4, 0},
            {"CKODCOM", FieldType::Character, kStationWidth, 0},
            {"TDATACREA", FieldType::DateTime, 8, 0}};
}

// A value that is not a number counts as 0, so such a row sinks in the ranking instead of failing
// the read.
int integerOf(const Value& value) {
    return value.isNumber() ? static_cast<int>(value.number().toInt64()) : 0;
}

/// Closes the table when the step is over, however it ends.
struct Opened {
    tables::DataSession& session;
    tables::Table& table;
    ~Opened() { session.close(table); }
};

}  // namespace

std::vector<Winner> rankWinners(std::vector<Winner> rows) {
    // Stable, so rows with equal scores keep the order in which they were read from the table.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Winner& a, const Winner& b) { return a.nscore > b.nscore; });
    if (rows.size() > kListed) {
        const int tenth = rows[kListed - 1].nscore;
        // The rows are sorted, so the first score that differs from the tenth is lower and
        // everything from there on goes. With 12 rows where the tenth and eleventh both have 500
        // and the twelfth 400, eleven rows stay.
        auto past = std::find_if(rows.begin() + kListed, rows.end(),
                                 [tenth](const Winner& w) { return w.nscore != tenth; });
        rows.erase(past, rows.end());
    }
    // Ranks are positions, so tied rows still get different numbers: two equal scores at the top
    // are 1 and 2.
    for (size_t i = 0; i < rows.size(); ++i) rows[i].nnumber = static_cast<int>(i) + 1;
    return rows;
}

std::string winnerName(const std::string& typed) {
    std::string kept;
    std::string_view rest = typed;
    // Each round keeps the part that can be encoded and drops one character after it, so the rest
    // always gets shorter and the loop ends.
    while (!rest.empty()) {
        const values::EncodeResult encoded = values::encode(rest, values::CodePage::Windows1251);
        if (encoded.ok()) {
            kept += rest;
            break;
        }
        kept += rest.substr(0, encoded.badOffset);
        // skip the one character (or stray byte) the code page lacks
        size_t skip = encoded.badOffset + 1;
        // Bytes of the form 10xxxxxx continue a UTF-8 character. If a three-byte character after
        // "A" is refused, badOffset is 1, skip starts at 2 and moves to 4, where the next
        // character begins.
        while (skip < rest.size() && (static_cast<unsigned char>(rest[skip]) & 0xC0) == 0x80)
            ++skip;
        rest.remove_prefix(skip);
    }
    // Trimmed only after the dropping, since a removed character can leave blanks at either end.
    kept = values::trimBlanks(kept);
    if (kept.empty()) return "Некто";
    return values::trimBlanks(core::fitText(kept, kNameWidth));
}

WinnersTable::WinnersTable(tables::DataSession& session, std::string programFolder)
    : session_(session), programFolder_(std::move(programFolder)) {
    // The file name is appended directly to the folder, so a missing slash is added here; an empty
    // folder stays empty and leaves a bare file name.
    if (!programFolder_.empty() && programFolder_.back() != '/') programFolder_ += '/';
}

std::optional<std::string> WinnersTable::find() const {
    if (std::optional<std::string> found = session_.findFile("tetris")) return found;
    return session_.findFile(programFolder_ + "tetris");
}

bool WinnersTable::ensure() {
    if (find()) return true;
    try {
        tables::CreateOptions options;
        options.fields = fields();
        options.open.alias = kAlias;
        options.open.exclusive = false;
        // create() hands back an open table, closed at once because append() and winners() open it
        // for themselves.
        session_.close(session_.create(programFolder_ + "tetris.dbf", options));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool WinnersTable::append(const std::string& name, int score, const std::string& workstation,
                          const values::DateTime& when) {
    const std::optional<std::string> path = find();
    if (!path) return false;
    try {
        // The table stays open only for this block. If open() throws, no Opened exists yet and
        // nothing is closed.
        Opened opened{session_, session_.open(*path, {.alias = kAlias, .exclusive = false})};
        // The rank is stored as 0 because it depends on the other rows; rankWinners() numbers them
        // at each reading.
        std::array row{
            tables::Assignment{"nnumber", Value(0)},
            tables::Assignment{"cwiner", Value(winnerName(name))},
            tables::Assignment{"nscore", Value(score)},
            tables::Assignment{"ckodcom", Value(core::fitText(workstation, kStationWidth))},
            tables::Assignment{"tdatacrea", Value(when)}};
        opened.table.append(row);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<std::vector<Winner>> WinnersTable::winners() {
    const std::optional<std::string> path = find();
    if (!path) return std::nullopt;
    try {
        Opened opened{
            session_,
            session_.open(*path, {.alias = kAlias, .readOnly = true, .exclusive = false})};
        std::vector<Winner> rows;
        tables::Table& table = opened.table;
        for (table.goTop(); !table.eof(); table.skip())
            rows.push_back(
                {0, values::trimmedText(table.value("cwiner")), integerOf(table.value("nscore"))});
        return rankWinners(std::move(rows));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace plat::admin
