/*
 * Draws chosen tabs in a bold font one point larger than the bar's own. One set of tab indexes
 * steers both the size hint and the painting, and both take the font from emphasisFont(), so the
 * room reserved matches the text drawn. The set is renumbered when a tab is removed.
 */
#include "framework/widgets/page_tabs.h"

#include <QStyleOptionTab>
#include <QStylePainter>

namespace plat::framework {

QFont PageTabs::emphasisFont() const {
    QFont emphasis = font();
    emphasis.setBold(true);
    emphasis.setPointSizeF(emphasis.pointSizeF() + 1);
    return emphasis;
}

void PageTabs::setEmphasised(int index, bool on) {
    // An unchanged state costs no new layout, so callers may repeat the call freely.
    if (on == emphasised(index)) return;
    if (on)
        emphasised_.insert(index);
    else
        emphasised_.erase(index);
    updateGeometry();
    // The tabs are laid out again only when something about them changes.
    setTabText(index, tabText(index));
    update();
}

QSize PageTabs::tabSizeHint(int index) const {
    QSize size = QTabBar::tabSizeHint(index);
    if (!emphasised(index)) return size;
    const QString text = tabText(index);
    const QFontMetrics plain(font()), emphasis(emphasisFont());
    // Only the difference between the two fonts is added, which keeps the margins and icon room
    // the style has already counted. A text 60 wide in plain and 68 in bold widens the tab by 8.
    size.rwidth() += emphasis.horizontalAdvance(text) - plain.horizontalAdvance(text);
    size.rheight() += emphasis.height() - plain.height();
    return size;
}

void PageTabs::paintEvent(QPaintEvent* event) {
    if (emphasised_.empty()) {
        QTabBar::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    const auto paintTab = [&](int index) {
        QStyleOptionTab option;
        initStyleOption(&option, index);
        painter.setFont(emphasised(index) ? emphasisFont() : font());
        painter.drawControl(QStyle::CE_TabBarTab, option);
    };
    // The current tab overlaps its neighbours: it goes last.
    for (int index = 0; index < count(); ++index)
        if (index != currentIndex()) paintTab(index);
    if (currentIndex() >= 0) paintTab(currentIndex());
}

void PageTabs::tabRemoved(int index) {
    std::set<int> moved;
    // Tabs behind the removed one move down by one, and their marks must follow: with 1 and 3
    // emphasised, removing tab 1 leaves only 2.
    for (int marked : emphasised_)
        if (marked != index) moved.insert(marked > index ? marked - 1 : marked);
    emphasised_ = std::move(moved);
    QTabBar::tabRemoved(index);
}

}  // namespace plat::framework
