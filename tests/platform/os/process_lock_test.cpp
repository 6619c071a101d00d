// Locks of the real file system between two processes, and what only a real
// disk can show.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <thread>

#include "vfs_fixture.h"

namespace plat::os::testing {
namespace {

constexpr uint64_t kRecord = (uint64_t{1} << 40) + 16 + 7;

/// A child process that opens the file itself and answers one-letter orders
/// over a pipe: 'x' try the exclusive lock, 's' try the shared one, 'w' wait
/// for the exclusive one, 'u' unlock, 'q' quit.  Each answer is '1' or '0'.
class LockChild {
public:
    explicit LockChild(const std::string& path) {
        ::signal(SIGPIPE, SIG_IGN);  // a child that died must fail the test, not end it
        int toChild[2], fromChild[2];
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ < 0) throw std::runtime_error("fork");
        if (pid_ == 0) {
            ::close(toChild[1]);
            ::close(fromChild[0]);
            ::_exit(serve(path, toChild[0], fromChild[1]));
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        out_ = toChild[1];
        in_ = fromChild[0];
    }

    ~LockChild() {
        if (pid_ > 0) {
            char order = 'q';
            if (::write(out_, &order, 1) == 1) receive();
            reap();
        }
        ::close(out_);
        ::close(in_);
    }

    /// The child's answer; '-' when it has gone.
    char ask(char order) {
        send(order);
        return receive();
    }
    void send(char order) { ASSERT_EQ(::write(out_, &order, 1), 1); }
    char receive() {
        char answer = '-';
        return ::read(in_, &answer, 1) == 1 ? answer : '-';
    }
    bool answerWaiting() {
        pollfd p = {in_, POLLIN, 0};
        return ::poll(&p, 1, 0) > 0;
    }

    void killHard() {
        ::kill(pid_, SIGKILL);
        reap();
    }

private:
    void reap() {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
    }

    static int serve(const std::string& path, int in, int out) {
        try {
            auto file = realVfs().open(path, {});
            for (char order; ::read(in, &order, 1) == 1;) {
                bool ok = true;
                if (order == 'x') ok = file->lock(kRecord, 1, LockKind::Exclusive, false);
                if (order == 's') ok = file->lock(kRecord, 1, LockKind::Shared, false);
                if (order == 'w') ok = file->lock(kRecord, 1, LockKind::Exclusive, true);
                if (order == 'u') file->unlock(kRecord, 1);
                const char answer = ok ? '1' : '0';
                if (::write(out, &answer, 1) != 1 || order == 'q') break;
            }
            return 0;
        } catch (...) {
            return 1;
        }
    }

    pid_t pid_ = -1;
    int out_ = -1;
    int in_ = -1;
};

class ProcessLockTest : public ::testing::Test {
protected:
    ProcessLockTest() : path_(dir_.path() + "/reset.dbf") {
        realVfs().open(path_, {.create = true})->write(0, std::string_view("x"));
    }
    std::unique_ptr<File> open() { return realVfs().open(path_, {}); }

    TempDir dir_;
    std::string path_;
};

TEST_F(ProcessLockTest, ChildsLockExcludesParent) {
    LockChild child(path_);
    auto file = open();
    ASSERT_EQ(child.ask('x'), '1');
    EXPECT_FALSE(file->canLock(kRecord, 1, LockKind::Shared));
    EXPECT_FALSE(file->lock(kRecord, 1, LockKind::Shared, false));
    ASSERT_EQ(child.ask('u'), '1');
    EXPECT_TRUE(file->lock(kRecord, 1, LockKind::Shared, false));
    EXPECT_EQ(child.ask('s'), '1');  // readers share
    EXPECT_EQ(child.ask('x'), '0');
}

TEST_F(ProcessLockTest, LockDiesWithItsProcess) {
    LockChild child(path_);
    auto file = open();
    ASSERT_EQ(child.ask('x'), '1');
    EXPECT_FALSE(file->lock(kRecord, 1, LockKind::Exclusive, false));
    child.killHard();
    EXPECT_TRUE(file->lock(kRecord, 1, LockKind::Exclusive, false));
}

/// True once /proc/locks shows a lock request waiting on the file's inode.
bool someoneWaitsOn(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return false;
    const std::string inode = ":" + std::to_string(st.st_ino) + " ";
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        if (line.find("->") != std::string::npos && line.find(inode) != std::string::npos)
            return true;
    }
    return false;
}

TEST_F(ProcessLockTest, ChildWaitsUntilParentReleases) {
    auto file = open();
    ASSERT_TRUE(file->lock(kRecord, 1, LockKind::Exclusive, false));
    LockChild child(path_);
    EXPECT_EQ(child.ask('x'), '0');
    child.send('w');
    // Wait until the kernel lists the child's request as blocked (a child
    // that does not block would answer instead); then it must not have answered.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!someoneWaitsOn(path_) && !child.answerWaiting()) {
        ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the child never waited";
        std::this_thread::yield();
    }
    EXPECT_FALSE(child.answerWaiting());
    file->unlock(kRecord, 1);
    EXPECT_EQ(child.receive(), '1');
    EXPECT_FALSE(file->canLock(kRecord, 1, LockKind::Shared));
}

TEST(RealVfsTest, FullDiskIsReported) {
    auto full = realVfs().open("/dev/full", {});
    try {
        full->write(0, std::string_view("x"));
        FAIL() << "writing to /dev/full must throw";
    } catch (const IoError& e) {
        EXPECT_TRUE(e.diskFull());
        EXPECT_EQ(e.path(), "/dev/full");
    }
}

}  // namespace
}  // namespace plat::os::testing
