#pragma once
// A fresh installation folder per test, removed afterwards, and the tables
// that the set-up makes.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/dictionary/setup.h"
#include "delivered_fixture.h"

namespace plat::core::dictionary::fixture {

namespace fs = std::filesystem;

class Installation : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "dictionary-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        options_.programFolder = root_ + "/program";
        options_.profileFolder = root_ + "/program/main";
    }
    void TearDown() override { fs::remove_all(root_); }

    std::string folderOf(const TableDef& t) const {
        return t.place == Place::Program ? options_.programFolder : options_.profileFolder;
    }

    /// Every file of the installation with its bytes.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(root_)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            files[entry.path().string()] = bytes.str();
        }
        return files;
    }

    std::string root_;
    SetupOptions options_;
};

inline std::vector<const TableDef*> madeTables() {
    std::vector<const TableDef*> out;
    for (const auto& t : delivered().tables)
        if (!t.optional && t.place != Place::Work) out.push_back(&t);
    return out;
}

}  // namespace plat::core::dictionary::fixture
