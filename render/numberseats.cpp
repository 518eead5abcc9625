// SPDX-License-Identifier: GPL-3.0-or-later
#include "numberseats.h"

namespace trassola::render {

bool NumberSeats::Fits(NumberSeat seat, qreal width, qreal ink, bool waypoint, bool ringed) const {
    // With the far corner's margin from the diagonal, a tenth of a cell.
    constexpr qreal Reach = 0.9;
    if (seat == NumberSeat::Beside || seat == NumberSeat::BesideGoal) {
        const qreal across = Corner(waypoint, ringed) + 2 * padding + width;
        const qreal along = Corner(waypoint, ringed) + 2 * padding + ink;
        return across / cell.width() + along / cell.height() <= Reach &&
               (seat == NumberSeat::Beside || across <= cell.width() - marker);
    }
    // Below the start, clear of the axis' numbers where they are shown.
    const qreal down = seat == NumberSeat::BelowStart ? below : Reach;
    return width + 2 * padding <= Reach * cell.width() &&
           Edge(ringed) + 2 * padding + ink <= down * cell.height();
}

QPointF NumberSeats::InkCorner(NumberSeat seat, qreal width, qreal ink, bool waypoint,
                               bool ringed) const {
    switch (seat) {
    case NumberSeat::BelowStart:
        return {-width / 2, Edge(ringed) + padding};
    case NumberSeat::AboveGoal:
        return {-width / 2, -Edge(ringed) - padding - ink};
    case NumberSeat::Beside:
    case NumberSeat::BesideGoal:
        break;
    }
    return {Corner(waypoint, ringed) + padding, Corner(waypoint, ringed) + padding};
}

NumberSeats SeatsOf(const scene::Scene &scene, const PainterStyle &style) {
    NumberSeats seats;
    seats.cell = CellOf(style);
    const qreal unit = std::min(seats.cell.width(), seats.cell.height());
    qreal widest = style.lineWidth;
    if (!scene.paths.empty()) {
        widest = 3 * style.lineWidth;
    }
    for (const scene::Stroke &s : scene.strokes) {
        widest = std::max(widest, s.width * unit);
    }
    seats.gap = std::min(widest / 2, 0.1 * unit);
    seats.padding = std::max(style.lineWidth / 2, 1.0);
    seats.marker = style.markerRadius;
    seats.clear = style.markerRadius / 2 + style.lineWidth;
    seats.below = scene.coordinates ? 0.5 : 0.9;
    // PaintHighlights' ring: radius markerRadius + 2 lines, 3 lines wide; half a pixel more
    // for its smoothed edge.
    seats.ring = style.markerRadius + 3.5 * style.lineWidth + 0.5;
    return seats;
}

} // namespace trassola::render
