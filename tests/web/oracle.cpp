// SPDX-License-Identifier: GPL-3.0-or-later
// The native core's counts of random grids, one JSON object a line, for the browser
// module's tests to compare with:
//     web_oracle SEED N
// Each line: {"fragment": "...", "count": "...", "paths": [[x, y, "paths", "toGoal"], ...]}
// with every crossing of the grid in use.
#include "gridstate.h"
#include "lattice.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: web_oracle SEED N\n");
        return 2;
    }
    std::mt19937_64 random(std::strtoull(argv[1], nullptr, 10));
    const long n = std::strtol(argv[2], nullptr, 10);
    const char *families[] = {"delannoy", "schroeder", "grid", "dyck"};
    for (long i = 0; i < n; ++i) {
        trassola::GridState state;
        state.sizeX = 1 + static_cast<int>(random() % trassola::MaxSize);
        state.sizeY = 1 + static_cast<int>(random() % trassola::MaxSize);
        state.family = static_cast<trassola::Family>(random() % 4);
        std::string fragment = "grid=" + std::to_string(state.sizeX) + "x" +
                               std::to_string(state.sizeY) +
                               "&family=" + families[static_cast<int>(state.family)];
        // From none to a third of the table blocked.
        const int blocks = static_cast<int>(random() % 226);
        for (int k = 0; k < blocks; ++k) {
            state.blocked[random() % trassola::TableSize][random() % trassola::TableSize] = true;
        }
        std::string list;
        for (int x = 0; x < trassola::TableSize; ++x) {
            for (int y = 0; y < trassola::TableSize; ++y) {
                if (state.blocked[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]) {
                    list += (list.empty() ? "" : ",") + std::to_string(x) + "." + std::to_string(y);
                }
            }
        }
        if (!list.empty()) {
            fragment += "&blocks=" + list;
        }
        trassola::Lattice lattice;
        trassola::Apply(state, lattice);
        lattice.Count();
        lattice.CountToGoal();
        std::printf("{\"fragment\":\"%s\",\"count\":\"%lld\",\"paths\":[", fragment.c_str(),
                    static_cast<long long>(lattice.GoalPaths()));
        for (int x = 0; x <= state.sizeX; ++x) {
            for (int y = 0; y <= state.sizeY; ++y) {
                std::printf("%s[%d,%d,\"%lld\",\"%lld\"]", x + y == 0 ? "" : ",", x, y,
                            static_cast<long long>(lattice.At(x, y).Paths),
                            static_cast<long long>(lattice.PathsToGoal(x, y)));
            }
        }
        std::printf("]}\n");
    }
    return 0;
}
