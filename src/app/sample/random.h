#pragma once
// The sample's source of chance: a seeded generator (splitmix64) whose
// draws are the same on every machine and every standard library, so that
// one seed always gives the same invented data.

#include <cstdint>
#include <span>

namespace plat::app::sample {

class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}

    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    /// 0 .. bound - 1 (0 when bound is 0).
    uint64_t below(uint64_t bound) { return bound == 0 ? 0 : next() % bound; }
    /// low .. high, both included.
    int64_t between(int64_t low, int64_t high) {
        return low + static_cast<int64_t>(below(static_cast<uint64_t>(high - low) + 1));
    }
    /// True in `percent` cases out of a hundred.
    bool chance(int percent) { return below(100) < static_cast<uint64_t>(percent); }
    /// A digit string of `count` digits (leading zeros allowed).
    template <class Out>
    void digits(Out& out, int count) {
        for (int i = 0; i < count; ++i) out += static_cast<char>('0' + below(10));
    }
    template <class T>
    const T& pick(std::span<const T> items) {
        return items[below(items.size())];
    }
    /// An index below `count`, the low ones drawn more often (a few partners
    /// get most of the payments).
    size_t skewed(size_t count) { return below(below(count) + 1); }

private:
    uint64_t state_;
};

}  // namespace plat::app::sample
