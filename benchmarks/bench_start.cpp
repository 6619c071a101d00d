// ./bench start: the program from the start of its process to its login
// window, over an installation that holds 200,000 payment orders, against
// an empty Qt window and against the same start over empty tables.
//
// Each start is a process of its own (this program again, in a child mode):
// the time runs from the spawn to the moment the window first paints, which
// the child reports through a pipe before it ends at once.  Off screen, so
// that no display and no window manager take part.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "admin/login/login_form.h"
#include "app/installation.h"
#include "app/program.h"
#include "core/shell/form_registry.h"
#include "harness.h"
#include "platform/tables/data_session.h"
#include "platform/tables/storage/transaction.h"
#include "platform/tables/table.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using plat::values::Value;

constexpr int kOrders = 200000;
constexpr int kRounds = 15;

/// Reports the first paint of a window through the pipe and ends the process.
class FirstPaint final : public QObject {
public:
    explicit FirstPaint(int fd) : fd_(fd) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        const char done = 1;
        if (write(fd_, &done, 1) != 1) _exit(2);
        _exit(0);
    }

private:
    int fd_;
};

int emptyWindow(int argc, char** argv, int fd) {
    QApplication qt(argc, argv);
    QWidget window;
    window.resize(320, 160);
    FirstPaint report(fd);
    window.installEventFilter(&report);
    window.show();
    return qt.exec();
}

/// main() of the program, with the login form reporting its first paint.
int program(int argc, char** argv, int fd, const std::string& home) {
    QApplication qt(argc, argv);
    QTranslator dialogs;
    if (dialogs.load(QLocale(QLocale::Russian), "qtbase", "_",
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&dialogs);
    const std::string work = home + "/work";
    QDir::setCurrent(QString::fromStdString(work));
    plat::core::StartOptions options = plat::app::programOptions(home + "/program", work);
    auto report = std::make_shared<FirstPaint>(fd);
    options.listForms = [list = options.listForms, report](plat::core::FormRegistry& forms) {
        list(forms);
        forms.add("getpas", [report] {
            auto form = std::make_unique<plat::admin::getpas>();
            form->installEventFilter(report.get());
            return form;
        });
    };
    return plat::core::startProgram(std::move(options));
}

/// An installation whose profile holds `orders` payment orders.
std::string prepare(const fs::path& root, const std::string& name, int orders) {
    const std::string home = (root / name).string();
    plat::app::install({.home = home, .dataFolder = PLAT_SOURCE_DIR "/data"});
    if (orders == 0) return home;
    plat::tables::DataSession session;
    plat::tables::Table& table =
        session.open(home + "/program/main/plat_por.dbf", {.exclusive = true});
    const std::vector<plat::tables::TagInfo> tags = table.tags();
    table.deleteAllTags();  // built once over all the rows, as a reindex would
    std::mt19937 random(7);
    for (int first = 1; first <= orders; first += 10000) {
        plat::tables::Transaction transaction;
        for (int id = first; id < first + 10000 && id <= orders; ++id) {
            const std::string partner = "ООО Партнер " + std::to_string(random() % 5000);
            const plat::tables::Assignment row[] = {
                {"id", Value(id)},
                {"nomd", Value(id % 9000 + 1)},
                {"data",
                 Value(*plat::values::Date::fromYmd(2020 + id % 6, 1 + id % 12, 1 + id % 28))},
                {"plat", Value("ООО Плательщик")},
                {"pol", Value(partner)},
                {"summa", Value(plat::values::Decimal(static_cast<int64_t>(random() % 10000000)))},
                {"sod_plat", Value("Оплата по счету " + std::to_string(id))}};
            table.append(row);
        }
        transaction.commit();
    }
    for (const plat::tables::TagInfo& tag : tags)
        table.addTag({.name = tag.name,
                      .key = tag.key,
                      .filter = tag.filter,
                      .descending = tag.descending,
                      .unique = tag.unique});
    if (table.recordCount() != static_cast<uint32_t>(orders)) {
        std::fprintf(stderr, "the payment orders were not written\n");
        std::exit(1);
    }
    return home;
}

/// Seconds from the spawn of a child to its first paint.
double start(const std::vector<std::string>& mode) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) std::abort();
    std::vector<std::string> words{"/proc/self/exe", "--child", std::to_string(pipeEnds[1])};
    words.insert(words.end(), mode.begin(), mode.end());
    std::vector<char*> args;
    for (std::string& word : words) args.push_back(word.data());
    args.push_back(nullptr);
    const auto began = plat::bench::Clock::now();
    // The child's messages (Qt's notes on the off-screen platform) would mix
    // with the figures.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    if (posix_spawn(&child, args[0], &quiet, nullptr, args.data(), environ) != 0) std::abort();
    posix_spawn_file_actions_destroy(&quiet);
    close(pipeEnds[1]);
    char done = 0;
    const bool painted = read(pipeEnds[0], &done, 1) == 1;
    const double seconds = std::chrono::duration<double>(plat::bench::Clock::now() - began).count();
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!painted) {
        std::fprintf(stderr, "the start in mode %s showed no window\n", mode.front().c_str());
        std::exit(1);
    }
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && std::string(argv[1]) == "--child") {
        const int fd = std::atoi(argv[2]);
        const std::string mode = argv[3];
        if (mode == "empty") return emptyWindow(argc, argv, fd);
        if (mode == "program" && argc >= 5) return program(argc, argv, fd, argv[4]);
        return 2;
    }
    const fs::path root = fs::temp_directory_path() / ("bench_start_" + std::to_string(getpid()));
    fs::remove_all(root);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    std::printf("preparing %d payment orders ...\n", kOrders);
    std::fflush(stdout);
    const std::string full = prepare(root, "full", kOrders);
    const std::string empty = prepare(root, "empty", 0);

    double ignored = 0;
    for (const auto* warm : {"full", "empty"})  // the files in the page cache for both
        ignored += start({"program", (root / warm).string()});
    (void)ignored;
    std::vector<plat::bench::Figure> figures;
    figures.push_back(plat::bench::compare(
        "start to login, 200,000 orders / empty window", kRounds, 1,
        [&] {
            start({"program", full});
        },
        [] { start({"empty"}); }, 3.0));
    figures.push_back(plat::bench::compare(
        "start to login, 200,000 orders / no orders", kRounds, 1,
        [&] {
            start({"program", full});
        },
        [&] {
            start({"program", empty});
        },
        1.2));
    fs::remove_all(root);
    return plat::bench::report(figures);
}
