#pragma once
// The dialogs of this folder set their labels, and their boxes, one under
// the other at one width, so that the boxes stand in one column; and they
// keep their captions whole.

#include <QFontMetrics>
#include <QWidget>
#include <algorithm>
#include <initializer_list>

#include "framework/layout/same_width.h"

namespace plat::admin {

using framework::sameWidth;

/// Widens `widest` (the widest row of the form) so that the form's caption
/// has room in its title bar beside the window buttons.
inline void keepCaptionWhole(const QWidget& form, QWidget& widest) {
    constexpr int kTitleButtons = 140;  // icon, minimise, close and margins
    QFont title = form.font();
    title.setBold(true);
    const int needed = QFontMetrics(title).horizontalAdvance(form.windowTitle()) + kTitleButtons;
    widest.setMinimumWidth(std::max(widest.minimumWidth(), needed));
}

}  // namespace plat::admin
