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

template <bool Schroeder> void Lattice::CountInterior() {
    const std::size_t sx = Index(sizeX_);
    const std::size_t sy = Index(sizeY_);
    for (std::size_t y = 1; y <= sy; ++y) {
        // The column above the start lies above the diagonal for Schröder paths.
        Crossing &c = crossings_[0][y];
        c.Paths = (!Schroeder && c.Open) ? crossings_[0][y - 1].Paths : 0;
    }
    for (std::size_t x = 1; x <= sx; ++x) {
        // Schröder paths stay on or below the diagonal: rows above x are unreachable.
        const std::size_t lastRow = Schroeder ? std::min(x, sy) : sy;
        const auto &left = crossings_[x - 1];
        auto &column = crossings_[x];
        for (std::size_t y = 1; y <= lastRow; ++y) {
            const std::int64_t sum = left[y].Paths + column[y - 1].Paths + left[y - 1].Paths;
            column[y].Paths = column[y].Open ? sum : 0;
        }
        for (std::size_t y = lastRow + 1; y <= sy; ++y) {
            column[y].Paths = 0;
        }
    }
}

void Lattice::CountDelannoy() {
    CountFirstRowAndStart();
    CountInterior<false>();
}

void Lattice::CountSchroeder() {
    CountFirstRowAndStart();
    CountInterior<true>();
}

void Lattice::Count() {
    if (SchroederMode) {
        CountSchroeder();
    } else {
        CountDelannoy();
    }
}

} // namespace trassola
