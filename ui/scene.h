// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry.h"
#include "lattice.h"

#include <QRgb>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace LatticeColors {
inline constexpr QRgb Black = 0xff000000;
inline constexpr QRgb LightGrey = 0xffe0e0e0;
inline constexpr QRgb Green = 0xff00ff00;
inline constexpr QRgb Red = 0xffff0000;
inline constexpr QRgb Yellow = 0xffffff00;
inline constexpr QRgb White = 0xffffffff;
inline constexpr QRgb Blue = 0xff0000ff;
} // namespace LatticeColors

// What the picture shows, as a list of items in lattice coordinates, in drawing order.
// It is built once per refresh from the counted lattice; the renderers (the pixel-exact
// raster one for the window, QPainter for every scaled or vector output, TikZ) draw
// from it alone and never look at the lattice.
namespace scene {

// A segment between two neighbouring crossings, in its colour.
struct Segment {
    trassola::CrossingIndex a;
    trassola::CrossingIndex b;
    QRgb colour;
};

// A round marker on a crossing: outlined black, filled in its colour.
struct Marker {
    trassola::CrossingIndex at;
    QRgb fill;
};

// A path through crossings, drawn as a thick line.
struct Path {
    std::vector<trassola::CrossingIndex> points;
    QRgb colour;
};

// The keyboard's ring around a crossing.
struct Ring {
    trassola::CrossingIndex at;
    QRgb colour;
};

// A count written at a crossing (to its lower right, clear of the diagonal); emphasized
// for the answer.
struct Number {
    trassola::CrossingIndex at;
    std::int64_t value;
    bool emphasized = false;
};

// The items by kind, drawn kind after kind in the order of the members below (the
// segments first, the numbers last) and within a kind in their order.
struct Scene {
    int sizeX = 4;
    int sizeY = 4;
    bool schroeder = false;
    // The count shown, for captions.
    std::int64_t count = 0;
    std::vector<Segment> segments;
    std::vector<Path> paths;
    std::vector<Marker> markers;
    std::vector<Ring> rings;
    std::vector<Number> numbers;
};

// Extras drawn over the lattice: a path (over the segments, under the markers) and the
// keyboard's ring (over everything).
struct Overlay {
    std::span<const trassola::CrossingIndex> path;
    std::optional<trassola::CrossingIndex> ring;
};

// The picture of the grid in use: every unit square's bottom, left, right, top and
// diagonal, black where both ends are reachable from the start (non-zero Paths) and light
// grey elsewhere, each side once; then the overlay's path, the goal marker (green), the
// blocked crossings (red), the start marker (yellow) and the ring. In Schröder mode
// nothing with an end above the diagonal is drawn, segments nor blocks; the goal is
// drawn wherever it lies. Reads the lattice as last counted.
Scene Build(const trassola::Lattice &lattice, const Overlay &overlay = {});

// Adds the count of every crossing of the grid in use that paths can reach (Paths not
// 0; in Schröder mode only those on or below the diagonal), the goal's emphasized.
void AddCounts(const trassola::Lattice &lattice, Scene &scene);

} // namespace scene
