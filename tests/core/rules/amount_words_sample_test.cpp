// Our amounts in words against an independent writer of Russian numbers,
// python3-num2words, over a seeded sample.  The sample goes to one run of
// the interpreter; its first letter is made a capital and no separator is
// put between roubles and kopecks, the rest is compared to the letter.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/rules/amount_words.h"

namespace plat::core {
namespace {

using values::Decimal;

struct Sample {
    std::string mode;  // plain, figures or words
    std::string number;
};

/// A whole number below 10^15 with a random count of digits, some of its
/// groups of three zeroed so that empty groups are met often.
std::string wholeNumber(std::mt19937_64& rng) {
    std::uniform_int_distribution<int> digits(1, 15), digit(0, 9), coin(0, 2);
    std::string s(digits(rng), '0');
    for (char& c : s) c = static_cast<char>('0' + digit(rng));
    for (size_t end = s.size(); end > 0; end = end > 3 ? end - 3 : 0) {
        const size_t begin = end > 3 ? end - 3 : 0;
        if (coin(rng) == 0) std::fill(s.begin() + begin, s.begin() + end, '0');
    }
    const size_t first = s.find_first_not_of('0');
    return first == std::string::npos ? "0" : s.substr(first);
}

std::vector<Sample> drawSample() {
    std::mt19937_64 rng(20050315);
    std::uniform_int_distribution<int> kopecks(0, 99);
    std::vector<Sample> out;
    for (int i = 0; i < 600; ++i) out.push_back({"plain", wholeNumber(rng)});
    for (int i = 0; i < 600; ++i) {
        char tail[4];
        std::snprintf(tail, sizeof tail, ".%02d", kopecks(rng));
        out.push_back({i % 2 ? "words" : "figures", wholeNumber(rng) + tail});
    }
    for (const char* edge : {"0", "999999999999999"}) out.push_back({"plain", edge});
    for (const char* edge : {"0.00", "999999999999999.99", "1000000.00"}) {
        out.push_back({"figures", edge});
        out.push_back({"words", edge});
    }
    return out;
}

std::string ours(const Sample& s) {
    const Decimal n = *Decimal::parse(s.number);
    if (s.mode == "plain") return Num_to_propis(n);
    return Money2Str(n, {.kopecksInWords = s.mode == "words"});
}

/// The library's words for every sample, in order; fails the test when the
/// interpreter or the library is missing.
std::vector<std::string> theirs(const std::vector<Sample>& sample) {
    std::string input = ::testing::TempDir() + "amount_words_XXXXXX";
    const int fd = mkstemp(input.data());  // a name of its own: builds may run side by side
    if (fd < 0) {
        ADD_FAILURE() << "cannot create " << input;
        return {};
    }
    close(fd);
    {
        std::ofstream file(input);
        for (const Sample& s : sample) file << s.mode << ' ' << s.number << '\n';
    }
    const std::string command =
        "/usr/bin/python3 " PLAT_SOURCE_DIR "/tests/core/rules/num2words_words.py '" + input + "'";
    std::vector<std::string> out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run " << command;
        return out;
    }
    std::string line;
    for (int c; (c = std::fgetc(pipe)) != EOF;) {
        if (c != '\n') {
            line += static_cast<char>(c);
        } else {
            out.push_back(line);
            line.clear();
        }
    }
    EXPECT_EQ(pclose(pipe), 0) << command << " failed (is python3-num2words installed?)";
    std::remove(input.c_str());
    return out;
}

TEST(AmountWordsSample, AgreesWithNum2words) {
    const std::vector<Sample> sample = drawSample();
    const std::vector<std::string> expected = theirs(sample);
    ASSERT_EQ(expected.size(), sample.size());
    int differences = 0;
    for (size_t i = 0; i < sample.size() && differences < 10; ++i) {
        const std::string got = ours(sample[i]);
        if (got == expected[i]) continue;
        ++differences;
        ADD_FAILURE() << sample[i].mode << ' ' << sample[i].number << "\n ours:   " << got
                      << "\n theirs: " << expected[i];
    }
}

}  // namespace
}  // namespace plat::core
