// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whose number is it? The geometry every view's numbers must keep, checked from the
// layout alone: the crossings' positions, the fields and the markers' radius.

#include "numberlayout.h"
#include "painterstyle.h"

#include <QLineF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <limits>

namespace numberseats {

inline qreal DistanceToRect(QPointF p, const QRectF &r) {
    const qreal dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
    const qreal dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
    return std::hypot(dx, dy);
}

// Empty when every number of the layout stands at its own crossing, else what is wrong:
// - each field's centre is nearer its own crossing than any other crossing of the grid;
// - each field touches its crossing: beside a crossing, within two line widths of it (a
//   path's half width and the field's edge); at the start and the goal, on the outline of
//   the marker (within half a unit), which it does not cover; beside a waypoint, on the
//   side of its diamond (which reaches as far as a marker): its nearest point at least the
//   marker's radius from the crossing, counted along both axes, and within three line
//   widths more;
// - no field covers a crossing or meets another field, and every field lies in `area`.
// A total set in the margin band (the window and the presentation, where it does not fit
// at its crossing even at the smallest size) is exempt from the first two; `banded`
// counts those.
inline QString Check(const trassola::scene::Scene &scene,
                     const trassola::render::PainterStyle &style,
                     const trassola::render::NumberLayout &layout, const QRectF &area,
                     int *banded = nullptr) {
    const auto at = [&](int x, int y) { return style.position(x, y); };
    const auto where = [](const trassola::render::NumberLayout::Entry &e) {
        return QStringLiteral("\"%1\" of (%2, %3)").arg(e.text).arg(e.at.x).arg(e.at.y);
    };
    int band = 0;
    for (std::size_t i = 0; i < layout.entries.size(); ++i) {
        const auto &e = layout.entries[i];
        const QRectF field = layout.Field(e);
        const QPointF own = at(e.at.x, e.at.y);
        const bool marked =
            (e.at.x == 0 && e.at.y == 0) || (e.at.x == scene.sizeX && e.at.y == scene.sizeY);
        const qreal touch = DistanceToRect(own, field);
        const bool waypoint = std::any_of(scene.waypoints.begin(), scene.waypoints.end(),
                                          [&e](const auto &w) { return w.at == e.at; });
        // Along both axes: the diamond is the ball of the marker's radius in that measure.
        const qreal across = std::max({field.left() - own.x(), 0.0, own.x() - field.right()}) +
                             std::max({field.top() - own.y(), 0.0, own.y() - field.bottom()});
        const bool touching = marked     ? std::abs(touch - style.markerRadius) <= 0.5
                              : waypoint ? across >= style.markerRadius &&
                                               across <= style.markerRadius + 3 * style.lineWidth
                                         : touch <= 2 * style.lineWidth;
        QString wrong;
        if (!touching) {
            wrong = where(e) + QStringLiteral(" is %1 from its crossing").arg(touch);
        }
        const qreal mine = QLineF(field.center(), own).length();
        for (int x = 0; x <= scene.sizeX && wrong.isEmpty(); ++x) {
            for (int y = 0; y <= scene.sizeY && wrong.isEmpty(); ++y) {
                if (QPoint(x, y) != QPoint(e.at.x, e.at.y) &&
                    QLineF(field.center(), at(x, y)).length() <= mine) {
                    wrong = where(e) + QStringLiteral(" is as near to (%1, %2)").arg(x).arg(y);
                }
            }
        }
        if (!wrong.isEmpty()) {
            if (!(e.emphasized && marked && style.omitUnfitting)) {
                return wrong;
            }
            ++band;
        }
        if (!area.contains(field)) {
            return where(e) + QStringLiteral(" leaves the area");
        }
        for (int x = 0; x <= scene.sizeX; ++x) {
            for (int y = 0; y <= scene.sizeY; ++y) {
                if (field.contains(at(x, y))) {
                    return where(e) + QStringLiteral(" covers (%1, %2)").arg(x).arg(y);
                }
            }
        }
        for (const QPointF marker : {at(0, 0), at(scene.sizeX, scene.sizeY)}) {
            if (DistanceToRect(marker, field) < style.markerRadius - 0.5) {
                return where(e) + QStringLiteral(" covers the start's or the goal's marker");
            }
        }
        for (std::size_t j = i + 1; j < layout.entries.size(); ++j) {
            if (field.intersects(layout.Field(layout.entries[j]))) {
                return where(e) + QStringLiteral(" meets ") + where(layout.entries[j]);
            }
        }
    }
    if (banded) {
        *banded = band;
    }
    return {};
}

} // namespace numberseats
