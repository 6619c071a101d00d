#include "framework/layout/tag_resizer.h"

#include <algorithm>

#include "framework/layout/tags.h"

namespace plat::framework {

resizer::resizer(QWidget& form) : form_(&form) {
    start();
}

resizer::~resizer() {
    if (savedata) save_data();
}

void resizer::start() {
    if (!form_) return;
    save_height = form_->height();
    save_width = form_->width();
}

void resizer::do_resize() {
    if (!form_) return;
    const int dv = form_->height() - save_height;
    const int dh = form_->width() - save_width;
    if (dv == 0 && dh == 0) return;
    const bool wasUpdating = form_->updatesEnabled();
    if (wasUpdating) form_->setUpdatesEnabled(false);
    make_resize(*form_, dv, dh);
    if (wasUpdating) form_->setUpdatesEnabled(true);
    save_height = form_->height();
    save_width = form_->width();
}

void resizer::make_resize(QWidget& object, int dv, int dh) {
    const auto children = object.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* control : children) {
        if (control->isWindow()) continue;
        const std::string tags = tagsOf(*control);
        if (!tags.empty()) {
            QRect g = control->geometry();
            if (tags.find("V:") != std::string::npos) g.setHeight(std::max(0, g.height() + dv));
            if (tags.find("H:") != std::string::npos) g.setWidth(std::max(0, g.width() + dh));
            if (tags.find("V+") != std::string::npos) g.moveTop(std::max(0, g.top() + dv));
            if (tags.find("H+") != std::string::npos) g.moveLeft(std::max(0, g.left() + dh));
            if (g != control->geometry()) control->setGeometry(g);
        }
        // Containers and the pages of page frames are walked into; a
        // grid spreads the change over its columns itself.
        if (auto* own = dynamic_cast<TagResizable*>(control))
            own->_resize(dv, dh, false);
        else
            make_resize(*control, dv, dh);
    }
}

void resizer::save_data() {
    if (!savedata) return;
    savedata = false;
    if (saver_) saver_();
}

}  // namespace plat::framework
