// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "painterstyle.h"
#include "scene.h"

#include <QFont>
#include <QRectF>
#include <QString>

#include <vector>

class QPaintDevice;

namespace trassola::render {

// Where the numbers of a scene go, written in the scene's number style, each at its seat.
// The font is the largest (up to 0.22 of a cell) at which every number fits in full, its
// digits grouped, the emphasized ones set in bold; where that would be smaller than
// minimumPixels, the font is set at minimumPixels and a number from 1000 on that does not
// fit in full is shortened to two digits and a power of ten ("1,6 · 10¹⁸"). A number that
// still does not fit is left out when style.omitUnfitting, except the total (emphasized, at
// the start or the goal): that one stands in full in the margin beside its corner of the
// grid, clear of the rings, above the top row or below the bottom row's numbers. Without
// omitUnfitting the font is set smaller until every number fits (a 25 × 25 answer key on
// A4: about 4 pt, sharp when zoomed).
struct NumberLayout {
    QFont font;
    struct Entry {
        QRectF box;
        QString text;
        bool emphasized;
        // Whose number it is.
        trassola::CrossingIndex at;
    };
    std::vector<Entry> entries;
    // Between a box (the ink) and the field filled behind it.
    qreal padding = 0;
    QRectF Field(const Entry &entry) const {
        return entry.box.adjusted(-padding, -padding, padding, padding);
    }
};
NumberLayout LayOutNumbers(const scene::Scene &scene, const PainterStyle &style, const QFont &base,
                           const QPaintDevice *device);

} // namespace trassola::render
