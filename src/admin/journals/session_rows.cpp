/*
 * Dresses the cells of a grid by asking callbacks about the record behind each row. Qt calls
 * initStyleOption for a cell about to be painted; the base class fills the option from the model,
 * and the colour, picture and mark are then laid over it. Any callback may be left unset, so a
 * form supplies just those it needs.
 */
#include "admin/journals/session_rows.h"

#include <QIcon>

#include "framework/grids/grid_base.h"

namespace plat::admin::journals {

namespace {

/// The monitor's pictures: a live session, the copy's own, a dead one.
QIcon sessionPicture(const std::string& name) {
    if (name == "im2") return QIcon::fromTheme(QStringLiteral("user-identity"));
    if (name == "im3") return QIcon::fromTheme(QStringLiteral("user-offline"));
    if (name == "im1") return QIcon::fromTheme(QStringLiteral("user-online"));
    return {};
}

}  // namespace

SessionRows::SessionRows(framework::_grid& grid, Dress dress)
    : QStyledItemDelegate(&grid), grid_(grid), dress_(std::move(dress)) {}

void SessionRows::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const uint32_t recno = grid_.rows().recnoAt(index.row());
    // Record number 0 means that the row has no record to ask about, so the cell keeps its plain
    // look.
    if (recno == 0) return;
    if (dress_.red && dress_.red(recno)) {
        option->palette.setColor(QPalette::Text, QColor(255, 0, 0));
        // The text colour of selected cells is set as well; otherwise a red row would lose its
        // colour while selected.
        option->palette.setColor(QPalette::HighlightedText, QColor(255, 0, 0));
    }
    if (dress_.picture && index.column() == dress_.pictureColumn) {
        option->icon = sessionPicture(dress_.picture(recno));
        // The style draws the icon only when this flag is set.
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->decorationAlignment = Qt::AlignCenter;
    }
    // The column is compared before the callback runs, so the record is looked up for the mark's
    // cell only and not for each cell of the row.
    if (dress_.deleted && index.column() == dress_.markColumn && dress_.deleted(recno)) {
        option->text = QStringLiteral("✖");
        option->displayAlignment = Qt::AlignCenter;
    }
}

}  // namespace plat::admin::journals
