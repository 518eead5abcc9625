// SPDX-License-Identifier: GPL-3.0-or-later
#include "latticepicture.h"

#include "canvas.h"
#include "geometry.h"

#include <QPainter>

#include <algorithm>

namespace {

// A marker is a circle of 17 × 17 pixels centred on its crossing.
constexpr int MarkerRadius = 8;
// The cursor's ring stays clear of the marker it surrounds.
constexpr int CursorRadius = 12;

// Paints a lattice into an image in one of two ways, chosen by PaintLattice() from the device
// pixel ratio: at 1 through Canvas, otherwise with an anti-aliased QPainter. In both, Geometry
// turns a crossing into logical pixels, and the path and the cursor come from the overlay. Later
// strokes cover earlier ones, so the order of calls is part of the picture: squares, path,
// markers, cursor. The two painters repeat the same rules for colours and skipped crossings, so a
// change to one has to be made in the other as well.
class LatticePainter {
public:
    LatticePainter(const trassola::Lattice &lattice, QImage &image)
        : lattice_(lattice)
        , geometry_(image.width(), image.height(), lattice.SizeX(), lattice.SizeY())
        , canvas_(image) {}

    // Squares run to SizeX() - 1 and SizeY() - 1, so x + 1 and y + 1 still name crossings. An
    // inner side is drawn twice: the right of square (0, 0) and the left of square (1, 0) are both
    // the edge (1, 0) to (1, 1). Its colour depends on its ends alone, so both strokes agree.
    void DrawSquares() {
        for (int x = 0; x < lattice_.SizeX(); ++x) {
            for (int y = 0; y < lattice_.SizeY(); ++y) {
                DrawEdge(x, y, x + 1, y);         // bottom
                DrawEdge(x, y, x, y + 1);         // left
                DrawEdge(x + 1, y, x + 1, y + 1); // right
                DrawEdge(x, y + 1, x + 1, y + 1); // top
                DrawEdge(x, y, x + 1, y + 1);     // diagonal
            }
        }
    }

    // Where markers share a crossing the last one drawn wins: a blocked goal turns red, and the
    // start is yellow whatever else lies on it. The black pen set here outlines all of them.
    void DrawMarkers() {
        canvas_.PenColor = LatticeColors::Black;
        canvas_.BrushColor = LatticeColors::Green;
        const trassola::GoalPoint goal = lattice_.Goal();
        DrawMarker(static_cast<int>(goal.x), static_cast<int>(goal.y));

        canvas_.BrushColor = LatticeColors::Red;
        for (int x = 0; x <= lattice_.SizeX(); ++x) {
            for (int y = 0; y <= lattice_.SizeY(); ++y) {
                // In Schröder mode a blocked crossing such as (1, 2) is passed over, while (2, 1)
                // and (2, 2), below and on the diagonal, keep their markers.
                if (!lattice_.At(x, y).Open && !(lattice_.SchroederMode && x < y)) {
                    DrawMarker(x, y);
                }
            }
        }

        canvas_.BrushColor = LatticeColors::Yellow;
        DrawMarker(0, 0);
    }

    // A single crossing has no segment to draw, so a path needs two. The QPainter is local and has
    // let go of the image before the markers are drawn.
    void DrawPath(QImage &image, std::span<const trassola::CrossingIndex> path) const {
        if (path.size() < 2) {
            return;
        }
        QPolygon line;
        for (const trassola::CrossingIndex c : path) {
            const trassola::PixelPoint p = geometry_.CrossingPixel(c.x, c.y);
            line << QPoint(p.x, p.y);
        }
        QPainter painter(&image);
        painter.setPen(QPen(QColor::fromRgb(LatticeColors::Blue), 3, Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
        painter.drawPolyline(line);
    }

    void DrawCursor(QImage &image, trassola::CrossingIndex cursor) const {
        const trassola::PixelPoint p = geometry_.CrossingPixel(cursor.x, cursor.y);
        QPainter painter(&image);
        painter.setPen(QPen(QColor::fromRgb(LatticeColors::Blue), 2));
        // Without a brush the ring stays hollow and the marker inside it remains visible.
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPoint(p.x, p.y), CursorRadius, CursorRadius);
    }

private:
    // Expects its colour to follow from the counts, so the lattice must have been counted before.
    // In Schröder mode one end above the diagonal is enough to drop an edge: square (1, 1) loses
    // its left and top, which meet at (1, 2), and keeps its bottom, right and diagonal.
    void DrawEdge(int ax, int ay, int bx, int by) {
        if (lattice_.SchroederMode && (ax < ay || bx < by)) {
            return;
        }
        const bool reachable = lattice_.At(ax, ay).Paths != 0 && lattice_.At(bx, by).Paths != 0;
        canvas_.PenColor = reachable ? LatticeColors::Black : LatticeColors::LightGrey;
        const trassola::PixelPoint a = geometry_.CrossingPixel(ax, ay);
        const trassola::PixelPoint b = geometry_.CrossingPixel(bx, by);
        canvas_.MoveTo(a.x, a.y);
        canvas_.LineTo(b.x, b.y);
    }

    void DrawMarker(int x, int y) {
        const trassola::PixelPoint p = geometry_.CrossingPixel(x, y);
        // The + 1 makes the bounds 17 apart: a centre at 100 gives 92 and 109, which is 8 pixels
        // on either side plus the centre itself.
        canvas_.Ellipse(p.x - MarkerRadius, p.y - MarkerRadius, p.x + MarkerRadius + 1,
                        p.y + MarkerRadius + 1);
    }

    const trassola::Lattice &lattice_;
    trassola::Geometry geometry_;
    Canvas canvas_;
};

// The same picture at a device pixel ratio other than 1, drawn with QPainter in device
// pixels. Lines of an odd width lie on pixel centres and those of an even width on pixel
// edges, so horizontal and vertical ones cover whole pixels.
class ScaledLatticePainter {
public:
    // Geometry gets the logical size, as At() applies the ratio later. The members are initialised
    // in the order of their declaration, which has to stay ratio_, lineWidth_, offset_ because the
    // last is computed from the one before. A ratio of 1.25 gives width 1 and offset 0.5, a ratio
    // of 1.5 gives width 2 and offset 0.
    ScaledLatticePainter(const trassola::Lattice &lattice, QImage &image, QSize logical,
                         qreal ratio)
        : lattice_(lattice)
        , geometry_(logical.width(), logical.height(), lattice.SizeX(), lattice.SizeY())
        , painter_(&image)
        , ratio_(ratio)
        , lineWidth_(std::max(1, qRound(ratio)))
        , offset_(lineWidth_ % 2 == 1 ? 0.5 : 0.0) {
        painter_.setRenderHint(QPainter::Antialiasing);
    }

    void DrawSquares() {
        for (int x = 0; x < lattice_.SizeX(); ++x) {
            for (int y = 0; y < lattice_.SizeY(); ++y) {
                DrawEdge(x, y, x + 1, y);
                DrawEdge(x, y, x, y + 1);
                DrawEdge(x + 1, y, x + 1, y + 1);
                DrawEdge(x, y + 1, x + 1, y + 1);
                DrawEdge(x, y, x + 1, y + 1);
            }
        }
    }

    void DrawPath(std::span<const trassola::CrossingIndex> path) {
        if (path.size() < 2) {
            return;
        }
        QPolygonF line;
        for (const trassola::CrossingIndex c : path) {
            line << At(c.x, c.y);
        }
        // Three times an odd width is odd and three times an even one is even, so the offset
        // chosen for the edges suits the path too.
        painter_.setPen(QPen(QColor::fromRgb(LatticeColors::Blue), 3 * lineWidth_, Qt::SolidLine,
                             Qt::RoundCap, Qt::RoundJoin));
        painter_.drawPolyline(line);
    }

    void DrawMarkers() {
        const trassola::GoalPoint goal = lattice_.Goal();
        DrawMarker(static_cast<int>(goal.x), static_cast<int>(goal.y), LatticeColors::Green);
        for (int x = 0; x <= lattice_.SizeX(); ++x) {
            for (int y = 0; y <= lattice_.SizeY(); ++y) {
                if (!lattice_.At(x, y).Open && !(lattice_.SchroederMode && x < y)) {
                    DrawMarker(x, y, LatticeColors::Red);
                }
            }
        }
        DrawMarker(0, 0, LatticeColors::Yellow);
    }

    void DrawCursor(trassola::CrossingIndex cursor) {
        painter_.setPen(QPen(QColor::fromRgb(LatticeColors::Blue), 2 * lineWidth_));
        painter_.setBrush(Qt::NoBrush);
        const qreal radius = CursorRadius * ratio_;
        painter_.drawEllipse(At(cursor.x, cursor.y), radius, radius);
    }

private:
    QPointF At(int x, int y) const {
        const trassola::PixelPoint p = geometry_.CrossingPixel(x, y);
        return {qRound(p.x * ratio_) + offset_, qRound(p.y * ratio_) + offset_};
    }

    void DrawEdge(int ax, int ay, int bx, int by) {
        if (lattice_.SchroederMode && (ax < ay || bx < by)) {
            return;
        }
        const bool reachable = lattice_.At(ax, ay).Paths != 0 && lattice_.At(bx, by).Paths != 0;
        // The square cap carries a line half its width past the crossing, which fills the corner
        // where two edges meet.
        painter_.setPen(
            QPen(QColor::fromRgb(reachable ? LatticeColors::Black : LatticeColors::LightGrey),
                 lineWidth_, Qt::SolidLine, Qt::SquareCap));
        painter_.drawLine(At(ax, ay), At(bx, by));
    }

    // At a ratio of 2 the radius is 8.5 × 2 - 1 = 16, and half the pen's width of 2 brings the
    // outer edge to 17.
    void DrawMarker(int x, int y, QRgb fill) {
        // The outline's outer edge where the 17-pixel marker ends, scaled.
        const qreal radius = (MarkerRadius + 0.5) * ratio_ - lineWidth_ / 2.0;
        painter_.setPen(QPen(QColor::fromRgb(LatticeColors::Black), lineWidth_));
        painter_.setBrush(QColor::fromRgb(fill));
        painter_.drawEllipse(At(x, y), radius, radius);
    }

    const trassola::Lattice &lattice_;
    trassola::Geometry geometry_;
    QPainter painter_;
    qreal ratio_;
    int lineWidth_;
    qreal offset_;
};

} // namespace

QImage PaintLattice(const trassola::Lattice &lattice, QSize size, const LatticeOverlay &overlay,
                    qreal devicePixelRatio) {
    if (devicePixelRatio != 1.0) {
        // toSize() rounds to whole pixels: 101 × 51 at a ratio of 1.5 becomes 152 × 77.
        QImage image((QSizeF(size) * devicePixelRatio).toSize(), QImage::Format_RGB32);
        image.fill(LatticeColors::White);
        {
            // The inner block destroys the painter, and with it the active QPainter, before the
            // image is changed and returned.
            ScaledLatticePainter painter(lattice, image, size, devicePixelRatio);
            painter.DrawSquares();
            painter.DrawPath(overlay.path);
            painter.DrawMarkers();
            if (overlay.cursor) {
                painter.DrawCursor(*overlay.cursor);
            }
        }
        // Set after painting, since QPainter scales by an image's ratio itself and At() has
        // already done so.
        image.setDevicePixelRatio(devicePixelRatio);
        return image;
    }
    QImage image(size, QImage::Format_RGB32);
    image.fill(LatticeColors::White);
    LatticePainter painter(lattice, image);
    painter.DrawSquares();
    painter.DrawPath(image, overlay.path);
    painter.DrawMarkers();
    if (overlay.cursor) {
        painter.DrawCursor(image, *overlay.cursor);
    }
    return image;
}
