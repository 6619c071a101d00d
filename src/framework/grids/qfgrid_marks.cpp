// The selection grid's marking commands and queries.

#include <typeinfo>

#include "core/rules/key_condition.h"
#include "core/ui/interaction.h"
#include "framework/grids/qfgrid.h"
#include "platform/tables/data_session.h"

namespace plat::framework {

namespace {

/// One row on in the grid's own order (its sort, the list's filter and the
/// marked-only view); false at either end.
bool stepShown(GridRows& rows, int direction) {
    // Rows are skipped one at a time, because a larger skip would count rows that the grid's test
    // hides.
    RowWalker& walk = rows.walker();
    do {
        // The ends are checked before passes(), so the test is asked only on a real row. On false
        // the walker is left at eof or bof, which the callers read to see which end was met.
        walk.skip(direction);
        if (walk.eof() || walk.bof()) return false;
    } while (!rows.passes());
    return true;
}

/// The walk learns where the table's pointer stands (a seek may have moved it).
void standOnPointer(GridRows& rows) {
    // The recno is asked only when the table is not past its end; go(0) carries the "past the end"
    // state over to the walker.
    tables::Table& t = rows.table();
    rows.walker().go(t.eof() ? 0 : t.recno());
}

}  // namespace

// Calls `visit` with a separate cursor and the key of its current row. The grid's own pointer does
// not move, so bulk marking leaves the user's place alone.
template <class Visit>
void qfgrid::eachListRow(Visit visit) {
    // Marks belong to keys, so the order does not matter: the rows of the
    // list are walked in record order under the list's filter and its
    // order's condition (in the order itself only under a key range).
    tables::Table& t = table();
    auto cursor = t.session().independentCursor(t);
    std::string condition = t.filter();
    std::shared_ptr<const expr::FunctionLibrary> functions;  // a filtered order's own
    if (!t.order().empty())
        if (auto tag = t.tag(t.order()); tag && !tag->filter.empty()) {
            // The brackets keep an .or. inside either part from binding across the join: "a .or.
            // b" with "c" gives "(a .or. b) .and. (c)".
            condition =
                condition.empty() ? tag->filter : "(" + condition + ") .and. (" + tag->filter + ")";
            // Kept outside the block because setFilter below needs the library after `tag` is
            // gone.
            functions = tag->functions;
        }
    if (keyRange() && !t.order().empty()) {
        cursor->setOrder(t.order());
        cursor->setRange(*keyRange());
    } else {
        cursor->setOrder("");
    }
    cursor->setFilter(condition, functions ? *functions : expr::FunctionLibrary::builtins());
    auto hold = cursor->holdRead();
    for (cursor->goTop(); !cursor->eof(); cursor->skip()) {
        const values::Value& key = cursor->value(*keyField_);
        // In the marked-only view the table's filter is empty, so this test stands in for the
        // grid's row test. Inverting there visits just marked keys and so unmarks them.
        if (is_filtered && !selection_->isMarked(key)) continue;
        visit(*cursor, key);
    }
}

// Toggles the current row's key, then moves the pointer by `step` shown rows; a step of 0 gives
// the grid the focus instead.
void qfgrid::p_mark(int step) {
    if (!selection_) return;
    values::Value key;
    if (keyOfCurrent(key)) selection_->toggle(key);
    // The step goes through the rows as the grid shows them.
    tables::Table& t = table();
    // Both ends are read before any movement: a step up from bof or down from eof moves nothing,
    // though the toggle above has been done.
    const bool before = t.bof(), past = t.eof();
    if (step < 0 && !before) {
        standOnPointer(rows());
        uint32_t last = t.eof() ? 0 : t.recno();
        // `last` follows the rows that passed the test. With a step of -3 and two shown rows
        // above, the third try may end on a hidden first row, and the pointer is then brought back
        // to the second one. Zero means that no shown row was met.
        for (int i = 0; i < -step && stepShown(rows(), -1); ++i) last = t.recno();
        // Before the first row the pointer stays on the first one shown.
        if (rows().walker().bof() && last && t.recno() != last) rows().walker().go(last);
    } else if (step > 0 && !past) {
        standOnPointer(rows());
        for (int i = 0; i < step; ++i)
            if (!stepShown(rows(), 1)) break;  // past the last row
    } else if (step == 0) {
        my_setfocus();
    }
    showCurrent();
    repaintMarks();
}

// Works on the rows of the list only; marks on keys outside it stay as they are.
void qfgrid::all_mark(bool invert) {
    if (!selection_) return;
    core::interaction().status("Отмечаю ...");
    eachListRow([&](tables::Table&, const values::Value& key) {
        invert ? selection_->toggle(key) : selection_->set(key, true);
    });
    core::interaction().status("");
    refresh();
}

// Unlike all_mark, this drops the marks of the whole selection, including keys that the list does
// not show.
void qfgrid::all_unmark(bool noRefresh) {
    if (!selection_) return;
    selection_->clear();
    if (!noRefresh) refresh();
}

void qfgrid::filter_mark(bool showMarked) {
    if (!selection_) return;
    tables::Table& t = table();
    // The is_filtered checks make a repeated call harmless to old_filter: a second switch-on would
    // otherwise save the emptied filter over the real one.
    if (showMarked && !is_filtered) {
        old_filter = t.filter();
        core::interaction().status("Сортирую ... ");
        // With the list's filter lifted, marked rows that it would hide are shown too.
        t.setFilter("");
        // The test looks the mark up at each call, so a key unmarked later fails it without the
        // filter being set again.
        rows().setRowTest([this] { return selection_->isMarked(table().value(*keyField_)); });
        is_filtered = true;
    } else if (!showMarked && is_filtered) {
        t.setFilter(old_filter);
        rows().setRowTest({});
        old_filter.clear();
        is_filtered = false;
    }
    rows().goTop();
    core::interaction().status("");
}

bool qfgrid::mark_find() {
    if (!selection_) return false;
    tables::Table& t = table();
    RowWalker& walk = rows().walker();
    walk.goTop();
    // goTop may land on a row that the grid hides, so the search first moves to a shown one, or
    // past the end if there is none.
    if (!walk.eof() && !rows().passes() && !stepShown(rows(), 1)) walk.go(0);
    while (!walk.eof() && !selection_->isMarked(t.value(*keyField_)))
        if (!stepShown(rows(), 1)) walk.go(0);
    // Set even when nothing was found; from here mark_next continues from the pointer instead of
    // starting at the top.
    mark_loc = true;
    core::interaction().status(t.eof() ? "Не найдено ..." : "Найдено ...");
    showCurrent();
    return !t.eof();
}

bool qfgrid::mark_next() {
    if (!selection_) return false;
    if (!mark_loc) return mark_find();
    tables::Table& t = table();
    RowWalker& walk = rows().walker();
    if (!t.eof()) {
        // The user may have moved since the last find, so the walk starts from the table's
        // pointer. The step comes before the search, or a marked current row would be found again.
        standOnPointer(rows());
        if (!stepShown(rows(), 1)) walk.go(0);
    }
    while (!walk.eof() && !selection_->isMarked(t.value(*keyField_)))
        if (!stepShown(rows(), 1)) walk.go(0);
    core::interaction().status(t.eof() ? "Не найдено ..." : "Найдено ...");
    showCurrent();
    return !t.eof();
}

// Alternates between marking and unmarking with each call; `clear` unmarks whatever the flag says.
void qfgrid::hider_mark(bool clear) {
    if (hider_mflag || clear) {
        all_unmark();
        hider_mflag = false;
    } else {
        all_mark();
        hider_mflag = true;
    }
}

int qfgrid::group_mark(bool mark, const std::string& condition) {
    if (!selection_) return 0;
    int count = 0;
    std::optional<expr::Program> test;
    eachListRow([&](tables::Table& cursor, const values::Value& key) {
        // Compiled once, on the first row, because it must read the walk's cursor and not the
        // grid's table. For an empty list the condition is never compiled and the result is 0.
        if (!test) test.emplace(cursor.compile(condition));
        if (!test->test()) return;
        selection_->set(key, mark);
        // Counts the rows that meet the condition, including those whose mark already had the
        // wanted state.
        ++count;
    });
    core::interaction().status("Обработано " + std::to_string(count) + " записей ...");
    refresh();
    return count;
}

void qfgrid::mark_1(bool mark) {
    values::Value key;
    if (!keyOfCurrent(key)) return;
    selection_->set(key, mark);
    repaintMarks();
}

// The key is taken as given and is not looked up in the table. The flag is reversed: true removes
// the mark.
void qfgrid::mark_id(const values::Value& key, bool unmark) {
    if (!selection_) return;
    selection_->set(key, !unmark);
    repaintMarks();
}

void qfgrid::podbor(int code, const values::Value& argument) {
    if (typeid(*this) != typeid(qfgrid)) return;  // derived grids do not answer
    // Anything but a logical true counts as false, so code 3 with another kind of argument marks
    // all and does not invert.
    auto flag = [&] { return argument.isLogical() && argument.logical(); };
    switch (code) {
        case 1:
            // A non-numeric argument becomes step 0: toggle the current row and take the focus.
            p_mark(argument.isNumber() ? static_cast<int>(argument.number().toInt64()) : 0);
            break;
        case 2:
            all_unmark();
            break;
        case 3:
            all_mark(flag());
            break;
        case 4:
            filter_mark(flag());
            break;
        case 5:
            mark_find();
            break;
        case 6:
            mark_next();
            break;
        default:
            break;
    }
}

// --- queries -----------------------------------------------------------------

bool qfgrid::is_podbor() const {
    return selection_ && selection_->any();
}

int qfgrid::podbor_cnt() const {
    return selection_ ? selection_->count() : 0;
}

std::string qfgrid::get_keylist(const std::string& field) const {
    if (!selection_) return {};
    std::string list = selection_->keyList();
    // Without a field name the caller gets the bare key list; with no marks the result is empty in
    // both cases.
    if (field.empty() || list.empty()) return list;
    return core::Make_condition(field, list, selection_->count());
}

std::string qfgrid::get_ptext() {
    if (!selection_ || options_.podbor_text.empty()) return {};
    tables::Table& t = table();
    auto cursor = t.session().independentCursor(t);
    // Without the tag, each marked key costs a walk through the cursor from the top.
    const bool byTag = cursor->tag(options_.podbor_key).has_value();
    std::string text;
    for (const values::Value& key : selection_->markedKeys()) {
        bool found = byTag ? cursor->seek(key, options_.podbor_key) : false;
        if (!byTag) {
            for (cursor->goTop(); !cursor->eof(); cursor->skip())
                if (selection_->normalise(cursor->value(*keyField_)) == key) break;
            found = !cursor->eof();
        }
        // Marked keys with no record under this cursor are left out of the text.
        if (!found) continue;
        const values::Value& name = cursor->value(options_.podbor_text);
        std::string shown = name.isText() ? name.text() : name.toDisplay();
        // The cut to 20 characters comes before the trim. Each name brings its own comma, so the
        // text ends with one: "A,B,".
        text += values::trimBlanks(values::substrChars(shown, 0, 20)) + ",";
    }
    return text;
}

// The marked key whose entry was created first, not the smallest key.
std::optional<values::Value> qfgrid::get_near_id() const {
    if (!selection_) return std::nullopt;
    return selection_->firstMarked();
}

bool qfgrid::is_key_select(const values::Value& key) const {
    return selection_ && selection_->isMarked(key);
}

// Also true for a key that was marked and then unmarked, since its entry remains until the
// selection is cleared.
bool qfgrid::is_keyinpodbor(const values::Value& key) const {
    return selection_ && selection_->hasEntry(key);
}

bool qfgrid::mark_locnear() {
    auto key = get_near_id();
    if (!key || !table().tag(options_.podbor_key)) return false;
    // This seeks in the grid's own table, so the current row changes.
    bool found = table().seek(*key, options_.podbor_key);
    showCurrent();
    return found;
}

}  // namespace plat::framework
