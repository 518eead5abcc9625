// SPDX-License-Identifier: GPL-3.0-or-later
#include "lattice.h"

#include <algorithm>
#include <type_traits>

namespace trassola {

void Lattice::ResetCrossings() {
    for (auto &column : crossings_) {
        column.fill(Crossing{0, true});
    }
}

bool Lattice::SetSize(int sizeX, int sizeY) {
    sizeX_ = std::clamp(sizeX, MinSize, MaxSize);
    sizeY_ = std::clamp(sizeY, MinSize, MaxSize);
    goal_ = GoalPoint{sizeX_, sizeY_};
    // Nothing goes on from the row and the column one step beyond the grid, whatever a
    // larger grid's count left there: walks through the onward counts stop at these zeros.
    const std::size_t sx = Index(sizeX_);
    const std::size_t sy = Index(sizeY_);
    for (std::size_t y = 0; y <= sy + 1; ++y) {
        toGoal_[(sx + 1) * OnwardStride + y] = 0;
    }
    for (std::size_t x = 0; x <= sx; ++x) {
        toGoal_[x * OnwardStride + sy + 1] = 0;
    }
    return sizeX_ == sizeX && sizeY_ == sizeY;
}

bool Lattice::ToggleCrossing(int x, int y) {
    if (!InTable(x, y)) {
        return false;
    }
    Crossing &c = crossings_[Index(x)][Index(y)];
    c.Open = !c.Open;
    return true;
}

namespace {

// All ones for an open crossing, zero for a blocked one: the counts AND it in rather than
// branch on the flag, whose pattern the branch predictor cannot learn from random blocks.
constexpr std::int64_t MaskOf(bool open) {
    return -static_cast<std::int64_t>(open);
}

// Calls count(keepBelow, withDiagonal) with std::bool_constant arguments for the family,
// so that the counts' inner loops test neither.
template <class Counter> void ForFamily(Family family, Counter &&count) {
    switch (family) {
    case Family::Delannoy:
        return count(std::false_type{}, std::true_type{});
    case Family::Schroeder:
        return count(std::true_type{}, std::true_type{});
    case Family::Grid:
        return count(std::false_type{}, std::false_type{});
    case Family::Dyck:
        return count(std::true_type{}, std::false_type{});
    }
}

} // namespace

void Lattice::CountFirstRowAndStart() {
    crossings_[0][0].Paths = 1;
    for (std::size_t x = 1; x <= Index(sizeX_); ++x) {
        Crossing &c = crossings_[x][0];
        c.Paths = crossings_[x - 1][0].Paths & MaskOf(c.Open);
    }
}

template <bool KeepBelow, bool WithDiagonal> void Lattice::CountFromStart() {
    CountFirstRowAndStart();
    const std::size_t sx = Index(sizeX_);
    const std::size_t sy = Index(sizeY_);
    auto &first = crossings_[0];
    for (std::size_t y = 1; y <= sy; ++y) {
        // The column above the start lies above the diagonal for bounded families.
        first[y].Paths = KeepBelow ? 0 : first[y - 1].Paths & MaskOf(first[y].Open);
    }
    for (std::size_t x = 1; x <= sx; ++x) {
        // Bounded paths stay on or below the diagonal: rows above x are unreachable.
        const std::size_t lastRow = KeepBelow ? std::min(x, sy) : sy;
        const auto &left = crossings_[x - 1];
        auto &column = crossings_[x];
        // The running value stays in a register: the compiler cannot tell that the store
        // to column[y] is the load of column[y - 1] one step later.
        std::int64_t below = column[0].Paths;
        const auto count = [&](std::size_t y) {
            std::int64_t sum = left[y].Paths;
            if constexpr (WithDiagonal) {
                sum += left[y - 1].Paths;
            }
            below = (sum + below) & MaskOf(column[y].Open);
            column[y].Paths = below;
        };
        // Two rows a round: the loop's own upkeep is a good part of so short a body.
        std::size_t y = 1;
        for (; y < lastRow; y += 2) {
            count(y);
            count(y + 1);
        }
        if (y == lastRow) {
            count(y);
        }
        for (y = lastRow + 1; y <= sy; ++y) {
            column[y].Paths = 0;
        }
    }
}

void Lattice::CountDelannoy() {
    CountFromStart<false, true>();
}

void Lattice::CountSchroeder() {
    CountFromStart<true, true>();
}

void Lattice::CountGrid() {
    CountFromStart<false, false>();
}

void Lattice::CountDyck() {
    CountFromStart<true, false>();
}

std::int64_t Lattice::Onward(std::size_t x, std::size_t y) const {
    if (x == Index(sizeX_) && y == Index(sizeY_)) {
        return 1;
    }
    const std::size_t here = x * OnwardStride + y;
    return toGoal_[here + OnwardStride] + toGoal_[here + 1] +
           (Diagonals() ? toGoal_[here + OnwardStride + 1] : 0);
}

template <bool KeepBelow, bool WithDiagonal> void Lattice::CountOnward() {
    const std::size_t sx = Index(sizeX_);
    const std::size_t sy = Index(sizeY_);
    // The row and the column one step beyond the grid hold 0 (SetSize): the sums read them.
    for (std::size_t x = sx + 1; x-- > 0;) {
        // Bounded paths stay on or below the diagonal: rows above x lead nowhere.
        const std::size_t lastRow = KeepBelow ? std::min(x, sy) : sy;
        const Crossing *open = crossings_[x].data();
        std::int64_t *column = &toGoal_[x * OnwardStride];
        const std::int64_t *east = column + OnwardStride;
        for (std::size_t y = sy; y > lastRow; --y) {
            column[y] = 0;
        }
        // Above the top of every column nothing goes on, but for the goal's: there one path
        // comes in from above, so that the goal counts 1 when it is open.
        std::int64_t above = x == sx && lastRow == sy ? 1 : 0;
        const auto onward = [&](std::ptrdiff_t y) {
            std::int64_t sum = east[y];
            if constexpr (WithDiagonal) {
                sum += east[y + 1];
            }
            above = (sum + above) & MaskOf(open[y].Open);
            column[y] = above;
        };
        // Two rows a round, as in the count from the start.
        auto y = static_cast<std::ptrdiff_t>(lastRow);
        for (; y > 0; y -= 2) {
            onward(y);
            onward(y - 1);
        }
        if (y == 0) {
            onward(0);
        }
    }
    // The start counts whatever its flag says.
    toGoal_[0] = Onward(0, 0);
}

void Lattice::CountToGoal() {
    ForFamily(family, [this](auto keepBelow, auto withDiagonal) {
        CountOnward<decltype(keepBelow)::value, decltype(withDiagonal)::value>();
    });
}

std::int64_t Lattice::GainIfFreed(int x, int y) const {
    if (!InFamily(x, y) || (x == 0 && y == 0) || At(x, y).Open) {
        return 0;
    }
    const std::size_t cx = Index(x);
    const std::size_t cy = Index(y);
    const std::int64_t into =
        (cx > 0 ? crossings_[cx - 1][cy].Paths : 0) + (cy > 0 ? crossings_[cx][cy - 1].Paths : 0) +
        (Diagonals() && cx > 0 && cy > 0 ? crossings_[cx - 1][cy - 1].Paths : 0);
    return into * Onward(cx, cy);
}

void Lattice::Count() {
    ForFamily(family, [this](auto keepBelow, auto withDiagonal) {
        CountFromStart<decltype(keepBelow)::value, decltype(withDiagonal)::value>();
    });
}

} // namespace trassola
