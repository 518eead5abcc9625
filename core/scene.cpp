// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene.h"

#include "teaching.h"

#include <algorithm>
#include <array>

namespace trassola {

namespace scene {

namespace {

class Builder {
public:
    Builder(const trassola::Lattice &lattice, Scene &scene)
        : lattice_(lattice)
        , scene_(scene)
        , bounded_(lattice.Bounded())
        , gated_(lattice.Gated()) {}

    // Square by square, column by column, as the picture has always been drawn. A side
    // shared by two squares gets the same colour from both and covers the same pixels,
    // so only its later drawing decides anything: the earlier one (the right side of a
    // square, the left of the next; the top of a square, the bottom of the one above) is
    // left out.
    void Segments() {
        for (int x = 0; x < lattice_.SizeX(); ++x) {
            for (int y = 0; y < lattice_.SizeY(); ++y) {
                Add(x, y, x + 1, y); // bottom
                Add(x, y, x, y + 1); // left
                if (x == lattice_.SizeX() - 1) {
                    Add(x + 1, y, x + 1, y + 1); // right
                }
                if (y == lattice_.SizeY() - 1) {
                    Add(x, y + 1, x + 1, y + 1); // top
                }
                if (lattice_.Diagonals()) {
                    Add(x, y, x + 1, y + 1); // diagonal
                }
            }
        }
    }

    void Markers() {
        const trassola::GoalPoint goal = lattice_.Goal();
        scene_.markers.push_back(Marker{{static_cast<int>(goal.x), static_cast<int>(goal.y)},
                                        LatticeColors::Green,
                                        MarkerKind::Goal});
        // Row by row: neighbouring markers share the picture's memory lines. (Markers do
        // not overlap at any size of the window's picture, so the order changes no pixel.)
        for (int y = 0; y <= lattice_.SizeY(); ++y) {
            for (int x = 0; x <= lattice_.SizeX(); ++x) {
                if (!Cell(x, y).Open && lattice_.InFamily(x, y)) {
                    scene_.markers.push_back(
                        Marker{{x, y}, LatticeColors::Red, MarkerKind::Blocked});
                }
            }
        }
        scene_.markers.push_back(Marker{{0, 0}, LatticeColors::Yellow, MarkerKind::Start});
        // Without closed streets or waypoints in the grid (Gated()) there are none to draw.
        const std::vector<trassola::CrossingIndex> waypoints =
            gated_ ? lattice_.Waypoints() : std::vector<trassola::CrossingIndex>{};
        for (std::size_t i = 0; i < waypoints.size(); ++i) {
            scene_.waypoints.push_back(Waypoint{waypoints[i], WaypointLetter(i)});
        }
    }

private:
    // Every crossing asked for lies in the grid in use, so within the table.
    const trassola::Crossing &Cell(int x, int y) const {
        return lattice_.Crossings()[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
    }

    // Both ends lie in the grid in use; in the families that stay below the diagonal, a
    // side with an end above it is left out (InFamily, without its test of the grid).
    void Add(int ax, int ay, int bx, int by) {
        if (bounded_ && (ax < ay || bx < by)) {
            return;
        }
        const bool reachable = Cell(ax, ay).Paths != 0 && Cell(bx, by).Paths != 0;
        if (!gated_) {
            scene_.segments.push_back(Segment{
                {ax, ay}, {bx, by}, reachable ? LatticeColors::Black : LatticeColors::LightGrey});
            return;
        }
        const trassola::Step step = bx == ax   ? trassola::Step::North
                                    : by == ay ? trassola::Step::East
                                               : trassola::Step::Diagonal;
        if (lattice_.StreetClosed({{ax, ay}, step})) {
            scene_.segments.push_back(Segment{{ax, ay}, {bx, by}, LatticeColors::Red});
            scene_.bars.push_back(Bar{{ax, ay}, {bx, by}, LatticeColors::Red});
            return;
        }
        const bool open = reachable && lattice_.StepOpen(ax, ay, step);
        scene_.segments.push_back(
            Segment{{ax, ay}, {bx, by}, open ? LatticeColors::Black : LatticeColors::LightGrey});
    }

    const trassola::Lattice &lattice_;
    Scene &scene_;
    bool bounded_;
    // Whether a street in the grid is closed or a waypoint counts.
    bool gated_;
};

} // namespace

std::string WaypointLetter(std::size_t index) {
    std::string letters;
    for (std::size_t n = index + 1; n > 0; n = (n - 1) / 26) {
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    }
    return letters;
}

Rgb SignColour(MarkerKind kind) {
    return kind == MarkerKind::Blocked ? LatticeColors::White : LatticeColors::Black;
}

Scene Build(const trassola::Lattice &lattice, const Overlay &overlay) {
    Scene scene;
    scene.sizeX = lattice.SizeX();
    scene.sizeY = lattice.SizeY();
    scene.family = lattice.family;
    scene.count = lattice.GoalPaths();
    scene.segments.reserve(static_cast<std::size_t>(3 * (scene.sizeX + 1) * (scene.sizeY + 1)));
    Builder builder(lattice, scene);
    builder.Segments();
    if (overlay.path.size() >= 2) {
        scene.paths.push_back(
            Path{{overlay.path.begin(), overlay.path.end()}, LatticeColors::Blue});
    }
    builder.Markers();
    if (overlay.ring) {
        scene.rings.push_back(Ring{*overlay.ring, LatticeColors::Blue});
    }
    return scene;
}

void AddCounts(const trassola::Lattice &lattice, Scene &scene) {
    for (int x = 0; x <= lattice.SizeX(); ++x) {
        for (int y = 0; y <= lattice.SizeY(); ++y) {
            const std::int64_t paths = lattice.At(x, y).Paths;
            const bool goal = x == lattice.SizeX() && y == lattice.SizeY();
            if ((paths != 0 || goal) && lattice.InFamily(x, y)) {
                scene.numbers.push_back(Number{{x, y}, paths, goal});
            }
        }
    }
}

void AddNumbers(const trassola::Lattice &lattice, Scene &scene, NumberKind kind) {
    for (int x = 0; x <= lattice.SizeX(); ++x) {
        for (int y = 0; y <= lattice.SizeY(); ++y) {
            if (!lattice.Admissible(x, y)) {
                continue;
            }
            const bool start = x == 0 && y == 0;
            const bool goal = x == lattice.SizeX() && y == lattice.SizeY();
            std::int64_t value = 0;
            bool total = false;
            switch (kind) {
            case NumberKind::FromStart:
                value = lattice.At(x, y).Paths;
                total = goal;
                break;
            case NumberKind::ToGoal:
                value = lattice.PathsToGoal(x, y);
                total = start;
                break;
            case NumberKind::Through:
                value = lattice.PathsThrough(x, y);
                total = start || goal;
                break;
            }
            scene.numbers.push_back(Number{{x, y}, value, total});
        }
    }
}

Rgb RemainderColour(int residue) {
    static constexpr std::array<Rgb, 8> palette{0xffe69f00, 0xff56b4e9, 0xff009e73, 0xfff0e442,
                                                0xff0072b2, 0xffd55e00, 0xffcc79a7, 0xff999999};
    return palette[static_cast<std::size_t>(std::clamp(residue, 1, 8) - 1)];
}

void AddRemainders(const trassola::Lattice &lattice, Scene &scene, int modulus) {
    for (int x = 0; x <= lattice.SizeX(); ++x) {
        for (int y = 0; y <= lattice.SizeY(); ++y) {
            if (!lattice.InFamily(x, y)) {
                continue;
            }
            const std::int64_t residue = lattice.At(x, y).Paths % modulus; // Paths >= 0
            if (residue != 0) {
                scene.tiles.push_back(Tile{{x, y}, RemainderColour(static_cast<int>(residue))});
            }
        }
    }
}

Rgb HeatColour(double share) {
    // From a light orange to a dark red.
    const double t = std::clamp(share, 0.0, 1.0);
    const auto mix = [t](Rgb from, Rgb to) {
        return static_cast<Rgb>(static_cast<double>(from) +
                                (static_cast<double>(to) - static_cast<double>(from)) * t);
    };
    return 0xff000000u | mix(250, 150) << 16 | mix(190, 0) << 8 | mix(120, 0);
}

double HeatWidth(double share) {
    return 0.03 + 0.27 * std::clamp(share, 0.0, 1.0);
}

void AddHeat(const trassola::Lattice &lattice, Scene &scene) {
    const double total = static_cast<double>(lattice.GoalPaths());
    for (Segment &s : scene.segments) {
        const std::int64_t used = trassola::PathsAlong(lattice, s.a, s.b);
        if (used == 0) {
            s.colour = LatticeColors::LightGrey;
            continue;
        }
        const double share = static_cast<double>(used) / total;
        scene.strokes.push_back(Stroke{s.a, s.b, HeatColour(share), HeatWidth(share)});
    }
}

void AddStep(Scene &scene, std::span<const trassola::CountStep> steps, std::size_t index) {
    if (index >= steps.size()) {
        return;
    }
    for (std::size_t i = 0; i <= index; ++i) {
        if (!steps[i].blocked) {
            scene.numbers.push_back(Number{steps[i].at, steps[i].value, i == index});
        }
    }
    const trassola::CountStep &step = steps[index];
    for (int i = 0; i < step.summands; ++i) {
        const trassola::CrossingIndex from = step.from[static_cast<std::size_t>(i)];
        scene.strokes.push_back(Stroke{from, step.at, SummandColour, 0.08});
        scene.highlights.push_back(Highlight{from, SummandColour});
    }
    scene.highlights.push_back(Highlight{step.at, CurrentColour});
}

} // namespace scene

} // namespace trassola
