#pragma once
// Widgets that stand one under the other at one width, so that the boxes
// after them line up: each gets the width the widest of them asks for, as
// its least width (it may still grow with the form) or as its only one.

#include <QWidget>
#include <algorithm>
#include <initializer_list>

namespace plat::framework {

enum class SameWidth { AtLeast, Exactly };

inline void sameWidth(std::initializer_list<QWidget*> widgets,
                      SameWidth rule = SameWidth::AtLeast) {
    int widest = 0;
    for (QWidget* widget : widgets) widest = std::max(widest, widget->sizeHint().width());
    for (QWidget* widget : widgets)
        rule == SameWidth::Exactly ? widget->setFixedWidth(widest)
                                   : widget->setMinimumWidth(widest);
}

}  // namespace plat::framework
