// A column of "..." buttons in a list grid.
#include "reporting/registry/cell_buttons.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace plat::reporting {

CellButtons::CellButtons(QString caption, QString tooltip, QObject* parent)
    : QStyledItemDelegate(parent), caption_(std::move(caption)), tooltip_(std::move(tooltip)) {}

// The index is ignored and the base paint is not called: each row gets the same caption, and the
// cell's own text is never drawn.
void CellButtons::paint(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& /*index*/) const {
    QStyleOptionButton button;
    // Leaves a one-pixel gap on each side, so a 40 by 20 cell holds a 38 by 18 button.
    button.rect = option.rect.adjusted(1, 1, -1, -1);
    button.text = caption_;
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    button.fontMetrics = option.fontMetrics;
    // The option may carry no widget; the application's style then draws the button.
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_PushButton, &button, painter, widget);
}

// Returning true marks the tooltip request as handled; other help events keep the default
// treatment.
bool CellButtons::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                            const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QToolTip::showText(event->globalPos(), tooltip_, view);
    return true;
}

}  // namespace plat::reporting
