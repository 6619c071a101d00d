// The grid as a view: keys, wheel, scroll bar, page size, focus, polling.

#include "framework/grids/grid_base.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "core/ui/interaction.h"
#include "framework/grids/grid_header.h"
#include "framework/grids/locked_columns.h"
#include "platform/os/file.h"

namespace plat::framework {

namespace {
constexpr int kPollMillis = 4000;  // the working environment's refresh
constexpr int kRowHeight = 17;
constexpr int kHeaderHeight = 22;
constexpr int kGridPoints = 8;
}  // namespace

_grid::_grid(tables::Table& source, GridOptions options, QWidget* parent)
    : QTableView(parent),
      rows_(std::make_unique<GridRows>(source, options.columns)),
      options_(std::move(options)) {
    setObjectName(QString::fromStdString(options_.name));
    is_sorted = options_.is_sorted;
    setComment(*this, options_.comment);
    saved_name = options_.path;
    // A unique scratch name: an underscore and nine characters.
    static uint32_t serial = 0;
    char name[16];
    std::snprintf(name, sizeof name, "_%05X%04X", (++serial * 2654435761u) & 0xFFFFF,
                  static_cast<unsigned>(reinterpret_cast<uintptr_t>(this) >> 4) & 0xFFFF);
    sort_cdx_name = name;

    // Cells and headers are drawn in 8 points; a list grid then takes the
    // user's size (qfgrid), its headers keep theirs.
    QFont small = font();
    small.setPointSize(kGridPoints);
    setFont(small);
    header_ = new HeadeX(*this);
    header_->setFont(small);
    setHorizontalHeader(header_);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setRowHeightPixels(kRowHeight);

    // The view's own scroll bar, whose range and position come from the
    // window's estimate instead of the rows the model holds.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setTracking(false);
    connect(verticalScrollBar(), &QScrollBar::sliderReleased, this,
            [this] { rows_->scrollTo(verticalScrollBar()->sliderPosition()); });
    attachRows();
    for (int i = 0; i < static_cast<int>(options_.columns.size()); ++i)
        setColumnWidth(i, options_.columns[i].width);
    poll_.setInterval(kPollMillis);
    connect(&poll_, &QTimer::timeout, this, &_grid::pollChanges);
    rows_->filesChanged();  // the first look only takes the counter
    rows_->showCurrent();
}

_grid::~_grid() = default;

void _grid::attachRows() {
    // A grid that does not sort promises no sorting in its headers.
    rows_->setHeaderTips(is_sorted);
    setModel(rows_.get());
    connect(rows_.get(), &GridRows::moved, this, [this] {
        syncCurrent();
        syncScrollBar();
    });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now) {
                if (now.isValid()) column_ = now.column();
                if (syncing_ || !now.isValid()) return;
                if (rows_->recnoAt(now.row()) != (table().eof() ? 0 : table().recno()))
                    rows_->goRow(now.row());
            });
}

void _grid::park() {
    parked_ = true;
    poll_.stop();
    if (locked_) locked_->hide();
    setModel(nullptr);
}

void _grid::rebind(tables::Table& table, std::vector<ColumnInfo> columns) {
    options_.columns = columns;
    std::unique_ptr<GridRows> old = std::move(rows_);
    rows_ = std::make_unique<GridRows>(table, std::move(columns));
    attachRows();
    if (locked_) {
        locked_->setModel(rows_.get());
        locked_->setSelectionModel(selectionModel());
        locked_->lock(lockColumns_);
    }
    old.reset();
    parked_ = false;
    sort_status = 0;
    sortKey_.reset();
    for (int i = 0; i < static_cast<int>(options_.columns.size()); ++i)
        setColumnWidth(i, options_.columns[i].width);
    rows_->setPageRows(std::max(1, viewport()->height() / std::max(1, rowHeightPixels())));
    rows_->filesChanged();
    rows_->showCurrent();
    if (isVisible()) poll_.start();
}

int _grid::rowHeightPixels() const {
    return verticalHeader()->defaultSectionSize();
}

void _grid::setRowHeightPixels(int pixels) {
    // A fixed size gives way where it would clip its text.
    int needed = fontMetrics().height() + 3;
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(std::max(pixels, needed));
    horizontalHeader()->setFixedHeight(
        std::max(kHeaderHeight, horizontalHeader()->fontMetrics().height() + 6));
    layoutPageRows();
}

void _grid::layoutPageRows() {
    int height = std::max(1, viewport()->height());
    int whole = std::max(1, height / std::max(1, rowHeightPixels()));
    if (parked_ || whole == rows_->pageRows()) return;
    rows_->setPageRows(whole);
    rows_->refresh();
    // A lower grid keeps its current row in sight.
    const int row = rows_->currentRow();
    if (!table().eof() && (row < 0 || row >= whole)) rows_->showCurrent();
}

void _grid::syncCurrent() {
    syncing_ = true;
    int row = rows_->currentRow();
    // Rows read again leave no current cell: the column stays where it was.
    const int column = currentIndex().isValid()
                           ? currentIndex().column()
                           : std::clamp(column_, 0, std::max(0, model()->columnCount() - 1));
    if (row >= 0) {
        setCurrentIndex(model()->index(row, column));
    } else {
        selectionModel()->clearCurrentIndex();
        clearSelection();
    }
    syncing_ = false;
    emit currentRecordChanged();
}

void _grid::syncScrollBar() {
    // A hidden grid reads nothing: its form may have closed its tables and
    // wait only to be deleted.  Shown again, it takes the bar up anew.
    if (parked_ || !isVisible()) return;
    QScrollBar* bar = verticalScrollBar();
    QSignalBlocker block(bar);
    bar->setRange(0, rows_->maxEstimate());
    bar->setPageStep(std::max(1, rows_->pageRows() - 1));
    bar->setValue(rows_->topEstimate());
}

void _grid::keepRowsInPlace() {
    // The view never scrolls by rows of its own: its first row stays at the
    // top, whatever the scroll bar's estimate says.
    if (verticalHeader()->offset() != 0) {
        verticalHeader()->setOffset(0);
        viewport()->update();
    }
}

void _grid::updateGeometries() {
    QTableView::updateGeometries();
    syncScrollBar();
    keepRowsInPlace();
    if (locked_) locked_->place();
}

void _grid::scrollContentsBy(int dx, int /*dy*/) {
    // The window moves by whole rows through the model, never by pixels.
    QTableView::scrollContentsBy(dx, 0);
    keepRowsInPlace();
}

void _grid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    // Only sideways: the window already shows the row.
    QScrollBar* bar = verticalScrollBar();
    const int value = bar->value();
    QTableView::scrollTo(index, hint);
    QSignalBlocker block(bar);
    bar->setValue(value);
    keepRowsInPlace();
}

void _grid::verticalScrollbarAction(int action) {
    if (parked_) return;
    switch (action) {
        case QAbstractSlider::SliderSingleStepAdd:
            rows_->scrollBy(1);
            break;
        case QAbstractSlider::SliderSingleStepSub:
            rows_->scrollBy(-1);
            break;
        case QAbstractSlider::SliderPageStepAdd:
            rows_->scrollBy(rows_->pageRows() - 1);
            break;
        case QAbstractSlider::SliderPageStepSub:
            rows_->scrollBy(1 - rows_->pageRows());
            break;
        case QAbstractSlider::SliderToMinimum:
            rows_->scrollTo(0);
            break;
        case QAbstractSlider::SliderToMaximum:
            rows_->scrollTo(rows_->maxEstimate());
            break;
        default:
            break;
    }
}

void _grid::showCurrent() {
    if (parked_) return;
    rows_->showCurrent();
}

void _grid::standOnNeighbour() {
    if (parked_ || table().eof()) return;
    // The walk goes from the row that was, in the order on the screen.
    rows_->walker().go(table().recno());
    rows_->step(1);
    if (!rows_->passes()) rows_->step(-1);
}

void _grid::refresh() {
    if (parked_) return;
    rows_->refresh();
}

void _grid::keyPressEvent(QKeyEvent* event) {
    if (parked_) return QTableView::keyPressEvent(event);
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool plain = !(event->modifiers() & (Qt::ShiftModifier | Qt::AltModifier));
    if (plain) switch (event->key()) {
            case Qt::Key_Up:
                rows_->step(-1);
                return;
            case Qt::Key_Down:
                rows_->step(1);
                return;
            case Qt::Key_PageUp:
                ctrl ? rows_->goTop() : rows_->page(-1);
                return;
            case Qt::Key_PageDown:
                ctrl ? rows_->goBottom() : rows_->page(1);
                return;
            case Qt::Key_Home:
                if (ctrl) return rows_->goTop();
                break;
            case Qt::Key_End:
                if (ctrl) return rows_->goBottom();
                break;
            default:
                break;
        }
    QTableView::keyPressEvent(event);
}

void _grid::wheelEvent(QWheelEvent* event) {
    if (parked_) return;
    int notches = event->angleDelta().y() / 120;
    if (notches) rows_->scrollBy(-3 * notches);
    event->accept();
}

void _grid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    layoutPageRows();
    if (locked_) locked_->place();
}

void _grid::focusInEvent(QFocusEvent* event) {
    // The table's pointer is the current row: the view, which would make
    // its first row current when it has none, does not move it (Enter
    // would then edit another record than the one the list stands on).
    syncing_ = true;
    QTableView::focusInEvent(event);
    syncing_ = false;
    // A late activation of a window that has closed reaches a hidden grid,
    // whose form may have closed its tables: it is not entered.
    if (!isVisible()) return;
    if (!parked_) {
        const int row = rows_->currentRow();
        if (!table().eof() && (row < 0 || row >= rows_->pageRows()))
            rows_->showCurrent();
        else if (currentIndex().row() != row)
            syncCurrent();
    }
    if (!no_valid_when) whenEntered();
}

void _grid::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    if (!no_valid_when) whenLeft();
}

void _grid::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    if (saved_name.empty() && !pathLooked_) {
        pathLooked_ = true;
        saved_name = pathFromParents();
        if (!saved_name.empty()) restore_data();
    }
    if (!poll_.isActive() && !parked_) poll_.start();
    syncScrollBar();
}

void _grid::my_setfocus() {
    if (hasFocus()) {
        no_valid_when = true;
        setFocus(Qt::OtherFocusReason);
        no_valid_when = false;
        return;
    }
    setFocus(Qt::OtherFocusReason);
    // Inside the main window the focus first activates the list's
    // sub-window, which may hand the keys to its first control on the way
    // (a sub-window maximized in place of another): the grid asks again.
    if (!hasFocus() && window()->isActiveWindow() && isVisible()) setFocus(Qt::OtherFocusReason);
}

bool _grid::catchUp() {
    if (parked_) return false;
    if (!rows_->filesChanged() && !catchUpOwed_) return false;
    // Owed until done: a fault on the way leaves it to the next look.
    catchUpOwed_ = true;
    if (sortKey_) {
        // Rows other sessions added or changed take their place in the sort.
        uint32_t at = table().eof() ? 0 : table().recno();
        if (!buildSort(*sortKey_)) {
            rows_->setWalker(nullptr);
            sortKey_.reset();
            sort_status = 0;
            sort_clear();
        }
        at ? (void)table().go(at) : (void)table().go(0);
    }
    if (onFilesChanged) onFilesChanged();
    catchUpOwed_ = false;
    return true;
}

void _grid::pollChanges() {
    if (!isVisible()) return;  // see syncScrollBar
    // A timer's slot lets nothing out: a brief fault of the shared folder
    // must not end the program.
    try {
        catchUp();
        refresh();
    } catch (const os::IoError& error) {
        pollFailed_ = true;
        core::interaction().status(std::string("Список не обновлен: ") + error.what() + " (" +
                                   error.path() + ")");
        return;
    } catch (const std::exception& error) {
        pollFailed_ = true;
        core::interaction().status(std::string("Список не обновлен: ") + error.what());
        return;
    }
    if (pollFailed_) core::interaction().status("");
    pollFailed_ = false;
}

void _grid::setKeyRange(std::optional<tables::KeyRange> range) {
    tables::Table& t = table();
    if (range)
        t.setRange(*range);
    else
        t.clearRange();
    if (sort_status != 0 || sortKey_) sort_save(true);
    if (!parked_) rows_->goTop();
}

std::optional<tables::KeyRange> _grid::keyRange() const {
    const tables::KeyRange& range = rows_->table().range();
    if (!range.low && !range.high) return std::nullopt;
    return range;
}

void _grid::setLockColumns(int count) {
    lockColumns_ = std::max(0, count);
    if (!locked_ && lockColumns_ == 0) return;
    if (!locked_) locked_ = new LockedColumns(*this);
    locked_->lock(lockColumns_);
}

}  // namespace plat::framework
