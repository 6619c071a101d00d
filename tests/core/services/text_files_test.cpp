/*
 * Checks helpers that write, change and read text files, and the switches that send echo and
 * printer output into files. The switches are set by free functions and keep their state between
 * calls, so a test that turns one on affects whatever runs later until it is turned off. Each test
 * works in a new folder, and contents are compared byte for byte, line ends included.
 */
#include "core/services/text_files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/services/memory_release.h"
#include "core/services/text_output.h"

namespace plat::core {
namespace {

class TextFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "text-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }
    void TearDown() override {
        // Both outputs are switched off before the folder goes, since their state would outlive
        // the test and point at files that are gone.
        close_text();
        SetDataDef();
        std::filesystem::remove_all(root_);
    }
    std::string path(const std::string& name) const { return root_ + "/" + name; }
    std::string content(const std::string& name) const {
        // Binary mode leaves the line ends as they are, so the tests can expect exact \r\n pairs.
        std::ifstream in(path(name), std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }
    void write(const std::string& name, const std::string& bytes) const {
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete when the next call reads it.
        std::ofstream(path(name), std::ios::binary) << bytes;
    }

    std::string root_;
};

TEST_F(TextFilesTest, OutStringWritesAnewOrAppendsButNeverCreatesInAppendMode) {
    EXPECT_FALSE(Out_String("строка", path("log.txt"), true));
    EXPECT_FALSE(std::filesystem::exists(path("log.txt")));
    EXPECT_TRUE(Out_String("первая", path("log.txt"), false));
    EXPECT_TRUE(Out_String("вторая", path("log.txt"), true));
    EXPECT_EQ(content("log.txt"), "первая\r\nвторая\r\n");
    EXPECT_TRUE(Out_String("заново", path("log.txt"), false));
    EXPECT_EQ(content("log.txt"), "заново\r\n");
    // A missing folder is not made; the call only reports failure.
    EXPECT_FALSE(Out_String("x", path("no/such/folder.txt"), false));
}

TEST_F(TextFilesTest, ReplacingATextThroughoutAFile) {
    write("in.txt", "Дата: #D#, ещё раз #D#");
    // The path of the output is what Str_change returns.
    EXPECT_EQ(Str_change(path("in.txt"), path("out.txt"), "#D#", "05.03.2026"), path("out.txt"));
    EXPECT_EQ(content("out.txt"), "Дата: 05.03.2026, ещё раз 05.03.2026");
    // A replacement that holds what it replaces is not replaced again.
    Str1_change(path("in.txt"), path("out1.txt"), "#D#", "[#D#]");
    EXPECT_EQ(content("out1.txt"), "Дата: [#D#], ещё раз [#D#]");

    // A missing input: Str_change writes an empty output, Str1_change none.
    Str_change(path("none.txt"), path("empty.txt"), "a", "b");
    EXPECT_TRUE(std::filesystem::exists(path("empty.txt")));
    EXPECT_EQ(content("empty.txt"), "");
    // An input that exists but is empty is treated by Str1_change like a missing one: no output
    // file appears.
    write("blank.txt", "");
    Str1_change(path("blank.txt"), path("never.txt"), "a", "b");
    Str1_change(path("none.txt"), path("never.txt"), "a", "b");
    EXPECT_FALSE(std::filesystem::exists(path("never.txt")));
}

TEST_F(TextFilesTest, GetPictReadsTheWholeFileOrGivesNothing) {
    // The length 5 is given because the bytes contain a zero; without it the string would end
    // after BM.
    write("logo.bmp", std::string("BM\0\x01\xff", 5));
    // Blanks around the path are ignored.
    EXPECT_EQ(Get_Pict("  " + path("logo.bmp") + "  "), std::string("BM\0\x01\xff", 5));
    EXPECT_EQ(Get_Pict(path("none.bmp")), std::nullopt);
    EXPECT_EQ(Get_Pict(root_), std::nullopt) << "a folder is no file";
}

TEST_F(TextFilesTest, EchoAndPrinterOutputGoToTheirFilesUntilSwitchedOff) {
    write("echo.txt", "старое\r\n");
    // With no echo file set, textOut writes nothing and says so by returning false.
    EXPECT_FALSE(textOut("никуда"));
    open_text(path("echo.txt"));
    EXPECT_EQ(textEcho(), path("echo.txt"));
    EXPECT_TRUE(textOut("первая"));
    EXPECT_TRUE(textOut("вторая"));
    close_text();
    EXPECT_FALSE(textOut("после"));
    EXPECT_EQ(content("echo.txt"), "первая\r\nвторая\r\n") << "emptied first";

    // With false the file is started anew and gets an empty line first; with true, further down,
    // it is continued without one. That gives an empty line, лист and ещё.
    SetDataOut(path("prn.txt"), false);
    EXPECT_TRUE(printerOut("лист"));
    SetDataDef();
    EXPECT_EQ(printerOutputFile(), std::nullopt);
    // A false result means the line did not go to a file.
    EXPECT_FALSE(printerOut("принтеру"));
    SetDataOut(path("prn.txt"), true);
    EXPECT_TRUE(printerOut("ещё"));
    SetDataDef();
    EXPECT_EQ(content("prn.txt"), "\r\nлист\r\nещё\r\n") << "started anew with an empty line";
    ClearMemory();  // gives memory back; the program goes on
    EXPECT_TRUE(Out_String("дальше", path("prn.txt"), true));
}

}  // namespace
}  // namespace plat::core
