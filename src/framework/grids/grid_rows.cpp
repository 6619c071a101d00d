// The window of rows: walking the table from the window's top.

#include "framework/grids/grid_rows.h"

#include <algorithm>

#include "platform/os/file.h"
#include "platform/tables/data_session.h"

namespace plat::framework {

// Keeps a small window of rows copied out of one table, so that the view is served from memory and
// not from the table. Reading moves the table's own record pointer through the walker: fillFrom
// notes where it stood, walks one page with settle and skipPassing, copies each record with
// readRow and puts the pointer back. publish then swaps the new rows in and tells the view.
// Expressions are compiled against the table and evaluate on its current record, so the walker
// must stand on a row before that row is tested or read.
GridRows::GridRows(tables::Table& table, std::vector<ColumnInfo> columns, QObject* parent)
    : QAbstractTableModel(parent),
      table_(table),
      walker_(std::make_unique<TableWalker>(table)),
      items_(std::move(columns)) {
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].name.empty()) items_[i].name = "_ColumX" + std::to_string(i + 1);
        // One entry per column, empty for a column without a source, so that programs_ and the
        // cells of a row share the column's index.
        std::optional<expr::Program> p;
        if (!items_[i].source.empty()) p.emplace(table_.compile(items_[i].source));
        programs_.push_back(std::move(p));
    }
}

GridRows::~GridRows() = default;

void GridRows::setRowTest(std::function<bool()> test) {
    rowTest_ = std::move(test);
}

void GridRows::setWalker(std::unique_ptr<RowWalker> walker) {
    // Null brings back the plain walk of the table; walker_ is used everywhere without a check and
    // so is never left null.
    walker_ = walker ? std::move(walker) : std::make_unique<TableWalker>(table_);
}

void GridRows::setKeySource(const std::string& source) {
    // Rows already in the window keep the keys they were read with until the next fill.
    key_.reset();
    if (!source.empty()) key_.emplace(table_.compile(source));
}

void GridRows::setForeground(const std::string& expression) {
    foreground_.reset();
    if (!expression.empty()) foreground_.emplace(table_.compile(expression));
}

void GridRows::setBackground(const std::string& expression) {
    background_.reset();
    if (!expression.empty()) background_.emplace(table_.compile(expression));
}

void GridRows::setHeaderMark(int column, int state) {
    markColumn_ = column;
    markState_ = state;
    // The whole header is redrawn, since the column that had the mark before must lose it.
    emit headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount() - 1));
}

void GridRows::setHeaderTips(bool tips) {
    headerTips_ = tips;
}

void GridRows::setPageRows(int rows) {
    // fillFrom turns this into an unsigned count, where a negative number would wrap to a huge
    // one.
    pageRows_ = std::max(1, rows);
}

// --- walking -----------------------------------------------------------

void GridRows::compileConditions() {
    if (table_.filter() != filterText_) {
        filterText_ = table_.filter();
        filter_.reset();
        if (!filterText_.empty()) filter_.emplace(table_.compile(filterText_));
    }
    // A list's filtered order carries its typed values in functions of its
    // own: the same text with other values is another condition.
    std::string tagFor;
    std::shared_ptr<const expr::FunctionLibrary> functions;
    if (!table_.order().empty())
        if (auto tag = table_.tag(table_.order())) {
            tagFor = tag->filter;
            functions = tag->functions;
        }
    // The libraries are compared by identity. Holding the shared pointer keeps the old one alive,
    // so a new library cannot turn up at the same address and pass for it.
    if (tagFor != tagText_ || functions != tagFunctions_) {
        tagText_ = tagFor;
        tagFunctions_ = functions;
        tagFor_.reset();
        if (!tagText_.empty())
            tagFor_.emplace(table_.compile(
                tagText_, functions ? *functions : expr::FunctionLibrary::builtins()));
    }
}

bool GridRows::passes() {
    if (table_.eof()) return false;
    if (table_.session().settings().deletedHidden && table_.isDeleted()) return false;
    compileConditions();
    if (filter_ && !filter_->test()) return false;
    if (tagFor_ && !tagFor_->test()) return false;
    return !rowTest_ || rowTest_();
}

// Steps at least once, so the row it starts from is not tested. After a step only the row test is
// asked here. On false the walker stands beyond an end and the caller has to place it again.
bool GridRows::skipPassing(int direction) {
    do {
        walker_->skip(direction);
        if (walker_->eof() || walker_->bof()) return false;
    } while (rowTest_ && !rowTest_());
    return true;
}

// Finds a listed row near the pointer: the current one, else the next below, else the last one
// from the bottom up. With rows 1 to 5, a row test that takes only 2 and the pointer on 4, it runs
// off after 5, restarts at 5 and steps back to 2. False means that nothing is listed.
bool GridRows::settle() {
    if (passes()) return true;
    if (!walker_->eof() && skipPassing(1)) return true;
    walker_->goBottom();
    if (walker_->eof()) return false;
    return (!rowTest_ || rowTest_()) || skipPassing(-1);
}

GridRows::Row GridRows::readRow() {
    Row row;
    row.recno = table_.recno();
    row.cells.reserve(programs_.size());
    for (auto& p : programs_) {
        values::Value v;
        if (p) try {
                v = p->evaluate();
            } catch (const std::exception&) {
                // A cell whose expression fails stays empty; the rest of the row is still read.
                v = values::Value();
            }
        row.cells.push_back(std::move(v));
    }
    auto colour = [](std::optional<expr::Program>& p, std::optional<int>& into) {
        if (p) try {
                const values::Value& c = p->evaluate();
                if (c.isNumber()) into = static_cast<int>(c.number().toInt64());
            } catch (const std::exception&) {
            }
    };
    colour(foreground_, row.foreground);
    colour(background_, row.background);
    if (key_) try {
            row.key = key_->evaluate();
        } catch (const std::exception&) {
        }
    return row;
}

void GridRows::fillFrom(uint32_t top, bool fromEnd) {
    // Taken before the first move: the record number alone would not tell that the pointer was
    // past the end.
    const bool wasEnd = walker_->eof();
    const uint32_t current = table_.recno();
    // One row more than the page. With pageRows_ 10, a walk down reads up to 11 rows, while a fill
    // from the end or upwards stops at 10.
    const size_t want = static_cast<size_t>(pageRows_) + 1;
    std::vector<Row> rows;
    bool ok;
    if (fromEnd) {
        walker_->goBottom();
        ok = !walker_->eof() && ((!rowTest_ || rowTest_()) || skipPassing(-1));
        if (ok) {
            rows.push_back(readRow());
            while (rows.size() < want - 1 && skipPassing(-1)) rows.push_back(readRow());
        }
        std::reverse(rows.begin(), rows.end());
    } else {
        if (top == 0 || !walker_->go(top)) walker_->goTop();
        ok = settle();
        if (ok) {
            rows.push_back(readRow());
            while (rows.size() < want && skipPassing(1)) rows.push_back(readRow());
            // Short of the end: fill the window upwards from its top.
            if (rows.size() < want - 1) {
                // The walk down has run off the end, so it returns to the first row read before
                // climbing. With a page of 10 and 4 rows left, 6 are added above and the estimate
                // drops by 6.
                walker_->go(rows.front().recno);
                std::vector<Row> above;
                while (rows.size() + above.size() < want - 1 && skipPassing(-1))
                    above.push_back(readRow());
                topEstimate_ -= static_cast<int>(above.size());
                // The rows above were gathered nearest first, hence the reverse iterators.
                rows.insert(rows.begin(), std::make_move_iterator(above.rbegin()),
                            std::make_move_iterator(above.rend()));
            }
        }
    }
    if (wasEnd)
        walker_->go(0);  // back past the end
    else
        walker_->go(current);
    publish(std::move(rows));
}

void GridRows::publish(std::vector<Row> rows) {
    bool sameShape = rows.size() == rows_.size();
    // An equal row count is announced as changed data only, because a model reset would make the
    // view drop its current cell and selection.
    if (sameShape) {
        rows_ = std::move(rows);
        if (!rows_.empty())
            emit dataChanged(index(0, 0), index(windowRows() - 1, columnCount() - 1));
    } else {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }
    // The exact position wins where the walker knows it; otherwise the running estimate stays,
    // held within its limits.
    if (!rows_.empty())
        if (auto at = walker_->position(rows_.front().recno)) topEstimate_ = *at;
    topEstimate_ = std::clamp(topEstimate_, 0, maxEstimate());
    emit moved();
}

void GridRows::refresh() {
    walker_->go(table_.eof() ? 0 : table_.recno());
    if (!walker_->eof()) {
        // The current record may have stopped being listed since the last read; the pointer then
        // moves to a neighbour that is.
        if (!passes()) settle();
    }
    fillFrom(rows_.empty() ? 0 : rows_.front().recno);
}

// Compares the table's counts with those of the previous call and remembers the new ones. The
// first call has nothing to compare and reports no change, unless the file is too short to hold
// the 16 bytes read here, which counts as a change.
bool GridRows::filesChanged() {
    uint32_t count = 0, counter = 0;
    if (table_.isTemporary()) {
        // A cursor in memory is not in the session's file system, and only
        // this session writes it: the rows it holds tell what was added.
        count = table_.recordCount();
    } else {
        auto file = table_.session().vfs().open(table_.path(), os::OpenMode{.readOnly = true});
        std::byte prefix[16] = {};
        if (file->read(0, prefix) < sizeof prefix) return true;
        auto word = [&](int at) {
            uint32_t v = 0;
            // Lowest byte first: 05 01 00 00 gives 261.
            for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(prefix[at + i]);
            return v;
        };
        count = word(4);
        counter = word(12);
    }
    bool changed = counterKnown_ && (count != count_ || counter != counter_);
    counterKnown_ = true;
    count_ = count;
    counter_ = counter;
    return changed;
}

// --- queries -----------------------------------------------------------

int GridRows::currentRow() const {
    // Also -1 when the current record lies outside the window.
    if (table_.eof()) return -1;
    uint32_t r = table_.recno();
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].recno == r) return static_cast<int>(i);
    return -1;
}

uint32_t GridRows::recnoAt(int row) const {
    // Record number 0 stands for no row, and fillFrom takes it as a start from the top.
    return row >= 0 && row < windowRows() ? rows_[row].recno : 0;
}

const values::Value& GridRows::keyAt(int row) const {
    // Gives the returned reference something lasting to point to. A reference to a real cell holds
    // only until the next publish.
    static const values::Value none;
    return row >= 0 && row < windowRows() ? rows_[row].key : none;
}

const values::Value& GridRows::cell(int row, int column) const {
    static const values::Value none;
    if (row < 0 || row >= windowRows() || column < 0 || column >= columnCount()) return none;
    return rows_[row].cells[column];
}

int GridRows::maxEstimate() const {
    // The highest top row that still fills the page: 100 rows with pageRows_ 11 give 90. A walker
    // that cannot tell its size is replaced by the table's record count.
    int rows = walker_->size().value_or(static_cast<int>(table_.recordCount()));
    return std::max(0, rows - std::max(1, pageRows_ - 1));
}

}  // namespace plat::framework
