#pragma once
// Copies of the program in processes of their own (session_holder.cpp),
// started for a test and ended with it.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>

namespace plat::admin::journals::testing {

class SessionProcess {
public:
    SessionProcess(const std::string& programFolder, const std::string& computer,
                   const std::string& fio, const std::string& mode) {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) throw std::runtime_error("no pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(pipeEnds[1], STDOUT_FILENO);
            ::close(pipeEnds[0]);
            ::close(pipeEnds[1]);
            ::execl(SESSION_HOLDER, SESSION_HOLDER, programFolder.c_str(), computer.c_str(),
                    fio.c_str(), mode.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(pipeEnds[1]);
        out_ = pipeEnds[0];
        const std::string ready = line();
        if (ready.rfind("ready ", 0) != 0) throw std::runtime_error("no session: " + ready);
        recno = static_cast<uint32_t>(std::stoul(ready.substr(6)));
    }
    ~SessionProcess() {
        kill();
        ::close(out_);
    }
    SessionProcess(const SessionProcess&) = delete;
    SessionProcess& operator=(const SessionProcess&) = delete;

    /// The next line it printed; empty when none came within the time.
    std::string line(std::chrono::milliseconds within = std::chrono::seconds(10)) {
        const auto deadline = std::chrono::steady_clock::now() + within;
        for (;;) {
            const size_t end = buffer_.find('\n');
            if (end != std::string::npos) {
                std::string l = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return l;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return {};
            pollfd p{out_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return {};
            char chunk[256];
            const ssize_t n = ::read(out_, chunk, sizeof chunk);
            if (n <= 0) return {};
            buffer_.append(chunk, static_cast<size_t>(n));
        }
    }
    /// Killed as a crash or a power cut kills it: nothing of it runs on.
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }
    /// Waits for a process that ends by itself.
    void waitForEnd() {
        if (pid_ <= 0) return;
        ::waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

    uint32_t recno = 0;

private:
    pid_t pid_ = 0;
    int out_ = -1;
    std::string buffer_;
};

}  // namespace plat::admin::journals::testing
