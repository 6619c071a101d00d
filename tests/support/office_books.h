#pragma once
// What the tests of the workbook commands against the real office share:
// one private office per test program (its profile in the build folder),
// ended after the program's last test; the workbooks that the build makes,
// delivered into a test installation; the workbook a command showed, saved
// as .xls and read back by an independent reader (xlrd under Debian's own
// Python).
//
// Include it in one file of a test program.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "command_output.h"
#include "platform/sheets/sheets.h"

namespace plat::testing_office {

/// Starts nothing: names the office's private profile before the first
/// test, and ends the office after the last one.
class OfficeEnvironment final : public ::testing::Environment {
public:
    void SetUp() override {
        const std::string program =
            std::filesystem::read_symlink("/proc/self/exe").filename().string();
        sheets::setProfileFolder(std::string(PLAT_BINARY_DIR) + "/office-profiles/" + program);
    }
    void TearDown() override {
        sheets::shutdown();
        std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                    ("plat-office-" + std::to_string(::getpid())));
    }
};
inline ::testing::Environment* const officeEnvironment =
    ::testing::AddGlobalTestEnvironment(new OfficeEnvironment);

inline sheets::Office& theOffice() {
    sheets::Office* office = sheets::office();
    if (!office) throw std::runtime_error("no office: " + sheets::lastProblem());
    return *office;
}

/// Copies the workbooks the build made (Журнал.xls, pl_por.xls) into the
/// installation's delivered templates.
inline void deliverWorkbooks(const std::string& programFolder) {
    const std::filesystem::path made = std::string(PLAT_BINARY_DIR) + "/workbooks";
    ASSERT_TRUE(std::filesystem::exists(made)) << "the build has made no workbooks";
    const std::filesystem::path report = programFolder + "/report";
    std::filesystem::create_directories(report);
    for (const auto& entry : std::filesystem::directory_iterator(made))
        if (entry.path().extension() == ".xls")
            std::filesystem::copy_file(entry.path(), report / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
}

/// Closes every workbook this program made.
inline void closeAll() {
    for (auto& book : theOffice().workbooks()) {
        book->setModified(false);
        book->close();
    }
}

/// The workbook a command showed (the only one open): saved as .xls at
/// `path` and closed.  Its title, or empty when none or several are open.
inline std::string saveShown(const std::string& path) {
    auto books = theOffice().workbooks();
    if (books.size() != 1) {
        closeAll();
        return {};
    }
    const std::string name = books.front()->name();
    books.front()->saveAs(path, sheets::FileFormat::Xls);
    books.front()->setModified(false);
    books.front()->close();
    return name;
}

/// What xlrd reads in an .xls file (xls_cells.py).
inline QJsonObject readXls(const std::string& path) {
    const std::string command = "command -p python3 '" + std::string(PLAT_SOURCE_DIR) +
                                "/tests/support/xls_cells.py' '" + path + "'";
    int status = 0;
    const std::string out = plat::test::commandOutput(command, &status);
    EXPECT_EQ(status, 0) << out;
    return QJsonDocument::fromJson(QByteArray::fromStdString(out)).object();
}

/// What each sheet of a saved .xls says of its protection, from the file's
/// own records (xls_records.py): "protected", "password", "autofilter".
inline QJsonArray protectionOf(const std::string& path) {
    const std::string command = "command -p python3 '" + std::string(PLAT_SOURCE_DIR) +
                                "/tests/support/xls_records.py' '" + path + "'";
    int status = 0;
    const std::string out = plat::test::commandOutput(command, &status);
    EXPECT_EQ(status, 0) << out;
    return QJsonDocument::fromJson(QByteArray::fromStdString(out)).object()["sheets"].toArray();
}

inline QJsonObject sheetOf(const QJsonObject& book, int sheet = 1) {
    return book["sheets"].toArray()[sheet - 1].toObject();
}

/// Cell (row, column), both from 1, of a sheet that xlrd read.
inline QJsonObject cellOf(const QJsonObject& sheet, int row, int column) {
    return sheet["cells"].toArray()[row - 1].toArray()[column - 1].toObject();
}
inline std::string textOf(const QJsonObject& sheet, int row, int column) {
    return cellOf(sheet, row, column)["value"].toString().toStdString();
}
inline double numberOf(const QJsonObject& sheet, int row, int column) {
    return cellOf(sheet, row, column)["value"].toDouble();
}

/// A folder of this test program for saved copies; all of them go with
/// the program's last test.
inline std::string scratchFolder(const std::string& name) {
    const std::filesystem::path f = std::filesystem::temp_directory_path() /
                                    ("plat-office-" + std::to_string(::getpid())) / name;
    std::filesystem::remove_all(f);
    std::filesystem::create_directories(f);
    return f.string();
}

}  // namespace plat::testing_office
