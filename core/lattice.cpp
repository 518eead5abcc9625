// SPDX-License-Identifier: GPL-3.0-or-later
#include "lattice.h"

#include <algorithm>
#include <type_traits>

namespace trassola {

namespace {

// All ones for an open crossing, zero for a blocked one: the counts AND it in rather than
// branch on the flag, whose pattern the branch predictor cannot learn from random blocks.
constexpr std::int64_t MaskOf(bool open) {
    return -static_cast<std::int64_t>(open);
}

// All ones where a path may take step from a crossing with these gate bits, else zero.
constexpr std::int64_t MaskOf(std::uint8_t gates, Step step) {
    return -static_cast<std::int64_t>(static_cast<unsigned>(gates) >> static_cast<unsigned>(step) &
                                      1U);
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

void Lattice::ResetCrossings() {
    for (auto &column : crossings_) {
        column.fill(Crossing{0, true});
    }
    closed_ = {};
    waypoints_ = {};
    waypointCount_ = 0;
    UpdateGates();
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
    UpdateGates();
    return sizeX_ == sizeX && sizeY_ == sizeY;
}

bool Lattice::ToggleCrossing(int x, int y) {
    if (!InTable(x, y)) {
        return false;
    }
    Crossing &c = crossings_[Index(x)][Index(y)];
    c.Open = !c.Open;
    UpdateFlows(Index(x), Index(y));
    return true;
}

bool Lattice::ToggleStreet(Street street) {
    const CrossingIndex to = street.To();
    if (!InTable(street.from.x, street.from.y) || !InTable(to.x, to.y)) {
        return false;
    }
    closed_[Index(street.from.x)][Index(street.from.y)] ^=
        static_cast<std::uint8_t>(1U << static_cast<unsigned>(street.step));
    UpdateGates();
    return true;
}

bool Lattice::StreetClosed(Street street) const {
    const CrossingIndex to = street.To();
    return InTable(street.from.x, street.from.y) && InTable(to.x, to.y) &&
           (static_cast<unsigned>(closed_[Index(street.from.x)][Index(street.from.y)]) >>
                static_cast<unsigned>(street.step) &
            1U) != 0;
}

std::vector<Street> Lattice::ClosedStreets() const {
    std::vector<Street> streets;
    for (int x = 0; x <= MaxSize; ++x) {
        for (int y = 0; y <= MaxSize; ++y) {
            for (const Step step : {Step::East, Step::North, Step::Diagonal}) {
                if (StreetClosed({{x, y}, step})) {
                    streets.push_back({{x, y}, step});
                }
            }
        }
    }
    return streets;
}

bool Lattice::ToggleWaypoint(int x, int y) {
    if (!InTable(x, y)) {
        return false;
    }
    waypoints_[Index(x)][Index(y)] = !waypoints_[Index(x)][Index(y)];
    waypointCount_ += waypoints_[Index(x)][Index(y)] ? 1 : -1;
    UpdateGates();
    return true;
}

bool Lattice::IsWaypoint(int x, int y) const {
    return InTable(x, y) && waypoints_[Index(x)][Index(y)];
}

std::vector<CrossingIndex> Lattice::Waypoints() const {
    std::vector<CrossingIndex> points;
    if (waypointCount_ == 0) {
        return points;
    }
    for (int x = 0; x <= sizeX_; ++x) {
        for (int y = 0; y <= sizeY_; ++y) {
            const bool end = (x == 0 && y == 0) || (x == sizeX_ && y == sizeY_);
            if (waypoints_[Index(x)][Index(y)] && !end) {
                points.push_back({x, y});
            }
        }
    }
    std::sort(points.begin(), points.end(), [](CrossingIndex a, CrossingIndex b) {
        return a.x + a.y != b.x + b.y ? a.x + a.y < b.x + b.y : a.x < b.x;
    });
    return points;
}

WaypointCheck Lattice::CheckWaypoints() const {
    const std::vector<CrossingIndex> points = Waypoints();
    for (const CrossingIndex w : points) {
        if (Bounded() && w.x < w.y) {
            return {WaypointCheck::AboveDiagonal, w, w};
        }
        if (!At(w.x, w.y).Open) {
            return {WaypointCheck::Blocked, w, w};
        }
    }
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (points[i].x < points[i - 1].x || points[i].y < points[i - 1].y) {
            return {WaypointCheck::Unordered, points[i - 1], points[i]};
        }
    }
    return {};
}

void Lattice::UpdateGates() {
    const std::vector<CrossingIndex> points = Waypoints();
    bool closedInGrid = false;
    for (int x = 0; x <= sizeX_; ++x) {
        for (int y = 0; y <= sizeY_; ++y) {
            closedInGrid = closedInGrid || closed_[Index(x)][Index(y)] != 0;
        }
    }
    gated_ = closedInGrid || !points.empty();
    // The way runs start, waypoints in order, goal; leg k (from 1) from chain[k - 1] to
    // chain[k]. Each crossing of the grid lies on the leg whose box (the rectangle between
    // the leg's ends) holds it, a waypoint on the leg it ends; crossings in no box, and
    // every crossing when the waypoints do not follow one another, on none (0).
    std::vector<CrossingIndex> chain{{0, 0}};
    chain.insert(chain.end(), points.begin(), points.end());
    chain.push_back({sizeX_, sizeY_});
    bool ordered = true;
    for (std::size_t k = 1; k < chain.size(); ++k) {
        ordered = ordered && chain[k - 1].x <= chain[k].x && chain[k - 1].y <= chain[k].y;
    }
    std::array<std::array<int, TableSize>, TableSize> leg{};
    for (std::size_t k = chain.size() - 1; ordered && k >= 1; --k) {
        for (int x = chain[k - 1].x; x <= chain[k].x; ++x) {
            for (int y = chain[k - 1].y; y <= chain[k].y; ++y) {
                leg[Index(x)][Index(y)] = static_cast<int>(k);
            }
        }
    }
    const auto legOf = [&](CrossingIndex c) {
        return InGrid(c.x, c.y) ? leg[Index(c.x)][Index(c.y)] : 0;
    };
    gates_.fill(0);
    for (int x = 0; x <= MaxSize; ++x) {
        for (int y = 0; y <= MaxSize; ++y) {
            std::uint8_t bits = 0;
            for (const Step step : {Step::East, Step::North, Step::Diagonal}) {
                const CrossingIndex to = After({x, y}, step);
                const int from = legOf({x, y});
                const int onto = legOf(to);
                // On one leg, or from the waypoint that ends a leg onto the next.
                const bool onTheWay =
                    !gated_ ||
                    (from != 0 && onto != 0 &&
                     (onto == from || (onto == from + 1 && chain[static_cast<std::size_t>(from)] ==
                                                               CrossingIndex{x, y})));
                const bool open = (static_cast<unsigned>(closed_[Index(x)][Index(y)]) >>
                                       static_cast<unsigned>(step) &
                                   1U) == 0;
                if (onTheWay && open) {
                    bits = static_cast<std::uint8_t>(bits | 1U << static_cast<unsigned>(step));
                }
            }
            gates_[Index(x) * OnwardStride + Index(y)] = bits;
        }
    }
    for (std::size_t x = 0; x < TableSize; ++x) {
        for (std::size_t y = 0; y < TableSize; ++y) {
            UpdateFlows(x, y);
        }
    }
}

void Lattice::UpdateFlows(std::size_t x, std::size_t y) {
    const auto gate = [this](std::size_t gx, std::size_t gy, Step step) {
        return MaskOf(gates_[gx * OnwardStride + gy], step);
    };
    const std::int64_t open = MaskOf(crossings_[x][y].Open);
    Flows &in = inflow_[x][y];
    in.east = x > 0 ? gate(x - 1, y, Step::East) & open : 0;
    in.north = y > 0 ? gate(x, y - 1, Step::North) & open : 0;
    in.diagonal = x > 0 && y > 0 ? gate(x - 1, y - 1, Step::Diagonal) & open : 0;
    Flows &out = outflow_[x][y];
    out.east = gate(x, y, Step::East) & open;
    out.north = x == Index(sizeX_) && y == Index(sizeY_) ? open : gate(x, y, Step::North) & open;
    out.diagonal = gate(x, y, Step::Diagonal) & open;
}

template <bool KeepBelow, bool WithDiagonal, bool Gated> void Lattice::CountFromStart() {
    const std::size_t sx = Index(sizeX_);
    const std::size_t sy = Index(sizeY_);
    // Where gated, a crossing's inflow masks take the place of its open flag.
    crossings_[0][0].Paths = 1;
    for (std::size_t x = 1; x <= sx; ++x) {
        Crossing &c = crossings_[x][0];
        c.Paths = crossings_[x - 1][0].Paths & (Gated ? inflow_[x][0].east : MaskOf(c.Open));
    }
    auto &first = crossings_[0];
    for (std::size_t y = 1; y <= sy; ++y) {
        // The column above the start lies above the diagonal for bounded families.
        first[y].Paths =
            KeepBelow ? 0
                      : first[y - 1].Paths & (Gated ? inflow_[0][y].north : MaskOf(first[y].Open));
    }
    for (std::size_t x = 1; x <= sx; ++x) {
        // Bounded paths stay on or below the diagonal: rows above x are unreachable.
        const std::size_t lastRow = KeepBelow ? std::min(x, sy) : sy;
        const auto &left = crossings_[x - 1];
        auto &column = crossings_[x];
        const auto &in = inflow_[x];
        // The running value stays in a register: the compiler cannot tell that the store
        // to column[y] is the load of column[y - 1] one step later.
        std::int64_t below = column[0].Paths;
        const auto count = [&](std::size_t y) {
            if constexpr (Gated) {
                std::int64_t sum = left[y].Paths & in[y].east;
                if constexpr (WithDiagonal) {
                    sum += left[y - 1].Paths & in[y].diagonal;
                }
                below = sum + (below & in[y].north);
            } else {
                std::int64_t sum = left[y].Paths;
                if constexpr (WithDiagonal) {
                    sum += left[y - 1].Paths;
                }
                below = (sum + below) & MaskOf(column[y].Open);
            }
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
    gated_ ? CountFromStart<false, true, true>() : CountFromStart<false, true, false>();
}

void Lattice::CountSchroeder() {
    gated_ ? CountFromStart<true, true, true>() : CountFromStart<true, true, false>();
}

void Lattice::CountGrid() {
    gated_ ? CountFromStart<false, false, true>() : CountFromStart<false, false, false>();
}

void Lattice::CountDyck() {
    gated_ ? CountFromStart<true, false, true>() : CountFromStart<true, false, false>();
}

std::int64_t Lattice::Onward(std::size_t x, std::size_t y) const {
    if (x == Index(sizeX_) && y == Index(sizeY_)) {
        return 1;
    }
    const std::size_t here = x * OnwardStride + y;
    const std::uint8_t gates = gated_ ? gates_[here] : 0xff;
    return (toGoal_[here + OnwardStride] & MaskOf(gates, Step::East)) +
           (toGoal_[here + 1] & MaskOf(gates, Step::North)) +
           (Diagonals() ? toGoal_[here + OnwardStride + 1] & MaskOf(gates, Step::Diagonal) : 0);
}

template <bool KeepBelow, bool WithDiagonal, bool Gated> void Lattice::CountOnward() {
    const std::size_t sx = Index(sizeX_);
    const std::size_t sy = Index(sizeY_);
    // The row and the column one step beyond the grid hold 0 (SetSize): the sums read them.
    for (std::size_t x = sx + 1; x-- > 0;) {
        // Bounded paths stay on or below the diagonal: rows above x lead nowhere.
        const std::size_t lastRow = KeepBelow ? std::min(x, sy) : sy;
        const Crossing *open = crossings_[x].data();
        const Flows *out = outflow_[x].data();
        std::int64_t *column = &toGoal_[x * OnwardStride];
        const std::int64_t *east = column + OnwardStride;
        for (std::size_t y = sy; y > lastRow; --y) {
            column[y] = 0;
        }
        // Above the top of every column nothing goes on, but for the goal's: there one path
        // comes in from above, so that the goal counts 1 when it is open.
        std::int64_t above = x == sx && lastRow == sy ? 1 : 0;
        const auto onward = [&](std::ptrdiff_t y) {
            if constexpr (Gated) {
                // The outflow masks take the place of the open flag (the goal's north one
                // is its flag, for the path from above).
                std::int64_t sum = east[y] & out[y].east;
                if constexpr (WithDiagonal) {
                    sum += east[y + 1] & out[y].diagonal;
                }
                above = sum + (above & out[y].north);
            } else {
                std::int64_t sum = east[y];
                if constexpr (WithDiagonal) {
                    sum += east[y + 1];
                }
                above = (sum + above) & MaskOf(open[y].Open);
            }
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
        if (gated_) {
            CountOnward<decltype(keepBelow)::value, decltype(withDiagonal)::value, true>();
        } else {
            CountOnward<decltype(keepBelow)::value, decltype(withDiagonal)::value, false>();
        }
    });
}

std::int64_t Lattice::GainIfFreed(int x, int y) const {
    if (!InFamily(x, y) || (x == 0 && y == 0) || At(x, y).Open) {
        return 0;
    }
    const std::size_t cx = Index(x);
    const std::size_t cy = Index(y);
    const auto from = [&](std::size_t fx, std::size_t fy, Step step) {
        return StepOpen(static_cast<int>(fx), static_cast<int>(fy), step) || !gated_
                   ? crossings_[fx][fy].Paths
                   : 0;
    };
    const std::int64_t into =
        (cx > 0 ? from(cx - 1, cy, Step::East) : 0) + (cy > 0 ? from(cx, cy - 1, Step::North) : 0) +
        (Diagonals() && cx > 0 && cy > 0 ? from(cx - 1, cy - 1, Step::Diagonal) : 0);
    return into * Onward(cx, cy);
}

void Lattice::Count() {
    ForFamily(family, [this](auto keepBelow, auto withDiagonal) {
        if (gated_) {
            CountFromStart<decltype(keepBelow)::value, decltype(withDiagonal)::value, true>();
        } else {
            CountFromStart<decltype(keepBelow)::value, decltype(withDiagonal)::value, false>();
        }
    });
}

} // namespace trassola
