// ./bench office: an office under load.  Copies of the program's document
// work, each a process of its own with its own session and working folder,
// share one data folder:
//
// - the rate: one copy alone, then eight together, save new payment orders
//   through the edit form's own save for a few seconds; eight together must
//   save at least 0.8 times as many orders a second as one alone, and the
//   slowest of the eight no fewer than half as many as the mean;
// - the storm: eight copies add, edit, delete and report 10,000 operations
//   in all, on payment orders and on powers of attorney with their item
//   lines, while copies are killed at random and started again.  Each copy
//   notes in a journal of its own what it is about to do and what the
//   program confirmed.  Afterwards readers of their own judge the tables:
//   an independent reader of the table files (office_check.py, dbfread)
//   checks that every confirmed save is there, no key or counter number is
//   doubled, no document is half-written (a power of attorney holds all the
//   lines of one save, never some of two) and the event log agrees with the
//   data; a fresh process checks that every tag holds exactly the table's
//   rows in its order.
//
//   bench_office [OPERATIONS]

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/installation.h"
#include "core/app/application.h"
#include "core/app/start_gates.h"
#include "core/app/working_environment.h"
#include "core/shell/workplace.h"
#include "core/ui/interaction.h"
#include "documents/journals/journal_query.h"
#include "documents/orders/order_rules.h"
#include "documents/powers/power_rules.h"
#include "framework/editing/record_editor.h"
#include "framework/lists/references.h"
#include "framework/lists/row_deletion.h"
#include "framework/lists/table_facts.h"
#include "harness.h"
#include "platform/expr/expression.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace fs = std::filesystem;
using namespace plat;
using values::Value;

namespace {

constexpr int kCopies = 8;
constexpr int kDefaultOperations = 10000;
constexpr double kRateSeconds = 6;

/// The day every document of the benchmark is dated.
values::Date theDay() {
    return *values::Date::fromYmd(2026, 6, 15);
}

/// The copies answer the one question of their work, the deletion's, with
/// Yes; any other message is a failure of the benchmark.
class Answers final : public core::Interaction {
public:
    bool alert(const core::Alert& message) override {
        if (message.yesNo && message.text.starts_with("Удалить")) return true;
        std::fprintf(stderr, "unexpected message: %s\n", message.text.c_str());
        std::_Exit(7);
    }
    void status(const std::string&) override {}
    void progressStart(int, const std::string&) override {}
    void progressStep(int, const std::string&) override {}
    void progressEnd() override {}
};

/// One copy of the program after its login: the profile open, a user, its
/// session registered, and the data session of an order form.
class Copy {
public:
    Copy(const std::string& root, int number) {
        core::setInteraction(&ui_);
        const std::string work = root + "/work" + std::to_string(number);
        fs::create_directories(work);
        app_ = core::aplication::create({.cappname = "plat_por",
                                         .cmainwindcaption = "Платежные поручения",
                                         .programFolder = root + "/program",
                                         .workingFolder = work,
                                         .machineName = "pc" + std::to_string(number),
                                         .networkUser = "clerk" + std::to_string(number)});
        app_->createStartProperties();
        if (!core::OpenProfile(*app_)) throw std::runtime_error("the profile did not open");
        app_->openSystemTables();
        app_->createScanProperties();
        app_->user_name = "admin";
        app_->user_id = 1;
        app_->registerSession();
        app_->createSortProperties();
        core::setWorkplace({.app = app_.get()});
        core::setenvir(session_);
        session_.setDefaultFolder(app_->session().defaultFolder());
        session_.setSearchPath(app_->session().searchPath());
        for (const char* alias :
             {"plat_por", "dover", "dov_sod", "nom_doc", "subst_n", "lock", "log", "event"})
            session_.open(alias);
    }
    ~Copy() {
        core::setWorkplace({});
        core::setInteraction(nullptr);
    }

    /// A new order through the edit form's save; its key.
    int64_t add(int firm, const std::string& tag, int64_t amount) {
        framework::RecordCopies copies;
        framework::RecordEditor editor(*app_, session_, copies);
        if (!editor.begin({.alias = "plat_por", .mode = 1}))
            throw std::runtime_error("a new order was refused");
        documents::orders::OrderValues& order = editor.record();
        documents::orders::applyOrderDefaults(order, documents::orders::OrderMode::New, theDay());
        order["fr_id"] = Value(firm);
        order["kodd"] = Value(tag);
        order["plat"] = Value("ООО Фирма " + std::to_string(firm));
        order["summa"] = Value(values::Decimal(amount));
        order["sod_plat"] = Value("Оплата по счету " + tag);
        if (!documents::orders::numberOrder(session_, order, {}))
            throw std::runtime_error("the order got no number");
        if (editor.save() != framework::SaveOutcome::Saved)
            throw std::runtime_error("a new order was not saved");
        return editor.savedKey().number().toInt64();
    }

    /// A changed amount through the edit form's save.
    void edit(int64_t key, int64_t amount) {
        framework::RecordCopies copies;
        framework::RecordEditor editor(*app_, session_, copies);
        if (!editor.begin({.alias = "plat_por", .mode = 3, .key = Value(key)}))
            throw std::runtime_error("order " + std::to_string(key) + " could not be edited");
        editor.record()["summa"] = Value(values::Decimal(amount));
        if (editor.save() != framework::SaveOutcome::Saved)
            throw std::runtime_error("order " + std::to_string(key) + " was not saved");
    }

    /// A new power of attorney of `firm` with the lines of `version` through
    /// the edit form's save; its key.
    int64_t addPower(int firm, const std::string& tag, int version) {
        framework::RecordCopies copies;
        framework::RecordEditor editor(*app_, session_, copies);
        if (!editor.begin({.alias = "dover", .mode = 1}))
            throw std::runtime_error("a new power of attorney was refused");
        documents::powers::PowerValues& power = editor.record();
        power["data"] = Value(theDay());
        power["srok"] = Value(theDay().addDays(10));
        power["firm_kod"] = Value(int64_t{firm});
        power["firma"] = Value("ООО Фирма " + std::to_string(firm));
        power["sotrud"] = Value("Сотрудник " + tag);
        power["postav"] = Value("ООО Поставщик");
        power["doc"] = Value("Паспорт");
        power["d_num"] = Value(tag);
        if (!documents::powers::numberPower(session_, power, {}))
            throw std::runtime_error("the power of attorney got no number");
        writeLines(tag, version);
        if (editor.save() != framework::SaveOutcome::Saved)
            throw std::runtime_error("a new power of attorney was not saved");
        return editor.savedKey().number().toInt64();
    }

    /// The power's lines replaced by those of `version` through the edit
    /// form's save.
    void editPower(int64_t key, const std::string& tag, int version) {
        framework::RecordCopies copies;
        framework::RecordEditor editor(*app_, session_, copies);
        if (!editor.begin({.alias = "dover", .mode = 3, .key = Value(key)}))
            throw std::runtime_error("power " + std::to_string(key) + " could not be edited");
        writeLines(tag, version);
        if (editor.save() != framework::SaveOutcome::Saved)
            throw std::runtime_error("power " + std::to_string(key) + " was not saved");
    }

    /// The list's deletion of an order (of "plat_por") or of a power of
    /// attorney with its lines (of "dover").
    void remove(const std::string& alias, int64_t key) {
        tables::Table& table = session_.table(alias);
        if (!table.seek(Value(key), "id"))
            throw std::runtime_error(alias + " " + std::to_string(key) + " is not there");
        framework::DeletionRequest request{
            .session = &session_,
            .table = &table,
            .facts = framework::readTableFacts(*app_, alias),
            .title = alias == "dover" ? "Доверенности" : "Платежные поручения",
            .referenceSearch =
                [this] {
                    return framework::ReferenceSearch{
                        .vfs = &session_.vfs(),
                        .defaultFolder = session_.defaultFolder(),
                        .currentPath = session_.searchPath(),
                        .profiles = framework::profileFolders(*app_, session_)};
                },
            .author = {.user_id = app_->user_id,
                       .user_name = app_->user_name,
                       .computer = app_->computerForLog()}};
        if (!framework::deleteCurrentRow(request))
            throw std::runtime_error(alias + " " + std::to_string(key) + " was not deleted");
    }

    /// The payment journal of the day's month, into the result table.
    void report() {
        using namespace documents::journals;
        runJournalQuery(session_, {.journal = JournalId::Orders,
                                   .start = *values::Date::fromYmd(2026, 6, 1),
                                   .end = *values::Date::fromYmd(2026, 6, 30)});
        closeResultTable(session_, JournalId::Orders);
    }

private:
    /// The edit's lines made those of `version`: one to four, each telling
    /// the power's tag, the version and its place.
    void writeLines(const std::string& tag, int version) {
        tables::Table& rows = session_.table("tmpdata");
        for (rows.goTop(); !rows.eof(); rows.skip()) rows.markDeleted();
        for (int line = 1; line <= 1 + version % 4; ++line) {
            const std::string text =
                tag + "/" + std::to_string(version) + "/" + std::to_string(line);
            const std::vector<tables::Assignment> row = {{"text", Value(text)},
                                                         {"ei", Value(std::string("шт"))},
                                                         {"kol", Value(values::Decimal(line))}};
            rows.append(row);
        }
    }

    Answers ui_;
    std::unique_ptr<core::aplication> app_;
    tables::DataSession session_;
};

// --- the rate ---

/// A copy of the rate: saves orders until `seconds` have passed since
/// `startAt` (a time on the steady clock, in nanoseconds, that every copy
/// waits for), and prints how many.
int rateCopy(const std::string& root, int number, int64_t startAt, double seconds) {
    Copy copy(root, number);
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start{Clock::duration(startAt)};
    std::this_thread::sleep_until(start);
    const auto end =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    int saved = 0;
    while (Clock::now() < end) {
        copy.add(1 + saved % 2, "r" + std::to_string(number) + "-" + std::to_string(saved),
                 number * 100000 + saved);
        ++saved;
    }
    std::printf("%d\n", saved);
    return 0;
}

// --- the storm ---

/// What a copy's journal says: the documents it made that are still its
/// own to change, and how far it got.
struct JournalState {
    int lastSequence = 0;
    std::map<std::string, int64_t> live;    // orders: tag -> key
    std::map<std::string, int64_t> powers;  // powers of attorney: tag -> key
};

/// Reads a copy's journal.  A line starting with a small letter is an
/// intention, one with a capital letter the program's confirmation of the
/// intention just before it:
///   a SEQ TAG AMOUNT / A SEQ KEY      a new order
///   e SEQ TAG KEY AMOUNT / E SEQ      a changed amount
///   d SEQ TAG KEY / D SEQ             a deletion
///   r SEQ / R SEQ                     a journal report
///   p SEQ TAG / P SEQ KEY             a new power of attorney, lines of SEQ
///   w SEQ TAG KEY / W SEQ             its lines replaced by those of SEQ
///   q SEQ TAG KEY / Q SEQ             its deletion
/// An intention without its confirmation may or may not have happened: its
/// document is left alone from then on.
JournalState readJournal(const std::string& path) {
    JournalState state;
    std::ifstream in(path);
    std::string line, tag;
    int64_t key = 0;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        char what = 0;
        int sequence = 0;
        fields >> what >> sequence;
        if (!fields) break;  // the last line was cut by the kill
        state.lastSequence = std::max(state.lastSequence, sequence);
        switch (what) {
            case 'a':
                fields >> tag;
                break;
            case 'A':
                fields >> key;
                state.live[tag] = key;
                break;
            case 'e':
            case 'd':
                fields >> tag >> key;
                state.live.erase(tag);  // uncertain until confirmed
                break;
            case 'E':
                state.live[tag] = key;
                break;
            case 'p':
                fields >> tag;
                break;
            case 'P':
                fields >> key;
                state.powers[tag] = key;
                break;
            case 'w':
            case 'q':
                fields >> tag >> key;
                state.powers.erase(tag);
                break;
            case 'W':
                state.powers[tag] = key;
                break;
            default:
                break;  // D, Q, r, R
        }
    }
    return state;
}

/// A journal that every line reaches whole, or is cut only by the kill.
class Journal {
public:
    explicit Journal(const std::string& path)
        : fd_(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644)) {
        if (fd_ < 0) throw std::runtime_error("the journal " + path + " cannot be written");
    }
    ~Journal() { ::close(fd_); }
    void note(const std::string& line) {
        const std::string whole = line + "\n";
        if (::write(fd_, whole.data(), whole.size()) != static_cast<ssize_t>(whole.size()))
            throw std::runtime_error("the journal could not be written");
    }

private:
    int fd_;
};

/// A copy of the storm: goes on from where its journal ends until it has
/// done `quota` operations.  Of a hundred: 36 new orders, 20 changes and 12
/// deletions of them; 10 new powers of attorney, 8 changes of their lines
/// and 6 deletions; 8 reports.  Each on documents of its own.
int stormCopy(const std::string& root, int number, int quota, unsigned seed) {
    const std::string journalPath = root + "/journal" + std::to_string(number) + ".txt";
    JournalState state = readJournal(journalPath);
    Journal journal(journalPath);
    Copy copy(root, number);
    std::mt19937 random(seed * 7919 + static_cast<unsigned>(state.lastSequence));
    auto anyOf = [&random](const std::map<std::string, int64_t>& live) {
        auto it = live.begin();
        std::advance(it, random() % live.size());
        return *it;
    };
    for (int sequence = state.lastSequence + 1; sequence <= quota; ++sequence) {
        const std::string seq = std::to_string(sequence);
        const int64_t amount = number * 1000000LL + sequence;
        const std::string tag = "c" + std::to_string(number) + "-" + seq;
        int roll = static_cast<int>(random() % 100);
        if (state.live.empty() && roll >= 36 && roll < 68) roll = 0;
        if (state.powers.empty() && roll >= 78 && roll < 92) roll = 68;
        if (roll < 36) {
            journal.note("a " + seq + " " + tag + " " + std::to_string(amount));
            const int64_t key = copy.add(1 + sequence % 2, tag, amount);
            journal.note("A " + seq + " " + std::to_string(key));
            state.live[tag] = key;
        } else if (roll < 56) {
            const auto [its, key] = anyOf(state.live);
            journal.note("e " + seq + " " + its + " " + std::to_string(key) + " " +
                         std::to_string(amount));
            copy.edit(key, amount);
            journal.note("E " + seq);
        } else if (roll < 68) {
            const auto [its, key] = anyOf(state.live);
            journal.note("d " + seq + " " + its + " " + std::to_string(key));
            state.live.erase(its);
            copy.remove("plat_por", key);
            journal.note("D " + seq);
        } else if (roll < 78) {
            journal.note("p " + seq + " " + tag);
            const int64_t key = copy.addPower(1 + sequence % 2, tag, sequence);
            journal.note("P " + seq + " " + std::to_string(key));
            state.powers[tag] = key;
        } else if (roll < 86) {
            const auto [its, key] = anyOf(state.powers);
            journal.note("w " + seq + " " + its + " " + std::to_string(key));
            copy.editPower(key, its, sequence);
            journal.note("W " + seq);
        } else if (roll < 92) {
            const auto [its, key] = anyOf(state.powers);
            journal.note("q " + seq + " " + its + " " + std::to_string(key));
            state.powers.erase(its);
            copy.remove("dover", key);
            journal.note("Q " + seq);
        } else {
            journal.note("r " + seq);
            copy.report();
            journal.note("R " + seq);
        }
    }
    return 0;
}

// --- the supervisor ---

std::string self;  // this program

/// Starts this program again with `arguments`; its standard output goes to
/// `output` when given.
pid_t start(const std::vector<std::string>& arguments, const std::string& output = {}) {
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        if (!output.empty()) {
            const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0 || dup2(fd, 1) < 0) _exit(127);
        }
        std::vector<char*> argv{self.data()};
        std::vector<std::string> copies = arguments;
        for (std::string& a : copies) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(self.c_str(), argv.data());
        _exit(127);
    }
    return pid;
}

int waitFor(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// An installation of its own, with nothing in the order table.
std::string prepare() {
    std::string pattern = (fs::temp_directory_path() / "plat-office-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
    app::install({.home = pattern, .dataFolder = PLAT_SOURCE_DIR "/data"});
    return pattern;
}

/// The orders that `copies` copies save together in the rate's seconds,
/// each copy's count.
std::vector<int> rate(int copies) {
    const std::string root = prepare();
    const auto startAt = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    const std::string at = std::to_string(startAt.time_since_epoch().count());
    std::vector<pid_t> pids;
    for (int c = 1; c <= copies; ++c)
        pids.push_back(start({"--rate", root, std::to_string(c), at, std::to_string(kRateSeconds)},
                             root + "/rate" + std::to_string(c) + ".txt"));
    std::vector<int> counts;
    for (int c = 1; c <= copies; ++c) {
        const int status = waitFor(pids[c - 1]);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            throw std::runtime_error("a copy of the rate failed: " + std::to_string(status));
        counts.push_back(std::stoi(readFile(root + "/rate" + std::to_string(c) + ".txt")));
    }
    fs::remove_all(root);
    return counts;
}

struct Storm {
    std::string root;
    int kills = 0;
    double seconds = 0;
};

/// Eight copies share `operations` operations, while one copy or another is
/// killed every so often and started again, until all are done.
Storm storm(int operations) {
    Storm result{.root = prepare()};
    const int quota = operations / kCopies;
    std::mt19937 random(20261230);
    auto arguments = [&](int c) {
        return std::vector<std::string>{"--storm", result.root, std::to_string(c),
                                        std::to_string(quota), std::to_string(c)};
    };
    std::map<int, pid_t> running;
    for (int c = 1; c <= kCopies; ++c) running[c] = start(arguments(c));
    const auto began = std::chrono::steady_clock::now();
    while (!running.empty()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(150 + random() % 450));
        // Those that ended by themselves.
        for (auto it = running.begin(); it != running.end();) {
            int status = 0;
            if (waitpid(it->second, &status, WNOHANG) == it->second) {
                if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                    throw std::runtime_error("copy " + std::to_string(it->first) +
                                             " failed: " + std::to_string(status));
                it = running.erase(it);
            } else {
                ++it;
            }
        }
        if (running.empty()) break;
        auto victim = running.begin();
        std::advance(victim, random() % running.size());
        kill(victim->second, SIGKILL);
        const int status = waitFor(victim->second);
        if (WIFSIGNALED(status)) ++result.kills;
        if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
            throw std::runtime_error("copy " + std::to_string(victim->first) + " failed");
        victim->second = start(arguments(victim->first));
    }
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return result;
}

// --- the checks of the tags ---

/// Every tag of the tables of orders, powers of attorney and their lines,
/// the event log and the counters (or of the tables named) holds exactly the table's rows, in the
/// order of its key; prints one line per fault.
int checkTags(const std::string& root, std::vector<std::string> names) {
    if (names.empty()) names = {"plat_por", "dover", "dov_sod", "log", "nom_doc"};
    tables::DataSession session;
    int faults = 0;
    for (const std::string& name : names) {
        tables::Table& table =
            session.open(root + "/program/main/" + name + ".dbf", {.readOnly = true});
        std::set<uint32_t> rows;
        table.setOrder("");
        for (table.goTop(); !table.eof(); table.skip()) rows.insert(table.recno());
        for (const tables::TagInfo& tag : table.tags()) {
            table.setOrder(tag.name);
            expr::Program key = table.compile(tag.key);
            std::set<uint32_t> seen;
            Value last;
            bool first = true;
            for (table.goTop(); !table.eof(); table.skip()) {
                if (!seen.insert(table.recno()).second) {
                    std::printf("%s: tag %s holds row %u twice\n", name.c_str(), tag.name.c_str(),
                                table.recno());
                    ++faults;
                }
                const Value now = key.evaluate();
                const int order = first ? 0 : values::compareValues(now, last);
                if (tag.descending ? order > 0 : order < 0) {
                    std::printf("%s: tag %s is out of order at row %u\n", name.c_str(),
                                tag.name.c_str(), table.recno());
                    ++faults;
                }
                first = false;
                last = now;
            }
            if (tag.filter.empty() && seen != rows) {
                std::printf("%s: tag %s holds %zu rows, the table %zu\n", name.c_str(),
                            tag.name.c_str(), seen.size(), rows.size());
                ++faults;
            }
        }
    }
    return faults == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    self = fs::canonical("/proc/self/exe").string();
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (!args.empty() && args[0] == "--rate" && args.size() == 5)
            return rateCopy(args[1], std::stoi(args[2]), std::stoll(args[3]), std::stod(args[4]));
        if (!args.empty() && args[0] == "--storm" && args.size() == 5)
            return stormCopy(args[1], std::stoi(args[2]), std::stoi(args[3]),
                             static_cast<unsigned>(std::stoul(args[4])));
        if (!args.empty() && args[0] == "--tags" && args.size() >= 2)
            return checkTags(args[1], {args.begin() + 2, args.end()});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    const int operations = args.empty() ? kDefaultOperations : std::stoi(args[0]);

    const std::vector<int> alone = rate(1);
    const std::vector<int> together = rate(kCopies);
    const double sumTogether = std::accumulate(together.begin(), together.end(), 0.0);
    const double meanTogether = sumTogether / kCopies;
    const double slowest = *std::min_element(together.begin(), together.end());
    std::printf("one copy alone: %d orders in %.0f s; eight together:", alone[0], kRateSeconds);
    for (int n : together) std::printf(" %d", n);
    std::printf("\n");

    const Storm done = storm(operations);
    std::printf("storm: %d operations in %.1f s, %d copies killed and started again\n", operations,
                done.seconds, done.kills);
    const int tags = waitFor(start({"--tags", done.root}));
    const bool tagsHold = WIFEXITED(tags) && WEXITSTATUS(tags) == 0;
    const std::string check = "command -p python3 " PLAT_SOURCE_DIR
                              "/benchmarks/office_check.py '" +
                              done.root + "' " + std::to_string(kCopies);
    const bool dataHolds = std::system(check.c_str()) == 0;
    std::printf("tags %s; data and log %s\n", tagsHold ? "hold" : "FAULTY",
                dataHolds ? "hold" : "FAULTY");
    if (tagsHold && dataHolds) fs::remove_all(done.root);

    // As figures: the seconds an order costs eight together over one alone
    // (at most 1 / 0.8), and the mean of the eight over the slowest (at most
    // 2: no copy starves).
    std::vector<bench::Figure> figures{{.name = "seconds per order, 8 copies / 1 copy",
                                        .ours = kRateSeconds / sumTogether,
                                        .reference = kRateSeconds / alone[0],
                                        .limit = 1.25},
                                       {.name = "orders of the mean copy / the slowest",
                                        .ours = meanTogether,
                                        .reference = slowest,
                                        .limit = 2.0,
                                        .unit = "orders"}};
    const int code = bench::report(figures);
    return tagsHold && dataHolds ? code : 1;
}
