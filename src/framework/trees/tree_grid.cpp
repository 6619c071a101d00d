// tree_grid: the tree beside the list, the splitter, F8 and the commands.

#include "framework/trees/tree_grid.h"

#include "framework/grids/qfgrid.h"
#include "framework/layout/splitter.h"
#include "framework/layout/tags.h"

namespace plat::framework {

namespace {

/// The splitter between tree and list, limited to the designed widths.
class TreeSplit final : public split {
public:
    TreeSplit(QWidget& form, QWidget& tree, QWidget& list) : split(form), tree_(tree), list_(list) {
        setObjectName(QStringLiteral("Split1"));
        setFixedWidth(5);
    }

protected:
    void sinit() override {
        // Both limits come from the first nonzero width seen, so a later call after dragging does
        // not shift them. With a tree 260 wide and a list 600 wide, minleft becomes 260 and
        // minright 300.
        if (designedTree_ == 0) {  // the designed widths, once
            designedTree_ = tree_.width();
            designedList_ = list_.width();
        }
        minleft = designedTree_;
        minright = designedList_ / 2;
    }

private:
    QWidget& tree_;
    QWidget& list_;
    int designedTree_ = 0;
    int designedList_ = 0;
};

}  // namespace

tree_grid::tree_grid(ListOptions options) : datagrid(std::move(options)) {
    methods({{"show_tree", [this](const std::vector<values::Value>&) {
                  show_tree();
                  return values::Value(true);
              }}});
}

tree_grid::~tree_grid() = default;

// Dereferences without a check: load() clears the pointer and befor_init() sets it, so this may be
// called only once befor_init() has succeeded.
split& tree_grid::Split1() {
    return *split_;
}

std::unique_ptr<cttree> tree_grid::makeTree(TreeSettings settings) {
    return std::make_unique<cttree>(*this, std::move(settings));
}

bool tree_grid::load() {
    split_ = nullptr;
    tree_.reset();  // a Retry of the opening makes it again over the new tables
    return datagrid::load();
}

bool tree_grid::befor_init() {
    if (!datagrid::befor_init()) return false;
    tree_ = makeTree(treeSettings());
    qfgrid& list = datalist();
    tree_->setMinimumSize(260, list.minimumHeight());
    tree_->resize(tree_->minimumSize());
    setComment(*tree_, "v:l:");
    // The list keeps its own tags and gains "r:" unless it already has R:. A list without tags
    // ends with "v:h:r:", and one tagged "v:" ends with "v:r:".
    std::string tags = commentOf(list);
    if (tags.empty()) tags = "v:h:";
    if (!hasTag(list, "R:")) tags += "r:";
    setComment(list, tags);
    split_ = new TreeSplit(*this, *tree_, list);
    split_->setMinimumHeight(list.minimumHeight());
    arrange(Row{*tree_, *split_, list});
    // The splitter narrows the list down to half its designed width.
    list.setMinimumWidth(list.width() / 2);
    return true;
}

bool tree_grid::init2() {
    if (!datagrid::init2()) return false;
    // The tree is loaded at this point only when noloaddata is set, and only after the base
    // init2() has succeeded.
    if (tree_ && tree_->settings().noloaddata) {
        tree_->load_data();
        tree_->expand_tree();  // the top level in sight
        tree_->setFocus(Qt::OtherFocusReason);
        // Focus passes over the tree and is handed to the list whenever there is a main grid.
        if (maingrid) maingrid->my_setfocus();
    }
    return true;
}

void tree_grid::show_tree() {
    if (!tree_) return;
    qfgrid& list = datalist();
    // The painting state found here is put back at the end, rather than painting being switched
    // on, so a caller that already holds the form keeps it held.
    const bool paint = updatesEnabled();
    setUpdatesEnabled(false);
    const int margin = tree_->x();
    if (tree_->isVisible()) {
        // Must be read before the list is widened, as the way back depends on it. In a form 900
        // wide with the tree at 10 and the list at 275, hiding gives the list x 10 and width 880;
        // showing again gives x 275 and width 615.
        save_left = list.x();
        tree_->hide();
        split_->hide();
        list.setGeometry(margin, list.y(), width() - 2 * margin, list.height());
        list.my_setfocus();
    } else {
        // The width is worked out from the form's present width, so a resize while the tree was
        // hidden is taken into account.
        list.setGeometry(save_left, list.y(), width() - save_left - margin, list.height());
        tree_->show();
        split_->show();
    }
    setUpdatesEnabled(paint);
}

void tree_grid::commands(dogr& registry) {
    for (StdKey key : {StdKey::New, StdKey::Copy, StdKey::Edit, StdKey::Del})
        registry.setstdkey(key);
    registry.setkey({.pad = "-"});
    KeyData& excel = registry.setstdkey(StdKey::Excel);
    // The print button: it shows the workbook it exports to.
    excel.ibutton = true;
    excel.ibname = "Печать";
    registry.setstdkey(StdKey::Close);
    registry.setkey({.pad = "-", .keyInfo = "30"});
    registry.setcolumnkeys();
    registry.setkey({.pad = "-"});
    registry.setkey({.pad = "Скрыть \\ показать дерево",
                     .key = "F8",
                     .keyInfo = "F8",
                     .message = "Убрать\\отобразить список груп",
                     .command = Command("show_tree()", [this] { show_tree(); })});
    registry.setkey({.pad = "Печать дерева групп",
                     .key = "F10",
                     .keyInfo = "F10",
                     .message = "Распечатать список групп",
                     .command = Command("datatree.PrintTree()", [this] {
                         // Tested when the command runs, because the registry can be filled before
                         // the tree is made.
                         if (tree_) tree_->PrintTree();
                     })});
    const TreeSettings tree = treeSettings();
    if (tree.update_new && tree.update_edit) registry.setkey({.pad = "-"});
    // Makes one command body per mode. The mode is copied into the body, which can run after
    // commands() has returned.
    auto group = [this](int mode) {
        return [this, mode] {
            if (tree_) tree_->new_(mode);
        };
    };
    if (tree.update_new) {
        // The group commands set keyInfo but no key, unlike F8 and F10 above.
        registry.setkey({.pad = "Создать группу",
                         .keyInfo = "Ins",
                         .message = "Создать группу",
                         .command = Command("datatree.new(1)", group(1))});
        registry.setkey({.pad = "Копировать группу",
                         .keyInfo = "Ctrl+Ins",
                         .message = "Копировать группу",
                         .command = Command("datatree.new(2)", group(2))});
    }
    if (tree.update_edit)
        registry.setkey({.pad = "Изменить группу",
                         .keyInfo = "Enter",
                         .message = "Изменить запись",
                         .command = Command("datatree.new(3)", group(3))});
}

}  // namespace plat::framework
