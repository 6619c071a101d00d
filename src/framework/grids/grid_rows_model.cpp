// What the view asks of the window: cells, alignment, colours, headers.

#include <QColor>
#include <QIcon>
#include <QString>

#include "framework/grids/grid_rows.h"

namespace plat::framework {

// A valid parent is a cell, and cells have no children, so the model stays a flat table.
int GridRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : windowRows();
}

int GridRows::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant GridRows::data(const QModelIndex& index, int role) const {
    // Only the row is checked, against the window as it is now; the column must lie within the
    // declared columns, since items_ is indexed by it directly.
    if (!index.isValid() || index.row() >= windowRows()) return {};
    const values::Value& v = cell(index.row(), index.column());
    const ColumnInfo& item = items_[index.column()];
    switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            // A logical is drawn through CheckStateRole alone, and a null leaves the cell blank
            // and without a tooltip.
            if (v.isLogical() || v.isNull()) return {};
            return QString::fromStdString(v.isText() ? values::trimBlanks(v.text())
                                                     : v.toDisplay());
        case Qt::CheckStateRole:
            if (!v.isLogical()) return {};
            return v.logical() ? Qt::Checked : Qt::Unchecked;
        case Qt::TextAlignmentRole: {
            if (item.alignment) return QVariant::fromValue(*item.alignment | Qt::AlignVCenter);
            // The side follows the value in the cell, not a column type, so one expression column
            // can mix right and left.
            Qt::Alignment side = v.isNumber() ? Qt::AlignRight : Qt::AlignLeft;
            return QVariant::fromValue(side | Qt::AlignVCenter);
        }
        case Qt::BackgroundRole:
        case Qt::ForegroundRole: {
            // A check box keeps its own grey, whatever colours its row.
            if (role == Qt::BackgroundRole && v.isLogical()) return QColor(192, 192, 192);
            QVariant c;
            // The row colour is asked first; the row's own expression result serves only when that
            // gives an empty QVariant.
            if (colour_) c = colour_(role, index.column(), keyAt(index.row()));
            const auto& own = role == Qt::ForegroundRole ? rows_[index.row()].foreground
                                                         : rows_[index.row()].background;
            // Red is the low byte: 33023 = 255 + 128*256 unpacks to QColor(255, 128, 0).
            if (!c.isValid() && own)
                c = QColor(*own & 0xFF, (*own >> 8) & 0xFF, (*own >> 16) & 0xFF);
            return c;
        }
        default:
            return {};
    }
}

QVariant GridRows::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    if (role == Qt::DisplayRole) return QString::fromStdString(items_[section].caption);
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignCenter);
    if (role == Qt::ToolTipRole && headerTips_ && items_[section].sortable &&
        !values::trimBlanks(items_[section].source).empty())
        return QStringLiteral("Сортировка: Ctrl+Click");
    // A mark column of -1 matches no section here, so without a mark the headers take the plain
    // grey and no icon.
    if (section != markColumn_ || markState_ == 0)
        return role == Qt::BackgroundRole ? QVariant(QColor(212, 208, 200)) : QVariant();
    if (role == Qt::DecorationRole) {
        // Descending points down, ascending up.
        const char* name = markState_ == 1 ? "view-sort-descending" : "view-sort-ascending";
        return QIcon::fromTheme(QString::fromLatin1(name));
    }
    if (role == Qt::BackgroundRole) return QColor(192, 192, 192);
    return {};
}

Qt::ItemFlags GridRows::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Neither editable nor user-checkable: a check box shows its value, and a click on it changes
    // nothing in the model.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

}  // namespace plat::framework
