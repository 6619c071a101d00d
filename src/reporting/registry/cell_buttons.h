#pragma once
// The "..." buttons that stand in a column of a list grid: every row's cell
// of the column is drawn as a small push button with a tooltip.  What a
// click does is the list's (it connects the grid's clicked signal).

#include <QString>
#include <QStyledItemDelegate>

namespace plat::reporting {

class CellButtons final : public QStyledItemDelegate {
    Q_OBJECT
public:
    CellButtons(QString caption, QString tooltip, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    QString caption_;
    QString tooltip_;
};

}  // namespace plat::reporting
