// Moving a Table's pointer: steps, ends, going to a record, and the
// children that follow it through relations.

#include "platform/tables/data_session.h"
#include "platform/tables/errors.h"
#include "platform/tables/table_impl.h"

namespace plat::tables {

// Moves a cursor and pulls its related children along. The public moves write the row buffer
// first, while recno still names its record, then take a CallGuard, find a target and end in
// standOn or standAtEnd. Both of those call afterMove, which places each child by the relation's
// key, and the child's own move does the same for its children. Finding no record is not an error:
// the cursor goes to the end, or to the first visible record with bof set.
void CursorState::afterMove() {
    relate(eof);
}

void CursorState::relate(bool atEnd) {
    for (Relation& rel : relations) {
        Table* child = session->find(rel.childAlias);
        // The child is looked up by alias on each move, so one that is no longer in the session is
        // passed over.
        if (!child) continue;
        CursorState& c = *child->impl_;
        CallGuard g(c);
        c.commitPending();
        if (atEnd) {
            c.standAtEnd();
            c.found = false;
            continue;
        }
        const values::Value& key = rel.key.evaluate();
        // With an order, the key is sought in the child's tag and never near, so no match puts the
        // child at its end. Without one, the key must be a number from 1 to the record count and
        // is taken as the record to go to.
        if (c.order >= 0) {
            c.found = c.seekOn(c.order, key, false);
        } else if (key.isNumber() && key.number() >= 1 &&
                   key.number() <= values::Decimal(int64_t{c.files->recordCount()})) {
            c.readInto(static_cast<uint32_t>(key.number().toInt64()), false, false);
            c.standOn(static_cast<uint32_t>(key.number().toInt64()));
            c.found = true;
        } else {
            c.standAtEnd();
            c.found = false;
        }
    }
}

void CursorState::moveBy(int64_t n) {
    commitPending();
    if (n == 0) {
        loadedVersion = 0;
        refreshView();
        return;
    }
    const bool forward = n > 0;
    uint64_t steps = forward ? static_cast<uint64_t>(n) : static_cast<uint64_t>(-n);
    uint32_t at = eof ? 0 : recno;
    for (; steps > 0; --steps) {
        uint32_t r = 0;
        if (at == 0 && forward) break;  // past the end stays there
        if (order < 0) {
            r = at ? scanRecords(int64_t{at} + (forward ? 1 : -1), forward ? 1 : -1) : top(false);
        } else if (at == 0) {
            r = top(false);
        } else {
            bool up = forward != descending;
            // The tag cursor has to be put back on the current record when go() or a write has
            // left it behind. If the record has no entry in the tag, locateCurrent stops on the
            // entry after its place: going up, that entry is itself the next candidate; going
            // down, the one before it is. If nothing lies after its place, going down starts from
            // the last entry.
            if (!(cursorFresh && cursorVersion == files->version() && onEntry)) {
                if (at != recno) throw std::logic_error("cursor out of step");
                bool ok = locateCurrent();
                if (up)
                    r = ok ? walk(true, !onEntry) : 0;
                else if (ok)
                    r = walk(false, false);
                else
                    r = cursor->last() ? walk(false, true) : 0;
            } else {
                r = walk(up, false);
            }
        }
        if (!r) break;
        at = r;
        recno = r;  // keeps locateCurrent() in step with the walk
    }
    if (steps == 0) {
        standOn(at);
    } else if (forward) {
        standAtEnd();
    } else {
        // Ran past the start: skip(-5) on record 3 reaches 2 and 1, then stands on the first
        // visible record. standOn clears bof, so it is set afterwards.
        uint32_t first = top(true);
        if (first)
            standOn(first);
        else
            standAtEnd();
        bof = true;
    }
}

void CursorState::commitPending() {
    if (pending.empty()) return;
    std::map<size_t, values::Value> changes;
    changes.swap(pending);
    try {
        write(recno, changes, std::nullopt);
    } catch (...) {
        // After a refused write the edits are back in the buffer, to be tried again or reverted.
        pending.swap(changes);
        throw;
    }
}

void Table::goTop() {
    impl_->commitPending();
    CallGuard g(*impl_);
    uint32_t r = impl_->top(true);
    if (r)
        impl_->standOn(r);
    else {
        impl_->standAtEnd();
        impl_->bof = true;
    }
}

void Table::goBottom() {
    impl_->commitPending();
    CallGuard g(*impl_);
    uint32_t r = impl_->top(false);
    if (r)
        impl_->standOn(r);
    else {
        impl_->standAtEnd();
        impl_->bof = true;
    }
}

void Table::skip(int64_t count) {
    impl_->commitPending();
    CallGuard g(*impl_);
    impl_->moveBy(count);
}

bool Table::go(uint32_t r) {
    impl_->commitPending();
    CallGuard g(*impl_);
    // Only the record count is checked here: go() also reaches records that the filter, the range
    // or the deleted mark hides from the other moves.
    if (r < 1 || r > impl_->files->recordCount()) {
        impl_->standAtEnd();
        return false;
    }
    impl_->readInto(r, false, false);
    impl_->cursorFresh = false;
    impl_->standOn(r);
    return true;
}

}  // namespace plat::tables
