#pragma once

#include "lattice.h"

#include <QImage>
#include <QSize>

namespace LatticeColors {
inline constexpr QRgb Black = 0xff000000;
inline constexpr QRgb LightGrey = 0xffe0e0e0;
inline constexpr QRgb Green = 0xff00ff00;
inline constexpr QRgb Red = 0xffff0000;
inline constexpr QRgb Yellow = 0xffffff00;
inline constexpr QRgb White = 0xffffffff;
} // namespace LatticeColors

// The picture of the grid in use, on white, in an area of the given size: every unit
// square's bottom, left, right, top and diagonal, black where both ends are reachable
// from the start (non-zero Paths) and light grey elsewhere; then the goal marker (green),
// the blocked crossings (red) and the start marker (yellow), in that order. In Schröder
// mode nothing with an end above the diagonal is drawn, segments nor blocks; the goal is
// drawn wherever it lies. Reads the lattice as last counted.
QImage PaintLattice(const trassola::Lattice &lattice, QSize size);
