// The preview window of reports: its title, that it can be resized and
// closed but neither maximised nor minimised, and that it opens within the
// screen.

#include "core/reports/preview_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLayout>
#include <QScreen>

#include "../../support/qt_app.h"

namespace plat::core {
namespace {

// Checks the dialog that RepPrev builds and the widget that setPreviewContent puts into it. The
// window holds one content widget at a time, and when that widget closes itself the window closes
// with it. The Qt application has to exist before a window is made, so the tests call qtApp first.
TEST(PreviewWindowTest, ClosesAndResizesButNeitherMaximisesNorMinimises) {
    test::qtApp();
    std::unique_ptr<QDialog> window = RepPrev();
    EXPECT_EQ(window->objectName(), "repprev");
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Предварительный просмотр отчета"));
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_EQ(window->windowType(), Qt::Dialog) << "kept in front of the window it belongs to";
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(window->isSizeGripEnabled());
    const QSize room = window->screen()->availableGeometry().size();
    // width() and height() do not count the window frame, so the limits leave 16 and 48 pixels
    // over.
    EXPECT_LE(window->width() + 16, room.width()) << "within the screen, its edges in reach";
    EXPECT_LE(window->height() + 48, room.height());

    auto* first = new QLabel("первый");
    setPreviewContent(*window, first);
    // Replaces the first label, so the layout must still hold one item; first is not used after
    // this call.
    setPreviewContent(*window, new QLabel("второй"));
    ASSERT_EQ(window->layout()->count(), 1);
    EXPECT_EQ(static_cast<QLabel*>(window->layout()->itemAt(0)->widget())->text(),
              QString::fromUtf8("второй"));
}

TEST(PreviewWindowTest, ClosesWhenItsContentClosesItself) {
    test::qtApp();
    std::unique_ptr<QDialog> window = RepPrev();
    auto* content = new QLabel("просмотр");
    setPreviewContent(*window, content);
    window->show();
    ASSERT_TRUE(window->isVisible());
    // No event loop runs before the check, so the window has to close within this call.
    content->close();
    EXPECT_FALSE(window->isVisible()) << "no empty frame stays";
}

}  // namespace
}  // namespace plat::core
