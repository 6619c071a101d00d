// The wait for the office: the call runs on a worker thread, the program's
// thread keeps painting and shows progress, and a silent office is ended.

#include <signal.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <chrono>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/uno/Exception.hpp>
#include <condition_variable>
#include <exception>
#include <thread>

#include "platform/sheets/uno/uno_common.h"

namespace plat::sheets::uno {
namespace {

// Runs a blocking office call on a worker thread while the calling thread watches it, and turns
// what went wrong into a SheetError. The worker leaves its outcome in a Shared record; the watcher
// wakes at short intervals to read the job's counter, report progress, let Qt handle events, and
// check that the office process lives and the counter still moves. A lost or silent office marks
// the Connection dead, after which wait() refuses new jobs at once.
std::mutex hookMutex;
std::function<void(int, int)> progressHook;

bool onProgramThread() {
    auto* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// For a child process, waitpid returns its pid once it has ended and also reaps it, or 0 while it
// runs. ECHILD means the process is no child of ours, so signal 0 is used to probe whether it
// exists. A pid of 0 or less is never reported as gone.
bool processGone(pid_t pid) {
    if (pid <= 0) return false;
    int status = 0;
    pid_t r = ::waitpid(pid, &status, WNOHANG);
    return r == pid || (r < 0 && errno == ECHILD && ::kill(pid, 0) != 0);
}

struct Shared {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool gone = false;  // the office went away under the call
    std::string failure;
};

}  // namespace

// The dead flag is set before the signal, so new waits are refused while the process is ending.
// Clearing pid keeps a second call from signalling a number the system may have reused.
void Connection::kill() {
    dead = true;
    if (pid > 0) {
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        pid = 0;
    }
}

void setProgressHook(std::function<void(int, int)> hook) {
    std::lock_guard lock(hookMutex);
    progressHook = std::move(hook);
}

void wait(Connection& c, const std::string& what, int total,
          const std::function<void(std::atomic<int>&)>& job) {
    if (c.dead) throw SheetError(what + ": LibreOffice Calc не работает, повторите действие");
    auto shared = std::make_shared<Shared>();
    auto counter = std::make_shared<std::atomic<int>>(0);
    auto task = std::make_shared<std::function<void(std::atomic<int>&)>>(job);
    std::thread worker([shared, counter, task] {
        std::string failure;
        bool gone = false;
        try {
            (*task)(*counter);
        } catch (const css::lang::DisposedException& e) {
            gone = true;
            failure = s(e.Message);
        } catch (const css::uno::Exception& e) {
            failure = s(e.Message);
            // An empty failure text means success to the waiting thread, so an exception without a
            // message needs a text of its own.
            if (failure.empty()) failure = "ошибка LibreOffice Calc";
        } catch (const SheetError& e) {
            failure = e.what();
        } catch (const std::exception& e) {
            failure = e.what();
        } catch (...) {
            failure = "неизвестная ошибка";
        }
        // The lock covers all three fields, so the waiter cannot see done without the matching
        // gone and failure.
        std::lock_guard lock(shared->mutex);
        shared->done = true;
        shared->gone = gone;
        shared->failure = failure;
        shared->finished.notify_all();
    });

    using Clock = std::chrono::steady_clock;
    const bool pump = onProgramThread();
    auto lastChange = Clock::now();
    // Starting at -1 makes the first reading, 0, count as a change. A job that never raises the
    // counter therefore has about answerSeconds for its whole run, while one that counts restarts
    // the clock at each change.
    int lastDone = -1;
    bool hung = false;
    std::unique_lock lock(shared->mutex);
    while (!shared->done) {
        shared->finished.wait_for(lock, std::chrono::milliseconds(pump ? 30 : 200));
        if (shared->done) break;
        lock.unlock();
        int done = counter->load();
        if (done != lastDone) {
            lastDone = done;
            lastChange = Clock::now();
        }
        if (pump) {
            std::function<void(int, int)> hook;
            {
                // The hook is copied and called without the lock, so it may itself call
                // setProgressHook without blocking.
                std::lock_guard h(hookMutex);
                hook = progressHook;
            }
            if (hook) hook(done, total);
            // This delivers user input and queued calls too, so other program code can run in the
            // middle of a wait.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        if (!c.dead && !c.starting && processGone(c.pid)) {
            c.pid = 0;
            c.dead = true;
            lastChange = Clock::now();
        } else if (!c.dead && Clock::now() - lastChange > std::chrono::seconds(c.answerSeconds)) {
            hung = true;
            c.kill();
            lastChange = Clock::now();
        }
        // Once the office is ended, its calls come back at once with an error.
        lock.lock();
    }
    bool gone = shared->gone;
    std::string failure = shared->failure;
    lock.unlock();
    worker.join();
    if (gone) c.dead = true;
    // Tested first, because killing the office usually makes the job fail as well, and the message
    // should name the silence as the cause.
    if (hung)
        throw SheetError(what + ": LibreOffice Calc не отвечал " + std::to_string(c.answerSeconds) +
                         " с и был остановлен");
    if (c.dead && !failure.empty())
        throw SheetError(what + ": LibreOffice Calc неожиданно завершил работу");
    if (!failure.empty()) throw SheetError(what + ": " + failure);
}

void post(std::function<void()> action) {
    auto* app = QCoreApplication::instance();
    if (!app) {
        action();
        return;
    }
    // Queued even when the caller is on the program's thread, so the action waits for the event
    // loop, or for the event handling inside wait().
    QMetaObject::invokeMethod(app, std::move(action), Qt::QueuedConnection);
}

}  // namespace plat::sheets::uno
