// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's picture as it was drawn before it became a scene with renderers, kept
// unchanged as the reference that the raster renderer must match pixel for pixel.

#include "geometry.h"
#include "lattice.h"
#include "latticepicture.h"
#include "layers.h"

#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <span>

namespace reference {

// Draws one-pixel lines and filled ellipses by writing straight into the pixels of a 32-bit image.
// It keeps a raw pointer to them, so the image must outlive the canvas and must not be copied
// while the canvas still draws: painting on a shared image moves it to a new buffer and leaves
// bits_ at the old one.
class RefCanvas {
public:
    explicit RefCanvas(QImage &image);

    QRgb PenColor = qRgb(0, 0, 0);
    QRgb BrushColor = qRgb(255, 255, 255);

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Ellipse(int x1, int y1, int x2, int y2);

private:
    void Plot(int x, int y, QRgb color) {
        // Pixels beyond the image are dropped here, which is all the clipping there is: LineTo and
        // Ellipse walk through outside coordinates too.
        if (x >= 0 && y >= 0 && x < width_ && y < height_) {
            reinterpret_cast<QRgb *>(bits_ + y * stride_)[x] = color;
        }
    }

    uchar *bits_;
    // In bytes, so the row offset is added to the uchar pointer before the cast to QRgb.
    qsizetype stride_;
    int width_;
    int height_;
    int penX_ = 0;
    int penY_ = 0;
};

inline RefCanvas::RefCanvas(QImage &image)
    : bits_(image.bits())
    , stride_(image.bytesPerLine())
    , width_(image.width())
    , height_(image.height()) {
    Q_ASSERT(image.format() == QImage::Format_RGB32);
}

inline void RefCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

inline void RefCanvas::LineTo(int x, int y) {
    // Bresenham along the major axis; the step count excludes the end pixel.
    const int dx = std::abs(x - penX_);
    const int dy = std::abs(y - penY_);
    const int stepX = x > penX_ ? 1 : -1;
    const int stepY = y > penY_ ? 1 : -1;
    const int steps = dx > dy ? dx : dy;
    int px = penX_;
    int py = penY_;
    // From (0, 3) to (4, 1), dx is 4, dy is 2 and error starts at 2. It runs 2, 0, 2, 0, and y
    // moves only where it is below dy, so the pixels are (0, 3), (1, 3), (2, 2) and (3, 2).
    int error = (dx > dy ? dx : -dy) / 2;
    for (int i = 0; i < steps; ++i) {
        Plot(px, py, PenColor);
        const int e = error;
        if (e > -dx) {
            error -= dy;
            px += stepX;
        }
        if (e < dy) {
            error += dx;
            py += stepY;
        }
    }
    // The pixel left out above is where the next LineTo starts, so joined lines paint their joint
    // once.
    MoveTo(x, y);
}

inline void RefCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    // Twice the coordinates, so that centres and radii of pixel rectangles stay whole.
    const long long cx2 = x1 + x2;
    const long long cy2 = y1 + y2;
    const long long rx2 = x2 - x1;
    const long long ry2 = y2 - y1;
    if (rx2 <= 0 || ry2 <= 0) {
        return;
    }
    // Pixel (x, y) has its centre at (x + 0.5, y + 0.5).
    const auto inside = [&](int x, int y) {
        const long long ex = 2LL * x + 1 - cx2;
        const long long ey = 2LL * y + 1 - cy2;
        // The ellipse equation multiplied out, to stay in whole numbers. For a marker from 2 to
        // 19, cx2 is 21 and rx2 is 17: pixel (2, 8) gives 16² + 4² = 272, within 17² = 289, while
        // (2, 7) gives 292 and stays out.
        return ex * ex * ry2 * ry2 + ey * ey * rx2 * rx2 <= rx2 * rx2 * ry2 * ry2;
    };
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) {
            if (!inside(x, y)) {
                continue;
            }
            // A pixel belongs to the outline when one of its four direct neighbours lies outside;
            // diagonal neighbours do not count, which keeps the outline thin.
            const bool edge =
                !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            Plot(x, y, edge ? PenColor : BrushColor);
        }
    }
}

// A marker is a circle of 17 × 17 pixels centred on its crossing.
constexpr int MarkerRadius = 8;
// The cursor's ring stays clear of the marker it surrounds.
constexpr int CursorRadius = 12;

class LatticePainter {
public:
    LatticePainter(const trassola::Lattice &lattice, QImage &image)
        : lattice_(lattice)
        , geometry_(image.width(), image.height(), lattice.SizeX(), lattice.SizeY())
        , canvas_(image) {}

    // Neighbouring squares draw their shared edge twice, in the same direction and colour, so the
    // second pass changes nothing on that edge. Where different edges meet, the later one wins, so
    // the order of loops and calls is part of the picture.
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

    // Later markers cover earlier ones: a blocked goal ends up red, and the start is yellow
    // whatever its state.
    void DrawMarkers() {
        // DrawEdge leaves the pen black or grey, depending on its last edge.
        canvas_.PenColor = LatticeColors::Black;
        canvas_.BrushColor = LatticeColors::Green;
        const trassola::GoalPoint goal = lattice_.Goal();
        DrawMarker(static_cast<int>(goal.x), static_cast<int>(goal.y));

        canvas_.BrushColor = LatticeColors::Red;
        for (int x = 0; x <= lattice_.SizeX(); ++x) {
            for (int y = 0; y <= lattice_.SizeY(); ++y) {
                if (!lattice_.At(x, y).Open && !(lattice_.Bounded() && x < y)) {
                    DrawMarker(x, y);
                }
            }
        }

        canvas_.BrushColor = LatticeColors::Yellow;
        DrawMarker(0, 0);
    }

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

    // With a pen of 2 the ring reaches from about 11 to 13 pixels around the crossing, beyond the
    // marker's 8.
    void DrawCursor(QImage &image, trassola::CrossingIndex cursor) const {
        const trassola::PixelPoint p = geometry_.CrossingPixel(cursor.x, cursor.y);
        QPainter painter(&image);
        painter.setPen(QPen(QColor::fromRgb(LatticeColors::Blue), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPoint(p.x, p.y), CursorRadius, CursorRadius);
    }

private:
    void DrawEdge(int ax, int ay, int bx, int by) {
        // In a bounded lattice, crossings with x < y are left out. Of square (0, 0) the left and
        // top edges go, since they touch (0, 1); the bottom, right and diagonal stay.
        if (lattice_.Bounded() && (ax < ay || bx < by)) {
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
        // Ellipse excludes its right and lower bounds, hence the + 1: a crossing at pixel 10 gives
        // 2 to 19, which is 17 pixels.
        canvas_.Ellipse(p.x - MarkerRadius, p.y - MarkerRadius, p.x + MarkerRadius + 1,
                        p.y + MarkerRadius + 1);
    }

    const trassola::Lattice &lattice_;
    trassola::Geometry geometry_;
    RefCanvas canvas_;
};

// The layers go from back to front: the path covers the edges, the markers cover the path, and the
// cursor's ring comes last. QPainter and RefCanvas take turns on the same pixels, each QPainter
// ending with its method before the canvas draws again.
inline QImage Picture(const trassola::Lattice &lattice, QSize size, const LatticeOverlay &overlay) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(LatticeColors::White);
    LatticePainter painter(lattice, image);
    painter.DrawSquares();
    painter.DrawPath(image, overlay.path);
    painter.DrawMarkers();
    if (overlay.ring) {
        painter.DrawCursor(image, *overlay.ring);
    }
    return image;
}

} // namespace reference
