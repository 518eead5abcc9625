// SPDX-License-Identifier: GPL-3.0-or-later
// One counting loop for both editions, so that the browser's module and the native core
// are timed on the same work: natively a program that times itself, for the browser a
// module whose loop web/bench/bench.mjs times in node.
//     count_loop FAMILY TIMES REPETITIONS   (prints nanoseconds per count, one a repetition)
#include "lattice.h"

#include <cstdint>

namespace {

// 25 × 25 with 16 blocks below the diagonal, (i, i / 2) and (i, i / 4) for every third i,
// which leave paths in every family.
trassola::Lattice Prepared(int family) {
    trassola::Lattice lattice;
    lattice.ResetCrossings();
    lattice.SetSize(25, 25);
    lattice.family = static_cast<trassola::Family>(family);
    for (int i = 1; i < 25; i += 3) {
        lattice.ToggleCrossing(i, i / 2);
        lattice.ToggleCrossing(i, i / 4);
    }
    return lattice;
}

} // namespace

// Counts the prepared lattice of family (0..3) times times; the sum of the counts (modulo
// 2^64), which keeps the compiler from leaving any out.
#ifdef __wasm__
extern "C" __attribute__((export_name("count_loop")))
#endif
std::uint64_t CountLoop(int family, int times) {
    trassola::Lattice lattice = Prepared(family);
    std::uint64_t sum = 0;
    for (int i = 0; i < times; ++i) {
        lattice.Count();
        sum += static_cast<std::uint64_t>(lattice.GoalPaths());
    }
    return sum;
}

#ifndef __wasm__
#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: count_loop FAMILY TIMES REPETITIONS\n");
        return 2;
    }
    const int family = std::atoi(argv[1]);
    const int times = std::atoi(argv[2]);
    const int repetitions = std::atoi(argv[3]);
    CountLoop(family, times); // warm up
    for (int r = 0; r < repetitions; ++r) {
        const auto start = std::chrono::steady_clock::now();
        const std::uint64_t sum = CountLoop(family, times);
        const auto took = std::chrono::steady_clock::now() - start;
        std::printf("%.1f %llu\n",
                    std::chrono::duration<double, std::nano>(took).count() / times,
                    static_cast<unsigned long long>(sum));
    }
    return 0;
}
#endif
