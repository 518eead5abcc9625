// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <random>

namespace trassola::ui {

// The random paths' generator, seeded afresh for every window.
class RandomSource : public std::mt19937_64 {
public:
    RandomSource()
        : std::mt19937_64(std::random_device{}()) {}
};

} // namespace trassola::ui
