// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "painterstyle.h"
#include "scene.h"

#include <QPointF>
#include <QSizeF>

#include <algorithm>
#include <cmath>

namespace trassola::render {

// Where a number stands against its crossing: beside it, in the free triangle of the square
// to its lower right (left of the goal too, its field ending before the goal's marker); at
// the start and the goal, whose markers take that corner, centred below the start's marker
// or above the goal's, in the margin.
enum class NumberSeat { Beside, BesideGoal, BelowStart, AboveGoal };

// The seats' rooms for a scene drawn in a style, in the style's units. A number stands in a
// field (white, yellow for the emphasized) that pads its digits' ink by `padding` on every
// side. Beside a crossing the field's corner touches the crossing, `gap` from it along each
// axis (half the widest line there: a path, a step's stroke; at most a tenth of a cell), and
// its far corner stays within 0.9 of the way to the square's diagonal (u + v <= 0.9 in
// cells from the crossing), so no two fields meet, none covers a crossing or a line, and
// the field's centre is nearer its own crossing than any other. Below the start and above
// the goal the field touches the marker's outline and stays within 0.9 of a cell of its
// crossing across and along, where the margin is free; below the start only within half
// a cell when the coordinates are shown, whose numbers stand from 0.55 of a cell under
// the row. A blocked neighbour's marker, drawn after the numbers, may cover a field's far
// corner where cells are small. A waypoint's diamond reaches no farther than a marker (it
// is the square inscribed in the marker's circle), so it covers no more of a neighbour's
// field; beside its own crossing the field's corner stands `clear` from the crossing
// along each axis, beyond the diamond's side. A ringed crossing's number (a highlight of a
// teaching view: the step's crossing and its summands, a term's blocks, the bottleneck)
// stands clear of its ring, which is drawn around it, never over it: beside the crossing
// the field's corner `ring` / √2 from it along each axis, so that the field's nearest point
// is `ring` away; below the start and above the goal the field touches the ring's outer
// edge instead of the marker's. (The rings lie under the numbers: where cells are small a
// neighbour's field covers the ring there, and never the other way round.)
struct NumberSeats {
    QSizeF cell;
    qreal gap = 0;
    qreal padding = 0;
    qreal marker = 0;
    // Half the marker's radius and a line: the corner of a field beside a waypoint.
    qreal clear = 0;
    // How far a highlight's ring reaches from its crossing, its smoothed edge included.
    qreal ring = 0;
    // How far below the start its field may reach, in cells.
    qreal below = 0.9;
    // waypoint: the number stands at a waypoint's crossing; ringed: at a highlight's.
    bool Fits(NumberSeat seat, qreal width, qreal ink, bool waypoint = false,
              bool ringed = false) const;
    // Where the top left of the ink of a number of this width and ink height lies, from
    // its crossing.
    QPointF InkCorner(NumberSeat seat, qreal width, qreal ink, bool waypoint = false,
                      bool ringed = false) const;
    // How far the field's corner stands from its crossing beside it, along each axis.
    qreal Corner(bool waypoint, bool ringed = false) const {
        return std::max({gap, waypoint ? clear : 0.0, ringed ? ring / std::sqrt(2.0) : 0.0});
    }
    // What a field below the start or above the goal touches: the marker, or its ring.
    qreal Edge(bool ringed) const { return ringed ? std::max(marker, ring) : marker; }
};
NumberSeats SeatsOf(const scene::Scene &scene, const PainterStyle &style);

} // namespace trassola::render
