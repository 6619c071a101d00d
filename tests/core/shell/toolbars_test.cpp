// The toolbars of tblist: built at start from the settings file, applied and
// stored by the settings form, placed back where they were.

#include "core/shell/toolbars.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>

#include "../../support/qt_app.h"
#include "core/settings/settings_file.h"
#include "core/shell/form_registry.h"
#include "core/shell/main_window.h"

namespace plat::core {
namespace {

namespace fs = std::filesystem;

const std::vector<ToolbarRow> kRows = {
    {.tbname = "tbedit", .name = "Редактирование", .tbvar = "oEdit", .doc_pos = 0},
    {.tbname = "tblocate", .name = "Поиск", .tbvar = "olocate", .doc_pos = 0},
    {.tbname = "windowsbar", .name = "Открытые окна", .tbvar = "oWindowsBar", .doc_pos = 3},
};

std::vector<ToolbarRow> ticked(std::vector<ToolbarRow> rows, const std::string& unticked = {}) {
    for (ToolbarRow& row : rows) row.tbsel = row.tbname != unticked;
    return rows;
}

class ToolbarsTest : public ::testing::Test {
protected:
    ToolbarsTest() { fs::create_directories(folder); }
    ~ToolbarsTest() override { fs::remove_all(folder); }

    /// A main window of its own, as each start of the program has.
    struct Start {
        explicit Start(os::IniFile& settings) : toolbars(window, forms, settings) {
            for (const char* name : {"tbedit", "tblocate", "windowsbar"}) {
                toolbars.addClass(name, [this] {
                    ++made;
                    auto* bar = new QToolBar;
                    bar->addAction("x");
                    return bar;
                });
            }
            window.resize(800, 600);
            window.show();
        }
        QToolBar* bar(const char* name) { return qobject_cast<QToolBar*>(forms.GetWindow(name)); }
        MainWindow window;
        FormRegistry forms{window};
        Toolbars toolbars;
        int made = 0;
    };

    std::string key(const char* section, const char* name) {
        return GetPrivStr(section, name, "absent", kValueLength, settings);
    }

    fs::path folder = fs::temp_directory_path() / ("toolbars_" + std::to_string(getpid()));
    os::IniFile settings = settingsFile((folder / "plat_por.ini").string());
    bool qt = (test::qtApp(), true);
};

TEST_F(ToolbarsTest, WithoutASettingsFileEveryToolbarIsShownDockedAtItsEdge) {
    Start start(settings);
    start.toolbars.TBShow(kRows);
    ASSERT_NE(start.bar("tbedit"), nullptr);
    EXPECT_EQ(start.toolbars.variable("oEdit"), start.bar("tbedit"));
    EXPECT_EQ(start.toolbars.variable("OLOCATE"), start.bar("tblocate"));
    EXPECT_EQ(start.window.toolBarArea(start.bar("tbedit")), Qt::TopToolBarArea);
    EXPECT_EQ(start.window.toolBarArea(start.bar("windowsbar")), Qt::BottomToolBarArea);
    for (const char* name : {"tbedit", "tblocate", "windowsbar"}) {
        EXPECT_TRUE(start.bar(name)->isVisible()) << name;
        EXPECT_FALSE(start.bar(name)->isFloating()) << name;
    }
    // A second run builds nothing more.
    start.toolbars.TBShow(kRows);
    EXPECT_EQ(start.made, 3);
}

TEST_F(ToolbarsTest, AnUntickedToolbarIsReleasedAndStaysAwayAtTheNextStart) {
    {
        Start start(settings);
        start.toolbars.TBShow(kRows);
        start.toolbars.TBSetup(ticked(kRows, "tbedit"));
        QApplication::processEvents();
        EXPECT_EQ(start.bar("tbedit"), nullptr);
        EXPECT_EQ(start.toolbars.variable("oEdit"), nullptr);
        EXPECT_NE(start.bar("tblocate"), nullptr);
    }
    EXPECT_EQ(key("tbedit", "Show"), "0");
    EXPECT_EQ(key("tblocate", "Show"), "1");
    EXPECT_EQ(key("tblocate", "Docked"), "1");
    EXPECT_EQ(key("windowsbar", "Dockposit"), "3");
    Start next(settings);
    next.toolbars.TBShow(kRows);
    EXPECT_EQ(next.bar("tbedit"), nullptr);
    EXPECT_NE(next.bar("windowsbar"), nullptr);
    // Ticked again, it comes back docked at its default edge.
    next.toolbars.TBSetup(ticked(kRows));
    ASSERT_NE(next.bar("tbedit"), nullptr);
    EXPECT_EQ(next.window.toolBarArea(next.bar("tbedit")), Qt::TopToolBarArea);
    EXPECT_EQ(key("tbedit", "Show"), "1");
}

TEST_F(ToolbarsTest, AFloatedAndMovedToolbarStartsFloatingThereNextTime) {
    QPoint where;
    {
        Start start(settings);
        start.toolbars.TBShow(kRows);
        QToolBar* find = start.bar("tblocate");
        // The user drags it out of the main window.
        find->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        find->move(start.window.pos() + QPoint(300, 200));
        find->show();
        where = find->pos();
        ASSERT_TRUE(find->isFloating());
        start.toolbars.TBSetup(ticked(kRows));
    }
    EXPECT_EQ(key("tblocate", "Docked"), "0");
    EXPECT_EQ(key("tblocate", "Dockposit"), "-1");
    Start next(settings);
    next.toolbars.TBShow(kRows);
    QToolBar* find = next.bar("tblocate");
    ASSERT_NE(find, nullptr);
    EXPECT_TRUE(find->isFloating());
    EXPECT_EQ(find->pos(), where);
    EXPECT_FALSE(next.bar("tbedit")->isFloating());
}

TEST_F(ToolbarsTest, DockedToolbarsComeBackAtTheirEdgesInTheirOrder) {
    // Saved: the search toolbar left of the editing one on the top edge,
    // the open-windows toolbar moved to the left edge.
    saveToolbarShown(settings, "tbedit",
                     {.docked = true, .dockPosition = 0, .top = 0, .left = 300});
    saveToolbarShown(settings, "tblocate",
                     {.docked = true, .dockPosition = 0, .top = 0, .left = 0});
    saveToolbarShown(settings, "windowsbar",
                     {.docked = true, .dockPosition = 1, .top = 40, .left = 0});
    Start start(settings);
    start.toolbars.TBShow(kRows);
    QApplication::processEvents();
    EXPECT_EQ(start.window.toolBarArea(start.bar("windowsbar")), Qt::LeftToolBarArea);
    EXPECT_LT(start.bar("tblocate")->x(), start.bar("tbedit")->x());
    EXPECT_EQ(start.bar("tblocate")->y(), start.bar("tbedit")->y());
}

TEST_F(ToolbarsTest, ARowOfAnUnknownClassIsReportedByName) {
    Start start(settings);
    std::vector<ToolbarRow> rows = kRows;
    rows.push_back({.tbname = "nosuchbar", .tbvar = "oNone"});
    try {
        start.toolbars.TBShow(rows);
        FAIL() << "no error";
    } catch (const UnknownToolbar& error) {
        EXPECT_NE(std::string(error.what()).find("nosuchbar"), std::string::npos);
    }
}

}  // namespace
}  // namespace plat::core
