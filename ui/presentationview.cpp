// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentationview.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

PresentationView::PresentationView(QWidget *parent)
    : QWidget(parent, Qt::Window) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void PresentationView::SetScene(scene::Scene scene, const QString &count) {
    scene_ = std::move(scene);
    count_ = count;
    // A smaller grid would otherwise leave the ring outside the picture, from where Space would
    // still toggle.
    if (ring_) {
        ring_->x = std::clamp(ring_->x, 0, scene_.sizeX);
        ring_->y = std::clamp(ring_->y, 0, scene_.sizeY);
    }
    update();
}

QRectF PresentationView::LatticeArea() const {
    // A square as large as the screen allows, in the middle.
    const qreal side = std::min(width(), height());
    return {(width() - side) / 2.0, (height() - side) / 2.0, side, side};
}

// Starts from AreaStyle() and enlarges lines, markers and ring, with caps against the cell so that
// neighbours never touch. On a side of 1080 a grid of size 4 has cells of 180 and markers of 2 ×
// 15.3 = 30.6; at size 25 the cell is 40 and the cap of 0.42 × 40 = 16.8 applies.
render::PainterStyle PresentationView::Style() const {
    render::PainterStyle style = render::AreaStyle(scene_, LatticeArea());
    // Thick enough to read from the back of a classroom.
    const QPointF a = style.position(0, 0);
    const QPointF b = style.position(1, 0);
    const qreal cell = std::abs(b.x() - a.x());
    style.lineWidth = std::max(3.0, style.lineWidth * 3);
    style.markerRadius = std::min(std::max(style.markerRadius * 2, 12.0), 0.42 * cell);
    style.ringRadius = std::min(style.markerRadius * 1.5, 0.49 * cell);
    return style;
}

QPointF PresentationView::PositionOf(int x, int y) const {
    return Style().position(x, y);
}

// The inverse of AreaStyle()'s position, with the same margin of one cell, rounded to the nearest
// crossing. In a 1920 × 1080 window with a grid of size 4, the point (600, 900) gives (600 - 420)
// / 180 - 1 = 0 and (1080 - 900) / 180 - 1 = 0, the start. The upper bound is MaxSize, not the
// scene's size, so a click beyond the goal can name a crossing outside the grid shown.
std::optional<trassola::CrossingIndex> PresentationView::CrossingAt(QPointF point) const {
    const QRectF area = LatticeArea();
    const qreal cellWidth = area.width() / (scene_.sizeX + 2);
    const qreal cellHeight = area.height() / (scene_.sizeY + 2);
    const long x = std::lround((point.x() - area.left()) / cellWidth - 1);
    const long y = std::lround((area.bottom() - point.y()) / cellHeight - 1);
    if (x < 0 || y < 0 || x > trassola::MaxSize || y > trassola::MaxSize) {
        return std::nullopt;
    }
    return trassola::CrossingIndex{static_cast<int>(x), static_cast<int>(y)};
}

void PresentationView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // The ring goes into a copy, so scene_ stays as SetScene() received it and rings don't pile up
    // from paint to paint.
    scene::Scene shown = scene_;
    if (ring_) {
        shown.rings.push_back(scene::Ring{*ring_, LatticeColors::Blue});
    }
    render::Paint(shown, painter, Style());
    QFont font = painter.font();
    font.setPixelSize(std::max(24, height() / 10));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(rect().adjusted(height() / 40, height() / 40, 0, 0),
                     Qt::AlignLeft | Qt::AlignTop, count_);
}

void PresentationView::mousePressEvent(QMouseEvent *event) {
    // The mouse takes over from the keyboard: the ring vanishes, and the next key starts again
    // from (0, 0).
    ring_.reset();
    if (const auto crossing = CrossingAt(event->position())) {
        emit toggleRequested(*crossing);
    }
    update();
}

void PresentationView::keyPressEvent(QKeyEvent *event) {
    trassola::CrossingIndex ring = ring_.value_or(trassola::CrossingIndex{0, 0});
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_Left:
        ring.x = std::max(0, ring.x - 1);
        break;
    case Qt::Key_Right:
        ring.x = std::min(scene_.sizeX, ring.x + 1);
        break;
    case Qt::Key_Up:
        // Lattice y grows upwards, against the screen's, so Up adds one.
        ring.y = std::min(scene_.sizeY, ring.y + 1);
        break;
    case Qt::Key_Down:
        ring.y = std::max(0, ring.y - 1);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Without a visible ring nothing is toggled; the key only brings the ring up at (0, 0).
        if (ring_) {
            emit toggleRequested(*ring_);
        }
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // In Schröder mode the ring stays on the drawn crossings, on or below the diagonal.
    if (scene_.Bounded() && ring.x < ring.y) {
        // Takes the step back: Up from (2, 2) would give (2, 3), and 2 < 3, so the ring stays at
        // (2, 2).
        ring = ring_.value_or(trassola::CrossingIndex{0, 0});
    }
    // The first key shows the ring where it is, at the start.
    ring_ = ring;
    update();
}

void PresentationView::closeEvent(QCloseEvent *event) {
    // Escape arrives here too, through close().
    emit closed();
    QWidget::closeEvent(event);
}
