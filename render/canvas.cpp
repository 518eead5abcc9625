// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace trassola::render {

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

namespace {

// Fills a run of pixels in blocks of four with fixed-size copies, the last block
// overlapping the one before: the plain loop is not vectorised at -O2, and a marker's or
// a segment's runs are too short for a call to a fill routine to pay.
void FillRun(QRgb *to, QRgb colour, int n) {
    constexpr int Block = 4;
    if (n < Block) {
        for (int i = 0; i < n; ++i) {
            to[i] = colour;
        }
        return;
    }
    const std::array<QRgb, Block> block{colour, colour, colour, colour};
    for (int i = 0; i < n - Block; i += Block) {
        std::memcpy(to + i, block.data(), sizeof block);
    }
    std::memcpy(to + n - Block, block.data(), sizeof block);
}

} // namespace

void Canvas::LineTo(int x, int y) {
    const int dx = std::abs(x - penX_);
    const int dy = std::abs(y - penY_);
    if (dx == 0 || dy == 0 || dx == dy) {
        // Level, upright or 45°: Bresenham steps along one axis or both every time.
        Run(penX_, penY_, (x > penX_) - (x < penX_), (y > penY_) - (y < penY_), std::max(dx, dy));
        MoveTo(x, y);
        return;
    }
    if (!Inside(penX_, penY_) || !Inside(x, y)) {
        LineToClipped(x, y);
        return;
    }
    Walk(x, y, [this](int px, int py) { Row(py)[px] = PenColor; });
}

void Canvas::Run(int x, int y, int stepX, int stepY, int count) {
    if (count <= 0) {
        return;
    }
    const int lastX = x + (count - 1) * stepX;
    const int lastY = y + (count - 1) * stepY;
    // A run with both ends on the image stays on it (the image is convex): no pixel
    // needs clipping. The refresh draws some two thousand such runs.
    if (!Inside(x, y) || !Inside(lastX, lastY)) {
        for (int i = 0; i < count; ++i) {
            Plot(x + i * stepX, y + i * stepY, PenColor);
        }
        return;
    }
    if (stepY == 0) {
        FillRun(Row(y) + std::min(x, lastX), PenColor, count);
        return;
    }
    QRgb *pixel = Row(y) + x;
    const qsizetype step = stepY * (stride_ / qsizetype{sizeof(QRgb)}) + stepX;
    for (int i = 0; i < count; ++i, pixel += step) {
        *pixel = PenColor;
    }
}

void Canvas::LineToClipped(int x, int y) {
    Walk(x, y, [this](int px, int py) { Plot(px, py, PenColor); });
}

template <class PlotPixel> void Canvas::Walk(int x, int y, PlotPixel plot) {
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
        plot(px, py);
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

namespace {

// An ellipse's pixels, row by row, relative to its rectangle's corner: each row's inside
// pixels form one run (the ellipse is convex).
struct EllipseShape {
    int width = 0;
    int height = 0;
    struct Run {
        int from = 0;
        int count = 0;
    };
    std::vector<Run> rows;
    // Whether each pixel of the runs, one run after the other, is on the outline.
    std::vector<char> outline;
    // The runs in colours, for the pen and brush they were last coloured with.
    QRgb pen = 0;
    QRgb brush = 0;
    std::vector<QRgb> coloured;
    bool colouredValid = false;
};

EllipseShape MakeShape(int width, int height) {
    EllipseShape shape;
    shape.width = width;
    shape.height = height;
    const long long rx2 = width;
    const long long ry2 = height;
    // Twice the coordinates, so that centres and radii of pixel rectangles stay whole.
    const auto inside = [&](int x, int y) {
        const long long ex = 2LL * x + 1 - rx2;
        const long long ey = 2LL * y + 1 - ry2;
        return ex * ex * ry2 * ry2 + ey * ey * rx2 * rx2 <= rx2 * rx2 * ry2 * ry2;
    };
    for (int y = 0; y < height; ++y) {
        EllipseShape::Run run;
        for (int x = 0; x < width; ++x) {
            if (!inside(x, y)) {
                continue;
            }
            if (run.count++ == 0) {
                run.from = x;
            }
            shape.outline.push_back(static_cast<char>(!inside(x - 1, y) || !inside(x + 1, y) ||
                                                      !inside(x, y - 1) || !inside(x, y + 1)));
        }
        shape.rows.push_back(run);
    }
    return shape;
}

// The markers are all one size and come in a few colours: the last shape is kept, its
// runs coloured for the last pen and brush.
const EllipseShape &ShapeOf(int width, int height, QRgb pen, QRgb brush) {
    thread_local EllipseShape last;
    if (last.width != width || last.height != height) {
        last = MakeShape(width, height);
        last.colouredValid = false;
    }
    if (!last.colouredValid || last.pen != pen || last.brush != brush) {
        last.pen = pen;
        last.brush = brush;
        last.colouredValid = true;
        last.coloured.clear();
        for (const char outline : last.outline) {
            last.coloured.push_back(outline != 0 ? pen : brush);
        }
    }
    return last;
}

// Copies a short run of pixels (a marker's row, at most a few dozen) in blocks of four
// with fixed-size copies, the last block overlapping the one before: a call to memmove
// costs more than these few pixels, and a loop pixel by pixel is slower still.
void CopyRun(QRgb *to, const QRgb *from, int n) {
    constexpr int Block = 4;
    if (n < Block) {
        for (int i = 0; i < n; ++i) {
            to[i] = from[i];
        }
        return;
    }
    for (int i = 0; i < n - Block; i += Block) {
        std::memcpy(to + i, from + i, Block * sizeof(QRgb));
    }
    std::memcpy(to + n - Block, from + n - Block, Block * sizeof(QRgb));
}

} // namespace

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    const EllipseShape &shape = ShapeOf(x2 - x1, y2 - y1, PenColor, BrushColor);
    const bool whole = Inside(x1, y1) && Inside(x2 - 1, y2 - 1);
    const QRgb *colours = shape.coloured.data();
    for (int y = 0; y < shape.height; ++y) {
        const EllipseShape::Run run = shape.rows[static_cast<std::size_t>(y)];
        if (whole) {
            CopyRun(Row(y1 + y) + x1 + run.from, colours, run.count);
        } else {
            for (int i = 0; i < run.count; ++i) {
                Plot(x1 + run.from + i, y1 + y, colours[i]);
            }
        }
        colours += run.count;
    }
}

void Canvas::Ellipses(std::span<const QPoint> topLefts, int width, int height) {
    if (width <= 0 || height <= 0) {
        return;
    }
    const EllipseShape &shape = ShapeOf(width, height, PenColor, BrushColor);
    // Where each row's run starts among the coloured pixels.
    std::array<int, 64> offsets{};
    if (shape.height > static_cast<int>(offsets.size())) {
        for (const QPoint p : topLefts) {
            Ellipse(p.x(), p.y(), p.x() + width, p.y() + height);
        }
        return;
    }
    for (int y = 0, offset = 0; y < shape.height; ++y) {
        offsets[static_cast<std::size_t>(y)] = offset;
        offset += shape.rows[static_cast<std::size_t>(y)].count;
    }
    for (std::size_t first = 0; first < topLefts.size();) {
        // A group of consecutive corners on one line, each wholly inside the image.
        std::size_t end = first;
        const int top = topLefts[first].y();
        while (end < topLefts.size() && topLefts[end].y() == top &&
               Inside(topLefts[end].x(), top) &&
               Inside(topLefts[end].x() + width - 1, top + height - 1)) {
            ++end;
        }
        if (end == first) {
            const QPoint p = topLefts[first++];
            Ellipse(p.x(), p.y(), p.x() + width, p.y() + height);
            continue;
        }
        for (int y = 0; y < shape.height; ++y) {
            const EllipseShape::Run run = shape.rows[static_cast<std::size_t>(y)];
            const QRgb *colours = shape.coloured.data() + offsets[static_cast<std::size_t>(y)];
            QRgb *row = Row(top + y);
            for (std::size_t i = first; i < end; ++i) {
                CopyRun(row + topLefts[i].x() + run.from, colours, run.count);
            }
        }
        first = end;
    }
}

void Canvas::Diamond(int x, int y, int r) {
    for (int dy = -r; dy <= r; ++dy) {
        const int reach = r - std::abs(dy);
        for (int dx = -reach; dx <= reach; ++dx) {
            Plot(x + dx, y + dy, std::abs(dx) == reach ? PenColor : BrushColor);
        }
    }
}

namespace {

// std::ceil is a library call on the baseline x86-64; this is the same within the
// picture's range of coordinates (callers clamp to it).
int Ceil(qreal v) {
    const int i = static_cast<int>(v);
    return i + (v > i ? 1 : 0);
}

} // namespace

void Canvas::FillRectangle(qreal left, qreal top, qreal right, qreal bottom, QRgb colour) {
    // Pixels whose centres lie in [left, right) × [top, bottom).
    const int x0 = std::max(0, Ceil(std::max<qreal>(left, -1) - 0.5));
    const int x1 = std::min(width_, Ceil(std::min<qreal>(right, width_ + 1) - 0.5));
    const int y0 = std::max(0, Ceil(std::max<qreal>(top, -1) - 0.5));
    const int y1 = std::min(height_, Ceil(std::min<qreal>(bottom, height_ + 1) - 0.5));
    for (int y = y0; y < y1 && x0 < x1; ++y) {
        QRgb *row = Row(y);
        std::fill(row + x0, row + x1, colour);
    }
}

void Canvas::FillConvex(std::span<const QPointF> corners, QRgb colour) {
    if (corners.size() < 3) {
        return;
    }
    // A rectangle along the axes (a level or upright stroke) needs no edges.
    if (corners.size() == 4 &&
        ((corners[0].x() == corners[1].x() && corners[1].y() == corners[2].y() &&
          corners[2].x() == corners[3].x() && corners[3].y() == corners[0].y()) ||
         (corners[0].y() == corners[1].y() && corners[1].x() == corners[2].x() &&
          corners[2].y() == corners[3].y() && corners[3].x() == corners[0].x()))) {
        FillRectangle(std::min(corners[0].x(), corners[2].x()),
                      std::min(corners[0].y(), corners[2].y()),
                      std::max(corners[0].x(), corners[2].x()),
                      std::max(corners[0].y(), corners[2].y()), colour);
        return;
    }
    qreal top = corners[0].y();
    qreal bottom = top;
    for (const QPointF &p : corners) {
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    // Rows whose centre line y + 0.5 lies in [top, bottom).
    const auto ceil = Ceil;
    top = std::clamp<qreal>(top, -1, height_ + 1);
    bottom = std::clamp<qreal>(bottom, -1, height_ + 1);
    const int first = std::max(0, ceil(top - 0.5));
    const int last = std::min(height_ - 1, ceil(bottom - 0.5) - 1);
    // Each edge as where it starts and how far x moves per unit of y, worked out once.
    struct Edge {
        qreal y0;
        qreal y1;
        qreal x0;
        qreal slope;
    };
    std::array<Edge, 8> edges{};
    std::size_t count = 0;
    for (std::size_t i = 0; i < corners.size() && count < edges.size(); ++i) {
        const QPointF &a = corners[i];
        const QPointF &b = corners[(i + 1) % corners.size()];
        if (a.y() != b.y()) {
            const bool down = a.y() < b.y();
            const QPointF &upper = down ? a : b;
            const QPointF &lower = down ? b : a;
            edges[count++] = {upper.y(), lower.y(), upper.x(),
                              (lower.x() - upper.x()) / (lower.y() - upper.y())};
        }
    }
    for (int y = first; y <= last; ++y) {
        const qreal centre = y + 0.5;
        qreal left = std::numeric_limits<qreal>::max();
        qreal right = std::numeric_limits<qreal>::lowest();
        for (std::size_t i = 0; i < count; ++i) {
            const Edge &e = edges[i];
            if (centre < e.y0 || centre >= e.y1) {
                continue; // this edge does not cross the row's centre line
            }
            const qreal x = e.x0 + (centre - e.y0) * e.slope;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        // Pixels whose centre x + 0.5 lies in [left, right).
        if (left > right) {
            continue;
        }
        const int from = std::max(0, ceil(std::max<qreal>(left, -1) - 0.5));
        const int to = std::min(width_, ceil(std::min<qreal>(right, width_ + 1) - 0.5));
        if (from < to) {
            QRgb *row = Row(y);
            std::fill(row + from, row + to, colour);
        }
    }
}

} // namespace trassola::render
