// ./bench print: the print of one payment order, from the command to its
// first drawn page in the viewer, against the opening of the order's edit
// form until it is drawn, both over an installation with 2,000 orders; a
// journal-like report of 20,000 rows (groups by month, totals, "page N of
// M") against the same report of 2,000, laid out with its first page drawn;
// and what the 20,000-row report adds to the memory of a process of its own.
//
// Off screen: the viewer and the form draw into their backing store as they
// would on a display, with no window manager taking part.

#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

#include "app/installation.h"
#include "core/app/application.h"
#include "core/app/start_gates.h"
#include "core/shell/form_registry.h"
#include "core/shell/workplace.h"
#include "core/ui/interaction.h"
#include "documents/orders/order_form.h"
#include "documents/orders/order_print.h"
#include "harness.h"
#include "no_questions.h"
#include "platform/printing/painter.h"
#include "platform/printing/report_object.h"
#include "platform/printing/report_viewer.h"
#include "platform/tables/data_session.h"
#include "platform/tables/storage/transaction.h"

namespace fs = std::filesystem;
using namespace plat;
using values::Value;

namespace {

constexpr int kOrders = 2000;
constexpr int kJournalBig = 20000;
constexpr int kJournalSmall = 2000;

/// Forms stand as top-level windows, the last one placed is the active one.
class Host final : public core::FormHost {
public:
    void place(std::unique_ptr<core::OpenableForm> form) override {
        last_ = form.release();  // Qt owns it from here
        last_->setParent(nullptr, last_->windowFlags() | Qt::Window);
    }
    core::OpenableForm* activeForm() const override { return nullptr; }

private:
    core::OpenableForm* last_ = nullptr;
};

/// Lets Qt delete what was closed.
void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

/// An installation whose profile holds kOrders payment orders with their
/// requisites.
std::string prepare(const fs::path& root) {
    const std::string home = (root / "home").string();
    app::install({.home = home, .dataFolder = PLAT_SOURCE_DIR "/data"});
    tables::DataSession session;
    tables::Table& table = session.open(home + "/program/main/plat_por.dbf", {.exclusive = true});
    std::mt19937 random(11);
    tables::Transaction transaction;
    for (int id = 1; id <= kOrders; ++id) {
        const tables::Assignment row[] = {
            {"id", Value(id)},
            {"nomd", Value(id)},
            {"data", Value(*values::Date::fromYmd(2026, 1 + id % 12, 1 + id % 28))},
            {"v_pl", Value("01")},
            {"vid_plat", Value("Электронно")},
            {"fr_id", Value(1)},
            {"plat", Value("ООО " + bench::purposeWords(random, 3))},
            {"plat_s", Value("40702810900000012345")},
            {"plat_b", Value("ПАО " + bench::purposeWords(random, 4))},
            {"plat_ks", Value("30101810400000000225")},
            {"plat_rkc", Value("г. Москва")},
            {"plat_bik", Value("044525225")},
            {"plat_inn", Value("7701234567")},
            {"plat_kpp", Value("770101001")},
            {"p_id", Value(2)},
            {"pol", Value("АО " + bench::purposeWords(random, 3))},
            {"pol_s", Value("40702810100000054321")},
            {"pol_b", Value("АО " + bench::purposeWords(random, 3))},
            {"pol_bik", Value("044525593")},
            {"summa",
             Value(values::Decimal::fromParts(static_cast<int64_t>(random() % 10000000), 2))},
            {"sod_plat", Value(bench::purposeWords(random, 20))}};
        table.append(row);
    }
    transaction.commit();
    return home;
}

/// The program's state after a login: the profile open, a user, the
/// workplace with its form registry.
struct Program {
    Host host;
    bench::NoQuestions ui;
    std::unique_ptr<core::aplication> app;
    std::unique_ptr<core::FormRegistry> forms;
    tables::DataSession list;  // the order list's session

    explicit Program(const std::string& home) {
        core::setInteraction(&ui);
        app = core::aplication::create({.cappname = "plat_por",
                                        .cmainwindcaption = "Платежные поручения",
                                        .programFolder = home + "/program",
                                        .workingFolder = home + "/work",
                                        .machineName = "bench",
                                        .networkUser = "bench"});
        app->createStartProperties();
        if (!core::OpenProfile(*app)) throw std::runtime_error("the profile did not open");
        app->openSystemTables();
        app->createScanProperties();
        app->user_name = "admin";
        app->user_id = 1;
        app->createSortProperties();
        forms = std::make_unique<core::FormRegistry>(host);
        forms->add("plat_new", [] { return std::make_unique<documents::orders::plat_new>(); });
        core::setWorkplace({.app = app.get(), .forms = forms.get()});
        list.setDefaultFolder(home + "/work");
        list.setSearchPath(home + "/program/main");
        list.open("plat_por", {.exclusive = false}).setOrder("data");
    }
    ~Program() {
        core::setWorkplace({});
        core::setInteraction(nullptr);
    }
};

/// The journal's template: month groups with totals, a total of the whole,
/// and "page N of M", which lays the report out twice.
const char* const kJournal = R"frf(frf 1
title "Журнал платежных поручений"
page A4 landscape margins 10 10 10 10
font "Times New Roman" 9
source j
band title height 10
box 0 0 277 8 size 12 bold align center = Журнал платежных поручений
band pageheader height 6
box 0 0 20 6 border all bold = Номер
box 20 0 20 6 border TRB bold = Дата
box 40 0 30 6 border TRB bold align right = Сумма
box 70 0 70 6 border TRB bold = Получатель
box 140 0 57 6 border TRB bold = Плательщик
box 197 0 80 6 border TRB bold = Содержание
band groupheader on "MONTH(j.data)" height 6
box 0 0 277 6 bold = [CMONTH(j.data)] [YEAR(j.data)]
band data source j height 5
box 0 0 20 5 border LRB = [j.nomd]
box 20 0 20 5 border RB = [j.data]
box 40 0 30 5 border RB align right = [j.summa]
box 70 0 70 5 border RB grow = [j.pol]
box 140 0 57 5 border RB grow = [j.plat]
box 197 0 80 5 border RB grow = [j.sod_plat]
band groupfooter height 6
box 0 0 40 6 bold = Итого: [count()]
box 40 0 30 6 bold align right = [sum(j.summa)]
band summary height 6
box 0 0 40 6 bold = Всего: [count()]
box 40 0 30 6 bold align right = [sum(j.summa)]
band pagefooter height 6
box 0 0 277 6 align right = Страница [page] из [pages]
)frf";

/// `count` journal rows in date order, as the journal's query gives them.
printing::RowSet journalRows(int count) {
    printing::RowSet rows({"nomd", "data", "summa", "pol", "plat", "sod_plat"});
    std::mt19937 random(5);
    const int32_t kFirstDay = values::Date::fromYmd(2026, 1, 1)->julianDay();
    for (int i = 0; i < count; ++i) {
        const int day = i * 365 / count;
        rows.add({Value(i + 1), Value(values::Date::fromJulianDay(kFirstDay + day)),
                  Value(values::Decimal::fromParts(static_cast<int64_t>(random() % 10000000), 2)),
                  Value("АО " + bench::purposeWords(random, 3)),
                  Value("ООО " + bench::purposeWords(random, 2)),
                  Value(bench::purposeWords(random, 8 + static_cast<int>(random() % 12)))});
    }
    return rows;
}

/// The journal laid out whole and its first page drawn as the viewer draws
/// it at 100 %.
size_t journal(const std::string& templatePath, printing::RowSet& rows) {
    printing::ReportObject report;
    report.setFilename(templatePath);
    report.handOver("j", rows);
    const printing::Document doc = report.prepare();
    const double dotsPerMm = 96 / 25.4;
    QImage page(static_cast<int>(doc.pageWidth * dotsPerMm),
                static_cast<int>(doc.pageHeight * dotsPerMm), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    printing::drawPage(painter, doc.pages.at(0), dotsPerMm);
    return doc.pages.size();
}

double currentRss() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE));
}

/// The memory figure runs alone in a fresh process: this program again.
int memoryChild(const std::string& templatePath) {
    const double before = currentRss();
    printing::RowSet rows = journalRows(kJournalBig);
    journal(templatePath, rows);
    std::printf("%.0f\n", std::max(currentRss(), bench::peakMemoryBytes()) - before);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The off-screen platform's notes would mix with the figures.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    });
    QApplication qt(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--memory") return memoryChild(argv[2]);
    const fs::path root =
        fs::temp_directory_path() / ("plat_bench_print_" + std::to_string(getpid()));
    fs::create_directories(root);
    int status = 1;
    try {
        const std::string journalPath = (root / "journal.frf").string();
        std::ofstream(journalPath) << kJournal;
        Program program(prepare(root));

        // The viewer as the report generator shows it, closed once its first
        // page is drawn.
        printing::setReportPresenter([](const printing::Presentation& p) {
            printing::ReportViewer viewer(*p.document);
            viewer.resize(1000, 800);
            viewer.show();
            viewer.grab();
        });
        int id = 0;
        auto nextId = [&id] { return id = id % kOrders + 1; };
        std::vector<bench::Figure> figures;
        figures.push_back(bench::compare(
            "print an order to its first page / open its edit form", 15, 1,
            [&] {
                const auto outcome = documents::orders::printOrder({.session = program.list,
                                                                    .app = *program.app,
                                                                    .orderId = nextId(),
                                                                    .reportFile = "pl_por.frf"});
                if (outcome != documents::orders::OrderPrintOutcome::Shown)
                    throw std::runtime_error("the order was not printed");
                settle();
            },
            [&] {
                core::OpenableForm* form =
                    program.forms->CallMetod({.inMethod = "new",
                                              .formName = "plat_new",
                                              .values = {Value(3), Value(nextId())}});
                if (!form) throw std::runtime_error("the edit form did not open");
                form->resize(form->sizeHint());
                form->grab();
                form->close();
                settle();
            },
            2.0));

        printing::RowSet big = journalRows(kJournalBig), small = journalRows(kJournalSmall);
        figures.push_back(bench::compare(
            "journal report, 20,000 / 2,000 rows", 7, 1, [&] { journal(journalPath, big); },
            [&] { journal(journalPath, small); }, 12.0));

        bench::Figure memory;
        memory.name = "memory added by the 20,000-row report";
        memory.ours = bench::memoryOfChild(journalPath);
        if (memory.ours < 0) throw std::runtime_error("the memory was not measured");
        memory.limit = 200e6;
        memory.absolute = true;
        memory.unit = "B";
        figures.push_back(memory);
        printing::setReportPresenter({});
        status = bench::report(figures);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench print: %s\n", e.what());
    }
    fs::remove_all(root);
    return status;
}
