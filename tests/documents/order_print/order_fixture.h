#pragma once
// A folder with the table plat_por as the delivered dictionary describes it,
// removed after the test, and the orders to write into it.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/dictionary/table_text.h"
#include "order_samples.h"
#include "platform/tables/data_session.h"

namespace plat::documents::test {

namespace fs = std::filesystem;

inline std::string readSource(const std::string& relative) {
    std::ifstream in(std::string(PLAT_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// The delivered description of plat_por.
inline const core::dictionary::TableDef& ordersTable() {
    static const core::dictionary::TableDef def =
        core::dictionary::parseTableText(readSource("data/tables/plat_por.txt"), "plat_por.txt");
    return def;
}

/// A temporary folder holding plat_por, open in `session` under its alias.
class OrdersFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "order-print-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        session_.setDefaultFolder(folder_);
        const auto& def = ordersTable();
        orders_ = &session_.create(
            "plat_por", {.fields = def.fields, .tags = def.tags, .open = {.exclusive = false}});
    }
    void TearDown() override {
        session_.closeAll();
        fs::remove_all(folder_);
    }

    void add(const std::map<std::string, values::Value>& order) {
        std::vector<tables::Assignment> fields;
        for (const auto& [name, value] : order) fields.push_back({name, value});
        orders_->append(fields);
    }

    std::string folder_;
    tables::DataSession session_;
    tables::Table* orders_ = nullptr;
};

}  // namespace plat::documents::test
