// SPDX-License-Identifier: GPL-3.0-or-later
#include "lattice.h"

#include <algorithm>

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

void Lattice::CountFirstRowAndStart() {
    crossings_[0][0].Paths = 1;
    for (std::size_t x = 1; x <= Index(sizeX_); ++x) {
        Crossing &c = crossings_[x][0];
        c.Paths = c.Open ? crossings_[x - 1][0].Paths : 0;
    }
}

template <bool KeepBelow, bool WithDiagonal> void Lattice::CountInterior() {
    const std::size_t sx = Index(sizeX_);
    const std::size_t sy = Index(sizeY_);
    for (std::size_t y = 1; y <= sy; ++y) {
        // The column above the start lies above the diagonal for bounded families.
        Crossing &c = crossings_[0][y];
        c.Paths = (!KeepBelow && c.Open) ? crossings_[0][y - 1].Paths : 0;
    }
    for (std::size_t x = 1; x <= sx; ++x) {
        // Bounded paths stay on or below the diagonal: rows above x are unreachable.
        const std::size_t lastRow = KeepBelow ? std::min(x, sy) : sy;
        const auto &left = crossings_[x - 1];
        auto &column = crossings_[x];
        for (std::size_t y = 1; y <= lastRow; ++y) {
            std::int64_t sum = left[y].Paths + column[y - 1].Paths;
            if constexpr (WithDiagonal) {
                sum += left[y - 1].Paths;
            }
            column[y].Paths = column[y].Open ? sum : 0;
        }
        for (std::size_t y = lastRow + 1; y <= sy; ++y) {
            column[y].Paths = 0;
        }
    }
}

void Lattice::CountDelannoy() {
    CountFirstRowAndStart();
    CountInterior<false, true>();
}

void Lattice::CountSchroeder() {
    CountFirstRowAndStart();
    CountInterior<true, true>();
}

void Lattice::CountGrid() {
    CountFirstRowAndStart();
    CountInterior<false, false>();
}

void Lattice::CountDyck() {
    CountFirstRowAndStart();
    CountInterior<true, false>();
}

std::int64_t Lattice::Onward(std::size_t x, std::size_t y) const {
    const std::size_t sx = Index(sizeX_);
    const std::size_t sy = Index(sizeY_);
    if (x == sx && y == sy) {
        return 1;
    }
    return (x < sx ? toGoal_[x + 1][y] : 0) + (y < sy ? toGoal_[x][y + 1] : 0) +
           (Diagonals() && x < sx && y < sy ? toGoal_[x + 1][y + 1] : 0);
}

void Lattice::CountToGoal() {
    for (std::size_t x = Index(sizeX_) + 1; x-- > 0;) {
        for (std::size_t y = Index(sizeY_) + 1; y-- > 0;) {
            toGoal_[x][y] = Admissible(static_cast<int>(x), static_cast<int>(y)) ? Onward(x, y) : 0;
        }
    }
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
    switch (family) {
    case Family::Delannoy:
        CountDelannoy();
        break;
    case Family::Schroeder:
        CountSchroeder();
        break;
    case Family::Grid:
        CountGrid();
        break;
    case Family::Dyck:
        CountDyck();
        break;
    }
}

} // namespace trassola
