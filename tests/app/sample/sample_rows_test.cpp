/*
 * Fills one installation with 900 orders and checks the written tables against each other: groups
 * against partners, orders against the cards of both sides and the firms' counters, requisites
 * against their control digits, and the rows against a separate Python reader. The suite's set-up
 * reads partners and orders once into static members that the tests share, so a test must leave
 * the home and these members unchanged. One test attempts a second fill of the same home and
 * expects a refusal that leaves the row counts as they were.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/sample/requisites.h"
#include "app/sample/sample.h"
#include "app/sample/sample_support.h"
#include "platform/values/codepage.h"
#include "support/command_output.h"

namespace plat::app::sample::test {
namespace {

namespace fs = std::filesystem;

// Counts the bytes that do not continue a UTF-8 character (10xxxxxx), so "УФК" is 6 bytes but 3
// letters.
size_t letters(const std::string& utf8) {
    size_t n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

/// One installation filled once for the tests that only read it.
class FilledSample : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        home_ = freshHome("filled");
        report_ = fillSample(optionsFor(home_));
        partners_ = readRows(home_, "postav");
        orders_ = readRows(home_, "plat_por");
        for (const Row& p : partners_) byKey_[number(p, "kod")] = p;
    }
    static void TearDownTestSuite() { fs::remove_all(homesFolder()); }

    static inline std::string home_;
    static inline SampleReport report_;
    static inline std::vector<Row> partners_, orders_;
    static inline std::map<int64_t, Row> byKey_;
};

TEST_F(FilledSample, PartnerGroupsNestUpToThreeLevelsAndListExistingPartners) {
    const std::vector<Row> groups = readRows(home_, "partn");
    ASSERT_EQ(report_.groups, static_cast<int64_t>(groups.size()));
    std::map<int64_t, int64_t> parent;
    for (const Row& g : groups) parent[number(g, "kod")] = number(g, "parent_kod");
    int deepest = 0;
    for (const Row& g : groups) {
        int depth = 1;
        // Climbs from the group to the top, where parent_kod is 0; a group directly under a top
        // one has depth 2. The check that the parent exists comes before the loop's at(), which
        // would throw, and the depth limit also ends the climb on a cycle.
        for (int64_t up = number(g, "parent_kod"); up != 0; up = parent.at(up)) {
            ASSERT_TRUE(parent.contains(up)) << text(g, "name") << ": no parent " << up;
            ASSERT_LE(++depth, 3) << text(g, "name") << " lies too deep, or on a cycle";
        }
        deepest = std::max(deepest, depth);
        // The member list: partner keys, one per line ended by CR LF.
        const values::Value& memo = g.at("id_p");
        const std::string members = memo.isText() ? memo.text() : std::string();
        size_t start = 0;
        // For "12\r\n7\r\n" start goes 0, 4, 7 and stops at the size; a last key without its line
        // end fails the test.
        while (start < members.size()) {
            const size_t end = members.find("\r\n", start);
            ASSERT_NE(end, std::string::npos) << text(g, "name");
            EXPECT_TRUE(byKey_.contains(std::stoll(members.substr(start, end - start))))
                << text(g, "name");
            start = end + 2;
        }
    }
    EXPECT_EQ(deepest, 3);
}

TEST_F(FilledSample, EachFirmNumbersItsOrdersWithoutGapOrRepeatAsItsCounterSays) {
    ASSERT_EQ(orders_.size(), 900u);
    EXPECT_EQ(report_.orders, 900);
    std::map<int64_t, int64_t> last;  // firm -> number of its last order
    values::Date previous;
    for (size_t i = 0; i < orders_.size(); ++i) {
        const Row& o = orders_[i];
        EXPECT_EQ(number(o, "id"), static_cast<int64_t>(i + 1));
        const int64_t firm = number(o, "fr_id");
        // A new map entry starts from 0, so a firm's first order must have number 1 and each later
        // one exactly one more.
        EXPECT_EQ(number(o, "nomd"), ++last[firm]) << "order " << i + 1;
        const values::Date day = o.at("data").date();
        EXPECT_GE(day, previous) << "numbers follow the dates";
        // With the last day 2026-06-15 the first day allowed is 2025-06-16, a span of 365 days.
        EXPECT_GT(day, kLastDay.addDays(-365));
        EXPECT_LE(day, kLastDay);
        EXPECT_NE(day.dayOfWeek(), 1) << "no orders on Sunday";
        EXPECT_NE(day.dayOfWeek(), 7) << "no orders on Saturday";
        previous = day;
    }
    EXPECT_EQ(last.size(), 3u) << "every firm pays";
    std::map<int64_t, int64_t> counters;
    for (const Row& c : readRows(home_, "nom_doc")) {
        if (number(c, "npp") != 30) continue;  // the counters of other documents
        // emplace refuses a key that is already there, so a second row for the same firm shows up
        // as false.
        EXPECT_TRUE(counters.emplace(number(c, "kodf"), number(c, "nom")).second)
            << "one counter row per firm";
    }
    // Equal maps mean that nom is the last number used, not the next free one, and that no firm
    // without orders has a counter.
    EXPECT_EQ(counters, last);
}

TEST_F(FilledSample, OrdersCarryTheCardsOfTheirPayerAndRecipient) {
    // The suffix of the order's field, then the card field it must equal: plat_inn and pol_inn are
    // both compared with inn.
    const std::vector<std::pair<const char*, const char*>> copied{
        {"_s", "s_r_sch_21"}, {"_b", "s_b_pol1"}, {"_ks", "s_r_sch_20"}, {"_rkc", "s_b_pol2"},
        {"_bik", "s_mfo2"},   {"_inn", "inn"},    {"_kpp", "kpp"}};
    int taxes = 0;
    for (const Row& o : orders_) {
        const Row& payer = byKey_.at(number(o, "fr_id"));
        const Row& recipient = byKey_.at(number(o, "p_id"));
        EXPECT_TRUE(payer.at("firma").logical());
        for (const auto& [side, card] : {std::pair{"plat", &payer}, std::pair{"pol", &recipient}}) {
            const std::string shown =
                values::trimBlanks(text(*card, "fsname") + " " + text(*card, "name"));
            EXPECT_EQ(text(o, side), shown);
            for (const auto& [suffix, field] : copied)
                EXPECT_EQ(text(o, std::string(side) + suffix), text(*card, field)) << suffix;
        }
        const values::Decimal amount = o.at("summa").number();
        EXPECT_GT(amount, values::Decimal(0));
        EXPECT_EQ(amount, amount.rounded(2)) << "whole kopecks";
        EXPECT_FALSE(text(o, "sod_plat").empty());
        // The limit counts letters; a Cyrillic one takes two bytes in UTF-8, so size() would be
        // too strict.
        EXPECT_LE(letters(text(o, "sod_plat")), 210u);
        EXPECT_EQ(text(o, "v_pl"), "01");
        // A filled kbk marks a tax payment; the other tax fields are expected only then, and pkod
        // must be empty otherwise.
        if (!text(o, "kbk").empty()) {
            ++taxes;
            EXPECT_EQ(text(o, "kbk").size(), 20u);
            EXPECT_EQ(text(o, "okato").size(), 8u);
            EXPECT_EQ(text(o, "pkod"), "01");
            EXPECT_EQ(text(o, "op"), "ТП");
            EXPECT_EQ(number(payer, "kod"), number(o, "fr_id"));
            // rfind from position 0 can match only at the start, so this is a test of the prefix.
            EXPECT_EQ(text(recipient, "name").rfind("УФК по ", 0), 0u);
        } else {
            EXPECT_TRUE(text(o, "pkod").empty());
        }
    }
    EXPECT_GT(taxes, 30) << "a tenth or so are tax payments";
}

TEST_F(FilledSample, EveryRequisitePassesItsOwnCheck) {
    std::set<std::string> names;
    int firms = 0;
    for (const Row& p : partners_) {
        const std::string name = text(p, "name");
        // Names are compared in upper case, so two that differ only in case count as a repeat.
        EXPECT_TRUE(names.insert(values::toUpper(name)).second) << "twice: " << name;
        firms += p.at("firma").logical();
        const std::string inn = text(p, "inn"), kpp = text(p, "kpp"), bik = text(p, "s_mfo2");
        // A person without ИНН is done here: the checks of КПП, ОКПО and the bank accounts below
        // are skipped.
        if (inn.empty()) {
            EXPECT_TRUE(text(p, "fio").size() > 0) << name << ": only people go without ИНН";
            continue;
        }
        EXPECT_TRUE(innValid(inn)) << name << " " << inn;
        if (text(p, "fsname") == "ИП") {
            EXPECT_EQ(inn.size(), 12u);
            EXPECT_TRUE(kpp.empty());
        } else {
            EXPECT_EQ(inn.size(), 10u);
            ASSERT_EQ(kpp.size(), 9u) << name;
            EXPECT_EQ(kpp.substr(0, 4), inn.substr(0, 4)) << "registered where its ИНН was";
        }
        if (!text(p, "okpo").empty()) {
            EXPECT_TRUE(okpoValid(text(p, "okpo"))) << name;
        }
        // Asserted, not just expected, since substr(6) below throws on a string shorter than six.
        ASSERT_EQ(bik.size(), 9u) << name;
        EXPECT_EQ(bik.substr(0, 2), "04");
        EXPECT_TRUE(accountValid(text(p, "s_r_sch_21"), bik, false)) << name;
        const std::string correspondent = text(p, "s_r_sch_20");
        if (correspondent.empty()) continue;  // an account with the Bank of Russia
        EXPECT_TRUE(accountValid(correspondent, bik, true)) << name;
        // A correspondent account ends in the last three digits of its bank's БИК.
        EXPECT_EQ(correspondent.substr(17), bik.substr(6)) << name;
    }
    EXPECT_EQ(firms, 3);
    EXPECT_EQ(report_.partners, static_cast<int64_t>(partners_.size()));
}

TEST_F(FilledSample, AnIndependentReaderReadsTheSameRows) {
    const std::string command = "/usr/bin/python3 " PLAT_SOURCE_DIR
                                "/tests/app/sample/read_sample.py " +
                                home_ + "/program/main";
    int status = 0;
    const std::string seen = plat::test::commandOutput(command, &status);
    ASSERT_EQ(status, 0) << seen;

    // Orders, partners and counters, in this order and layout, are what the script has to print; a
    // change here needs the same change there.
    std::string expected;
    for (const Row& o : orders_)
        expected += "order " + std::to_string(number(o, "id")) + " " +
                    std::to_string(number(o, "nomd")) + " " + std::to_string(number(o, "fr_id")) +
                    " " + std::to_string(number(o, "p_id")) + " " + o.at("data").date().toDbf() +
                    " " + o.at("summa").number().toFixed(2) + "\n";
    for (const Row& p : partners_)
        expected += "partner " + std::to_string(number(p, "kod")) + " " + text(p, "inn") + " " +
                    text(p, "name") + "\n";
    for (const Row& c : readRows(home_, "nom_doc"))
        expected += "counter " + std::to_string(number(c, "npp")) + " " +
                    std::to_string(number(c, "kodf")) + " " + std::to_string(number(c, "nom")) +
                    "\n";
    EXPECT_EQ(seen, expected);
}

TEST_F(FilledSample, AProfileThatHoldsDataIsLeftAsItStands) {
    try {
        // Seed 6 differs from the default 5 of the first fill, so a fill that went through would
        // not just repeat the same rows.
        fillSample(optionsFor(home_, 6));
        FAIL() << "a second fill went through";
    } catch (const SampleError& e) {
        EXPECT_EQ(e.kind(), SampleError::Kind::NotEmpty);
    }
    // Reads the tables afresh and compares them with the rows held since the set-up.
    EXPECT_EQ(readRows(home_, "plat_por").size(), orders_.size());
    EXPECT_EQ(readRows(home_, "postav").size(), partners_.size());
}

}  // namespace
}  // namespace plat::app::sample::test
