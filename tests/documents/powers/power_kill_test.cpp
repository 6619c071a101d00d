// A process killed while it saves a power of attorney leaves all of the
// document's old lines or all of its new ones: the document and its lines
// are written in one transaction (framework/editing/record_editor.h), and
// whoever next opens the tables rolls a half-written one back.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <set>
#include <thread>

#include "core/app/working_environment.h"
#include "core/services/lock_wait.h"
#include "framework/editing/record_editor.h"
#include "framework/support/test_installation.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::documents::testing {
namespace {

using values::Value;

class PowerKillTest : public fwtest::FrameworkTest {
protected:
    std::unique_ptr<tables::DataSession> session() {
        auto s = std::make_unique<tables::DataSession>();
        core::setenvir(*s);
        s->setDefaultFolder(app().session().defaultFolder());
        s->setSearchPath(app().session().searchPath());
        return s;
    }
    /// The texts of document 1's lines, as a fresh session reads them.
    std::vector<std::string> lines() {
        auto s = session();
        tables::Table& t = s->open("dov_sod", {.readOnly = true});
        std::vector<std::string> texts;
        for (t.goTop(); !t.eof(); t.skip())
            if (t.value("id") == Value(1)) texts.push_back(values::trimmedText(t.value("text")));
        return texts;
    }
};

/// The lines of one generation: `count` lines "g<generation> <n>".
std::vector<std::string> generation(int g, int count) {
    std::vector<std::string> texts;
    for (int n = 1; n <= count; ++n)
        texts.push_back("g" + std::to_string(g) + " " + std::to_string(n));
    return texts;
}
int countOf(int g) {
    return 20 + (g % 3) * 15;  // 20, 35 or 50 lines
}

/// The worker: saves document 1 again and again, each time with the lines
/// of the next generation in place of the last, until it is killed.
[[noreturn]] void saveForever(core::aplication& app, int firstGeneration) {
    tables::DataSession s;
    core::setenvir(s);
    s.setDefaultFolder(app.session().defaultFolder());
    s.setSearchPath(app.session().searchPath());
    for (const char* alias : {"dover", "dov_sod", "lock", "log", "event"}) s.open(alias);
    core::setLockWait([](const std::string&, int) { return true; });
    for (int g = firstGeneration;; ++g) {
        framework::RecordCopies copies;
        framework::RecordEditor editor(app, s, copies);
        if (!editor.begin({.alias = "dover", .mode = 3, .key = Value(1)})) _exit(3);
        tables::Table& rows = s.table("tmpdata");
        for (rows.goTop(); !rows.eof(); rows.skip()) rows.markDeleted();
        for (const std::string& text : generation(g, countOf(g)))
            rows.append(std::vector<tables::Assignment>{{"text", text}, {"ei", std::string("шт")}});
        editor.record()["num"] = Value(g);
        if (editor.save() != framework::SaveOutcome::Saved) _exit(4);
    }
}

TEST_F(PowerKillTest, AKilledSaveLeavesAllOldLinesOrAllNewOnes) {
    {
        auto s = session();
        s->open("dover").append(std::vector<tables::Assignment>{{"id", 1}, {"num", 0}});
        tables::Table& t = s->open("dov_sod");
        for (const std::string& text : generation(0, countOf(0)))
            t.append(std::vector<tables::Assignment>{{"id", 1}, {"text", text}});
    }
    std::mt19937 random(20261229);
    std::set<int> seen;  // the generations found after the kills
    int next = 1;
    for (int round = 0; round < 12; ++round) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) saveForever(app(), next);
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + random() % 120));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the worker ended by itself: " << status;

        const std::vector<std::string> found = lines();
        ASSERT_FALSE(found.empty());
        const int g = std::stoi(found.front().substr(1));
        EXPECT_EQ(found, generation(g, countOf(g))) << "round " << round;
        auto s = session();
        tables::Table& doc = s->open("dover", {.readOnly = true});
        doc.goTop();
        EXPECT_EQ(doc.value("num"), Value(g)) << "the document and its lines go together";
        seen.insert(g);
        next = g + 1;
    }
    EXPECT_GT(seen.size(), 3u) << "the kills came while saves went on";
}

}  // namespace
}  // namespace plat::documents::testing
