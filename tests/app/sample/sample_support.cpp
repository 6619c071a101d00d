/*
 * Lays out throwaway installations through the program's own install() and reads their tables back
 * as maps of values, so that tests can compare rows after the session that read them is gone.
 */
#include "app/sample/sample_support.h"

#include <unistd.h>

#include <filesystem>

#include "app/installation.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "platform/values/codepage.h"

namespace plat::app::sample::test {

namespace fs = std::filesystem;

// Fixed, so that a sample's dates do not depend on the day the tests run.
const values::Date kLastDay = *values::Date::fromYmd(2026, 6, 15);

std::string homesFolder() {
    // The process id keeps apart test programs that run at the same time.
    return (fs::temp_directory_path() / ("app_sample_" + std::to_string(getpid()))).string();
}

std::string freshHome(const std::string& name) {
    const fs::path home = fs::path(homesFolder()) / name;
    fs::remove_all(home);
    install({.home = home.string(), .dataFolder = std::string(PLAT_SOURCE_DIR) + "/data"});
    return home.string();
}

SampleOptions optionsFor(const std::string& home, uint64_t seed) {
    return {.home = home, .orders = 900, .seed = seed, .lastDay = kLastDay, .batch = 250};
}

std::vector<Row> readRows(const std::string& home, const std::string& table) {
    tables::DataSession session;
    tables::Table& t = session.open(home + "/program/main/" + table + ".dbf", {.readOnly = true});
    std::vector<Row> rows;
    for (t.goTop(); !t.eof(); t.skip()) {
        Row row;
        for (size_t i = 0; i < t.fieldCount(); ++i)
            row[values::toLower(t.field(i).name())] = t.value(i);
        rows.push_back(row);
    }
    return rows;
}

// at() throws for a field the table lacks, so a misspelt name fails the test instead of reading as
// empty.
std::string text(const Row& row, const std::string& field) {
    return values::trimmedText(row.at(field));
}

int64_t number(const Row& row, const std::string& field) {
    return row.at(field).number().toInt64();
}

}  // namespace plat::app::sample::test
