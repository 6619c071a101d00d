// Rows and columns: designed geometry from the font, labels with buddies,
// and the tab order of reading.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "framework/layout/arrange.h"
#include "framework/support/keys.h"
#include "framework/support/qt_app.h"

namespace plat::fwtest {
namespace {

using framework::Column;
using framework::Row;

// Builds the small form that the tests share. The plain pointers are for reaching the controls
// while the area lives.
struct Arranged {
    Arranged() {
        // Qt needs the application object before the first widget is made.
        qtApp();
        area = std::make_unique<QWidget>();
        number = new QLineEdit;
        number->setObjectName("number");
        date = new QLineEdit;
        date->setObjectName("date");
        partner = new QLineEdit;
        partner->setObjectName("partner");
        // Expanding lets this box take the spare width of its row, which the right-edge check
        // relies on.
        partner->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        ok = new QPushButton("Записать");
        ok->setObjectName("ok");
        // A string in a row becomes a label. The Stretch before the button takes up the free width
        // and so pushes it to the right.
        size = framework::arrange(
            *area, Column{Row{"Договор &N", number, "от", date}, Row{"Реализатор", partner},
                          Row{framework::Stretch{}, ok}});
    }
    std::unique_ptr<QWidget> area;
    QLineEdit *number, *date, *partner;
    QPushButton* ok;
    QSize size;
};

TEST(Arrange, ControlsStandInReadingOrderWithoutOverlapping) {
    Arranged a;
    EXPECT_EQ(a.area->size(), a.size);
    EXPECT_EQ(a.area->layout(), nullptr);  // the tags take over from here
    EXPECT_LT(a.number->geometry().right(), a.date->geometry().left());
    EXPECT_LT(a.number->geometry().bottom(), a.partner->geometry().top());
    EXPECT_LT(a.partner->geometry().bottom(), a.ok->geometry().top());
    // the button stands at the right, the growing box takes the row
    EXPECT_EQ(a.ok->geometry().right(), a.size.width() - 1 - 8);
    // QRect::right() is the last pixel inside, hence the 1, and 8 is the margin. In an area 300
    // wide the edge is at 291, with 292 to 299 left free.
    EXPECT_EQ(a.partner->geometry().right(), a.size.width() - 1 - 8);
    for (QLabel* label : a.area->findChildren<QLabel*>()) {
        const QFontMetrics metrics(label->font());
        // The "&" only marks the shortcut letter and isn't drawn, so it is left out of the
        // measured text. text() returns a copy, so the label keeps its own.
        EXPECT_GE(label->width(), metrics.horizontalAdvance(label->text().remove('&')))
            << label->text().toStdString();
    }
}

TEST(Arrange, ALabelLeadsToTheControlAfterIt) {
    Arranged a;
    QLabel* label = nullptr;
    for (QLabel* l : a.area->findChildren<QLabel*>())
        if (l->text() == "Договор &N") label = l;
    ASSERT_TRUE(label);
    // The buddy is what gets the focus when the label's shortcut, Alt+N, is pressed.
    EXPECT_EQ(label->buddy(), a.number);
}

TEST(Arrange, TabFollowsTheReadingOrder) {
    Arranged a;
    // Only visible widgets can take the focus, so the area is shown before the first Tab. The
    // labels and the stretch are passed over.
    a.area->show();
    press(*a.number, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), a.date);
    press(*a.date, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), a.partner);
    press(*a.partner, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), a.ok);
}

}  // namespace
}  // namespace plat::fwtest
