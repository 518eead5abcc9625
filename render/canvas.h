// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPointF>

#include <span>

namespace trassola::render {

// A raster surface with the drawing operations the lattice needs, with exact pixel rules:
//
// - LineTo(x, y) draws a one-pixel line from the current position to (x, y) in the pen
//   colour, leaving out the end pixel, and moves the current position there.
// - Ellipse(x1, y1, x2, y2) fills the ellipse inscribed in the rectangle from (x1, y1) to
//   (x2, y2), right and bottom bounds excluded, with the brush colour and outlines it in
//   the pen colour: the outline is every pixel of the ellipse with a horizontal or
//   vertical neighbour outside it.
// - Diamond(x, y, r) does the same for the square turned 45° of the pixels (px, py) with
//   |px − x| + |py − y| <= r: its outline is the one-pixel staircase |px − x| + |py − y| = r.
//
// Pixels outside the image are clipped. The image must be Format_RGB32.
class Canvas {
public:
    explicit Canvas(QImage &image);

    QRgb PenColor = qRgb(0, 0, 0);
    QRgb BrushColor = qRgb(255, 255, 255);

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // Draws count pixels in the pen colour from (x, y) on, each one step of (stepX, stepY)
    // (each -1, 0 or 1) from the one before: the pixels LineTo draws along a level,
    // upright or 45° line. The pen stays where it is.
    void Run(int x, int y, int stepX, int stepY, int count);
    void Ellipse(int x1, int y1, int x2, int y2);
    // The same as Ellipse(x, y, x + width, y + height) for each top left corner in turn,
    // drawn row by row of the image where consecutive corners share their y: each pixel
    // ends as the last of them covering it left it, as drawn one by one, while the image's
    // rows are written one after the other.
    void Ellipses(std::span<const QPoint> topLefts, int width, int height);
    void Diamond(int x, int y, int r);
    // Fills a convex polygon in colour: every pixel whose centre lies inside it (or on its
    // left or upper edge). Pixel (x, y) has its centre at (x + 0.5, y + 0.5).
    void FillConvex(std::span<const QPointF> corners, QRgb colour);
    // Fills the pixels whose centres lie in [left, right) × [top, bottom).
    void FillRectangle(qreal left, qreal top, qreal right, qreal bottom, QRgb colour);

private:
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    QRgb *Row(int y) { return reinterpret_cast<QRgb *>(bits_ + y * stride_); }
    void Plot(int x, int y, QRgb color) {
        if (Inside(x, y)) {
            Row(y)[x] = color;
        }
    }
    // The general case, pixel by pixel with clipping; the fast paths must draw the same.
    void LineToClipped(int x, int y);
    // Calls plot(px, py) for each pixel of the line from the pen to (x, y), the end pixel
    // left out, and moves the pen there.
    template <class PlotPixel> void Walk(int x, int y, PlotPixel plot);

    uchar *bits_;
    qsizetype stride_;
    int width_;
    int height_;
    int penX_ = 0;
    int penY_ = 0;
};

} // namespace trassola::render
