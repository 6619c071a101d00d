#pragma once
// A small harness for ./bench: each figure is measured as the median of
// alternating runs of our code and of the reference, in one process, and
// printed as one line: name, ours, reference, ratio, limit.

#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace plat::bench {

using Clock = std::chrono::steady_clock;

/// Seconds one call of `f` takes.
inline double timeOnce(const std::function<void()>& f) {
    auto t0 = Clock::now();
    f();
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

double median(std::vector<double> v);

struct Figure {
    std::string name;
    double ours = 0;        // seconds (or bytes for memory)
    double reference = 0;   // seconds; 0 when there is none
    double limit = 0;       // the ratio that must not be passed, or an absolute limit
    bool absolute = false;  // the limit is on `ours` itself (e.g. memory)
    std::string unit = "s";
    bool passed() const;
};

/// Alternates `ours` and `reference` `rounds` times (each call may run a
/// batch: `perCall` divides the time), and returns the medians.
Figure compare(std::string name, int rounds, int perCall, const std::function<void()>& ours,
               const std::function<void()>& reference, double limit);

/// Prints the figures, one a line, and returns the exit code: 0 when every
/// limit holds.
int report(const std::vector<Figure>& figures);

/// Peak resident memory of this process so far, in bytes.
double peakMemoryBytes();

/// Runs this benchmark's program again as "--memory ARGUMENT" in a fresh
/// process and reads the one number it prints (the memory its work added);
/// -1 when it could not be run or printed no number.
double memoryOfChild(const std::string& argument);

/// `count` invented words of firms' and people's names, blank-separated.
std::string nameWords(std::mt19937& random, int count);
/// `count` invented words of a payment's purpose, blank-separated.
std::string purposeWords(std::mt19937& random, int count);

}  // namespace plat::bench
