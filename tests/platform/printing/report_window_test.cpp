// The report objects' own windows: the viewer and the designer, each shown
// modally until the user closes it, and the progress window on the way.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QProgressDialog>
#include <QTimer>
#include <QtTest/QTest>
#include <filesystem>
#include <fstream>
#include <functional>

#include "../../support/qt_app.h"
#include "platform/printing/report_object.h"
#include "platform/printing/report_viewer.h"
#include "platform/printing/template_designer.h"

namespace plat::printing {
namespace {

class ReportWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::qtApp();
        dir_ = std::filesystem::path(::testing::TempDir()) /
               ("report_window_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
        path_ = (dir_ / "journal.frf").string();
        std::ofstream(path_) << "frf 1\nsource r\nband data source r\nbox 0 0 80 5 = [r.n]\n";
        for (int i = 1; i <= 250; ++i) rows_.add({values::Value(i)});
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    /// Once the modal window stands, runs `look` on it and presses Esc.  The
    /// events run while the report is built come first; past them, a window
    /// of another kind fails the test and is closed too.
    template <typename Window>
    static void closeWhenShown(std::function<void(Window&)> look, int turns = 10000) {
        QTimer::singleShot(0, [look, turns] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal && turns > 0) return closeWhenShown(look, turns - 1);
            auto* window = qobject_cast<Window*>(modal);
            EXPECT_NE(window, nullptr) << "no window of the kind expected";
            if (window) look(*window);
            if (modal) QTest::keyClick(modal, Qt::Key_Escape);
        });
    }

    std::filesystem::path dir_;
    std::string path_;
    RowSet rows_{{"n"}};
};

TEST_F(ReportWindowTest, TheViewerShowsTheReportUntilEscape) {
    ReportObject r;
    r.setFilename(path_);
    r.handOver("r", rows_);
    r.setTitle("Журнал доверенностей");
    r.setShowProgress(true);
    std::string title;
    size_t pages = 0;
    int progressWindows = -1;
    closeWhenShown<ReportViewer>([&](ReportViewer& v) {
        title = v.windowTitle().toStdString();
        pages = v.document().pages.size();
        progressWindows = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            progressWindows += qobject_cast<QProgressDialog*>(w) != nullptr;
    });
    r.showreport();
    EXPECT_EQ(title, "Журнал доверенностей");
    EXPECT_GT(pages, 1u);
    EXPECT_EQ(progressWindows, 0) << "the progress window is gone once the report is built";
}

TEST_F(ReportWindowTest, TheDesignerOpensOnTheFile) {
    ReportObject r;
    r.setFilename(path_);
    r.handOver("r", rows_);
    std::string title, problem = "not shown";
    size_t pages = 0;
    closeWhenShown<TemplateDesigner>([&](TemplateDesigner& d) {
        title = d.windowTitle().toStdString();
        problem = d.problem();
        pages = d.preview().pages.size();
    });
    r.designReport();
    EXPECT_EQ(problem, "");
    EXPECT_GT(pages, 1u) << "the preview shows the rows handed over";
    EXPECT_NE(title.find("journal.frf"), std::string::npos) << title;
}

}  // namespace
}  // namespace plat::printing
