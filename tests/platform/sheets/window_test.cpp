// A shown workbook tells the program of double and right clicks, on the
// program's own thread, and closes without a question after an edit.

#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <cstdlib>
#include <mutex>

#include "../../support/command_output.h"
#include "office_fixture.h"
#include "platform/sheets/sheets.h"

namespace plat::sheets {
namespace {

namespace t = testing_office;

// The command goes through the shell. Callers here ignore the status, so an xdotool call that
// fails shows up later, as an event that never arrives.
int run(const std::string& command) {
    return std::system(command.c_str());
}

// True when xdotool prints at least one window id. Its errors are dropped, so a missing display
// also reads as no window.
bool calcWindowShown() {
    return !plat::test::commandOutput(
                "xdotool search --onlyvisible --name 'LibreOffice Calc' 2>/dev/null")
                .empty();
}

// Written by the handlers and read by the test, which takes the mutex for the lists and the count.
// `claims` holds the rows the office asked about, `doubles` and `rights` the rows reported
// afterwards.
struct Seen {
    std::mutex mutex;
    std::vector<int> claims, doubles, rights;
    int closings = 0;
    bool offThread = false;
};

TEST(Window, ClicksReachTheProgramAndAnEditedWorkbookClosesWithoutAQuestion) {
    Office* o = office();
    ASSERT_NE(o, nullptr) << lastProblem();
    auto wb = o->create("");
    std::vector<std::vector<Cell>> rows;
    rows.push_back({std::string("Заголовок")});
    // Forty tall rows in a wide column make a fixed screen point fall on some data row. The test
    // does not assume which one; it learns that from the first claim.
    for (int r = 2; r <= 40; ++r) rows.push_back({std::string("Запись ") + std::to_string(r - 1)});
    std::vector<int> all;
    for (int r = 1; r <= 40; ++r) all.push_back(r);
    wb->apply({op::SetValues{1, 1, 1, rows}, op::SetRowHeights{1, all, 40.0},
               op::SetColumnWidth{1, 1, 60.0}});

    Seen seen;
    // Atomic because the claim handler may read it on another thread while the test sets it. -1
    // matches no row.
    std::atomic<int> bandRow{-1};
    auto onProgramThread = [&] {
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            seen.offThread = true;
    };
    WorkbookEvents events;
    // Answers at once whether the program takes the click, and is the one handler not held to the
    // program's thread. Row 1 and the band row are refused.
    events.claimsDoubleClick = [&](int, int row, int) {
        std::lock_guard lock(seen.mutex);
        seen.claims.push_back(row);
        return row >= 2 && row != bandRow;
    };
    events.doubleClick = [&](int, int row, int) {
        onProgramThread();
        std::lock_guard lock(seen.mutex);
        seen.doubles.push_back(row);
    };
    events.rightClick = [&](int, int row, int) {
        onProgramThread();
        std::lock_guard lock(seen.mutex);
        seen.rights.push_back(row);
    };
    events.closing = [&] {
        onProgramThread();
        std::lock_guard lock(seen.mutex);
        ++seen.closings;
    };
    wb->bindEvents(events);
    wb->show(1, false);
    EXPECT_TRUE(wb->isShown());
    // The handlers are posted to this thread, so waiting has to pump; a plain sleep would keep
    // them from running.
    ASSERT_TRUE(t::pumpUntil(30000, calcWindowShown)) << "the workbook did not show";
    t::pump(1500);
    const std::string window = plat::test::commandOutput(
        "xdotool search --onlyvisible --name 'LibreOffice Calc' | head -1");
    run("xdotool windowactivate --sync " + window + " >/dev/null 2>&1");
    if (const char* shots = std::getenv("PLAT_SHOTS"))
        run(std::string("import -window root ") + shots + "/shown.png");

    // A data row: claimed there, handled here, with the same row.
    run("xdotool mousemove 200 420 click --repeat 2 --delay 80 1");
    ASSERT_TRUE(t::pumpUntil(10000, [&] {
        std::lock_guard lock(seen.mutex);
        return !seen.doubles.empty();
    })) << "no double click reached the program";
    int row = 0;
    {
        std::lock_guard lock(seen.mutex);
        // One double click must ask exactly once, and the row it asks about is the one the later
        // steps reuse.
        ASSERT_EQ(seen.claims.size(), 1u);
        row = seen.claims[0];
        EXPECT_GE(row, 2);
        EXPECT_EQ(seen.doubles, std::vector<int>{row});
    }

    // The same row as a band row: refused there, so nothing follows here.
    bandRow = row;
    t::pump(1000);  // two clicks more would count as a third and a fourth
    run("xdotool mousemove 200 420 click --repeat 2 --delay 80 1");
    // Nothing is expected to arrive, so there is no condition to wait for, only a fixed time.
    t::pump(1500);
    // A refused double click is left to Calc, which starts editing the cell; Escape ends that
    // before the next click.
    run("xdotool key Escape");
    {
        std::lock_guard lock(seen.mutex);
        EXPECT_EQ(seen.claims.size(), 2u);
        EXPECT_EQ(seen.doubles.size(), 1u);
    }

    t::pump(1000);
    run("xdotool mousemove 200 420 click 3");
    ASSERT_TRUE(t::pumpUntil(10000, [&] {
        std::lock_guard lock(seen.mutex);
        return !seen.rights.empty();
    })) << "no right click reached the program";
    run("xdotool key Escape");
    {
        std::lock_guard lock(seen.mutex);
        // The row is still the band row here: right clicks are reported without a claim.
        EXPECT_EQ(seen.rights, std::vector<int>{row});
    }

    // An edit, then the user closes the window: no question, the program hears of it.
    run("xdotool mousemove 200 420 click 1");
    t::pump(300);
    run("xdotool type --delay 30 'pravka'");
    // Return commits the typed text; until then it is only in the cell's editor and the snapshot
    // would not have it.
    run("xdotool key Return");
    t::pump(500);
    auto snap = wb->snapshot(1);
    EXPECT_EQ(snap.values[static_cast<size_t>(row) - 1][0], Cell(std::string("pravka")));
    if (const char* shots = std::getenv("PLAT_SHOTS"))
        run(std::string("import -window root ") + shots + "/edited.png");
    run("xdotool key ctrl+w");
    EXPECT_TRUE(t::pumpUntil(15000, [&] { return !wb->isOpen(); })) << "the workbook stayed open";
    // Waited for separately, since the workbook can count as closed before the posted handler has
    // run here.
    EXPECT_TRUE(t::pumpUntil(5000, [&] {
        std::lock_guard lock(seen.mutex);
        return seen.closings == 1;
    }));
    t::pump(1000);
    if (const char* shots = std::getenv("PLAT_SHOTS"))
        run(std::string("import -window root ") + shots + "/closed.png");
    EXPECT_FALSE(calcWindowShown()) << "a window (a question?) is left";
    // Searches for the wider name, to catch any LibreOffice window that is not a Calc one.
    EXPECT_TRUE(t::pumpUntil(5000, [] {
        return plat::test::commandOutput(
                   "xdotool search --onlyvisible --name 'LibreOffice' 2>/dev/null")
            .empty();
    })) << "the office stays in sight without a workbook";
    EXPECT_FALSE(seen.offThread) << "a handler ran on the office's thread";
}

TEST(Window, AShownWorkbookIsLeftToTheUserAtExit) {
    Office* o = office();
    ASSERT_NE(o, nullptr) << lastProblem();
    auto wb = o->create("");
    wb->show(1, true);
    ASSERT_TRUE(t::pumpUntil(30000, calcWindowShown));
    pid_t pid = t::officePid();
    // Unlike the hidden office in the other tests, one with a shown workbook must survive this
    // call.
    shutdown();
    t::pump(1000);
    EXPECT_EQ(t::officePid(), pid);
    EXPECT_TRUE(calcWindowShown());
    // The program, started again, finds its office and carries on with it.
    Office* again = office();
    ASSERT_NE(again, nullptr) << lastProblem();
    EXPECT_EQ(again->create("")->sheetNames().size(), 1u);
    // The same pid means the office was found again and no second one started. As shutdown()
    // leaves it running, the test ends it itself.
    EXPECT_EQ(t::officePid(), pid);
    ::kill(pid, SIGKILL);
}

}  // namespace
}  // namespace plat::sheets
