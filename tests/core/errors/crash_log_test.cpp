// A crash leaves the crash log in the program folder, with its stack.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>

#include "core/errors/crash_log.h"
#include "errors_fixture.h"

namespace plat::core::testing {
namespace {

// The undefined-behaviour checker would stop these before the processor does.
__attribute__((noinline, no_sanitize("undefined"))) void writeThroughNull() {
    volatile int* nowhere = nullptr;
    *nowhere = 1;
}

__attribute__((noinline)) void abortTheProgram() {
    std::abort();
}

__attribute__((noinline)) void throwUncaught() {
    throw std::runtime_error("Никто не поймал");
}

// The test's own frames would catch the exception; nothing catches it here.
void escapeUncaught() noexcept {
    throwUncaught();
}

__attribute__((noinline, no_sanitize("undefined"))) void divideByZero() {
    volatile int one = 1, zero = 0;
    volatile int n = one / zero;
    (void)n;
}

struct CrashCase {
    const char* function;
    void (*crash)();
    int signal;
    const char* cause;
};

class CrashLogTest : public ErrorsTest {
protected:
    /// Runs `crash` in a child process with the handlers installed; the
    /// signal that ended the child.
    int crashChild(void (*crash)()) {
        const pid_t child = fork();
        if (child == 0) {
            installCrashHandlers(programFolder());
            crash();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }
    std::string crashLog() {
        std::ifstream in(programFolder() + "/" + kCrashLog);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(CrashLogTest, EachKindOfCrashLeavesItsCauseAndStack) {
    const CrashCase cases[] = {
        {"writeThroughNull", writeThroughNull, SIGSEGV, "Сигнал SIGSEGV"},
        {"abortTheProgram", abortTheProgram, SIGABRT, "Сигнал SIGABRT"},
        {"throwUncaught", escapeUncaught, SIGABRT,
         "Неперехваченное исключение std::runtime_error : Никто не поймал"},
        {"divideByZero", divideByZero, SIGFPE, "Сигнал SIGFPE"},
    };
    for (const CrashCase& c : cases) {
        SCOPED_TRACE(c.function);
        std::filesystem::remove(programFolder() + "/" + kCrashLog);
        EXPECT_EQ(crashChild(c.crash), c.signal) << "the process still dies of its cause";
        const std::string log = crashLog();
        EXPECT_EQ(log.rfind("*======= ", 0), 0u) << log;
        EXPECT_NE(log.find("\r\n" + std::string(c.cause)), std::string::npos) << log;
        EXPECT_NE(log.find("*-------Уровень (1)\r\n"), std::string::npos) << log;
        EXPECT_NE(log.find("::" + std::string(c.function) + "()\r\n"), std::string::npos) << log;
        EXPECT_NE(log.find("crash_log_test.cpp\r\n"), std::string::npos) << log;
    }
}

TEST_F(CrashLogTest, ALaterCrashIsAppended) {
    crashChild(abortTheProgram);
    crashChild(writeThroughNull);
    const std::string log = crashLog();
    const size_t second = log.find("*======= ", 1);
    ASSERT_NE(second, std::string::npos);
    EXPECT_NE(log.find("SIGABRT"), std::string::npos);
    EXPECT_GT(log.find("SIGSEGV"), second);
}

}  // namespace
}  // namespace plat::core::testing
