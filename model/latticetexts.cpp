// SPDX-License-Identifier: GPL-3.0-or-later
#include "latticetexts.h"

#include "gridmodel.h"
#include "numbertexts.h"
#include "scene.h"
#include "teaching.h"

#include <algorithm>
#include <cmath>

namespace trassola::model {

// The heading line is built first and every later return extends it. Which figures follow depends
// on the crossing: the gain from freeing for a blocked one, paths so far and paths through for an
// open one. An empty result tells the caller that there is nothing to say about this crossing.
QString LatticeTexts::CrossingFigures(const trassola::Lattice &lattice,
                                      trassola::CrossingIndex crossing,
                                      const trassola::NumberStyle &numbers, bool answerHidden) {
    const int x = crossing.x;
    const int y = crossing.y;
    if (!lattice.InFamily(x, y)) {
        return {};
    }
    QString info = tr("Kreuzung (%1, %2)").arg(x).arg(y);
    if (const QString letter = WaypointLetter(lattice, crossing); !letter.isEmpty()) {
        info += tr(", Wegpunkt %1").arg(letter);
    }
    info += u'\n';
    QString streets = ClosedStreetsAt(lattice, crossing);
    // The closed streets bring their own line break, so a crossing without any ends after its
    // figures, with no blank line.
    if (!streets.isEmpty()) {
        streets.prepend(u'\n');
    }
    // Hidden, every figure is "?": the paths so far at the goal's neighbours add up to the
    // count, the paths through the start are all of them.
    const QString hidden = QStringLiteral("?");
    // The start is exempt: even if its Open flag is false it gets the path figures below, never a
    // gain from freeing.
    if (!lattice.At(x, y).Open && !(x == 0 && y == 0)) {
        return info + tr("gesperrt") + u'\n' +
               tr("Freigeben: +%1 Wege")
                   .arg(answerHidden ? hidden : GroupedText(lattice.GainIfFreed(x, y), numbers)) +
               streets;
    }
    // The share is left out as well, because it would give away how the two hidden figures relate.
    if (answerHidden) {
        return info + tr("Wege bis hierher: %1").arg(hidden) + u'\n' +
               tr("Wege hindurch: %1 von %2").arg(hidden, hidden) + streets;
    }
    const qint64 through = lattice.PathsThrough(x, y);
    const qint64 total = lattice.GoalPaths();
    info += tr("Wege bis hierher: %1").arg(GroupedText(lattice.At(x, y).Paths, numbers)) + u'\n' +
            tr("Wege hindurch: %1 von %2")
                .arg(GroupedText(through, numbers), GroupedText(total, numbers));
    // Without a path to the goal there is no share and the division would be by zero, so the line
    // ends after the total. Otherwise 5 of 8 paths give 62.5, rounded to one decimal.
    if (total > 0) {
        QString share = QString::number(
            100.0 * static_cast<double>(through) / static_cast<double>(total), 'f', 1);
        // QString::number writes a point whatever the locale, so the mark of the number style is
        // put in afterwards.
        share.replace(u'.', QString::fromStdString(numbers.decimalMark));
        info += QStringLiteral(" (%1 %)").arg(share);
    }
    return info + streets;
}

// The point is converted to lattice coordinates, points close to a crossing are ruled out, and the
// rest are measured against the segments of the one cell they fall in. With left and top 0, cells
// of 40 × 40 and sizeY 3, the point (100, 80) becomes u = 1.5, v = 2 and finds (1, 2)–(2, 2) at
// distance 0, if both ends are in the family.
std::optional<std::pair<trassola::CrossingIndex, trassola::CrossingIndex>>
LatticeTexts::SegmentNear(const trassola::Lattice &lattice, const trassola::Placement &cells,
                          double px, double py) {
    // Both sizes are divisors below, so a placement without extent finds nothing.
    if (cells.cellWidth <= 0 || cells.cellHeight <= 0) {
        return std::nullopt;
    }
    // In cells from the start, y upwards.
    const double u = (px - cells.left) / cells.cellWidth - 1;
    // The drawing has a margin of one cell: the start lies one cell right of left and sizeY + 1
    // cells below top, hence the - 1 for u and the + 1 here.
    const double v = cells.sizeY + 1 - (py - cells.top) / cells.cellHeight;
    // Rounding both coordinates gives the nearest crossing, and the distance to it is measured in
    // cells.
    if (std::hypot(u - std::round(u), v - std::round(v)) < 0.3) {
        return std::nullopt;
    }
    const auto distanceToSegment = [u, v](double ax, double ay, double bx, double by) {
        const double dx = bx - ax;
        const double dy = by - ay;
        // The foot of the perpendicular as a fraction of the segment, clamped so that beyond an
        // end the distance is to that end. The divisor is 1 for a side and 2 for a diagonal, never
        // 0.
        const double t =
            std::clamp(((u - ax) * dx + (v - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        return std::hypot(u - ax - t * dx, v - ay - t * dy);
    };
    // A cast alone would round towards zero and put a point just left of the start into the wrong
    // cell. With floor, u = -0.1 and v = 0.5 give the cell (-1, 0), whose right side (0, 0)–(0, 1)
    // is still found at distance 0.1.
    const int x = static_cast<int>(std::floor(u));
    const int y = static_cast<int>(std::floor(v));
    double best = 0.2; // farther than this from every segment: none
    std::optional<std::pair<trassola::CrossingIndex, trassola::CrossingIndex>> found;
    // The four sides of the cell and its rising diagonal, each from its lower or left end to the
    // other, the direction in which SegmentFigures expects them.
    for (const auto &[a, b] :
         {std::pair{trassola::CrossingIndex{x, y}, trassola::CrossingIndex{x + 1, y}},
          std::pair{trassola::CrossingIndex{x, y}, trassola::CrossingIndex{x, y + 1}},
          std::pair{trassola::CrossingIndex{x, y}, trassola::CrossingIndex{x + 1, y + 1}},
          std::pair{trassola::CrossingIndex{x + 1, y}, trassola::CrossingIndex{x + 1, y + 1}},
          std::pair{trassola::CrossingIndex{x, y + 1}, trassola::CrossingIndex{x + 1, y + 1}}}) {
        const bool diagonal = a.x != b.x && a.y != b.y;
        if (!lattice.InFamily(a.x, a.y) || !lattice.InFamily(b.x, b.y) ||
            (diagonal && !lattice.Diagonals())) {
            continue;
        }
        // The comparison is strict: a distance of exactly 0.2 finds nothing, and of two equally
        // near segments the earlier in the list stays.
        if (const double d = distanceToSegment(a.x, a.y, b.x, b.y); d < best) {
            best = d;
            found = std::pair{a, b};
        }
    }
    return found;
}

QString LatticeTexts::SegmentFigures(const trassola::Lattice &lattice, trassola::CrossingIndex a,
                                     trassola::CrossingIndex b,
                                     const trassola::NumberStyle &numbers, bool answerHidden) {
    // The step is read off the ends: equal x means north, equal y east, anything else diagonal. So
    // a must be the end the street leaves from; with the ends swapped, another street would be
    // looked up.
    const trassola::Street street{
        a, b.x == a.x ? trassola::Step::North
                      : (b.y == a.y ? trassola::Step::East : trassola::Step::Diagonal)};
    const QString along = answerHidden ? QStringLiteral("?")
                                       : GroupedText(trassola::PathsAlong(lattice, a, b), numbers);
    const QString total =
        answerHidden ? QStringLiteral("?") : GroupedText(lattice.GoalPaths(), numbers);
    if (lattice.StreetClosed(street)) {
        return tr("Strecke %1 gesperrt: %2 von %3 Wegen").arg(StreetEnds(street), along, total);
    }
    return tr("Strecke %1: %2 von %3 Wegen").arg(StreetEnds(street), along, total);
}

// The product is written out only when the waypoints pass the check; otherwise the line gives the
// reason instead of the legs.
QString LatticeTexts::WaypointProduct(const trassola::Lattice &lattice,
                                      const trassola::NumberStyle &numbers, bool answerHidden,
                                      bool named) {
    const trassola::WaypointProduct product = trassola::ProductOverWaypoints(lattice);
    if (product.points.empty()) {
        return {};
    }
    const QString count =
        answerHidden ? QStringLiteral("?") : GroupedText(lattice.GoalPaths(), numbers);
    const auto called = [&lattice](trassola::CrossingIndex c) {
        return tr("%1 (%2, %3)").arg(WaypointLetter(lattice, c)).arg(c.x).arg(c.y);
    };
    const trassola::WaypointCheck check = lattice.CheckWaypoints();
    // Each problem returns its own sentence, and only None goes on to the product. The reason is
    // told even with the answer hidden, when just the count turns into "?".
    switch (check.problem) {
    case trassola::WaypointCheck::Blocked:
        return tr("Wege = %1: Wegpunkt %2 ist gesperrt.").arg(count, called(check.a));
    case trassola::WaypointCheck::AboveDiagonal:
        return tr("Wege = %1: Wegpunkt %2 liegt über der Diagonale.").arg(count, called(check.a));
    case trassola::WaypointCheck::Unordered:
        return tr("Wege = %1: Kein Weg führt durch die Wegpunkte %2 und %3.")
            .arg(count, called(check.a), called(check.b));
    case trassola::WaypointCheck::None:
        break;
    }
    QStringList legs;
    QStringList factors;
    // The points run from the start over the waypoints to the goal, so leg k joins points k and k
    // + 1. One waypoint makes three points and two legs, S→A and A→Z.
    for (std::size_t k = 0; k < product.legs.size(); ++k) {
        const auto letter = [&](std::size_t i) {
            if (i == 0) {
                return tr("S", "the start in the product over the waypoints: Start");
            }
            if (i + 1 == product.points.size()) {
                return tr("Z", "the goal in the product over the waypoints: Ziel");
            }
            return WaypointLetter(lattice, product.points[i]);
        };
        legs << tr("W(%1→%2)", "the paths from one point to the next: Wege")
                    .arg(letter(k), letter(k + 1));
        // The legs' paths multiply to the count.
        factors << (answerHidden ? QStringLiteral("?") : GroupedText(product.legs[k], numbers));
    }
    const QString times = QStringLiteral(" · ");
    if (!named) {
        return tr("Wege = %1 = %2").arg(factors.join(times), count);
    }
    return tr("Wege = %1 = %2 = %3").arg(legs.join(times), factors.join(times), count);
}

// The letter follows from the crossing's place in Waypoints(), counted from 0, not from the
// crossing itself, so it can change when the list does.
QString LatticeTexts::WaypointLetter(const trassola::Lattice &lattice,
                                     trassola::CrossingIndex crossing) {
    const std::vector<trassola::CrossingIndex> points = lattice.Waypoints();
    const auto at = std::find(points.begin(), points.end(), crossing);
    if (at == points.end()) {
        return {};
    }
    return QString::fromStdString(
        trassola::scene::WaypointLetter(static_cast<std::size_t>(at - points.begin())));
}

QString LatticeTexts::StreetEnds(const trassola::Street &street) {
    const trassola::CrossingIndex to = street.To();
    return QStringLiteral("(%1, %2)–(%3, %4)")
        .arg(street.from.x)
        .arg(street.from.y)
        .arg(to.x)
        .arg(to.y);
}

// Steps lead only east, north or north-east, so a street to the west, south or south-west belongs
// to the neighbour it comes from. For the crossing (2, 1), the way south is the step north from
// (2, 0).
QString LatticeTexts::ClosedStreetsAt(const trassola::Lattice &lattice,
                                      trassola::CrossingIndex crossing) {
    using trassola::Step;
    const int x = crossing.x;
    const int y = crossing.y;
    // The streets that leave the crossing and those that arrive at it, by their way from it.
    const struct {
        trassola::Street street;
        // Holds the untranslated source text; QT_TRANSLATE_NOOP only marks it for translation. The
        // lookup below must use the same context, "LatticeTexts".
        const char *way;
    } around[] = {
        {{{x, y}, Step::East}, QT_TRANSLATE_NOOP("LatticeTexts", "Osten")},
        {{{x, y}, Step::North}, QT_TRANSLATE_NOOP("LatticeTexts", "Norden")},
        {{{x, y}, Step::Diagonal}, QT_TRANSLATE_NOOP("LatticeTexts", "Nordosten")},
        {{{x - 1, y}, Step::East}, QT_TRANSLATE_NOOP("LatticeTexts", "Westen")},
        {{{x, y - 1}, Step::North}, QT_TRANSLATE_NOOP("LatticeTexts", "Süden")},
        {{{x - 1, y - 1}, Step::Diagonal}, QT_TRANSLATE_NOOP("LatticeTexts", "Südwesten")},
    };
    QStringList closed;
    for (const auto &[street, way] : around) {
        const trassola::CrossingIndex to = street.To();
        // At the edge some of the six have an end off the lattice, such as (-1, 0) west of the
        // start, so both ends are checked before the street is asked for.
        const bool drawn = lattice.InFamily(street.from.x, street.from.y) &&
                           lattice.InFamily(to.x, to.y) &&
                           (street.step != Step::Diagonal || lattice.Diagonals());
        if (drawn && lattice.StreetClosed(street)) {
            closed << QCoreApplication::translate("LatticeTexts", way);
        }
    }
    // Callers test for the empty text to leave out their line break or comma.
    if (closed.isEmpty()) {
        return {};
    }
    return tr("gesperrte Straßen: %1").arg(closed.join(QStringLiteral(", ")));
}

QString LatticeTexts::CountDescription(const trassola::Lattice &lattice,
                                       const trassola::NumberStyle &numbers, bool answerHidden) {
    if (answerHidden) {
        return tr("Mögliche Wege: %1").arg(QStringLiteral("?"));
    }
    return tr("Mögliche Wege: %1").arg(GroupedText(lattice.GoalPaths(), numbers));
}

QString LatticeTexts::AreaDescription(const trassola::Lattice &lattice,
                                      trassola::CrossingIndex ring) {
    // Each part added to the state brings its own leading comma, so an open crossing with no
    // letter and no closed street ends the sentence right after its coordinates.
    QString state = lattice.At(ring.x, ring.y).Open ? QString() : tr(", gesperrt");
    if (const QString letter = WaypointLetter(lattice, ring); !letter.isEmpty()) {
        state += tr(", Wegpunkt %1").arg(letter);
    }
    if (const QString streets = ClosedStreetsAt(lattice, ring); !streets.isEmpty()) {
        state += QStringLiteral(", ") + streets;
    }
    return tr("%1 × %2 Quadrate, %3; Auswahl (%4, %5)%6")
        .arg(lattice.SizeX())
        .arg(lattice.SizeY())
        .arg(FamilyName(lattice.family))
        .arg(ring.x)
        .arg(ring.y)
        .arg(state);
}

} // namespace trassola::model
