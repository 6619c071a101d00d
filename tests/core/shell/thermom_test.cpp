#include "core/shell/thermom.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <memory>

#include "../../support/qt_app.h"
#include "core/shell/main_window.h"

namespace plat::core {
namespace {

TEST(Thermom, FillsItsShareOfTheInnerWidth) {
    test::qtApp();
    thermom window(10, "Индексирую  ...");
    EXPECT_EQ(window.windowTitle(), "Индексирую  ...");
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(window.barWidth(), 0);
    const int inner = window.innerWidth();
    ASSERT_GT(inner, 40);
    window.updtherm(5, "postav");
    EXPECT_EQ(window.barWidth(), inner * 5 / 10);
    EXPECT_EQ(window.infoText(), "postav");
    window.updtherm(10);
    EXPECT_EQ(window.barWidth(), inner);
    EXPECT_EQ(window.infoText(), "postav") << "no text leaves the line as it was";
}

TEST(Thermom, WithAMaximumOfZeroTheBarStaysEmpty) {
    test::qtApp();
    thermom window(0, "");
    window.updtherm(3);
    EXPECT_EQ(window.barWidth(), 0);
}

TEST(Thermom, TheMainWindowCannotBeClosedWhileOneExists) {
    test::qtApp();
    MainWindow main;
    main.setCloseRoute(CloseRoute::Deferred);
    int requests = 0;
    main.onExitRequest([&] { ++requests; });
    main.show();
    {
        auto progress = std::make_unique<thermom>(3, "Упаковка данных  ...");
        EXPECT_TRUE(thermom::closeBlocked());
        main.close();
        EXPECT_EQ(requests, 0);
    }
    EXPECT_FALSE(thermom::closeBlocked());
    main.close();
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(main.isVisible()) << "the deferred exit closes it, not the close box";
}

}  // namespace
}  // namespace plat::core
