/*
 * A grid over `partn` in name order stands beside a tree that reads the same table under a second
 * alias. The base class does the opening and the set-up first; this code then adds the tree's
 * alias, the grid's row key and the folder painter, and hands the grid to the tree so that a click
 * there can move it. The painter finds a row's node by its key, so the grid's key source and the
 * tree's node id must stay the same field, `kod`.
 */
#include "documents/partner_groups/group_list.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>

#include "documents/partner_groups/group_rights.h"
#include "documents/partner_groups/group_tree.h"
#include "framework/grids/qfgrid.h"
#include "framework/layout/tags.h"
#include "platform/tables/data_session.h"

namespace plat::documents {

namespace {

/// The first column: a folder for a group that holds a subgroup, as the
/// tree shows it now.
class FolderColumn final : public QStyledItemDelegate {
public:
    FolderColumn(framework::qfgrid& grid, framework::tree_grid& form)
        : QStyledItemDelegate(&grid), grid_(grid), form_(form) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        // The cell is drawn without text but with the style's background and selection, so the
        // folder column looks like the rest of its row.
        plain.text.clear();
        QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &plain, painter);
        // Before the tree exists, or for a row past the loaded window, there is no key to look up
        // and the cell stays plain.
        if (!form_.hasTree() || index.row() >= grid_.rows().windowRows()) return;
        framework::cttree& tree = form_.datatree();
        const int node = tree.finddata(grid_.rows().keyAt(index.row()));
        if (node <= 0 || tree.children(node) == 0) return;
        static const QIcon folder = QIcon::fromTheme(
            QStringLiteral("folder"), QApplication::style()->standardIcon(QStyle::SP_DirIcon));
        // At most 16 pixels, with a pixel free above and below: a row 14 high gives 12, one 20
        // high gives 16, which in a column 24 wide starts 4 from its left edge.
        const int side = std::min(option.rect.height() - 2, 16);
        const QRect at(option.rect.x() + (option.rect.width() - side) / 2,
                       option.rect.y() + (option.rect.height() - side) / 2, side, side);
        folder.paint(painter, at);
    }

private:
    framework::qfgrid& grid_;
    framework::tree_grid& form_;
};

}  // namespace

pgroup1::pgroup1()
    : tree_edit(
          {.name = "pgroup1",
           .caption = "Группы партнеров",
           .table = "partn",
           .order = "name",
           .columns =
               {{.source = "SPACE(1)",
                 .caption = "",
                 .width = 24,
                 .name = "folder",
                 .sortable = false},
                {.source = "name", .caption = "Наименование группы", .width = 320, .name = "name"}},
           .quickFindTag = "name",
           .quickFindNumberTag = "name",
           .dblclick_as_enter = true,
           .editor = "pgr_new",
           .access = rights::kGroups,
           .deleteRight = rights::kDeleteGroup}) {}

pgroup1::~pgroup1() = default;

bool pgroup1::opendata() {
    if (!tree_edit::opendata()) return false;
    // The tree's own handle on the table, beside the list's.
    session().open("partn", {.alias = "partn_tree", .again = true});
    return true;
}

bool pgroup1::befor_init() {
    if (!tree_edit::befor_init()) return false;
    framework::qfgrid& list = datalist();
    framework::setComment(list, "v:h:r:c2:");
    list.rows().setKeySource("kod");
    // The view does not own a column delegate; the grid frees this one as its QObject parent.
    list.setItemDelegateForColumn(0, new FolderColumn(list, *this));
    return true;
}

framework::TreeSettings pgroup1::treeSettings() const {
    return pgroup_tree::groupSettings();
}

// The settings passed in are not used, since pgroup_tree takes the same groupSettings() itself.
std::unique_ptr<framework::cttree> pgroup1::makeTree(framework::TreeSettings) {
    auto tree = std::make_unique<pgroup_tree>(*this);
    tree->setGrid(&datalist());
    return tree;
}

void pgroup1::new_(int mode) {
    openTreeEditor("pgr_new", mode);
}

}  // namespace plat::documents
