#pragma once
// The tab bar of a page frame: a tab may be drawn bold and one point larger
// (a page whose grid has marked rows), and is then sized to fit.

#include <QTabBar>
#include <set>

namespace plat::framework {

class PageTabs final : public QTabBar {
    Q_OBJECT
public:
    explicit PageTabs(QWidget* parent = nullptr) : QTabBar(parent) {}

    void setEmphasised(int index, bool on);
    bool emphasised(int index) const { return emphasised_.count(index) != 0; }
    /// The font of an emphasised tab.
    QFont emphasisFont() const;

protected:
    QSize tabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;
    void tabRemoved(int index) override;

private:
    std::set<int> emphasised_;
};

}  // namespace plat::framework
