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
    // "Kreuzung (2, 1)" (with its letter where it is a waypoint: "Kreuzung (2, 1), Wegpunkt
    // A") and its figures: paths so far, through it and their share, or for a blocked
    // crossing what freeing it would add; then its closed streets. Empty for a crossing the
    // family excludes.
    // With the answer hidden every figure is "?": the goal's neighbours' paths so far add
    // up to the count, the start's paths through are the count.
    static QString CrossingFigures(const trassola::Lattice &lattice,
                                   trassola::CrossingIndex crossing,
                                   const trassola::NumberStyle &numbers, bool answerHidden = false);

    // The segment of the drawn lattice nearest to point (px, py) of a view placed by cells,
    // within 0.2 of a cell; none near a crossing (within 0.3 of a cell), where the crossing's
    // figures come first.
    static std::optional<std::pair<trassola::CrossingIndex, trassola::CrossingIndex>>
    SegmentNear(const trassola::Lattice &lattice, const trassola::Placement &cells, double px,
                double py);
    // "Strecke (a)–(b): n von m Wegen", the paths that use the segment from a to b; "Strecke
    // (a)–(b) gesperrt: 0 von m Wegen" where its street is closed. With the answer hidden
    // both figures are "?".
    static QString SegmentFigures(const trassola::Lattice &lattice, trassola::CrossingIndex a,
                                  trassola::CrossingIndex b, const trassola::NumberStyle &numbers,
                                  bool answerHidden = false);

    // The count as the product over the legs between the waypoints (see
    // trassola::ProductOverWaypoints): "Wege = W(S→A) · W(A→B) · W(B→Z) = 5 · 7 · 3 = 105",
    // a leg without paths showing its 0. Where the waypoints cannot all lie on one path the
    // count is 0, and the line says why, naming the waypoints by letter and crossing. Empty
    // without waypoints. With the answer hidden the legs' paths and the count are "?"
    // ("Wege = W(S→A) · W(A→Z) = ? · ? = ?"); the legs' names stay. Without names, only the
    // legs' numbers: "Wege = 5 · 7 · 3 = 105".
    static QString WaypointProduct(const trassola::Lattice &lattice,
                                   const trassola::NumberStyle &numbers, bool answerHidden = false,
                                   bool named = true);
    // The letter of a waypoint that counts ("A", "B", …); empty for any other crossing.
    static QString WaypointLetter(const trassola::Lattice &lattice,
                                  trassola::CrossingIndex crossing);
    // "(1, 0)–(1, 1)": a street by its two ends.
    static QString StreetEnds(const trassola::Street &street);
    // The closed streets at a crossing by the way they leave it: "gesperrte Straßen: Osten,
    // Südwesten"; empty where none is closed.
    static QString ClosedStreetsAt(const trassola::Lattice &lattice,
                                   trassola::CrossingIndex crossing);

    // For screen readers: the count, and the drawing area with the ring's crossing.
    static QString CountDescription(const trassola::Lattice &lattice,
                                    const trassola::NumberStyle &numbers,
                                    bool answerHidden = false);
    static QString AreaDescription(const trassola::Lattice &lattice, trassola::CrossingIndex ring);
};

} // namespace trassola::model
