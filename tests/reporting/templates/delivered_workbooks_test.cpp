// The workbooks that the build makes from data/workbooks, read back by an
// independent reader (xlrd): markers, fields in their boxes, fonts, borders,
// merged cells, widths, heights and page setup.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

TEST(DeliveredWorkbooks, ReadBackAsTheEngineAndTheBlankNeedThem) {
    const std::filesystem::path folder = std::filesystem::path(PLAT_BINARY_DIR) / "workbooks";
    for (const char* name : {"Журнал.xls", "pl_por.xls"})
        ASSERT_TRUE(std::filesystem::exists(folder / name))
            << folder / name << " is made by the target plat_workbooks (needs the office)";
    const std::string command = "/usr/bin/python3 '" + std::string(PLAT_SOURCE_DIR) +
                                "/tests/reporting/templates/check_workbooks.py' '" +
                                folder.string() + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string said;
    std::array<char, 512> chunk{};
    while (size_t n = std::fread(chunk.data(), 1, chunk.size(), pipe)) said.append(chunk.data(), n);
    EXPECT_EQ(::pclose(pipe), 0) << said;
}

}  // namespace
