#pragma once
// Shared by the error handler's tests: a program folder holding the shipped
// error log, a working folder, and a user interface that records what it
// was shown and answers the error box from a script.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/errors/error_handler.h"
#include "core/ui/interaction.h"
#include "platform/tables/data_session.h"

namespace plat::core::testing {

class RecordingUi final : public Interaction {
public:
    std::vector<std::string> alerts;
    std::vector<ErrorBox> boxes;
    std::deque<ErrorChoice> answers;   // Ignore once they run out
    std::function<void()> whileShown;  // runs once, while the next box is shown

    bool alert(const Alert& a) override {
        alerts.push_back(a.text);
        return false;
    }
    ErrorChoice errorBox(const ErrorBox& box) override {
        boxes.push_back(box);
        if (whileShown) std::exchange(whileShown, nullptr)();
        if (answers.empty()) return ErrorChoice::Ignore;
        const ErrorChoice c = answers.front();
        answers.pop_front();
        return c;
    }
    void status(const std::string&) override {}
    void progressStart(int, const std::string&) override {}
    void progressStep(int, const std::string&) override {}
    void progressEnd() override {}
};

/// The error log's columns as the program ships them.
inline tables::CreateOptions shippedErrorLog() {
    tables::CreateOptions options;
    std::ifstream in(std::string(PLAT_SOURCE_DIR) + "/data/tables/errinfo.txt");
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string kind, name, type;
        words >> kind >> name;
        if (kind == "field") {
            int width = 0, decimals = 0;
            words >> type >> width >> decimals;
            options.fields.push_back(
                {name, *tables::dbf::fieldTypeFromLetter(type[0]), width, decimals});
        } else if (kind == "tag") {
            std::string key;
            words >> key;
            options.tags.push_back({.name = name, .key = key.substr(key.find('=') + 1)});
        }
    }
    return options;
}

class ErrorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "errors-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        std::filesystem::create_directories(programFolder());
        std::filesystem::create_directories(workingFolder());
        setInteraction(&ui_);
    }
    void TearDown() override {
        setInteraction(nullptr);
        std::filesystem::remove_all(root_);
    }

    std::string programFolder() const { return root_ + "/program"; }
    std::string workingFolder() const { return root_ + "/work"; }
    std::string logPath() const { return programFolder() + "/errinfo.dbf"; }

    void shipErrorLog() {
        tables::CreateOptions options = shippedErrorLog();
        ASSERT_FALSE(options.fields.empty());
        tables::DataSession session;
        session.create(logPath(), options);
    }

    HandlerOptions options() const {
        HandlerOptions o;
        o.places.programFolder = programFolder();
        o.places.workingFolder = workingFolder();
        o.underDebugger = [] { return false; };
        return o;
    }

    /// The rows of the error log, each as a reader sees it.
    size_t loggedRows() {
        if (!std::filesystem::exists(logPath())) return 0;
        tables::DataSession session;
        return session.open(logPath(), {.readOnly = true}).recordCount();
    }

    RecordingUi ui_;
    std::string root_;
};

}  // namespace plat::core::testing
