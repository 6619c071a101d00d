#pragma once
// TreeHold: a tree and its form held still while many nodes change; both
// are painted once, when the hold ends.  The form is held only while it is
// shown and not held already.

#include <QPointer>
#include <QWidget>

namespace plat::framework {

class TreeHold {
public:
    TreeHold(QWidget& tree, QWidget& form) : tree_(&tree) {
        if (form.isVisible() && form.updatesEnabled()) {
            form.setUpdatesEnabled(false);
            form_ = &form;
        }
        if (tree.updatesEnabled())
            tree.setUpdatesEnabled(false);
        else
            tree_ = nullptr;
    }
    ~TreeHold() {
        if (tree_) tree_->setUpdatesEnabled(true);
        if (form_) form_->setUpdatesEnabled(true);
    }
    TreeHold(const TreeHold&) = delete;
    TreeHold& operator=(const TreeHold&) = delete;

private:
    QPointer<QWidget> tree_;
    QPointer<QWidget> form_;
};

}  // namespace plat::framework
