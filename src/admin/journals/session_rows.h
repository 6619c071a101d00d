#pragma once
// What the session journal and the user monitor draw over their grids: the
// colour of a row and the picture or mark of a column, chosen from the
// row's record number.  The grid model stays the framework's; this
// delegate only dresses the cells it paints.

#include <QStyledItemDelegate>
#include <functional>
#include <string>

namespace plat::framework {
class _grid;
}

namespace plat::admin::journals {

class SessionRows final : public QStyledItemDelegate {
public:
    struct Dress {
        /// Red rows (255, 0, 0); others keep the grid's colour.
        std::function<bool(uint32_t recno)> red;
        /// The picture name of the column `pictureColumn` (an icon of the
        /// program's pictures); empty: none.
        std::function<std::string(uint32_t recno)> picture;
        int pictureColumn = -1;
        /// The column that shows the deletion mark, -1 for none.
        std::function<bool(uint32_t recno)> deleted;
        int markColumn = -1;
    };
    SessionRows(framework::_grid& grid, Dress dress);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    framework::_grid& grid_;
    Dress dress_;
};

}  // namespace plat::admin::journals
