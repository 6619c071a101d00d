// The selection grid: its start, colours, entry and exit, double click,
// drag-copy and quick find.

#include "framework/grids/qfgrid.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QHeaderView>
#include <QMouseEvent>
#include <typeinfo>

#include "core/app/application.h"
#include "core/shell/service_menu.h"
#include "core/shell/workplace.h"
#include "core/ui/interaction.h"
#include "framework/commands/command_host.h"
#include "framework/grids/grid_header.h"
#include "framework/grids/mark_button.h"
#include "framework/grids/quick_find.h"
#include "platform/os/file.h"
#include "platform/tables/data_session.h"

namespace plat::framework {

namespace {
const QColor kMarked(255, 255, 128);
const QColor kUnmarked(255, 255, 255);

/// The form that holds a widget, with its commands: the first parent that
/// has them (a form in the main window is not the window itself).
CommandHost* hostOf(const QWidget& widget) {
    for (QWidget* up = widget.parentWidget(); up; up = up->parentWidget())
        if (auto* host = dynamic_cast<CommandHost*>(up)) return host;
    return nullptr;
}

/// The form as a widget, or the widget's window when no form holds it.
QWidget* formWidgetOf(QWidget& widget) {
    for (QWidget* up = widget.parentWidget(); up; up = up->parentWidget())
        if (dynamic_cast<CommandHost*>(up)) return up;
    return widget.window();
}
}  // namespace

qfgrid::qfgrid(tables::Table& table, QfgridOptions options, QWidget* parent)
    : _grid(table, options.grid, parent), options_(std::move(options)) {
    // The base's start is done; the saved layout comes back, then the
    // selection is made.
    if (!saved_name.empty()) restore_data();
    if (options_.befor_podbor) options_.befor_podbor(*this);
    createpodbor();
    applyFonts();
    if (options_.befor_init) options_.befor_init(*this);
    if (options_.my_init) options_.my_init(*this);
    if (options_.add_shape && parentWidget()) {
        // _podlogka: opaque, borderless, in the grid's colour, behind it.
        auto* shape = new QFrame(parentWidget());
        shape->setObjectName(QStringLiteral("_podlogka"));
        shape->setFrameShape(QFrame::NoFrame);
        shape->setAutoFillBackground(true);
        shape->setPalette(palette());
        shape->setGeometry(geometry());
        setComment(*shape, commentOf(*this));
        shape->stackUnder(this);
        shape->show();
    }
    // The marker column: its cells toggle the row's mark, its header marks
    // or unmarks every row.
    if (const int marker = columnIndex("marker"); marker >= 0) {
        if (selection_) new mark_but(*this, marker);
        connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this, marker](int column) {
            if (column == marker) hider_mark();
        });
        connect(this, &QAbstractItemView::clicked, this, [this, marker](const QModelIndex& index) {
            if (index.column() == marker) p_mark();
        });
    }
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    connect(this, &_grid::currentRecordChanged, this, &qfgrid::trackRow);
}

qfgrid::~qfgrid() {
    if (markFile_.empty()) return;
    // The selection table's file and its index go with the grid; a leftover
    // (its name begins with "_") goes at the next start.
    const std::string index = markFile_.substr(0, markFile_.size() - 4) + ".cdx";
    try {
        for (const std::string& file : {markFile_, index})
            if (markFileVfs_->exists(file)) markFileVfs_->remove(file);
    } catch (const std::exception&) {
    }
}

void qfgrid::createpodbor() {
    if (options_.podbor_key.empty()) return;
    keyField_ = table().fieldIndex(options_.podbor_key);
    if (!keyField_) return;
    auto type = table().field(*keyField_).type();
    using tables::dbf::FieldType;
    if (type != FieldType::Character && type != FieldType::Numeric && type != FieldType::Float &&
        type != FieldType::Integer) {
        keyField_.reset();
        return;
    }
    selection_ =
        std::make_unique<Selection>(type == FieldType::Character ? KeyKind::Text : KeyKind::Number);
    p_dbf_.assign(1, '_');
    p_dbf_.append(sort_cdx_name, 1, 8).append("P");
    configureRows();
}

void qfgrid::configureRows() {
    if (!selection_) return;
    rows().setKeySource(options_.podbor_key);
    if (!options_.dynamicbackcolor.empty()) rows().setBackground(options_.dynamicbackcolor);
    const int marker = columnIndex("marker");
    rows().setRowColour([this, marker](int role, int column, const values::Value& key) -> QVariant {
        const bool marked = selection_->isMarked(key);
        if (column == marker) {
            if (role == Qt::ForegroundRole) return marked ? QColor(0, 0, 0) : QColor(192, 192, 192);
            return {};
        }
        if (role != Qt::BackgroundRole) return {};
        if (marked) return kMarked;
        return options_.dynamicbackcolor.empty() ? QVariant(kUnmarked) : QVariant();
    });
    rows().refresh();
}

void qfgrid::applyFonts() {
    // The user's font choice for list grids (DefFontSize, DefFontBold).
    const core::aplication* app = core::workplace().app;
    if (!app) return;
    int size = static_cast<int>(app->screen().number("DefFontSize").toInt64());
    bool bold = app->screen().number("DefFontBold").toInt64() == 1;
    QFont f = font();
    if (size > 0) f.setPointSize(size);
    f.setBold(bold);
    setFont(f);
    if (size > 9)
        setRowHeightPixels(17 + size - 9);
    else
        setRowHeightPixels(17);
}

void qfgrid::repaintMarks() {
    viewport()->update();
}

void qfgrid::trackRow() {
    tables::Table* tracked = &table();
    if (!options_.rn_alias.empty())
        if (tables::Table* named = table().session().find(options_.rn_alias)) tracked = named;
    const uint32_t r = tracked->eof() ? 0 : tracked->recno();
    row_change = r != cur_recno;
    if (row_change) cur_recno = r;
}

void qfgrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    _grid::currentChanged(current, previous);
    // A move to another row is tracked once the record has followed it.
    if (current.isValid() && previous.isValid() && current.row() == previous.row() &&
        current.column() != previous.column())
        trackRow();
}

bool qfgrid::keyOfCurrent(values::Value& key) {
    if (!selection_ || table().eof()) return false;
    key = table().value(*keyField_);
    return true;
}

void qfgrid::whenEntered() {
    if (!options_.podbor_key.empty())
        if (auto* menu = core::workplace().menu)
            if (QAction* pad = menu->selectionPad()) pad->setEnabled(true);
    setStyleSheet({});
}

void qfgrid::whenLeft() {
    // The current row stays visible while another control has the focus.
    if (!options_.nohighlight)
        setStyleSheet(QStringLiteral("QTableView { selection-background-color: #a0a0a0; }"));
}

void qfgrid::mouseDoubleClickEvent(QMouseEvent* event) {
    _grid::mouseDoubleClickEvent(event);
    if (options_.dblclick_as_enter) {
        if (CommandHost* host = hostOf(*this); host && host->onenter) {
            host->onenter();
            return;
        }
    }
    if (options_.mark_on_dbclick) p_mark();
}

void qfgrid::contextMenuEvent(QContextMenuEvent* event) {
    // Right clicks travel up to the form's shortcut menu.
    event->ignore();
}

// --- drag-copy from a report form's copy button -------------------------

namespace {
bool fromCopyButton(QObject* source, const std::string& className) {
    if (!source) return false;
    QString wanted = QString::fromStdString(className);
    return QString::fromLatin1(source->metaObject()->className())
               .endsWith(wanted, Qt::CaseInsensitive) ||
           source->property("dragClass").toString().compare(wanted, Qt::CaseInsensitive) == 0;
}
}  // namespace

void qfgrid::dragEnterEvent(QDragEnterEvent* event) {
    if (selection_ && fromCopyButton(event->source(), options_.drag_source))
        event->acceptProposedAction();
    else
        event->ignore();
}

void qfgrid::dragMoveEvent(QDragMoveEvent* event) {
    if (selection_ && fromCopyButton(event->source(), options_.drag_source))
        event->acceptProposedAction();
    else
        event->ignore();
}

void qfgrid::dropEvent(QDropEvent* event) {
    QObject* source = event->source();
    if (!selection_ || !fromCopyButton(source, options_.drag_source)) return event->ignore();
    auto* button = qobject_cast<QWidget*>(source);
    QWidget* form = button ? formWidgetOf(*button) : nullptr;
    if (!form) return;
    // The page named drag_sprname of the page frame the button names.
    QString frame = button->property("pgfr_name").toString();
    QWidget* pages = frame.isEmpty() ? form : form->findChild<QWidget*>(frame);
    QWidget* page =
        pages ? pages->findChild<QWidget*>(QString::fromStdString(options_.drag_sprname)) : nullptr;
    if (!page || !page->isEnabled()) return;
    auto* from = page->findChild<qfgrid*>();
    if (!from || !from->is_podbor() || !from->selection_) return;
    // The keys are taken before the marks go: a grid may be its own source.
    const std::vector<values::Value> keys = from->selection_->markedKeys();
    all_unmark(true);
    for (const values::Value& key : keys) selection_->set(key, true);
    if (CommandHost* host = hostOf(*this)) try {
            host->callMethod("show_caption", {});
        } catch (const std::exception&) {
            // a form without the hook
        }
    my_setfocus();
    core::interaction().status("Скопированно ...");
    repaintMarks();
    event->acceptProposedAction();
}

// --- quick find -----------------------------------------------------------

bool qfgrid::quickFindEnabled() const {
    // Only the selection grid itself: a derived grid does not answer.
    return options_.lqfenable && typeid(*this) == typeid(qfgrid);
}

int qfgrid::activeColumn() const {
    int column = currentIndex().isValid() ? currentIndex().column() : 0;
    return horizontalHeader()->visualIndex(column) + 1;
}

void qfgrid::openQuickFind(QChar firstKey, bool digit) {
    std::string tag =
        digit && !options_.numtagname.empty() ? options_.numtagname : options_.ctagname;
    // The window orders the table by its own tag: the rows this list hides
    // under its own order (its condition and key range) stay hidden.
    // A test that cannot be made hides nothing.
    std::optional<expr::Program> listed;
    try {
        if (const std::string condition = orderCondition(); !condition.empty())
            listed.emplace(table().compile(condition));
    } catch (const std::exception&) {
        listed.reset();
    }
    auto shown = [this, &listed] {
        try {
            return rows().passes() && (!listed || listed->test());
        } catch (const std::exception&) {
            return true;
        }
    };
    qwfind find(table(), {.tag = tag, .firstKey = firstKey, .range = keyRange(), .shown = shown},
                this);
    const uint32_t start = find.text1().noldrec;
    connect(&find, &qwfind::pointerMoved, this, [this] { showCurrent(); });
    find.exec();
    // Whatever happened in the window, the list stands on a row it shows.
    if (!table().eof() && !rows().passes()) (void)table().go(start);
    // The rows followed the pointer in the search's order: the list is
    // shown again in its own, standing on the row found, and takes the
    // keys again.
    showCurrent();
    my_setfocus();
}

}  // namespace plat::framework
