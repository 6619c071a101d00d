// Where the office cannot be had, the program is told why and runs on.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include "platform/sheets/sheets.h"

namespace plat::sheets {
namespace {

TEST(NoOffice, AMissingModuleGivesNoOfficeAndSaysWhy) {
    setModuleFile("/nonexistent/plat_sheets_uno.so");
    EXPECT_EQ(office(), nullptr);
    EXPECT_NE(lastProblem().find("Не найден модуль связи с LibreOffice Calc"), std::string::npos)
        << lastProblem();
    EXPECT_NE(lastProblem().find("/nonexistent/plat_sheets_uno.so"), std::string::npos);
    // A dead office's pipe must not end the program that wrote into it.
    struct sigaction pipe {};
    ASSERT_EQ(sigaction(SIGPIPE, nullptr, &pipe), 0);
    EXPECT_EQ(pipe.sa_handler, SIG_IGN);
    shutdown();  // nothing to end, and nothing fails
}

#ifdef PLAT_SHEETS_MODULE_FILE
TEST(NoOffice, NoSofficeOnThePathGivesNoOfficeAndSaysWhy) {
    ::setenv("PATH", "", 1);
    setProfileFolder(testing::TempDir() + "/absent-office-profile");
    setModuleFile(PLAT_SHEETS_MODULE_FILE);
    EXPECT_EQ(office(), nullptr);
    EXPECT_EQ(lastProblem(),
              "Необходимо установить LibreOffice Calc: программа soffice не найдена в PATH");
    // Asked again, it still answers the same, without an office.
    EXPECT_EQ(office(), nullptr);
    EXPECT_FALSE(lastProblem().empty());
}
#endif

}  // namespace
}  // namespace plat::sheets
