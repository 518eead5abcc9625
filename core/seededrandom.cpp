// SPDX-License-Identifier: GPL-3.0-or-later
#include "seededrandom.h"

namespace trassola {

// Advances a 64-bit counter and scrambles a copy into each word, which Below reduces to an
// unbiased remainder and Between shifts into a range.
std::uint64_t SeededRandom::Next() {
    state_ += 0x9E3779B97F4A7C15U;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9U;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBU;
    return z ^ (z >> 31U);
}

std::uint64_t SeededRandom::Below(std::uint64_t bound) {
    // Words below 2^64 mod bound would favour the small remainders; they are drawn again.
    const std::uint64_t threshold = (0U - bound) % bound;
    for (;;) {
        const std::uint64_t word = Next();
        // With bound 6 the threshold is 4: words 0 to 3 are redrawn, leaving a multiple of six.
        if (word >= threshold) {
            return word % bound;
        }
    }
}

int SeededRandom::Between(int least, int most) {
    // Widened before subtracting, as the full int range gives a span of 2^32, too large for int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(most) - least) + 1U;
    return static_cast<int>(static_cast<std::int64_t>(least) +
                            static_cast<std::int64_t>(Below(span)));
}

} // namespace trassola
