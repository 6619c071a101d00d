/*
 * Checks printing, window and tray services on real Qt objects. The fixture makes sure of the Qt
 * application before a test builds any widget, and gives each test a temporary folder. Printed
 * text goes to a PDF there and is read back by an outside program.
 */
#include "core/shell/desktop_services.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QMainWindow>
#include <QPrinter>
#include <QProcess>
#include <filesystem>
#include <fstream>

#include "../../support/qt_app.h"
#include "recording_interaction.h"

namespace plat::core {
namespace {

class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::qtApp();
        std::string pattern = (std::filesystem::temp_directory_path() / "desk-XXXXXX").string();
        // A fatal failure here skips the test body; root_ is set only after success, so TearDown
        // does not remove a folder that was not made.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    /// The text of a PDF, read by an independent reader.
    std::string pdfText(const std::string& pdf) const {
        // Needs pdftotext on the machine: if it cannot start, the text is empty and the searches
        // in it fail. The final "-" sends the text to standard output.
        QProcess reader;
        reader.start("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
        reader.waitForFinished();
        return reader.readAllStandardOutput().toStdString();
    }

    std::string root_;
};

/// Keeps the status texts.
class StatusTexts final : public Interaction {
public:
    // Receives status texts only while it lives, so it is created before print_file is called.
    StatusTexts() { setInteraction(this); }
    ~StatusTexts() override { setInteraction(nullptr); }
    bool alert(const Alert&) override { return false; }
    void status(const std::string& text) override { texts.push_back(text); }
    void progressStart(int, const std::string&) override {}
    void progressStep(int, const std::string&) override {}
    void progressEnd() override {}
    std::vector<std::string> texts;
};

TEST_F(DesktopTest, PrintFilePrintsTheTextAndTellsThatItPrints) {
    const std::string file = root_ + "/errors.txt";
    // Windows-1251 as older tools write it: "Ошибка" and a long line.
    std::ofstream(file, std::ios::binary) << "\xCE\xF8\xE8\xE1\xEA\xE0 1\r\n"
                                          << std::string(400, 'x') + "END\r\n";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(root_ + "/out.pdf"));
    StatusTexts ui;
    ASSERT_TRUE(print_file(file, false, {.printer = &printer}));
    // The empty second text clears the status line once printing is over.
    EXPECT_EQ(ui.texts, (std::vector<std::string>{kPrintingText, ""}));
    const std::string text = pdfText(root_ + "/out.pdf");
    // Found as UTF-8, which shows that the Windows-1251 bytes were converted.
    EXPECT_NE(text.find("Ошибка 1"), std::string::npos) << text;
    EXPECT_NE(text.find("END"), std::string::npos) << "a long line is broken, not cut";

    EXPECT_FALSE(print_file(root_ + "/none.txt", false, {.printer = &printer}));
}

TEST_F(DesktopTest, WindowServices) {
    QMainWindow main;
    main.setWindowTitle("Платежные поручения");
    main.show();
    showscr(main);
    EXPECT_TRUE(main.isMaximized());
    // A second call must not switch the window back to its normal size.
    showscr(main);
    EXPECT_TRUE(main.isMaximized()) << "laid out again, maximised";

    QWidget form;
    Hide_Icon(form);
    const QImage icon = form.windowIcon().pixmap(16, 16).toImage();
    // A null image has no rows, so the loop below would not run and blank would stay true; hence
    // the fatal check first.
    ASSERT_FALSE(icon.isNull());
    bool blank = true;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) blank &= qAlpha(icon.pixel(x, y)) == 0;
    EXPECT_TRUE(blank);
}

TEST_F(DesktopTest, WithoutATrayOrAnIconTheProgramIsNeverHidden) {
    QMainWindow main;
    main.show();
    // Turns true only if the callback reports that the program went into the tray.
    bool told = false;
    // No icon at all: nothing happens, whatever the desktop offers.
    EXPECT_FALSE(show_in_Tray(main, {.inTray = [&](bool in) { told = in; }}));
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(told);
    EXPECT_FALSE(inTray());
    // Without a window in the tray this call has nothing to bring back, and main stays as it was.
    Remove_tray(true);  // not in the tray: nothing
    EXPECT_TRUE(main.isVisible());
}

}  // namespace
}  // namespace plat::core
