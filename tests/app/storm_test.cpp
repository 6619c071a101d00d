// A seeded storm of keys and clicks over every form of the list of forms by
// name, in an installation filled with sample data.  Each form is opened by
// name and given random keys (Latin and Cyrillic letters, digits, editing
// and function keys, with Ctrl, Alt and Shift), clicks, double clicks and
// shortcut menus on its controls; whatever windows, menus and dialogs it
// opens get the same, and every question is answered at random.  Then the
// storm closes what is open and goes on to the next form.
//
// The storm runs under the program's own application object, whose last
// catch hands what leaves an event handler to the error handler.
// Afterwards no form is left open, no unexpected error was reported or
// logged, and no byte-range lock of the installation's files is held that
// was not held before the storm (the session's own, which stay while it
// lives): neither a table's write or file lock, nor a record lock, nor a
// named lock.  Under the sanitizers the storm also ends with no memory
// fault or leak.
//
// PLAT_STORM_SEED gives the seed, PLAT_STORM_STEPS the keys and clicks per
// form; a failure names both, so it can be run again.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPrintDialog>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "app/form_list.h"
#include "app/sample/sample.h"
#include "core/errors/error_handler.h"
#include "core/reports/shell_execute.h"
#include "core/shell/form_registry.h"
#include "framework/support/qt_app.h"
#include "framework/support/test_installation.h"
#include "platform/sheets/sheets.h"
#include "platform/tables/data_session.h"
#include "platform/tables/storage/lock_map.h"
#include "platform/tables/table.h"

namespace plat::app {
namespace {

namespace fs = std::filesystem;

uint64_t envNumber(const char* name, uint64_t otherwise) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : otherwise;
}

// --- the locks held on the installation's files, read from /proc/locks ---

struct HeldLock {
    std::string file;
    std::string kind;  // READ or WRITE
    uint64_t start = 0, end = 0;
    auto operator<=>(const HeldLock&) const = default;
};

std::string describe(const HeldLock& lock) {
    namespace lm = tables::lock_map;
    std::string range;
    if (lock.start == lm::kRead)
        range = "чтение";
    else if (lock.start == lm::kWrite)
        range = "запись";
    else if (lock.start == lm::kUse)
        range = "открытие";
    else if (lock.start == lm::kFile)
        range = "файл";
    else if (lock.start == lm::kRecord)
        range = "заголовок";
    else if (lock.start > lm::kRecord)
        range = "запись " + std::to_string(lock.start - lm::kRecord);
    else
        range = std::to_string(lock.start);
    return lock.file + " " + lock.kind + " " + range + "…" + std::to_string(lock.end);
}

/// Every lock of any holder on a file below `root`.
std::multiset<HeldLock> locksBelow(const fs::path& root) {
    std::map<ino_t, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) {
            struct stat st {};
            if (::stat(entry.path().c_str(), &st) == 0)
                files[st.st_ino] = fs::relative(entry.path(), root).string();
        }
    std::multiset<HeldLock> held;
    std::ifstream in("/proc/locks");
    for (std::string line; std::getline(in, line);) {
        if (line.find("->") != std::string::npos) continue;  // a waiter, not a holder
        std::istringstream fields(line);
        std::string id, type, advisory, kind, pid, device, start, end;
        fields >> id >> type >> advisory >> kind >> pid >> device >> start >> end;
        const auto colon = device.rfind(':');
        if (colon == std::string::npos) continue;
        const auto file = files.find(std::strtoull(device.c_str() + colon + 1, nullptr, 10));
        if (file == files.end()) continue;
        held.insert({file->second, kind, std::strtoull(start.c_str(), nullptr, 10),
                     end == "EOF" ? UINT64_MAX : std::strtoull(end.c_str(), nullptr, 10)});
    }
    return held;
}

// --- the storm ---

/// Answers every question at random and records the unexpected errors.
class StormInteraction final : public core::Interaction {
public:
    explicit StormInteraction(std::mt19937_64& random) : random_(random) {
        core::setInteraction(this);
    }
    ~StormInteraction() override { core::setInteraction(nullptr); }

    bool alert(const core::Alert&) override { return random_() % 2 == 0; }
    void status(const std::string&) override {}
    void progressStart(int, const std::string&) override {}
    void progressStep(int, const std::string&) override {}
    void progressEnd() override {}
    core::ErrorChoice errorBox(const core::ErrorBox& box) override {
        errors.push_back((where ? where() + ": " : std::string()) + box.text);
        return core::ErrorChoice::Ignore;
    }
    // The holder of a lock is this same program: waiting would never end.
    bool waitForLock(const std::string&, int) override { return false; }
    void lockWaitEnded() override {}

    std::vector<std::string> errors;
    std::function<std::string()> where;  // the storm's place, for the errors

private:
    std::mt19937_64& random_;
};

struct StormKey {
    Qt::Key key;
    char16_t text;  // 0: none
};

// Letters of both layouts, digits and signs, and the keys forms answer to.
const std::vector<StormKey>& stormKeys() {
    static const std::vector<StormKey> keys = [] {
        std::vector<StormKey> k;
        for (char c = 'A'; c <= 'Z'; ++c) k.push_back({Qt::Key(c), char16_t(c - 'A' + 'a')});
        for (char c = '0'; c <= '9'; ++c) k.push_back({Qt::Key(c), char16_t(c)});
        for (char16_t c : std::u16string(u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"))
            k.push_back({Qt::Key(c), char16_t(QChar(c).toLower().unicode())});
        for (char16_t c : std::u16string(u" .,-+*/:;\"'()")) k.push_back({Qt::Key(c), c});
        for (Qt::Key key :
             {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Up, Qt::Key_Down,
              Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,
              Qt::Key_End, Qt::Key_Insert, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Space})
            for (int twice = 0; twice < 2; ++twice) k.push_back({key, 0});
        for (int f = 0; f < 12; ++f) k.push_back({Qt::Key(Qt::Key_F1 + f), 0});
        k.push_back({Qt::Key_Escape, 0});
        return k;
    }();
    return keys;
}

class Storm {
public:
    Storm(core::FormRegistry& forms, std::vector<std::string> names, uint64_t seed, int steps)
        : forms_(forms), names_(std::move(names)), random_(seed), steps_(steps) {}

    /// Runs the storm over every form; false when it did not end in time.
    /// A storm that stands still for a minute (a wait that never ends) is
    /// ended with the seed and the place on the error output.
    bool run(int seconds, const std::string& seed) {
        std::atomic<bool> over{false};
        std::thread watchdog([&] {
            uint64_t seen = 0;
            for (int still = 0; !over; ++still) {
                std::this_thread::sleep_for(std::chrono::seconds(1));
                if (const uint64_t now = progress_; now != seen) {
                    seen = now;
                    still = 0;
                } else if (still >= 60) {
                    std::fprintf(stderr, "the storm stands still at %s (%s)\n", where().c_str(),
                                 seed.c_str());
                    std::abort();
                }
            }
        });
        QTimer::singleShot(0, &context_, [this] { step(); });
        QElapsedTimer clock;
        clock.start();
        // A command that quits the application ends every event loop; the
        // storm goes on in a new one.
        while (!done_ && clock.elapsed() < seconds * 1000) {
            QEventLoop loop;
            QTimer::singleShot(200, &loop, &QEventLoop::quit);
            loop.exec();
        }
        done_ = true;
        over = true;
        watchdog.join();
        return clock.elapsed() < seconds * 1000;
    }

    std::mt19937_64& random() { return random_; }
    /// Where the storm was: the form and the step.
    std::string where() const {
        const size_t form = next_;
        return (form ? names_[form - 1] : std::string("-")) + ", step " + std::to_string(step_);
    }
    std::vector<std::string> unclosed;

private:
    int pick(int n) { return static_cast<int>(random_() % uint64_t(n)); }
    bool chance(int percent) { return pick(100) < percent; }

    /// The window the user would be looking at.
    static QWidget* topmost() {
        if (QWidget* popup = QApplication::activePopupWidget()) return popup;
        if (QWidget* modal = QApplication::activeModalWidget()) return modal;
        QWidget* last = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && !(top->windowType() == Qt::ToolTip)) last = top;
        if (QWidget* active = QApplication::activeWindow(); active && active->isVisible())
            return active;
        return last;
    }
    /// A dialog of the platform's: the storm never types into one (it would
    /// make folders or print), it only closes it.
    static bool foreign(QWidget* window) {
        return qobject_cast<QFileDialog*>(window) || qobject_cast<QPrintDialog*>(window) ||
               qobject_cast<QColorDialog*>(window) || qobject_cast<QFontDialog*>(window);
    }

    void step() {
        if (done_) return;
        ++progress_;
        // The next step is due at once, before this one acts: a modal loop
        // that this step opens runs it, and the storm goes on inside.
        QTimer::singleShot(1, &context_, [this] { step(); });
        if (inOpen_) return;
        if (form_.empty() || left_ <= 0) {
            windDown();
            return;
        }
        --left_;
        ++step_;
        QWidget* window = topmost();
        if (!window) {  // the form closed itself: it is opened again for the steps left
            open(form_);
            return;
        }
        if (foreign(window)) {
            static_cast<QDialog*>(window)->reject();
            return;
        }
        if (qobject_cast<QMenu*>(window)) {
            static const Qt::Key menuKeys[] = {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up,
                                               Qt::Key_Return, Qt::Key_Escape};
            key(window, {menuKeys[pick(5)], 0}, Qt::NoModifier);
            return;
        }
        // A user's key or click goes to the window in front, which a click
        // makes the active one.
        if (window != QApplication::activeWindow()) QApplication::setActiveWindow(window);
        const int what = pick(100);
        if (what < 60) {
            QWidget* focus = QApplication::focusWidget();
            if (!focus || (focus != window && !window->isAncestorOf(focus))) focus = window;
            const auto& keys = stormKeys();
            Qt::KeyboardModifiers mods;
            if (chance(15)) mods |= Qt::ControlModifier;
            if (chance(8)) mods |= Qt::AltModifier;
            if (chance(10)) mods |= Qt::ShiftModifier;
            key(focus, keys[pick(int(keys.size()))], mods);
        } else {
            click(window, what);
        }
    }

    /// Whether a user could reach the widget now: it is shown and enabled,
    /// and no modal window or open menu other than its own stands before it.
    /// Events go straight to their widget, so the storm itself must not
    /// hand a hidden button the second half of a double click.
    static bool reachable(const QPointer<QWidget>& widget) {
        if (!widget || !widget->isVisible() || !widget->isEnabled()) return false;
        QWidget* popup = QApplication::activePopupWidget();
        QWidget* before = popup ? popup : QApplication::activeModalWidget();
        return !before || before == widget->window();
    }

    void key(QWidget* widget, StormKey k, Qt::KeyboardModifiers mods) {
        QPointer<QWidget> target(widget);
        const QString text = k.text && !(mods & (Qt::ControlModifier | Qt::AltModifier))
                                 ? QString(QChar(k.text))
                                 : QString();
        QTest::sendKeyEvent(QTest::Press, target, k.key, text, mods);
        if (reachable(target)) QTest::sendKeyEvent(QTest::Release, target, k.key, text, mods);
    }

    /// A click on one of the window's visible and enabled controls, the
    /// controls that take clicks more often than the others.
    void click(QWidget* window, int what) {
        std::vector<QWidget*> targets{window};
        for (QWidget* child : window->findChildren<QWidget*>()) {
            if (!child->isVisible() || !child->isEnabled() || child->window() != window) continue;
            const bool clickable =
                qobject_cast<QAbstractButton*>(child) || qobject_cast<QLineEdit*>(child) ||
                qobject_cast<QComboBox*>(child) || qobject_cast<QTabBar*>(child) ||
                qobject_cast<QAbstractItemView*>(child->parentWidget());
            for (int n = clickable ? 4 : 1; n > 0; --n) targets.push_back(child);
        }
        QPointer<QWidget> target(targets[pick(int(targets.size()))]);
        const QRect area = target->rect();
        const QPoint at(area.width() > 1 ? pick(area.width()) : 0,
                        area.height() > 1 ? pick(area.height()) : 0);
        if (what >= 92) {  // the shortcut menu
            QContextMenuEvent menu(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
            QApplication::sendEvent(target, &menu);
            return;
        }
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, at);
        if (!reachable(target)) return;
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, at);
        if (what >= 84 && reachable(target)) {  // a double click
            QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(at),
                              QPointF(target->mapToGlobal(at)), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(target, &twice);
            if (reachable(target)) QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, at);
        }
    }

    /// Closes what the form left open, the topmost first, then opens the
    /// next form.  A window that stays after many tries is recorded.
    void windDown() {
        if (QWidget* window = topmost()) {
            if (++closeTries_ > 40) {
                unclosed.push_back(form_ + ": " + window->metaObject()->className() + " " +
                                   window->objectName().toStdString());
                window->hide();
                window->deleteLater();
                closeTries_ = 0;
                return;
            }
            if (auto* menu = qobject_cast<QMenu*>(window))
                menu->close();
            else if (auto* dialog = qobject_cast<QDialog*>(window))
                dialog->reject();
            else if (closeTries_ % 3 == 1)
                key(window, {Qt::Key_Escape, 0}, Qt::NoModifier);
            else
                window->close();
            return;
        }
        closeTries_ = 0;
        if (next_ >= names_.size()) {
            done_ = true;
            return;
        }
        form_ = names_[next_++];
        left_ = steps_;
        step_ = 0;
        open(form_);
    }

    /// Opens the form by name, as a menu bar does; opening may run it
    /// modally, and the storm goes on inside.
    void open(const std::string& name) {
        inOpen_ = true;
        QTimer::singleShot(0, &context_, [this, name] {
            inOpen_ = false;
            core::runCommand(name, [&] { forms_.ShowForm(name); });
        });
    }

    core::FormRegistry& forms_;
    std::vector<std::string> names_;
    std::mt19937_64 random_;
    int steps_;
    QObject context_;
    std::atomic<size_t> next_ = 0;
    std::string form_;
    int left_ = 0;
    std::atomic<int> step_ = 0;
    std::atomic<uint64_t> progress_ = 0;
    int closeTries_ = 0;
    bool inOpen_ = false;
    bool done_ = false;
};

// The storm runs under the program's own application object, so that what
// leaves an event handler reaches the error handler as in the program.
class ProgramApplicationFirst final : public ::testing::Environment {
public:
    void SetUp() override { fwtest::programApp(); }
};
[[maybe_unused]] ::testing::Environment* const programApplication =
    ::testing::AddGlobalTestEnvironment(new ProgramApplicationFirst);

class StormTest : public fwtest::FrameworkTest {
protected:
    StormTest() {
        sample::fillSample({.home = installation().root(), .orders = 150, .partners = 40});
        listForms(forms());
        // No office and no desktop: the workbooks say why, and nothing is
        // opened outside the program.
        sheets::setModuleFile((fs::path(installation().root()) / "no-office.so").string());
        core::setShellOpener([](const std::string&, const std::string&) { return false; });
    }
    ~StormTest() override {
        core::setShellOpener({});
        installation().closeForms();
    }
};

TEST_F(StormTest, EveryFormTakesRandomKeysAndClicksAndLeavesNoLockBehind) {
    const uint64_t seed = envNumber("PLAT_STORM_SEED", 20261230);
    const int steps = static_cast<int>(envNumber("PLAT_STORM_STEPS", 100));
    const std::string again =
        "PLAT_STORM_SEED=" + std::to_string(seed) + " PLAT_STORM_STEPS=" + std::to_string(steps);
    SCOPED_TRACE(again);
    const fs::path root = installation().root();
    const std::multiset<HeldLock> before = locksBelow(root);
    const fs::path errorLog = root / "program" / "errinfo.dbf";
    const auto loggedRows = [&] {
        tables::DataSession reader;
        return reader.open(errorLog.string(), {.readOnly = true}).recordCount();
    };
    const size_t loggedBefore = loggedRows();

    std::vector<std::string> names = forms().formNames();
    ASSERT_GT(names.size(), 40u);
    Storm storm(forms(), names, seed, steps);
    StormInteraction ui(storm.random());
    ui.where = [&storm] { return storm.where(); };
    const bool ended = storm.run(900, again);
    EXPECT_TRUE(ended) << "the storm did not end; it was at " << storm.where();
    std::string errors;
    for (const std::string& error : ui.errors) errors += error + "\n";
    // The error log holds where each was thrown, and also the errors that
    // were only logged (raised while painting or while a box showed).
    const size_t logged = loggedRows() - loggedBefore;
    if (!ui.errors.empty() || logged > 0) {
        tables::DataSession reader;
        tables::Table& log = reader.open(errorLog.string(), {.readOnly = true});
        for (log.goTop(); !log.eof(); log.skip())
            errors +=
                log.value("mess1").toDisplay() + "\n" + log.value("d_stackinf").toDisplay() + "\n";
    }
    EXPECT_TRUE(ui.errors.empty() && logged == 0)
        << ui.errors.size() << " unexpected errors, " << logged << " rows in the error log:\n"
        << errors;
    EXPECT_TRUE(storm.unclosed.empty()) << "windows that would not close, the first: "
                                        << (storm.unclosed.empty() ? "" : storm.unclosed.front());
    installation().closeForms();
    fwtest::settle();
    EXPECT_TRUE(forms().openForms().empty());

    std::vector<std::string> leaked;
    for (const HeldLock& lock : locksBelow(root)) {
        // A table that some session still has open holds its opening lock
        // shared; every other lock is held only while something is done.
        const bool opened = lock.start == tables::lock_map::kUse && lock.kind == "READ";
        if (!opened && !before.contains(lock)) leaked.push_back(describe(lock));
    }
    EXPECT_TRUE(leaked.empty()) << "locks left after the storm: " << leaked.size() << ", the first "
                                << (leaked.empty() ? "" : leaked.front());
}

}  // namespace
}  // namespace plat::app
