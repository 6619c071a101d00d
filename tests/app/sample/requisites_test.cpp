/*
 * Checks the control digits that completeInn, completeOkpo and withAccountKey add and that the
 * matching checks accept. Numbers worked out by hand pin the arithmetic itself; the seeded random
 * run shows only that the completing and the checking side agree, which a mistake shared by both
 * would pass.
 */
#include "app/sample/requisites.h"

#include <gtest/gtest.h>

#include <string>

#include "app/sample/random.h"

namespace plat::app::sample {
namespace {

/// The same string with one digit moved by one.
std::string spoilt(std::string digits, size_t at) {
    digits[at] = digits[at] == '9' ? '0' : static_cast<char>(digits[at] + 1);
    return digits;
}

TEST(Requisites, CheckDigitsOfHandComputedNumbers) {
    struct Case {
        const char* leading;
        const char* whole;
    };
    for (const Case& c : {Case{"772814563", "7728145639"}, Case{"540312008", "5403120081"},
                          Case{"7736123456", "773612345650"}, Case{"6603987001", "660398700121"}}) {
        EXPECT_EQ(completeInn(c.leading), c.whole);
        EXPECT_TRUE(innValid(c.whole)) << c.whole;
        // Remainders 10 and 0 both end as control digit 0, so in some numbers a changed digit goes
        // unnoticed; a new case has to be worked through digit by digit.
        for (size_t i = 0; i < std::string(c.whole).size(); ++i)
            EXPECT_FALSE(innValid(spoilt(c.whole, i))) << c.whole << " digit " << i;
    }
    // The second set of weights, when the first gives a remainder of 10.
    for (const Case& c : {Case{"1234567", "12345678"}, Case{"1000006", "10000062"},
                          Case{"123456789", "1234567890"}}) {
        // 1000006 gives 1 + 6*7 = 43, remainder 10; weights 3 to 9 then give 3 + 6*9 = 57,
        // remainder 2.
        EXPECT_EQ(completeOkpo(c.leading), c.whole);
        EXPECT_TRUE(okpoValid(c.whole));
        EXPECT_FALSE(okpoValid(spoilt(c.whole, 3)));
    }
    // 77281456 has a length that ОКПО allows, so there only the control digit rules it out: 123
    // mod 11 is 2, not 6.
    for (const char* wrong : {"", "77281456", "772814563X", "7728145639 "}) {
        EXPECT_FALSE(innValid(wrong)) << wrong;
        EXPECT_FALSE(okpoValid(wrong)) << wrong;
    }
}

TEST(Requisites, TheAccountKeyFollowsWhereTheAccountIsKept) {
    struct Case {
        const char* account;
        const char* bik;
        bool correspondent;
    };
    for (const Case& c : {Case{"40702810800001234567", "044525123", false},     // a bank's client
                          Case{"30101810145250000123", "044525123", true},      // the bank itself
                          Case{"40101810800000010041", "044525001", false}}) {  // Bank of Russia
        std::string unkeyed = c.account;
        // The key is the ninth digit and counts as 0 while it is worked out. For the first
        // account, the last digits of the products with weights 7, 1, 3 add up to 56; 6*3 = 18, so
        // the key is 8.
        unkeyed[8] = '0';
        EXPECT_EQ(withAccountKey(unkeyed, c.bik, c.correspondent), c.account);
        EXPECT_TRUE(accountValid(c.account, c.bik, c.correspondent));
        EXPECT_FALSE(accountValid(spoilt(c.account, 15), c.bik, c.correspondent));
        EXPECT_FALSE(accountValid(c.account, "044536124", c.correspondent))
            << "the key belongs to one bank";
    }
    EXPECT_FALSE(accountValid("4070281080000123456", "044525123", false));
}

TEST(Requisites, CompletedNumbersAlwaysPassTheirChecks) {
    Random random(7);
    for (int i = 0; i < 2000; ++i) {
        std::string inn10, inn12, okpo, account = "40702810";
        random.digits(inn10, 9);
        random.digits(inn12, 10);
        random.digits(okpo, i % 2 ? 7 : 9);
        // This puts a random digit in the key's place, so withAccountKey must give the right key
        // whatever stood there.
        random.digits(account, 12);
        std::string bik = "04";
        random.digits(bik, 7);
        EXPECT_TRUE(innValid(completeInn(inn10))) << inn10;
        EXPECT_TRUE(innValid(completeInn(inn12))) << inn12;
        EXPECT_TRUE(okpoValid(completeOkpo(okpo))) << okpo;
        EXPECT_TRUE(accountValid(withAccountKey(account, bik, false), bik, false)) << account;
    }
}

}  // namespace
}  // namespace plat::app::sample
