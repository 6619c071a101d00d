#include "reporting/selection/selection_page.h"

#include <QDropEvent>

#include <QEvent>
#include <QHBoxLayout>
#include <QSplitter>
#include <algorithm>
#include <exception>
#include <utility>

#include "core/ui/interaction.h"
#include "framework/forms/myform.h"
#include "framework/grids/qfgrid.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "reporting/selection/selection_frame.h"

namespace plat::reporting::selection {

namespace {

constexpr int kGridMinimumWidth = 180;

/// True when the table shows at least one row.
bool hasRows(tables::Table& table) {
    table.goTop();
    return !table.eof();
}

}  // namespace

std::unique_ptr<s_page> s_page::make(const std::string& name, framework::myform& form,
                                     const std::string& framePath) {
    std::optional<PageClass> found = selection::pageClass(name);
    if (!found || !found->source) return nullptr;
    tables::Table* source = nullptr;
    try {
        source = &found->source(form.session());
    } catch (const std::exception& error) {
        // The reference table cannot be read: the page is left out, and
        // the status bar says why.
        core::interaction().status(error.what());
        return nullptr;
    }
    if (!hasRows(*source)) return nullptr;
    return std::unique_ptr<s_page>(new s_page(name, std::move(*found), *source, form, framePath));
}

s_page::s_page(std::string name, PageClass pageClass, tables::Table& source,
               framework::myform& form, const std::string& framePath)
    : _mypage(pageClass.caption), name_(std::move(name)), class_(std::move(pageClass)) {
    setObjectName(QString::fromStdString(name_));
    reset();
    framework::QfgridOptions o{.grid = {.name = "datalist",
                                        .columns = class_.columns,
                                        .comment = "",
                                        .path = framePath + "." + name_ + ".datalist"},
                               .podbor_key = class_.key,
                               .podbor_text = class_.text,
                               .lqfenable = !class_.ctagname.empty() || !class_.numtagname.empty(),
                               .ctagname = class_.ctagname,
                               .numtagname = class_.numtagname,
                               .lnonum = class_.numtagname.empty(),
                               .lnoalpha = class_.ctagname.empty(),
                               .mark_on_dbclick = true,
                               .drag_source = "(frame)",  // eventFilter: the frame's
                               .drag_sprname = name_};
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    grid_ = new framework::qfgrid(source, std::move(o), nullptr);
    grid_->setStatusTip(QString::fromStdString(class_.status));
    grid_->installEventFilter(this);
    grid_->viewport()->installEventFilter(this);
    if (class_.tree) tree_ = class_.tree(*this, form);
    if (tree_) {
        split_ = new QSplitter(Qt::Horizontal, this);
        split_->setObjectName(QStringLiteral("Split1"));
        split_->setChildrenCollapsible(false);
        QWidget& tree = tree_->widget();
        tree.setMinimumWidth(tree.sizeHint().width());
        split_->addWidget(&tree);
        grid_->setMinimumWidth(kGridMinimumWidth);
        split_->addWidget(grid_);
        split_->setStretchFactor(1, 1);
        layout->addWidget(split_);
    } else {
        layout->addWidget(grid_);
    }
}

s_page::~s_page() {
    // The grid goes before the tree that may point into its table; the
    // events of its going are not the page's to look at.
    grid_->viewport()->removeEventFilter(this);
    grid_->removeEventFilter(this);
    delete std::exchange(grid_, nullptr);
}

bool s_page::eventFilter(QObject* watched, QEvent* event) {
    // A copy button dropped on the grid is the frame's: it copies the
    // marks of every page, not only of this one.
    if (watched == grid_->viewport()) switch (event->type()) {
            case QEvent::DragEnter:
            case QEvent::DragMove:
            case QEvent::Drop: {
                auto* drag = static_cast<QDropEvent*>(event);
                sprp* frame = nullptr;
                for (QWidget* w = parentWidget(); w && !frame; w = w->parentWidget())
                    frame = qobject_cast<sprp*>(w);
                if (!frame || !frame->acceptsCopy(drag->source())) break;
                if (event->type() == QEvent::Drop) frame->dropCopy(drag->source());
                drag->acceptProposedAction();
                return true;
            }
            default:
                break;
        }
    // The page lays its grid out; the name column takes what the other
    // columns leave of the grid's width.
    if (watched == grid_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        fillWidth();
    return _mypage::eventFilter(watched, event);
}

void s_page::fillWidth() {
    int name = -1;
    for (size_t i = 0; i < class_.columns.size(); ++i)
        if (class_.columns[i].source == class_.text) name = static_cast<int>(i);
    if (name < 0) return;
    int others = 0;
    for (int i = 0; i < static_cast<int>(class_.columns.size()); ++i)
        if (i != name && !grid_->isColumnHidden(i)) others += grid_->columnWidth(i);
    const int spare = grid_->viewport()->width() - others;
    grid_->setColumnWidth(name, std::max(class_.columns[static_cast<size_t>(name)].width, spare));
}

void s_page::reset() {
    Comment = class_.comment;
    Tag = class_.tag;
}

void s_page::orderTabs() {
    // Entering the page leads to the grid; Tab goes on to the tree.
    if (tree_) QWidget::setTabOrder(grid_, &tree_->widget());
}

void s_page::activate() {
    if (tree_ && tree_->onlyRoot()) {
        tree_->load();
        tree_->expand();
        tree_->widget().setFocus(Qt::OtherFocusReason);
    }
    grid_->my_setfocus();
}

}  // namespace plat::reporting::selection
