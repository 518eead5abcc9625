// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry.h"
#include "lattice.h"
#include "numberstyle.h"

#include <QCoreApplication>
#include <QString>

#include <optional>
#include <utility>

namespace trassola::model {

// What the program says about the lattice, in the current language with its number style
// (counts grouped): pure functions of the lattice as last counted (the model counts before
// anyone reads it).
class LatticeTexts {
    Q_DECLARE_TR_FUNCTIONS(LatticeTexts)

public:
    // "Kreuzung (2, 1)" and its figures: paths so far, through it and their share, or for a
    // blocked crossing what freeing it would add. Empty for a crossing the family excludes.
    // With the answer hidden, what equals or leads to the count (the goal's paths so far,
    // the paths through and the total) is "?".
    static QString CrossingFigures(const trassola::Lattice &lattice,
                                   trassola::CrossingIndex crossing,
                                   const trassola::NumberStyle &numbers, bool answerHidden = false);

    // The segment of the drawn lattice nearest to point (px, py) of a view placed by cells,
    // within 0.2 of a cell; none near a crossing (within 0.3 of a cell), where the crossing's
    // figures come first.
    static std::optional<std::pair<trassola::CrossingIndex, trassola::CrossingIndex>>
    SegmentNear(const trassola::Lattice &lattice, const trassola::Placement &cells, double px,
                double py);
    // "Strecke (a)–(b): n von m Wegen", the paths that use the segment from a to b.
    static QString SegmentFigures(const trassola::Lattice &lattice, trassola::CrossingIndex a,
                                  trassola::CrossingIndex b, const trassola::NumberStyle &numbers,
                                  bool answerHidden = false);

    // For screen readers: the count, and the drawing area with the ring's crossing.
    static QString CountDescription(const trassola::Lattice &lattice,
                                    const trassola::NumberStyle &numbers,
                                    bool answerHidden = false);
    static QString AreaDescription(const trassola::Lattice &lattice, trassola::CrossingIndex ring);
};

} // namespace trassola::model
