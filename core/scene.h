// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry.h"
#include "lattice.h"
#include "numberstyle.h"
#include "teaching.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace trassola {

// A colour as 0xAARRGGBB, opaque ones with AA = ff (the layout of Qt's QRgb).
using Rgb = std::uint32_t;

namespace LatticeColors {
inline constexpr Rgb Black = 0xff000000;
inline constexpr Rgb LightGrey = 0xffe0e0e0;
inline constexpr Rgb Green = 0xff00ff00;
inline constexpr Rgb Red = 0xffff0000;
inline constexpr Rgb Yellow = 0xffffff00;
inline constexpr Rgb White = 0xffffffff;
inline constexpr Rgb Blue = 0xff0000ff;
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
    Rgb colour;
};

// A closed street's mark: a short bar across the middle of the segment from a to b (the
// segment itself is drawn in the bar's colour).
struct Bar {
    trassola::CrossingIndex a;
    trassola::CrossingIndex b;
    Rgb colour;
};

// A crossing every path must pass: a diamond in WaypointColour, outlined black, with its
// letter ("A", "B", …; UTF-8) in white.
struct Waypoint {
    trassola::CrossingIndex at;
    std::string letter;
};

// What a marker stands for, and so the sign it carries while the scene's signs are on:
// the start's letter, the goal's letter, or a cross on a blocked crossing.
enum class MarkerKind : std::uint8_t { Start, Goal, Blocked };

// A round marker on a crossing: outlined black, filled in its colour.
struct Marker {
    trassola::CrossingIndex at;
    Rgb fill;
    MarkerKind kind;
};

// The signs inside the markers, which tell them apart without their colours (for
// colour-blind eyes and greyscale copies): the start's and the goal's letters, in the
// user's language as UTF-8 text of a character or two, and a cross (two strokes, white
// on the red) in every blocked crossing's marker. A marker covered by a later one on the
// same crossing shows nothing of its sign.
struct MarkerSigns {
    std::string start;
    std::string goal;
};

// A path through crossings, drawn as a thick line.
struct Path {
    std::vector<trassola::CrossingIndex> points;
    Rgb colour;
};

// The keyboard's ring around a crossing.
struct Ring {
    trassola::CrossingIndex at;
    Rgb colour;
};

// A count written at a crossing (to its lower right, clear of the diagonal); emphasized
// for the answer.
struct Number {
    trassola::CrossingIndex at;
    std::int64_t value;
    bool emphasized = false;
};

// A filled square centred on a crossing, behind everything (the remainders).
struct Tile {
    trassola::CrossingIndex at;
    Rgb colour;
};

// A segment drawn thick over the lattice (the heat map, a step's summands); width in
// cells.
struct Stroke {
    trassola::CrossingIndex a;
    trassola::CrossingIndex b;
    Rgb colour;
    double width;
};

// A crossing picked out by a thick ring in its colour around it, drawn before the numbers:
// the crossing's own number stands clear of the ring (the renderers seat it outside), and
// no ring is ever drawn over a number's field.
struct Highlight {
    trassola::CrossingIndex at;
    Rgb colour;
};

// The colour of a marker's sign: black on the start's yellow and the goal's green, white
// on the blocked crossing's red (dark in greyscale: Rec. 709 luma 54 of 255, so black
// would all but vanish on a photocopy).
Rgb SignColour(MarkerKind kind);

// The items by kind, drawn kind after kind in the order of the members below (the
// tiles first, the rings last) and within a kind in their order; the coordinates last.
struct Scene {
    int sizeX = 4;
    int sizeY = 4;
    trassola::Family family = trassola::Family::Delannoy;
    bool Bounded() const { return trassola::StaysBelowDiagonal(family); }
    // The count shown, for captions.
    std::int64_t count = 0;
    // How the numbers are written: the interface language's, German unless set.
    trassola::NumberStyle numberStyle = trassola::NumberStyle::German();
    // Square cells whatever the area's proportions (a diagonal step at 45°).
    bool squareCells = false;
    // The crossings' coordinates written on the axes: 0..sizeX under the bottom row,
    // 0..sizeY left of the first column, in the margin.
    bool coordinates = false;
    // The markers' signs; plain discs without.
    std::optional<MarkerSigns> signs;
    std::vector<Tile> tiles;
    std::vector<Segment> segments;
    std::vector<Stroke> strokes;
    std::vector<Path> paths;
    std::vector<Highlight> highlights;
    std::vector<Number> numbers;
    std::vector<Bar> bars;
    std::vector<Marker> markers;
    std::vector<Waypoint> waypoints;
    std::vector<Ring> rings;
};

// Extras drawn over the lattice: a path (over the segments, under the markers) and the
// keyboard's ring (over everything).
struct Overlay {
    std::span<const trassola::CrossingIndex> path;
    std::optional<trassola::CrossingIndex> ring;
};

// The picture of the grid in use: every unit square's bottom, left, right, top and
// diagonal, black where both ends are reachable from the start (non-zero Paths) and a path
// may take it, red with a bar across where its street is closed, and light grey
// elsewhere, each side once; then the overlay's path, the goal marker (green), the
// blocked crossings (red), the start marker (yellow) and the ring. In Schröder mode
// nothing with an end above the diagonal is drawn, segments nor blocks; the goal is
// drawn wherever it lies. Reads the lattice as last counted.
Scene Build(const trassola::Lattice &lattice, const Overlay &overlay = {});

// Adds the count of every crossing of the grid in use that paths can reach (Paths not
// 0; in Schröder mode only those on or below the diagonal), the goal's emphasized.
void AddCounts(const trassola::Lattice &lattice, Scene &scene);

// The figures the numbers view writes at the crossings.
enum class NumberKind {
    FromStart, // paths from the start to the crossing (Paths)
    ToGoal,    // paths from the crossing on to the goal
    Through,   // start-to-goal paths through the crossing: the product of the two
};

// Adds a number at every open crossing of the grid in use that the family admits (blocked
// ones get none), the total emphasized (at the goal, the start, or both). ToGoal and
// Through need a current CountToGoal.
void AddNumbers(const trassola::Lattice &lattice, Scene &scene, NumberKind kind);

// The remainders' palette (Okabe and Ito, safe for colour-blind eyes): residue 1..8; a
// residue of 0 gets no tile.
Rgb RemainderColour(int residue);
// Adds a tile at every open crossing the family admits, coloured by Paths mod modulus
// (2..9), exact for the whole 64-bit count.
void AddRemainders(const trassola::Lattice &lattice, Scene &scene, int modulus);

// The heat map: every segment a path from start to goal uses gets a stroke whose width
// and shade grow with the number of such paths; the others turn light grey. Needs a
// current CountToGoal.
void AddHeat(const trassola::Lattice &lattice, Scene &scene);
// The heat map's shade for a share (0..1) of the paths.
Rgb HeatColour(double share);
// The width in cells of a heat stroke for a share (0..1) of the paths.
double HeatWidth(double share);

// The step-by-step view at steps[index]: the numbers of the crossings filled up to it,
// the crossing being filled picked out, and the crossings it adds up with the segments
// from them.
void AddStep(Scene &scene, std::span<const trassola::CountStep> steps, std::size_t index);

// The waypoints' letters in their order: "A" to "Z", then "AA", "AB", ….
std::string WaypointLetter(std::size_t index);
inline constexpr Rgb WaypointColour = 0xff0072b2;

// Colours of the teaching views' highlights.
inline constexpr Rgb CurrentColour = 0xffe69f00; // the crossing being filled
inline constexpr Rgb SummandColour = 0xff0072b2; // the crossings it adds up
inline constexpr Rgb TermColour = 0xffcc79a7;    // an inclusion-exclusion term's blocks
// The width of a term's street, in cells: as wide as a summand's stroke.
inline constexpr double TermStreetWidth = 0.08;
inline constexpr Rgb CutColour = 0xffff8c00; // the fewest blocks that cut all paths
// The keyboard's ring in the presentation, apart from the paths' blue and the summands'.
inline constexpr Rgb PresentationRingColour = 0xff6a3d9a;

} // namespace scene

} // namespace trassola
