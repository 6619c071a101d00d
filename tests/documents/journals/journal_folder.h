#pragma once
// A working folder with the document tables as the delivered dictionary
// describes them (plat_por, dover, dogovor, postav, partn), filled with a
// small office: three firms, partners, nested partner groups, and orders,
// powers and contracts spread over two years, removed after the test.
// The reader of record is dbfread (read_journal.py), run with Debian's
// own interpreter.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../../support/command_output.h"
#include "core/dictionary/table_text.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "platform/values/date.h"
#include "platform/values/decimal.h"

namespace plat::documents::journals::test {

namespace fs = std::filesystem;
using values::Date;
using values::Value;

inline std::string readSource(const std::string& relative) {
    std::ifstream in(std::string(PLAT_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void add(tables::Table& table, const std::vector<tables::Assignment>& fields) {
    table.append(fields);
}

inline std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

inline Date day(int y, int m, int d) {
    return *Date::fromYmd(y, m, d);
}

class JournalFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "journal-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        session_.setDefaultFolder(folder_);
        for (const char* name : {"postav", "partn", "plat_por", "dover", "dogovor"}) {
            const auto def = core::dictionary::parseTableText(
                readSource(std::string("data/tables/") + name + ".txt"), name);
            tables_[name] = &session_.create(
                name, {.fields = def.fields, .tags = def.tags, .open = {.exclusive = false}});
        }
        fill();
    }
    void TearDown() override {
        session_.closeAll();
        if (!std::getenv("PLAT_KEEP_JOURNAL")) fs::remove_all(folder_);
    }

    tables::Table& table(const std::string& name) { return *tables_.at(name); }

    /// Firms 1..3, partners 10..29; the last partner's name is as long as
    /// the field holds.  Groups: 1 "Опт" over 2 "Север" over 3 "Дальний",
    /// 4 "Юг"; 5 "Пустая" without members.  Partner 12 is in groups 2 and 4.
    void fill() {
        for (int k = 1; k <= 29; ++k) {
            if (k > 3 && k < 10) continue;
            const bool firm = k <= 3;
            std::string name = firm ? "Фирма " + std::to_string(k) : "Партнер " + std::to_string(k);
            if (k == 29) name = "Партнер с очень длинным наименованием " + repeated("Я", 120);
            add(table("postav"), {{"kod", Value(k)},
                                  {"id", Value(k + 100)},
                                  {"fsname", Value(firm ? "ООО" : "ИП")},
                                  {"name", Value(name)},
                                  {"firma", Value(firm)}});
        }
        auto group = [&](int kod, const char* name, int parent, const std::string& members) {
            add(table("partn"), {{"kod", Value(kod)},
                                 {"name", Value(name)},
                                 {"parent_kod", Value(parent)},
                                 {"id_p", Value(members)}});
        };
        group(1, "Опт", 0, "10\r\n11\r\n");
        group(2, "Север", 1, "12\r\n13\r\n");
        group(3, "Дальний", 2, "14\r\n12\r\n");
        group(4, "Юг", 0, "12\r\n15\r\n");
        group(5, "Пустая", 0, "");

        // Orders, powers and contracts: one every 3 days over two years,
        // partner and firm by turns; a few on the bounds of each quarter.
        int id = 0;
        auto addDocs = [&](const Date& d) {
            ++id;
            const int partner = 10 + id % 20, firm = 1 + id % 3;
            const std::string firmName = "ООО Фирма " + std::to_string(firm);
            add(table("plat_por"),
                {{"id", Value(id)},
                 {"nomd", Value(1000 + id)},
                 {"data", Value(d)},
                 {"fr_id", Value(firm)},
                 {"plat", Value(firmName)},
                 {"p_id", Value(partner)},
                 {"pol", Value("ИП Партнер " + std::to_string(partner))},
                 {"pol_inn", Value("7700" + std::to_string(100000 + id))},
                 {"summa", Value(*values::Decimal::parse(std::to_string(id * 37 % 10000) + "." +
                                                         std::to_string(10 + id % 90)))},
                 {"sod_plat", Value("Оплата по счету " + std::to_string(id))}});
            add(table("dover"), {{"id", Value(id)},
                                 {"num", Value(500 + id)},
                                 {"data", Value(d)},
                                 {"srok", Value(d.addDays(10))},
                                 {"firm_kod", Value(firm)},
                                 {"firma", Value(firmName)},
                                 {"plat_kod", Value(partner)},
                                 {"platel", Value("ИП Партнер " + std::to_string(partner))},
                                 {"sotrud", Value("Сотрудник " + std::to_string(id % 7))}});
            // Contracts of partners 4..9 and firm 7 name nobody in postav.
            const int contractPartner = id % 25 == 0 ? 7 : partner;
            const int contractFirm = id % 31 == 0 ? 7 : firm;
            add(table("dogovor"), {{"id", Value(id)},
                                   {"dog_id", Value(300 + id)},
                                   {"d_data", Value(d)},
                                   {"d_srok", Value(d.addDays(365))},
                                   {"p_id", Value(contractPartner)},
                                   {"f_id", Value(contractFirm)}});
        };
        for (Date d = day(2025, 1, 1); d <= day(2026, 12, 31); d = d.addDays(3)) addDocs(d);
        for (const Date& d : {day(2026, 4, 1), day(2026, 6, 30), day(2026, 3, 31), day(2026, 7, 1)})
            addDocs(d);
    }

    /// Runs read_journal.py with the arguments; what it prints.
    std::string python(const std::vector<std::string>& args) {
        std::string command = "/usr/bin/python3 '" + std::string(PLAT_SOURCE_DIR) +
                              "/tests/documents/journals/read_journal.py'";
        for (const std::string& a : args) command += " '" + a + "'";
        int status = 0;
        std::string out = plat::test::commandOutput(command, &status);
        EXPECT_EQ(status, 0) << out;
        return out;
    }

    std::string folder_;
    tables::DataSession session_;
    std::map<std::string, tables::Table*> tables_;
};

}  // namespace plat::documents::journals::test
