// SPDX-License-Identifier: GPL-3.0-or-later
#include "itempainters.h"

#include "digitfont.h"
#include "numberlayout.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace trassola::render {

// Draws the parts of a scene through a QPainter, taking positions and line widths from the
// PainterStyle or from the caller. PaintSign and PaintWaypointLetter each put one sign at a given
// centre and radius, while BarCorners and BarLength only compute geometry and touch no painter.
// PaintNumbers leaves sizes and places to LayOutNumbers and draws its result. Functions that
// change the pen, font or hints do so between save and restore, so the caller's painter state
// survives them; what covers what depends only on the order of the calls.
void PaintTiles(const scene::Scene &scene, QPainter &painter, const PainterStyle &style) {
    // Squares of 0.6 cells: clear of each other, and larger than a marker at every size
    // but the smallest cells, so a blocked crossing's missing tile does not matter.
    const QSizeF cell = CellOf(style);
    const QSizeF side = cell * 0.6;
    for (const scene::Tile &t : scene.tiles) {
        const QPointF c = style.position(t.at.x, t.at.y);
        // fillRect with a colour uses neither the painter's pen nor its brush, so no save and
        // restore is needed here.
        painter.fillRect(QRectF(c - QPointF(side.width() / 2, side.height() / 2), side),
                         QColor::fromRgb(t.colour));
    }
}

void PaintStrokes(const scene::Scene &scene, QPainter &painter, const PainterStyle &style) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QSizeF cell = CellOf(style);
    const qreal unit = std::min(cell.width(), cell.height());
    for (const scene::Stroke &s : scene.strokes) {
        // A stroke's width is a fraction of the smaller cell side: 0.1 in cells of 40 by 30 gives
        // 3. Thin ones are raised to the line width, so 0.02 gives 0.6 and is drawn at 1 if lines
        // are 1 wide.
        painter.setPen(QPen(QColor::fromRgb(s.colour), std::max(style.lineWidth, s.width * unit),
                            Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(style.position(s.a.x, s.a.y), style.position(s.b.x, s.b.y));
    }
    painter.restore();
}

void PaintSign(QPainter &painter, const scene::Scene &scene, const scene::Marker &marker,
               QPointF centre, qreal radius, qreal lineWidth) {
    const qreal inner = radius - lineWidth;
    // The test of signs must come before the letters are read through it below. A line as wide as
    // the radius leaves no fill to draw on, and inner would give a zero or negative scale.
    if (!scene.signs || radius < MinimumSignRadius || inner <= 0) {
        return;
    }
    const QColor colour = QColor::fromRgb(scene::SignColour(marker.kind));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (marker.kind == scene::MarkerKind::Blocked) {
        // Divided by √2 because reach is applied along both axes: with inner at 10 it is about
        // 4.6, which puts the arm's end 6.5 from the centre. The flat caps add nothing to that
        // length.
        const qreal reach = 0.65 * inner / std::sqrt(2.0);
        painter.setPen(QPen(colour, std::max(lineWidth, 0.28 * inner), Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(centre + QPointF(-reach, -reach), centre + QPointF(reach, reach));
        painter.drawLine(centre + QPointF(-reach, reach), centre + QPointF(reach, -reach));
    } else {
        const std::string &letter =
            marker.kind == scene::MarkerKind::Start ? scene.signs->start : scene.signs->goal;
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        // Only a measuring size: the outline is scaled afterwards, so the letter is not bound to
        // whole pixel sizes.
        font.setPixelSize(100);
        QPainterPath path;
        path.addText(QPointF(0, 0), font, QString::fromStdString(letter));
        const QRectF ink = path.boundingRect();
        if (!ink.isEmpty()) {
            const qreal scale = 1.25 * inner / std::max(ink.width(), ink.height());
            QTransform fit;
            // QTransform applies the last call first: the ink's centre moves to the origin, is
            // scaled there, then moves to the marker's centre. In another order the offsets would
            // be scaled wrongly.
            fit.translate(centre.x(), centre.y());
            fit.scale(scale, scale);
            fit.translate(-ink.center().x(), -ink.center().y());
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawPath(fit.map(path));
        }
    }
    painter.restore();
}

void PaintWaypointLetter(QPainter &painter, const scene::Waypoint &waypoint, QPointF centre,
                         qreal radius, qreal lineWidth) {
    const qreal inner = radius - lineWidth;
    if (radius < MinimumSignRadius || inner <= 0) {
        return;
    }
    const QString text = QString::fromStdString(waypoint.letter);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(100);
    const QRectF large = QFontMetricsF(font, painter.device()).tightBoundingRect(text);
    if (large.isEmpty()) {
        return;
    }
    // The cast rounds down so that the letter does not outgrow its square: inner 7 and ink 73 high
    // give 9.58, hence 9. A pixel size must be positive, hence the floor of 1.
    font.setPixelSize(
        std::max(1, static_cast<int>(100 * inner / std::max(large.width(), large.height()))));
    // Measured again at the final size, since the rounded size no longer matches the ratio of the
    // first measurement. The rectangle is relative to the baseline's start, so subtracting its
    // centre below centres the ink.
    const QRectF ink = QFontMetricsF(font, painter.device()).tightBoundingRect(text);
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(LatticeColors::White));
    painter.drawText(centre - ink.center(), text);
    painter.restore();
}

std::array<QPointF, 4> BarCorners(QPointF a, QPointF b, qreal length, qreal width) {
    const QPointF along = b - a;
    const qreal norm = std::hypot(along.x(), along.y());
    // Coinciding ends have no direction; the fallback avoids dividing by zero and gives an upright
    // bar.
    const QPointF unit = norm > 0 ? along / norm : QPointF(1, 0);
    const QPointF across = QPointF(-unit.y(), unit.x()) * (length / 2);
    const QPointF thick = unit * (width / 2);
    const QPointF middle = (a + b) / 2;
    // The corners go round the rectangle, so joining them in order never crosses. From (0,0) to
    // (10,0) with length 6 and width 2 they are (4,-3), (4,3), (6,3), (6,-3).
    return {middle - across - thick, middle + across - thick, middle + across + thick,
            middle - across + thick};
}

qreal BarLength(QSizeF cell, qreal markerRadius) {
    return std::max(0.25 * std::min(cell.width(), cell.height()), markerRadius * 7 / 8.5);
}

void PaintHighlights(const scene::Scene &scene, QPainter &painter, const PainterStyle &style) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    for (const scene::Highlight &h : scene.highlights) {
        // The ring covers 0.5 to 3.5 line widths outside the marker's radius. SeatsOf repeats the
        // 3.5 to keep numbers clear, so change both together.
        painter.setPen(QPen(QColor::fromRgb(h.colour), 3 * style.lineWidth));
        painter.drawEllipse(style.position(h.at.x, h.at.y),
                            style.markerRadius + 2 * style.lineWidth,
                            style.markerRadius + 2 * style.lineWidth);
    }
    painter.restore();
}

void PaintNumbers(const scene::Scene &scene, QPainter &painter, const PainterStyle &style) {
    // Laid out together so that they share one size.
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const NumberLayout layout = LayOutNumbers(scene, style, painter.font(), painter.device());
    // On an image the plain numbers go out as one run of glyphs; vector outputs want each
    // number as text (an SVG's <text>, a PDF's searchable words).
    const DigitFont digits(layout.font);
    const bool asGlyphs = painter.device()->devType() == QInternal::Image && digits.Valid();
    // Both passes below use this one test, so each number is drawn exactly once. Emphasized
    // numbers are left out because the glyphs come from the layout's font, not its bold form.
    const auto inRun = [&](const NumberLayout::Entry &entry) {
        return asGlyphs && !entry.emphasized && digits.Covers(entry.text);
    };
    // Each number on its field, white or, for the emphasized, yellow: clear of the lines
    // and tiles behind it.
    for (const NumberLayout::Entry &entry : layout.entries) {
        // All fields are filled before any digits are drawn, so a field cannot cover a neighbour's
        // number.
        painter.fillRect(layout.Field(entry),
                         entry.emphasized ? QColor(255, 230, 120) : QColor(Qt::white));
    }
    if (asGlyphs) {
        QList<quint32> glyphs;
        QList<QPointF> positions;
        for (const NumberLayout::Entry &entry : layout.entries) {
            if (inRun(entry)) {
                digits.Append(entry.text, entry.box.bottomLeft(), glyphs, positions);
            }
        }
        QGlyphRun run;
        run.setRawFont(digits.Raw());
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        painter.setPen(QColor(0, 0, 160));
        // The positions are already in the painter's coordinates, so the run's origin is zero.
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
    for (const NumberLayout::Entry &entry : layout.entries) {
        if (inRun(entry)) {
            continue;
        }
        QFont font = layout.font;
        font.setBold(entry.emphasized);
        painter.setFont(font);
        if (entry.emphasized) {
            painter.setPen(QColor::fromRgb(LatticeColors::Black));
        } else {
            painter.setPen(QColor(0, 0, 160));
        }
        // The box is as high as the digits' ink, so its bottom edge serves as the baseline.
        painter.drawText(entry.box.bottomLeft(), entry.text);
    }
    painter.restore();
}

void PaintCoordinates(const scene::Scene &scene, QPainter &painter, const PainterStyle &style) {
    if (!scene.coordinates) {
        return;
    }
    const QPointF origin = style.position(0, 0);
    const QPointF across = style.position(1, 1) - origin;
    // The absolute value allows for an axis that runs against the painter's: from (30,330) to
    // (60,300) the cell is 30 by 30.
    const qreal cellW = std::abs(across.x());
    const qreal cellH = std::abs(across.y());
    const qreal cell = std::min(cellW, cellH);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(6, qRound(cell / 3)));
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(LatticeColors::Black));
    const QFontMetricsF metrics(font);
    // Inclusive, because a row of sizeX cells has sizeX + 1 crossings.
    for (int x = 0; x <= scene.sizeX; ++x) {
        const QString text = QString::number(x);
        const QPointF p = style.position(x, 0);
        const qreal width = metrics.horizontalAdvance(text);
        // drawText takes the baseline, so the ascent is added to put the text's top 0.55 of a cell
        // below the row. SeatsOf ends the start's number field at 0.5 when coordinates are shown,
        // which keeps the two apart.
        painter.drawText(QPointF(p.x() - width / 2, p.y() + 0.55 * cellH + metrics.ascent()), text);
    }
    for (int y = 0; y <= scene.sizeY; ++y) {
        const QString text = QString::number(y);
        const QPointF p = style.position(0, y);
        const qreal width = metrics.horizontalAdvance(text);
        // Half of ascent minus descent centres the text's height on the row: with 9 and 3 the
        // baseline lies 3 below it, and the text spans 6 above to 6 below.
        painter.drawText(QPointF(p.x() - 0.55 * cellW - width,
                                 p.y() + (metrics.ascent() - metrics.descent()) / 2),
                         text);
    }
    painter.restore();
}

} // namespace trassola::render
