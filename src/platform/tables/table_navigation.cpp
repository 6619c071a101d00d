// Reading records for a cursor and walking record order and tags.

#include "platform/tables/data_session.h"
#include "platform/tables/errors.h"
#include "platform/tables/table_impl.h"

namespace plat::tables {

namespace {
// Finds the next record a cursor may stand on and loads it into the view. Without an order
// scanRecords steps through record numbers; with one, walk steps through the tag's entries. Both
// load each candidate with readInto and ask passes(), so after a failed search the view holds the
// last candidate tried. They return a record number, or 0 for none, and leave eof and bof to
// standOn and standAtEnd. Versions tie the view, the read-ahead block and the tag cursor to the
// state of the files they were taken from.
constexpr size_t kAheadBytes = size_t{128} << 10;
}

void CursorState::readInto(uint32_t r, bool ahead, bool backwards) {
    const size_t length = files->structure().recordLength();
    // The block serves a record only while the files are still at the version it was read at.
    if (blockVersion == files->version() && r >= blockFirst && r < blockFirst + blockCount) {
        view->assign(std::span<const std::byte>(block).subspan((r - blockFirst) * length, length));
    } else if (ahead && files->recordsInFile() >= r) {
        // Read ahead only what the file holds: a cut table fails at its cut.
        uint32_t per = static_cast<uint32_t>(std::max<size_t>(1, kAheadBytes / length));
        uint32_t count = std::min(files->recordCount(), files->recordsInFile());
        // Records of 100 bytes give 1310 to a block: backwards from 5000 it holds 3691 to 5000,
        // and backwards from 500 it holds 1 to 500.
        uint32_t first = backwards ? (r > per ? r - per + 1 : 1) : r;
        uint32_t n = backwards ? r - first + 1 : std::min(per, count - r + 1);
        block.resize(size_t{n} * length);
        files->readRecords(first, n, block);
        blockFirst = first;
        blockCount = n;
        blockVersion = files->version();
        view->assign(std::span<const std::byte>(block).subspan((r - first) * length, length));
    } else {
        files->readRecord(r, view->bytes());
        view->changed();
    }
    loadedVersion = files->version();
}

bool CursorState::passes() {
    if (settings().deletedHidden && view->isDeleted()) return false;
    // A condition may look at the children, which follow this candidate.
    if (!relations.empty() && (filter || extraCondition)) relate(false);
    if (filter && !filter->test()) return false;
    return !extraCondition || extraCondition->test();
}

void CursorState::standOn(uint32_t r) {
    recno = r;
    eof = bof = false;
    afterMove();
}

void CursorState::standAtEnd() {
    recno = files->recordCount() + 1;
    eof = true;
    bof = false;
    view->setBlank();
    loadedVersion = files->version();
    cursorFresh = false;
    afterMove();
}

void CursorState::refreshView() {
    if (eof || loadedVersion == files->version()) return;
    if (recno > files->recordCount()) {
        standAtEnd();
        return;
    }
    readInto(recno, false, false);
}

uint32_t CursorState::scanRecords(int64_t from, int step) {
    // Signed and wide, so that a backward step from record 1 gives 0 and ends the loop instead of
    // wrapping round.
    int64_t count = files->recordCount();
    for (int64_t r = from; r >= 1 && r <= count; r += step) {
        readInto(static_cast<uint32_t>(r), true, step < 0);
        if (passes()) return static_cast<uint32_t>(r);
    }
    return 0;
}

TagState& CursorState::orderTag() {
    TagState& t = files->tags().at(order);
    if (t.stale) files->rebuildStale();
    // A cursor made at an older version may not match the tag as it is now. The new one has no
    // place yet: callers must seek, or go to an end, before they walk.
    if (!cursor || cursorVersion != files->version()) {
        cursor.emplace(*t.tag);
        cursorVersion = files->version();
        cursorFresh = false;
    }
    return t;
}

bool CursorState::inBounds(const std::string& key, bool up, bool& beyond) const {
    // Only as many leading bytes as the bound has are compared: under a high bound of "Smith" the
    // key "Smithson" is still inside, while "Smyth" is above.
    bool belowLow = low && key.compare(0, low->size(), *low) < 0;
    bool aboveHigh = high && key.compare(0, high->size(), *high) > 0;
    // Only the bound ahead of the walk ends it. A key outside the bound behind is skipped, and the
    // walk goes on towards the range.
    beyond = up ? aboveHigh : belowLow;
    return !belowLow && !aboveHigh;
}

bool CursorState::locateCurrent() {
    TagState& t = orderTag();
    RecordView& kv = files->keyView();
    // The key is worked out from the stored bytes in the view, so the view must hold the current
    // record.
    kv.assign(view->bytes());
    std::string key = encodeKey(t.keys->value(), t.keys->format(), files->cdxPath());
    bool ok = cursor->seek(key, recno);
    // The seek can succeed on a later entry when the record has none of its own; onEntry tells
    // moveBy which case it is.
    onEntry = ok && cursor->entry().recno == recno && cursor->entry().key == key;
    cursorFresh = true;
    cursorVersion = files->version();
    return ok;
}

uint32_t CursorState::walk(bool up, bool includeCurrent, const std::string* prefix) {
    // Stays false unless a record is returned, as any other stop leaves the cursor away from the
    // current record.
    cursorFresh = false;
    if (!cursor->valid()) return 0;
    if (!includeCurrent && !(up ? cursor->next() : cursor->prev())) return 0;
    const uint32_t count = files->recordCount();
    for (;;) {
        const cdx::Entry& e = cursor->entry();
        if (prefix && e.key.compare(0, prefix->size(), *prefix) != 0) return 0;
        bool beyond = false;
        if (inBounds(e.key, up, beyond)) {
            if (e.recno < 1 || e.recno > count)
                throw FormatError(files->cdxPath(), "Файл " + files->cdxPath() +
                                                        " поврежден: ссылка на запись " +
                                                        std::to_string(e.recno));
            uint32_t r = e.recno;
            readInto(r, false, false);
            if (passes()) {
                onEntry = cursorFresh = true;
                cursorVersion = files->version();
                return r;
            }
        } else if (beyond) {
            return 0;
        }
        if (!(up ? cursor->next() : cursor->prev())) return 0;
    }
}

bool CursorState::seekBackward(const std::string& key) {
    // The last entry whose leading bytes are at or below `key`.
    orderTag();
    return cursor->seekLast(key);
}

uint32_t CursorState::top(bool forward) {
    if (order < 0) return forward ? scanRecords(1, 1) : scanRecords(files->recordCount(), -1);
    orderTag();
    bool up = forward != descending;
    // Going down under a high bound starts at the last entry at or below it, so all entries that
    // begin with the bound are included.
    bool ok = up ? (low ? cursor->seek(*low) : cursor->first())
                 : (high ? seekBackward(*high) : cursor->last());
    return ok ? walk(up, true) : 0;
}

}  // namespace plat::tables
