#pragma once
// A whole installation in a temporary folder, made from the delivered
// dictionary: program/ (with the first profile program/main/) and a working
// folder work/; a data session whose search path leads to the profile; and
// an Interaction that records the messages shown.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/dictionary/dictionary.h"
#include "core/dictionary/setup.h"
#include "core/services/lock_wait.h"
#include "core/ui/interaction.h"
#include "platform/tables/data_session.h"

namespace plat::core::testing {

class Messages final : public Interaction {
public:
    Messages() { setInteraction(this); }
    ~Messages() override { setInteraction(nullptr); }
    Messages(const Messages&) = delete;
    Messages& operator=(const Messages&) = delete;

    bool alert(const Alert& message) override {
        alerts.push_back(message.text);
        return false;
    }
    void status(const std::string&) override {}
    void progressStart(int, const std::string&) override {}
    void progressStep(int, const std::string&) override {}
    void progressEnd() override {}

    std::vector<std::string> alerts;
};

/// A wait that gives up at once, noting what it was told.
struct GiveUp {
    std::vector<std::string> told;
    LockWait wait() {
        return [this](const std::string& what, int) {
            told.push_back(what);
            return false;
        };
    }
};

class InstallationTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "plat-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        std::filesystem::create_directories(work());
        static const dictionary::Dictionary dict =
            dictionary::loadDictionary(os::realVfs(), PLAT_SOURCE_DIR "/data");
        dictionary::setUp(dict, {.programFolder = program(),
                                 .profileFolder = profile(),
                                 .defaultPassword = std::string("1")});
        setLockWait([](const std::string&, int) { return true; });
    }
    void TearDown() override {
        setLockWait({});
        std::filesystem::remove_all(root_);
    }

    std::string program() const { return root_ + "/program"; }
    std::string profile() const { return root_ + "/program/main"; }
    std::string work() const { return root_ + "/work"; }

    /// A data session over the profile, as a form's would be.
    std::unique_ptr<tables::DataSession> dataSession() const {
        auto s = std::make_unique<tables::DataSession>();
        s->setDefaultFolder(work());
        s->setSearchPath(profile() + ";" + program());
        return s;
    }

    std::string root_;
    Messages messages_;
};

}  // namespace plat::core::testing
