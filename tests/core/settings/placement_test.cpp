// RestoreWin and SaveWin, and the toolbar keys.
#include <gtest/gtest.h>

#include "core/settings/toolbar_settings.h"
#include "core/settings/window_placement.h"
#include "settings_fixture.h"

namespace plat::core {
namespace {

using Placement = testing::SettingsTest;

constexpr WindowPlacement kDesigned{WindowState::Normal, 30, 40, 600, 400};

PlacedWindow form(WindowPlacement present) {
    return {.present = present, .minimumWidth = 600, .minimumHeight = 400};
}

TEST_F(Placement, NormalFormRoundTrip) {
    const WindowPlacement moved{WindowState::Normal, 120, 80, 700, 450};
    SaveWin(ini(), "plat_newpostav", form(moved), WindowRole::Form);
    EXPECT_EQ(RestoreWin(ini(), "PLAT_NEWPOSTAV", form(kDesigned), WindowRole::Form), moved);
    // The same form called from another form keeps a placement of its own.
    EXPECT_EQ(RestoreWin(ini(), "plat_newplat_por", form(kDesigned), WindowRole::Form), kDesigned);
}

TEST_F(Placement, MaximisedFormIsSavedWithItsDesignedSize) {
    SaveWin(ini(), "dog_new", form({WindowState::Maximized, -4, -4, 1280, 990}), WindowRole::Form);
    EXPECT_EQ(text(), "[dog_new]\nWindowState=2\nLeft=0\nTop=0\nHeight=400\nWidth=600\n");
    // It opens maximised; nothing else is read for it.
    EXPECT_EQ(RestoreWin(ini(), "dog_new", form(kDesigned), WindowRole::Form),
              (WindowPlacement{WindowState::Maximized, 30, 40, 600, 400}));
}

TEST_F(Placement, MainWindowKeepsItsPresentSizeAndNegativePositionsBecomeZero) {
    const PlacedWindow main{.present = {WindowState::Maximized, -8, -8, 1936, 1056},
                            .minimumWidth = 100,
                            .minimumHeight = 100,
                            .maximizableChild = true};  // the flag counts for forms only
    SaveWin(ini(), kMainWindowSection, main, WindowRole::MainWindow);
    EXPECT_EQ(text(), "[mainwindow]\nWindowState=2\nLeft=0\nTop=0\nHeight=1056\nWidth=1936\n");
    SaveWin(ini(), kMainWindowSection, {.present = {WindowState::Normal, -20, 5, 800, 600}},
            WindowRole::MainWindow);
    EXPECT_EQ(RestoreWin(ini(), kMainWindowSection, {.present = kDesigned}, WindowRole::MainWindow),
              (WindowPlacement{WindowState::Normal, 0, 5, 800, 600}));
}

TEST_F(Placement, MaximisableChildFormOpensMaximisedAndSavesNothing) {
    put("[plat_por]\nWindowState=0\nLeft=5\n");
    PlacedWindow child = form(kDesigned);
    child.maximizableChild = true;
    EXPECT_EQ(RestoreWin(ini(), "plat_por", child, WindowRole::Form).state, WindowState::Maximized);
    SaveWin(ini(), "plat_por", child, WindowRole::Form);
    EXPECT_EQ(text(), "[plat_por]\nWindowState=0\nLeft=5\n");
}

TEST_F(Placement, DamagedOrPartialValues) {
    put("[a]\nWindowState=abc\nLeft=12abc\nTop=\n"
        "[b]\nWindowState=7\nWidth=1234567890123\n"
        "[c]\nWindowState=1\nLeft=5\n");
    // A state that is no number reads as normal; the position is read, each
    // missing key keeping the present value.
    EXPECT_EQ(RestoreWin(ini(), "a", form(kDesigned), WindowRole::Form),
              (WindowPlacement{WindowState::Normal, 12, 0, 600, 400}));
    // A value is cut to 9 characters before it is read as a number.
    EXPECT_EQ(RestoreWin(ini(), "b", form(kDesigned), WindowRole::Form),
              (WindowPlacement{WindowState::Normal, 30, 40, 123456789, 400}));
    // A minimised window reads no position.
    EXPECT_EQ(RestoreWin(ini(), "c", form(kDesigned), WindowRole::Form),
              (WindowPlacement{WindowState::Minimized, 30, 40, 600, 400}));
    // No file at all: the present values.
    EXPECT_EQ(RestoreWin(os::IniFile(os::realVfs(), dir() + "/none.ini"), "a", form(kDesigned),
                         WindowRole::Form),
              kDesigned);
}

TEST_F(Placement, ToolbarWithoutSettingsIsShownDockedAtItsDefault) {
    const ToolbarPlacement present{.dockPosition = 3, .top = 7, .left = 9};
    EXPECT_EQ(readToolbar(ini(), "tbedit", present), present);
    EXPECT_FALSE(fileExists());
}

TEST_F(Placement, ToolbarSettingsRoundTrip) {
    saveToolbarShown(ini(), "tblocate",
                     {.docked = false, .dockPosition = -1, .top = 300, .left = 420});
    saveToolbarHidden(ini(), "windowsbar");
    const ToolbarPlacement present{.dockPosition = 0, .top = 1, .left = 2};
    // Undocked: the stored edge is not read, the position is.
    EXPECT_EQ(readToolbar(ini(), "tblocate", present),
              (ToolbarPlacement{.docked = false, .dockPosition = 0, .top = 300, .left = 420}));
    EXPECT_FALSE(readToolbar(ini(), "windowsbar", present).shown);
    put("[tbedit]\nShow=1 \nDocked=10\nDockposit=2\n");
    EXPECT_EQ(readToolbar(ini(), "tbedit", present),
              (ToolbarPlacement{.dockPosition = 2, .top = 1, .left = 2}));
}

}  // namespace
}  // namespace plat::core
