// SPDX-License-Identifier: GPL-3.0-or-later
#include "latticetexts.h"

#include "gridmodel.h"
#include "numbertexts.h"
#include "teaching.h"

#include <algorithm>
#include <cmath>

namespace trassola::model {

QString LatticeTexts::CrossingFigures(const trassola::Lattice &lattice,
                                      trassola::CrossingIndex crossing,
                                      const trassola::NumberStyle &numbers, bool answerHidden) {
    const int x = crossing.x;
    const int y = crossing.y;
    if (!lattice.InFamily(x, y)) {
        return {};
    }
    QString info = tr("Kreuzung (%1, %2)").arg(x).arg(y) + u'\n';
    if (!lattice.At(x, y).Open && !(x == 0 && y == 0)) {
        return info + tr("gesperrt") + u'\n' +
               tr("Freigeben: +%1 Wege").arg(GroupedText(lattice.GainIfFreed(x, y), numbers));
    }
    const qint64 through = lattice.PathsThrough(x, y);
    const qint64 total = lattice.GoalPaths();
    if (answerHidden) {
        const bool goal = x == lattice.SizeX() && y == lattice.SizeY();
        const QString hidden = QStringLiteral("?");
        return info +
               tr("Wege bis hierher: %1")
                   .arg(goal ? hidden : GroupedText(lattice.At(x, y).Paths, numbers)) +
               u'\n' + tr("Wege hindurch: %1 von %2").arg(hidden, hidden);
    }
    info += tr("Wege bis hierher: %1").arg(GroupedText(lattice.At(x, y).Paths, numbers)) + u'\n' +
            tr("Wege hindurch: %1 von %2")
                .arg(GroupedText(through, numbers), GroupedText(total, numbers));
    if (total > 0) {
        QString share = QString::number(
            100.0 * static_cast<double>(through) / static_cast<double>(total), 'f', 1);
        share.replace(u'.', QString::fromStdString(numbers.decimalMark));
        info += QStringLiteral(" (%1 %)").arg(share);
    }
    return info;
}

std::optional<std::pair<trassola::CrossingIndex, trassola::CrossingIndex>>
LatticeTexts::SegmentNear(const trassola::Lattice &lattice, const trassola::Placement &cells,
                          double px, double py) {
    if (cells.cellWidth <= 0 || cells.cellHeight <= 0) {
        return std::nullopt;
    }
    // In cells from the start, y upwards.
    const double u = (px - cells.left) / cells.cellWidth - 1;
    const double v = cells.sizeY + 1 - (py - cells.top) / cells.cellHeight;
    if (std::hypot(u - std::round(u), v - std::round(v)) < 0.3) {
        return std::nullopt;
    }
    const auto distanceToSegment = [u, v](double ax, double ay, double bx, double by) {
        const double dx = bx - ax;
        const double dy = by - ay;
        const double t =
            std::clamp(((u - ax) * dx + (v - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        return std::hypot(u - ax - t * dx, v - ay - t * dy);
    };
    const int x = static_cast<int>(std::floor(u));
    const int y = static_cast<int>(std::floor(v));
    double best = 0.2; // farther than this from every segment: none
    std::optional<std::pair<trassola::CrossingIndex, trassola::CrossingIndex>> found;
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
    return tr("Strecke (%1, %2)–(%3, %4): %5 von %6 Wegen")
        .arg(a.x)
        .arg(a.y)
        .arg(b.x)
        .arg(b.y)
        .arg(GroupedText(trassola::PathsAlong(lattice, a, b), numbers),
             answerHidden ? QStringLiteral("?") : GroupedText(lattice.GoalPaths(), numbers));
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
    return tr("%1 × %2 Quadrate, %3; Auswahl (%4, %5)%6")
        .arg(lattice.SizeX())
        .arg(lattice.SizeY())
        .arg(FamilyName(lattice.family))
        .arg(ring.x)
        .arg(ring.y)
        .arg(lattice.At(ring.x, ring.y).Open ? QString() : tr(", gesperrt"));
}

} // namespace trassola::model
