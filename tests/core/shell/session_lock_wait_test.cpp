#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "../../support/qt_app.h"
#include "../services/installation.h"
#include "core/services/constants.h"
#include "core/shell/qt_interaction.h"
#include "platform/os/clock.h"
#include "platform/tables/table.h"

namespace plat::core::testing {
namespace {

using values::Value;

// The running program's wait, as the start road installs it: the default
// wait over the Qt interaction, while another workstation holds the row.
TEST_F(InstallationTest, AConstantHeldElsewhereIsWaitedForInAWindowAndGivenUpUnwritten) {
    test::qtApp();
    os::ManualClock clock(values::DateTime{});
    os::setClock(&clock);
    QMainWindow main;
    main.setWindowTitle("Платежные поручения");
    QtInteraction ui({.parent = &main, .statusBar = main.statusBar()});
    setInteraction(&ui);
    setLockWait({});

    auto mine = dataSession();
    mine->open("konst").setOrder("id");
    ASSERT_EQ(GetKonst(*mine, 179, Value(values::Date{})), Value(values::Date{}));
    auto other = dataSession();
    tables::Table& theirs = other->open("konst");
    theirs.setOrder("id");
    ASSERT_TRUE(theirs.seek(Value(179)));
    ASSERT_TRUE(theirs.lockRecord());

    // Each turn of the wait's loop, the clock moves on; once its window
    // shows, the user presses Esc in it.
    QString shown;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (LockWaitWindow* window = ui.lockWaitWindow()) {
            shown = window->text();
            QTest::keyClick(window, Qt::Key_Escape);
        } else {
            clock.advance(50);
        }
    });
    user.start(0);
    const Value boundary(*values::Date::fromYmd(2026, 1, 31));
    EXPECT_FALSE(SetKonst(*mine, 179, boundary));
    user.stop();
    EXPECT_EQ(shown.toStdString(), "Ожидаю блокировки константы ...");
    EXPECT_EQ(ui.lockWaitWindow(), nullptr);

    theirs.unlockAll();
    EXPECT_EQ(GetKonst(*mine, 179), Value(values::Date{})) << "nothing was written";
    EXPECT_TRUE(SetKonst(*mine, 179, boundary)) << "free again: stored at once";
    EXPECT_EQ(GetKonst(*mine, 179), boundary);

    setInteraction(nullptr);
    os::setClock(nullptr);
}

}  // namespace
}  // namespace plat::core::testing
