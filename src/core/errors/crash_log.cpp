/*
 * Writes one report to a log file when a fatal signal or std::terminate ends the process, then
 * lets the default action finish it. Both handlers capture a stack, turn it into text through
 * crashReport and hand that to append. They share the flag dying, so whichever comes first writes
 * the report. logPath has to be set before the handlers are in place, and installCrashHandlers
 * keeps that order.
 */
#include "core/errors/crash_log.h"

#include <fcntl.h>
#include <signal.h>
#include <ucontext.h>
#include <unistd.h>

#include <cxxabi.h>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <exception>
#include <typeinfo>

#include "core/errors/call_stack.h"
#include "platform/os/clock.h"
#include "platform/os/paths.h"

namespace plat::core {

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

std::string logPath;
// exchange returns the old value, so a single caller sees false; a second fatal signal raised
// while the report is being built goes straight on to the default action.
std::atomic<bool> dying{false};
// Room for the handler when the stack itself has overflowed.
alignas(16) char alternateStack[1 << 20];

void append(const std::string& text) {
    const int fd = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    size_t done = 0;
    while (done < text.size()) {
        // write may take only part of the text, so the loop resumes at done; an error ends it and
        // leaves what was already written.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
}

// Returns the address of the interrupted instruction, not of the memory it touched; null on other
// processors.
void* faultAddress(void* context) {
#if defined(__x86_64__)
    return reinterpret_cast<void*>(static_cast<ucontext_t*>(context)->uc_mcontext.gregs[REG_RIP]);
#elif defined(__aarch64__)
    return reinterpret_cast<void*>(static_cast<ucontext_t*>(context)->uc_mcontext.pc);
#else
    (void)context;
    return nullptr;
#endif
}

// The signal stays blocked while its own handler runs, so the closing raise takes effect, by then
// with the default action, once the handler returns.
void onSignal(int signal, siginfo_t*, void* context) {
    if (!dying.exchange(true)) {
        RawStack stack = captureStack();
        // The stack from the faulting instruction on; the handler's own
        // frames are not the program's.
        auto at = std::find(stack.begin(), stack.end(), faultAddress(context));
        // Frames {handler, trampoline, fault, caller} become {fault, caller}; when the address is
        // not among them the stack is kept whole.
        if (at != stack.end()) stack.erase(stack.begin(), at);
        // The abbreviation comes without its prefix ("SEGV"), hence the "SIG" in the text; an
        // unknown number gives null and prints as "?".
        const char* name = sigabbrev_np(signal);
        append(crashReport(
            std::string("Сигнал SIG") + (name ? name : "?") + " (" + strsignal(signal) + ")",
            stackText(resolveStack(stack))));
    }
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

std::string describe(const std::exception_ptr& error) {
    std::string text = "Неперехваченное исключение";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        int status = 0;
        // The demangled name is allocated with malloc and freed below; on failure it is null and
        // the raw type name is printed instead.
        char* type = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
        text += std::string(" ") + (type ? type : typeid(e).name()) + " : " + e.what();
        std::free(type);
    } catch (...) {
    }
    return text;
}

void onTerminate() {
    if (!dying.exchange(true)) {
        const std::exception_ptr error = std::current_exception();
        RawStack stack = error ? stackAtThrow(error) : RawStack();
        // With no exception, or none whose throw was recorded, the stack of this handler is the
        // best there is.
        if (stack.empty()) stack = captureStack();
        append(
            crashReport(error ? describe(error) : std::string("Аварийное завершение (terminate)"),
                        stackText(resolveStack(stack))));
    }
    ::signal(SIGABRT, SIG_DFL);
    // SIGABRT is back at its default action by now, so this abort does not enter onSignal.
    std::abort();
}

}  // namespace

std::string crashReport(const std::string& cause, const std::string& stack) {
    char program[4096] = {};
    // readlink adds no terminator, so one byte is held back for it; on failure the zeroed buffer
    // prints as an empty name.
    const ssize_t n = ::readlink("/proc/self/exe", program, sizeof program - 1);
    if (n > 0) program[n] = '\0';
    return "*======= " + os::clock().now().toString() + "\r\n" + cause + "\r\n" +
           "Программа : " + program + " (процесс " + std::to_string(::getpid()) + ")\r\n" + stack +
           "\r\n";
}

void installCrashHandlers(const std::string& programFolder) {
    // Set ahead of the installed check, so that a repeated call still changes the path before it
    // returns.
    logPath = os::joinPath(programFolder, kCrashLog);
    static bool installed = false;
    if (installed) return;
    installed = true;
    stack_t alternate{};
    alternate.ss_sp = alternateStack;
    alternate.ss_size = sizeof alternateStack;
    // SA_ONSTACK below has an effect only in a thread that has registered such a stack, here the
    // calling one.
    sigaltstack(&alternate, nullptr);
    struct sigaction action {};
    action.sa_sigaction = onSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int s : kSignals) sigaction(s, &action, nullptr);
    std::set_terminate(onTerminate);
}

}  // namespace plat::core
