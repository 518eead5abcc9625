// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace trassola {

// A small generator of pseudo-random numbers whose results are fixed by its algorithm
// alone, so that a seed gives the same numbers on every platform and standard library:
// SplitMix64 (Steele, Lea and Flood, 2014) for the words, and draws below a bound by
// rejection, without the standard distributions, whose results the libraries do not fix.
class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed)
        : state_(seed) {}

    // The next word of the sequence; from seed 0 the first is 0xE220A8397B1DCDAF.
    std::uint64_t Next();
    // Uniform in 0..bound - 1; precondition: bound > 0.
    std::uint64_t Below(std::uint64_t bound);
    // Uniform in least..most; precondition: least <= most.
    int Between(int least, int most);

private:
    std::uint64_t state_;
};

} // namespace trassola
