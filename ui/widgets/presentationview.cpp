// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentationview.h"

#include "ringkeys.h"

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
    if (ring_) {
        ring_ = trassola::RingWithin(*ring_, scene_.sizeX, scene_.sizeY, scene_.Bounded());
    }
    update();
}

QRectF PresentationView::LatticeArea() const {
    // A square as large as the screen allows, in the middle.
    const qreal side = std::min(width(), height());
    return {(width() - side) / 2.0, (height() - side) / 2.0, side, side};
}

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

std::optional<trassola::CrossingIndex> PresentationView::CrossingAt(QPointF point) const {
    const QRectF area = LatticeArea();
    const trassola::Placement placement{area.left(), area.top(), area.width() / (scene_.sizeX + 2),
                                        area.height() / (scene_.sizeY + 2), scene_.sizeY};
    return placement.CrossingAt(point.x(), point.y());
}

void PresentationView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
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
    ring_.reset();
    if (const auto crossing = CrossingAt(event->position())) {
        emit toggleRequested(*crossing);
    }
    update();
}

void PresentationView::keyPressEvent(QKeyEvent *event) {
    const int key = event->key();
    const std::optional<QPoint> arrow = RingStep(key);
    if (key == Qt::Key_Escape) {
        close();
        return;
    }
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (ring_) {
            emit toggleRequested(*ring_);
        }
    } else if (!arrow) {
        QWidget::keyPressEvent(event);
        return;
    }
    const QPoint step = arrow.value_or(QPoint());
    // The first key shows the ring where it is, at the start.
    ring_ = trassola::RingStepped(ring_.value_or(trassola::CrossingIndex{0, 0}), step.x(), step.y(),
                                  scene_.sizeX, scene_.sizeY, scene_.Bounded());
    update();
}

void PresentationView::closeEvent(QCloseEvent *event) {
    emit closed();
    QWidget::closeEvent(event);
}
