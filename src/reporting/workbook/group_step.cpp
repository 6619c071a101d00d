/*
 * Walks the records in display order and plans the rows around them: when a level's break value
 * changes, the instances from that level inward are closed and new ones opened, each with the
 * title, band and footer rows its definition asks for. run calls step for one record after
 * another, step calls close and open, and these place rows through insertRow, which moves current_
 * on. Cell work is only queued in actions_, in the order it must be carried out. Expressions read
 * the record the source stands on, so moveTo has to come before evaluate.
 */
#include "reporting/workbook/group_step.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "reporting/workbook/fill_references.h"
#include "reporting/workbook/formula_language.h"
#include "reporting/workbook/template_scope.h"

namespace plat::reporting::workbook {

namespace {

// Positions 1 and 3 give a top band, 2 and 3 a bottom one. Any other position gives no band row,
// and close takes 4 to mean no totals either.
bool hasTopBand(const GroupDef& g) {
    return g.position == 1 || g.position == 3;
}
bool hasBottomBand(const GroupDef& g) {
    return g.position == 2 || g.position == 3;
}

// Only the space character is dropped; a tab stays and becomes part of the name beside it.
std::string withoutBlanks(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

// The day numbers of the sheet count from 30.12.1899, Julian day 2415019.
constexpr int32_t kSheetDayZero = 2415019;
constexpr double kMillisPerDay = 86400000.0;

}  // namespace

sheets::Cell toCell(const values::Value& value) {
    switch (value.type()) {
        case values::Type::Null:
            return std::monostate{};
        case values::Type::Number:
            return value.number().toDouble();
        case values::Type::Text:
            return value.text();
        case values::Type::Date:
            if (value.date().isEmpty()) return std::monostate{};
            return static_cast<double>(value.date().julianDay() - kSheetDayZero);
        case values::Type::DateTime: {
            const values::DateTime t = value.dateTime();
            if (t.isEmpty()) return std::monostate{};
            // The time becomes a fraction of the day: noon on Julian day 2415020 is 1 + 43200000 /
            // 86400000 = 1.5.
            return static_cast<double>(t.date().julianDay() - kSheetDayZero) +
                   t.millisOfDay() / kMillisPerDay;
        }
        default:
            return valueText(value);
    }
}

std::vector<std::pair<int, std::string>> totalFormulas(const std::vector<ColumnDef>& columns,
                                                       int first, int last, int row,
                                                       bool grandTotal, bool templateMode) {
    std::vector<std::pair<int, std::string>> out;
    for (size_t i = 0; i < columns.size(); ++i) {
        const ColumnDef& c = columns[i];
        if (!c.summed) continue;
        // noGroupTotal counts only in template mode, and such a column still gets its grand total.
        if (templateMode && c.noGroupTotal && !grandTotal) continue;
        const int column = static_cast<int>(i) + 1;
        std::string function = values::trimBlanks(c.totalFunction);
        if (function.empty()) function = "sum";
        std::string addition;
        // The text splits at the first blank into the function and an addition put behind the
        // formula: "max +1" gives max and "+1".
        if (size_t space = function.find(' '); space != std::string::npos) {
            addition = function.substr(space + 1);
            function.resize(space);
        }
        const std::string code = stf_id(function);
        const std::string letters = numtoexel(column);
        const std::string range =
            letters + std::to_string(first) + ":" + letters + std::to_string(last);
        // A code that begins with a digit is a function number for SUBTOTAL; any other code is
        // itself the function name written into the formula.
        std::string formula = !code.empty() && std::isdigit(static_cast<unsigned char>(code[0]))
                                  ? "=SUBTOTAL(" + code + "," + range + ")"
                                  : "=" + code + "(" + range + ")";
        if (!addition.empty()) {
            // An @ anywhere limits the addition to the grand total and is erased, being no formula
            // text. r1c1ToA1 gets the target row and column because relative references count from
            // the cell that takes the formula.
            bool grandOnly = addition.find('@') != std::string::npos;
            std::erase(addition, '@');
            if (!grandOnly || grandTotal) formula += r1c1ToA1(addition, row, column);
        }
        out.emplace_back(column, std::move(formula));
    }
    return out;
}

std::vector<std::pair<int, int>> clearColumns(const std::string& clearFields,
                                              const std::vector<ColumnDef>& columns) {
    // A column name wins over letters. 0 means unknown, and letters beyond the last report column
    // count as unknown too.
    auto columnOf = [&](const std::string& end) {
        for (size_t i = 0; i < columns.size(); ++i)
            if (columns[i].name == end) return static_cast<int>(i) + 1;
        std::string upper;
        for (char c : end) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        int n = columnOfLetters(upper);
        return n <= static_cast<int>(columns.size()) ? n : 0;
    };
    std::vector<std::pair<int, int>> out;
    const std::string text = withoutBlanks(clearFields);
    size_t from = 0;
    // from may equal the size after a closing semicolon; the area is then empty and is skipped.
    while (from <= text.size()) {
        size_t semi = text.find(';', from);
        std::string area =
            text.substr(from, semi == std::string::npos ? std::string::npos : semi - from);
        if (!area.empty()) {
            size_t colon = area.find(':');
            int a = columnOf(area.substr(0, colon));
            int b = colon == std::string::npos ? a : columnOf(area.substr(colon + 1));
            // Ends may come in either order, so that columns 4 and 2 give 2 to 4, but one unknown
            // end drops the whole range.
            if (a > 0 && b > 0) out.emplace_back(std::min(a, b), std::max(a, b));
        }
        if (semi == std::string::npos) break;
        from = semi + 1;
    }
    return out;
}

GroupStep::GroupStep(const std::vector<GroupDef>& groups, Settings settings, std::vector<int> order,
                     TemplateScope& scope, std::function<void(int)> moveTo)
    : groups_(groups),
      settings_(settings),
      order_(std::move(order)),
      scope_(scope),
      moveTo_(std::move(moveTo)),
      state_(groups.size()),
      levels_(groups.size()),
      current_(settings.firstDataRow) {}

void GroupStep::run(const std::function<void(int, int)>& progress) {
    const int total = static_cast<int>(order_.size());
    rows_.reserve(order_.size() + order_.size() / 4 + 2);
    // Group rows are planned before the record's own row, so they land between the old instance's
    // last record and the new one's first. Each entry in rows_ goes with one step of current_,
    // which makes index k the sheet row firstDataRow + k.
    for (position_ = 0; position_ < total; ++position_) {
        step(false);
        rows_.push_back({RowKind::Data, 0, order_[static_cast<size_t>(position_)]});
        ++current_;
        if (progress && (position_ % 500 == 0 || position_ + 1 == total))
            progress(position_ + 1, total);
    }
    step(true);
}

// position counts in display order, while the callback gets the record's index in the source rows.
// A position outside the order is ignored, as is a move to where the source already stands.
void GroupStep::moveTo(int position) {
    if (position == sourceAt_ || position < 0 || position >= static_cast<int>(order_.size()))
        return;
    sourceAt_ = position;
    if (moveTo_) moveTo_(order_[static_cast<size_t>(position)]);
}

values::Value GroupStep::evaluate(const std::string& text) {
    return scope_.evaluate(text);
}

void GroupStep::step(bool closing) {
    if (groups_.empty()) return;
    if (!closing) moveTo(position_);
    size_t outer = groups_.size();
    // Finds the outermost level that has to change; on the closing call that is level 0, with no
    // break expression evaluated. If index 1 of three levels changes, 2 and 1 close, then 1 and 2
    // open, and 0 stays as it is.
    for (size_t i = 0; i < groups_.size(); ++i) {
        if (!state_[i].open || closing ||
            !(state_[i].breakValue == evaluate(groups_[i].breakExpr))) {
            outer = i;
            break;
        }
    }
    if (outer == groups_.size()) return;
    const bool hadOpen = state_[outer].open;
    // Inner levels close first so that their bottom bands and footers still fall inside the outer
    // instance's rows.
    if (hadOpen)
        for (size_t i = groups_.size(); i-- > outer;) close(i, closing);
    if (closing) return;  // nothing opens after the last record
    for (size_t i = outer; i < groups_.size(); ++i) open(i, outer, hadOpen);
}

int GroupStep::insertRow(RowKind kind, size_t level) {
    const int row = current_++;
    rows_.push_back({kind, static_cast<int>(level) + 1, -1});
    inserted_.push_back(row);
    return row;
}

void GroupStep::close(size_t i, bool closing) {
    const GroupDef& g = groups_[i];
    Level& s = state_[i];
    writing_ = i;
    // Taken before this level's own bottom band goes in. With start 5, a top band and closeRow 9,
    // the instance has rows 6 to 8 and dataRows is 3; rows inserted by inner levels are counted
    // in.
    const int closeRow = current_;
    // An instance whose top band was left out (REMOVEBLANK) has its data
    // from its start row on.
    const int first = s.topBand ? s.start + 1 : s.start;
    const int last = closeRow - 1;
    const int dataRows = closeRow - first;
    const bool getsBand =
        !(g.moreThanOne && dataRows <= 1) && !(g.removeBlank && s.breakValue.isEmpty());
    if (getsBand) {
        if (hasBottomBand(g)) {
            // The source already stands on the next instance's first record, so it goes back to
            // this instance's last record for the bottom text and then forward again for whatever
            // is read next.
            const int back = closing ? static_cast<int>(order_.size()) - 1 : position_ - 1;
            moveTo(back);
            values::Value text = s.groupText;
            if (!g.bottomText.empty()) {
                scope_.publish(kGroupTextName, s.groupText);
                text = evaluate(g.bottomText);
            }
            if (!closing) moveTo(position_);
            insertBandRow(i, text);
        }
        // Subtotal 2 aims the totals at closeRow, the row a bottom band takes; other kinds except
        // 3 aim at start, the row a top band takes.
        if (g.subtotal != 3 && g.position != 4)
            actions_.push_back(
                group_action::Totals{first, last, g.subtotal == 2 ? closeRow : s.start, false});
    }
    if (!g.clearFields.empty()) {
        if (g.clearType == 3)
            actions_.push_back(
                group_action::Region{static_cast<int>(i) + 1, first, last, true, s.groupText});
        else if (dataRows > 1) {
            // For rows 6 to 8, clearType 1 clears 7 to 8, 2 clears 6 to 7, and the other types
            // clear all three. A one-row instance is left alone here, though type 3 above still
            // gets its region.
            int a = first, b = last;
            if (g.clearType == 1)
                a = first + 1;
            else if (g.clearType == 2)
                b = last - 1;
            actions_.push_back(group_action::Region{static_cast<int>(i) + 1, a, b, false, {}});
        }
    }
    if (g.footer.templateRow != 0) titleOrFooter(i, true, closing);
    s.open = false;
}

void GroupStep::open(size_t i, size_t outer, bool hadOpen) {
    const GroupDef& g = groups_[i];
    Level& s = state_[i];
    writing_ = i;
    const int remembered = current_;
    // The level that broke counts on and the levels inside it restart at 1: counters 2 and 3
    // become 2 and 4 on an inner break, 3 and 1 on an outer one. This precedes the title so that
    // groupCount already gives the new number there.
    s.counter = i == outer ? s.counter + 1 : 1;
    if (g.title.templateRow != 0) titleOrFooter(i, false, false);
    s.start = current_;
    s.topBand = false;
    const values::Value breakValue = evaluate(g.breakExpr);
    if (hasTopBand(g)) {
        values::Value text = evaluate(g.topText.empty() ? g.bandText : g.topText);
        if (!(g.removeBlank && breakValue.isEmpty())) {
            insertBandRow(i, text);
            s.topBand = true;
        }
    }
    // Kept for close, because by then the source stands on another record.
    s.groupText = evaluate(g.bandText);
    s.breakValue = breakValue;
    s.open = true;
    // remembered is the row before any title, so the break keeps title and band together on the
    // new page. The first instance gets no break.
    if (g.newPage && hadOpen) pageBreaks_.push_back(remembered);
}

void GroupStep::insertBandRow(size_t i, const values::Value& text) {
    const GroupDef& g = groups_[i];
    const int row = insertRow(RowKind::Band, i);
    levels_[i].bands.push_back(row);
    // A band without text still takes its row, but queues no Text action.
    const bool hasText = !valueText(text).empty();
    if (hasText) levels_[i].bandsWithText.push_back(row);
    if (!hasText) return;
    const int column = settings_.templateMode
                           ? std::max(g.bandFirstColumn, settings_.bandTextColumn)
                           : settings_.bandTextColumn;
    actions_.push_back(group_action::Text{row, column, text});
}

void GroupStep::titleOrFooter(size_t i, bool footer, bool closing) {
    const BandRowParams& p = footer ? groups_[i].footer : groups_[i].title;
    if (closing && !footer) return;  // titles never follow the last record
    values::Value text;
    bool when = true;
    // A footer reads the last record of the instance that ends, a title the record that opens the
    // new one. A condition that yields anything but a logical true leaves the row out.
    if (!p.text.empty() || !p.printWhen.empty()) {
        const int back = closing ? static_cast<int>(order_.size()) - 1 : position_ - 1;
        if (footer) moveTo(back);
        if (!p.text.empty()) text = evaluate(p.text);
        if (!p.printWhen.empty()) {
            values::Value v = evaluate(p.printWhen);
            when = v.isLogical() && v.logical();
        }
        if (footer && !closing) moveTo(position_);
    }
    const bool hasText = !valueText(text).empty();
    // After the last record a footer without text is dropped, while between instances it still
    // takes a row.
    if (!when || (closing && !hasText)) return;
    const int row = insertRow(footer ? RowKind::Footer : RowKind::Title, i);
    (footer ? levels_[i].footers : levels_[i].titles).push_back(row);
    if (hasText) actions_.push_back(group_action::Text{row, settings_.bandTextColumn, text});
}

values::Value GroupStep::groupCount(const std::vector<values::Value>& args) const {
    const bool structured = !args.empty() && args[0].isLogical() && args[0].logical();
    std::string delimiter = ".";
    if (args.size() > 1 && args[1].isText()) delimiter = args[1].text();
    // Without a level argument the count is for the level that close or open is working on.
    int level = static_cast<int>(writing_) + 1;
    if (args.size() > 2 && args[2].isNumber()) level = static_cast<int>(args[2].number().toInt64());
    // Levels are 1-based; a number outside the range is pulled to its nearest end, and 0 gives an
    // empty text.
    level = std::clamp(level, 0, static_cast<int>(state_.size()));
    if (level == 0) return std::string();
    if (!structured) return std::to_string(state_[static_cast<size_t>(level - 1)].counter);
    std::string text;
    // With counters 2, 1 and 3, level 3 gives "2.1.3"; the unstructured form above gives just "3".
    for (int l = 0; l < level; ++l) {
        if (l) text += delimiter;
        text += std::to_string(state_[static_cast<size_t>(l)].counter);
    }
    return text;
}

}  // namespace plat::reporting::workbook
