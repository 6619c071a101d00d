// Orders, seeks, key ranges, filters, relations and locate of a Table.

#include <functional>

#include "platform/tables/data_session.h"
#include "platform/tables/errors.h"
#include "platform/tables/table_impl.h"

namespace plat::tables {

namespace {

/// Resets a pointer member when the scope ends, whatever happens.
struct ConditionScope {
    CursorState& s;
    ConditionScope(CursorState& state, expr::Program* p) : s(state) { s.extraCondition = p; }
    ~ConditionScope() { s.extraCondition = nullptr; }
};

}  // namespace

void CursorState::syncOrder() {
    if (orderTagsVersion == files->tagsVersion()) return;
    orderTagsVersion = files->tagsVersion();
    cursor.reset();
    cursorFresh = false;
    // Dropping a tag can shift the indexes of the others, so the order is found again by name. If
    // its tag is gone, the cursor falls back to record order and the range goes too, having no key
    // to apply to.
    order = orderName.empty() ? -1 : files->findTag(orderName);
    if (order < 0) {
        orderName.clear();
        range = {};
        low.reset();
        high.reset();
    }
}

void CursorState::computeBounds() {
    low.reset();
    high.reset();
    if (order < 0) return;
    const TagState& t = files->tags().at(order);
    bool exact = settings().exactCompare;
    // The range's values become key bytes in this tag's format, under the exactCompare setting of
    // the moment. inBounds compares them byte by byte, so they mean nothing for another tag.
    if (range.low) low = encodeSeekKey(*range.low, t.keys->format(), exact, files->cdxPath());
    if (range.high) high = encodeSeekKey(*range.high, t.keys->format(), exact, files->cdxPath());
}

// Looks for the key in a tag and stands on the first visible match; with `near`, failing that, on
// the next visible record past it; otherwise at the end. The result is also kept in `found`, which
// stays false for a near hit. The row buffer must be written beforehand, because recno changes
// here.
bool CursorState::seekOn(int tag, const values::Value& key, bool near) {
    // A seek on another tag walks that tag, then the order comes back.
    int savedOrder = order;
    bool savedDescending = descending;
    auto savedLow = low, savedHigh = high;
    if (tag != order) {
        order = tag;
        descending = files->tags().at(tag).definition.descending;
        // The range belongs to the order's tag, so a seek on another tag runs without bounds.
        low.reset();
        high.reset();
        cursor.reset();
    }
    struct Restore {
        CursorState& s;
        int order;
        bool descending;
        std::optional<std::string> low, high;
        bool active;
        ~Restore() {
            // Runs after the cursor has taken its new place, and also when something throws. The
            // tag cursor stands in the other tag, so it is dropped; the next step finds the record
            // in the order's own tag through locateCurrent.
            if (!active) return;
            s.order = order;
            s.descending = descending;
            s.low = low;
            s.high = high;
            s.cursor.reset();
            s.cursorFresh = false;
        }
    } restore{*this, savedOrder, savedDescending, savedLow, savedHigh, tag != savedOrder};

    TagState& t = orderTag();
    std::string k = encodeSeekKey(key, t.keys->format(), settings().exactCompare, files->cdxPath());
    bool up = !descending;
    bool ok = up ? cursor->seek(k) : seekBackward(k);
    // The prefix ends the walk at the first entry that does not begin with the key. Hidden matches
    // are passed over: if the first of three equal keys belongs to a record the filter rejects,
    // the second is found.
    uint32_t r = ok ? walk(up, true, &k) : 0;
    found = r != 0;
    // A walk that found no match stopped on the first entry past the key:
    // the near seek goes on from there.
    if (!r && near && cursor->valid()) r = walk(up, true);
    if (r)
        standOn(r);
    else
        standAtEnd();
    return found;
}

std::vector<TagInfo> Table::tags() const {
    std::vector<TagInfo> all;
    for (const TagState& t : impl_->files->tags()) all.push_back(t.info());
    return all;
}

std::optional<TagInfo> Table::tag(std::string_view name) const {
    int i = impl_->files->findTag(name);
    if (i < 0) return std::nullopt;
    return impl_->files->tags()[i].info();
}

void Table::setOrder(std::string_view name, Direction direction) {
    // The cursor does not move: recno stays, and the next step looks up its place in the new tag.
    // An empty name means record order, where the direction has no effect.
    CallGuard g(*impl_);
    CursorState& s = *impl_;
    int i = name.empty() ? -1 : s.files->findTag(name);
    if (!name.empty() && i < 0)
        throw std::out_of_range("Нет тега " + std::string(name) + " в таблице " + alias());
    s.order = i;
    s.orderName = i < 0 ? std::string() : s.files->tags()[i].definition.name;
    s.descending =
        i >= 0 && (direction == Direction::AsTag ? s.files->tags()[i].definition.descending
                                                 : direction == Direction::Descending);
    s.cursor.reset();
    s.cursorFresh = false;
    // The old range was given as key values of the previous tag.
    s.range = {};
    s.computeBounds();
}

const std::string& Table::order() const {
    return impl_->orderName;
}
bool Table::isDescending() const {
    return impl_->descending;
}

bool Table::seek(const values::Value& key) {
    // The buffer is written before the CallGuard, since a write takes its lock ahead of any read
    // lock.
    impl_->commitPending();
    CallGuard g(*impl_);
    if (impl_->order < 0) throw TableError(path(), "Не задан порядок таблицы " + alias());
    return impl_->seekOn(impl_->order, key, impl_->settings().nearSeek);
}

bool Table::seek(const values::Value& key, std::string_view tagName) {
    impl_->commitPending();
    CallGuard g(*impl_);
    int i = impl_->files->findTag(tagName);
    if (i < 0)
        throw std::out_of_range("Нет тега " + std::string(tagName) + " в таблице " + alias());
    return impl_->seekOn(i, key, impl_->settings().nearSeek);
}

void Table::setRange(KeyRange range) {
    CallGuard g(*impl_);
    if (impl_->order < 0) throw TableError(path(), "Не задан порядок таблицы " + alias());
    // The current record is not checked against the new range; the bounds take effect with the
    // next move or seek on the order's tag.
    impl_->range = std::move(range);
    impl_->computeBounds();
}

void Table::clearRange() {
    impl_->range = {};
    impl_->low.reset();
    impl_->high.reset();
}

const KeyRange& Table::range() const {
    return impl_->range;
}

void Table::setFilter(std::string_view condition) {
    setFilter(condition, expr::FunctionLibrary::builtins());
}

void Table::setFilter(std::string_view condition, const expr::FunctionLibrary& functions) {
    if (condition.find_first_not_of(' ') == std::string_view::npos) {
        impl_->filter.reset();
        impl_->filterText.clear();
        return;
    }
    // compile runs before anything is replaced, so if it throws, the old filter and its text stay
    // in force. The cursor is not moved, even when the new filter hides its current record.
    impl_->filter.emplace(compile(condition, functions));
    impl_->filterText = std::string(condition);
}

const std::string& Table::filter() const {
    return impl_->filterText;
}

void Table::setRelation(std::string_view keyExpression, Table& child) {
    // A circle of relations would make every move follow itself for ever.
    std::function<bool(Table&, int)> reachesThis = [&](Table& from, int depth) {
        // More than 64 links deep counts as a circle, so the search itself must end. A table
        // related to itself is caught at once, at depth 0.
        if (&from == this || depth > 64) return true;
        for (const Relation& r : from.impl_->relations)
            if (Table* next = session().find(r.childAlias))
                if (reachesThis(*next, depth + 1)) return true;
        return false;
    };
    if (&child.session() != &session() || reachesThis(child, 0))
        throw TableError(path(),
                         "Связь возможна только с другой таблицей того же сеанса, без круга");
    impl_->relations.push_back({child.alias(), compile(keyExpression)});
}

bool Table::locate(std::string_view condition) {
    return locate(condition, expr::FunctionLibrary::builtins());
}

bool Table::locate(std::string_view condition, const expr::FunctionLibrary& functions) {
    impl_->commitPending();
    CallGuard g(*impl_);
    CursorState& s = *impl_;
    // Kept after the call, so that continueLocate can go on with the same condition.
    s.locateCondition.emplace(compile(condition, functions));
    uint32_t r;
    {
        // Inside this block passes() tests the condition along with the filter. It is switched off
        // again before the cursor takes its place, so later moves also stop on records that do not
        // match.
        ConditionScope scope(s, &*s.locateCondition);
        r = s.top(true);
    }
    s.found = r != 0;
    if (r)
        s.standOn(r);
    else
        s.standAtEnd();
    return s.found;
}

bool Table::continueLocate() {
    impl_->commitPending();
    CallGuard g(*impl_);
    CursorState& s = *impl_;
    if (!s.locateCondition) return s.found = false;
    {
        ConditionScope scope(s, &*s.locateCondition);
        // Starts one step past the current record, so the match just found is not found again.
        // With no further match, or already at the end, the cursor stands at the end and the
        // answer is false.
        s.moveBy(1);
    }
    return s.found = !s.eof;
}

}  // namespace plat::tables
