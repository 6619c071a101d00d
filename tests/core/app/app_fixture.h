#pragma once
// The application object over a fresh installation, and other copies of the
// program as real processes that hold their locks until told to end or are
// killed.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "../services/installation.h"
#include "core/app/application.h"
#include "core/app/start_gates.h"
#include "platform/tables/table.h"

namespace plat::core::testing {

/// Another copy of the program: `body` runs in a child process, which then
/// reports ready and waits, keeping what the body returned, until finish()
/// (or kill()).
class OtherCopy {
public:
    using Body = std::function<std::shared_ptr<void>()>;
    explicit OtherCopy(const Body& body) {
        if (pipe(ready_) != 0 || pipe(go_) != 0) throw std::runtime_error("pipe");
        pid_ = fork();
        if (pid_ == 0) {
            // A copy of its own: none of the parent's open files (and so none
            // of the locks that live on them) comes along.
            for (int fd = 3; fd < 1024; ++fd)
                if (fd != ready_[1] && fd != go_[0]) close(fd);
            char c = 1;
            std::shared_ptr<void> kept;
            try {
                kept = body();
            } catch (...) {
                c = 2;
            }
            if (write(ready_[1], &c, 1) != 1) _exit(3);
            if (read(go_[0], &c, 1) < 0) _exit(4);
            kept.reset();  // a clean end: destructors run
            _exit(0);
        }
        close(ready_[1]);
        close(go_[0]);
        char c = 0;
        ok_ = read(ready_[0], &c, 1) == 1 && c == 1;
    }
    ~OtherCopy() {
        if (pid_ > 0) kill();
    }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;

    /// The body ran without an exception.
    bool ready() const { return ok_; }
    /// Lets the child end normally; its exit status.
    int finish() {
        char c = 0;
        if (write(go_[1], &c, 1) != 1) return -1;
        return reap();
    }
    /// Ends the child at once, as a crash or a killed process would.
    void kill() {
        ::kill(pid_, SIGKILL);
        reap();
    }

private:
    int reap() {
        int status = -1;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        close(ready_[0]);
        close(go_[1]);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int ready_[2]{};
    int go_[2]{};
    pid_t pid_ = -1;
    bool ok_ = false;
};

class AppTest : public InstallationTest {
protected:
    ApplicationOptions options(const std::string& working) const {
        return {.cappname = "plat_por",
                .cmainwindcaption = "Платежные поручения",
                .programFolder = program(),
                .workingFolder = working,
                .machineName = "pc1",
                .networkUser = "ivan"};
    }
    /// A copy started in `working` (the test's working folder by default),
    /// through the profile gate.
    std::unique_ptr<aplication> start(std::string working = {}) const {
        if (working.empty()) working = work();
        std::filesystem::create_directories(working);
        auto app = aplication::create(options(working));
        app->createStartProperties();
        OpenProfile(*app);
        return app;
    }
    /// A copy that has passed the gates, logged in and registered.
    std::unique_ptr<aplication> registered(std::string working, std::string user = "admin") const {
        auto app = start(std::move(working));
        app->user_name = std::move(user);
        app->openSystemTables();
        app->registerSession();
        return app;
    }
    /// The rows of the session registry as "fio|pathstr|deleted|texit set".
    std::vector<std::string> registry() const {
        tables::DataSession s;
        tables::Table& reset = s.open(program() + "/reset.dbf", {.readOnly = true});
        s.settings().deletedHidden = false;
        std::vector<std::string> rows;
        for (reset.goTop(); !reset.eof(); reset.skip()) {
            std::string fio = reset.value("fio").text(), path = reset.value("pathstr").text();
            while (!fio.empty() && fio.back() == ' ') fio.pop_back();
            while (!path.empty() && path.back() == ' ') path.pop_back();
            rows.push_back(fio + "|" + path + "|" + (reset.isDeleted() ? "deleted" : "live") + "|" +
                           (reset.value("texit").isEmpty() ? "" : "texit"));
        }
        return rows;
    }
};

}  // namespace plat::core::testing
