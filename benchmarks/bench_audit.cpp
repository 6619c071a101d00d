// ./bench audit: the audit report's query of one day out of an event log of
// 1,000,000 rows (a thousand days of a thousand events) against the same
// query on a log that holds only that day.  The event-date range walks the
// log's tag, so the cost follows the rows of the day, not the log's size.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

#include "admin/journals/audit_query.h"
#include "core/dictionary/table_text.h"
#include "harness.h"
#include "platform/tables/data_session.h"
#include "platform/tables/storage/transaction.h"
#include "platform/tables/table.h"

namespace fs = std::filesystem;
using namespace plat;
using values::Date;
using values::Value;

namespace {

// Builds two event logs in a temporary folder, a thousand days in one and only the middle day in
// the other, and times the same one-day query over both. The tables are created from the
// definition texts in the source tree, so the query meets the fields and tags defined there. Each
// query opens its own session, and its row count is checked inside the timed call. The folder is
// removed at the end, after a caught exception too.
constexpr int kDays = 1000, kPerDay = 1000, kEvents = 24;

// The path starts at the source tree set at compile time; a file that does not open gives an empty
// string.
std::string readSource(const std::string& relative) {
    std::ifstream in(std::string(PLAT_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The one name picks both the definition and the table: "log" reads data/tables/log.txt and
// creates log.
tables::Table& createFrom(tables::DataSession& session, const char* name) {
    const auto def = core::dictionary::parseTableText(
        readSource(std::string("data/tables/") + name + ".txt"), std::string(name) + ".txt");
    return session.create(name, {.fields = def.fields, .tags = def.tags});
}

Date firstDay() {
    return *Date::fromYmd(2024, 1, 1);
}

/// A folder holding `log` with `days` days of events from `start`, and the
/// catalogue `event`.
void makeLog(const fs::path& folder, Date start, int days) {
    fs::create_directories(folder);
    tables::DataSession session;
    session.setDefaultFolder(folder.string());
    tables::Table& event = createFrom(session, "event");
    // Ids 1 to 24 cover what event_id draws below, so no log row points to a missing event.
    for (int id = 1; id <= kEvents; ++id) {
        const tables::Assignment row[] = {{"id", Value(id)},
                                          {"event", Value("Событие " + std::to_string(id))}};
        event.append(row);
    }
    tables::Table& log = createFrom(session, "log");
    std::mt19937 random(11);
    for (int d = 0; d < days; ++d) {
        // One transaction per day keeps a commit at 1,000 rows instead of a million.
        tables::Transaction transaction;
        const Date day = start.addDays(d);
        for (int i = 0; i < kPerDay; ++i) {
            // Steps of 86 seconds keep the last event inside the day: 999 * 86 = 85,914 seconds,
            // which prints as 23:51:54.
            const int seconds = i * 86;
            char time[9];
            std::snprintf(time, sizeof time, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                          seconds % 60);
            const tables::Assignment row[] = {
                {"event_date", Value(day)},
                {"event_time", Value(std::string(time))},
                {"event_id", Value(1 + static_cast<int>(random() % kEvents))},
                {"user_id", Value(1 + static_cast<int>(random() % 12))},
                {"user_name", Value("Оператор " + std::to_string(random() % 12))},
                {"computer", Value(std::string("PC") + std::to_string(random() % 30) + " # user")},
                {"event_info", Value("Платежное поручение N " + std::to_string(random() % 100000) +
                                     " от " + day.toString() + " ООО Ромашка, сумма " +
                                     std::to_string(random() % 1000000) + ".00")},
                {"an_dat", Value(day)},
                {"eflg", Value(std::string(i % 3 == 0   ? "/"
                                           : i % 3 == 1 ? "\\"
                                                        : ""))}};
            log.append(row);
        }
        transaction.commit();
    }
}

/// The query of `day` over the log of `folder`.
void queryDay(const fs::path& folder, Date day) {
    tables::DataSession session;
    session.setDefaultFolder(folder.string());
    // Equal bounds mean one whole day, since both ends belong to the range.
    tables::Table& result =
        admin::journals::runAuditQuery(session, {.start_sdate = day, .end_sdate = day});
    if (result.recordCount() != kPerDay) throw std::runtime_error("the day holds a wrong count");
}

}  // namespace

int main() {
    const fs::path root =
        fs::temp_directory_path() / ("plat_bench_audit_" + std::to_string(getpid()));
    int status = 1;
    try {
        // Day 500, 15 May 2025, has 500,000 rows before it and 499,000 after, so the range has to
        // stop inside the log at both ends.
        const Date day = firstDay().addDays(kDays / 2);
        makeLog(root / "all", firstDay(), kDays);
        makeLog(root / "day", day, 1);
        std::vector<bench::Figure> figures;
        figures.push_back(bench::compare(
            "audit query of one day out of 1,000,000 log rows / the day alone", 7, 1,
            [&] { queryDay(root / "all", day); }, [&] { queryDay(root / "day", day); }, 2.0));
        status = bench::report(figures);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench audit: %s\n", e.what());
        status = 1;
    }
    fs::remove_all(root);
    return status;
}
