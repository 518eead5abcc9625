// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas.h"

#include <cstdlib>

Canvas::Canvas(QImage &image)
    : bits_(image.bits())
    , stride_(image.bytesPerLine())
    , width_(image.width())
    , height_(image.height()) {
    Q_ASSERT(image.format() == QImage::Format_RGB32);
}

void Canvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void Canvas::LineTo(int x, int y) {
    // Bresenham along the major axis; the step count excludes the end pixel.
    const int dx = std::abs(x - penX_);
    const int dy = std::abs(y - penY_);
    const int stepX = x > penX_ ? 1 : -1;
    const int stepY = y > penY_ ? 1 : -1;
    const int steps = dx > dy ? dx : dy;
    int px = penX_;
    int py = penY_;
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
    MoveTo(x, y);
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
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
        return ex * ex * ry2 * ry2 + ey * ey * rx2 * rx2 <= rx2 * rx2 * ry2 * ry2;
    };
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) {
            if (!inside(x, y)) {
                continue;
            }
            const bool edge =
                !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            Plot(x, y, edge ? PenColor : BrushColor);
        }
    }
}
