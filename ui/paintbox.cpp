/*
 * Keeps the last picture in surface_ and copies it to the screen. A paintEvent raises paint(), the
 * owner answers through Draw(), and the event then copies the exposed part of the surface out. Two
 * flags keep the two from calling each other without end: insidePaint_ stops Draw() from
 * repainting, blitOnly_ stops that repaint from raising paint() again.
 */
#include "paintbox.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

PaintBox::PaintBox(QWidget *parent)
    : QWidget(parent) {
    // Every pixel comes from the surface; nothing underneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void PaintBox::Draw(QPoint topLeft, const QImage &picture) {
    if (topLeft.isNull() && picture.size() == size()) {
        surface_ = picture; // shared, not copied
    } else {
        // After a resize the old content stays at the top left with white around it, because
        // picture may cover only a part of the area.
        if (surface_.size() != size()) {
            QImage resized(size(), QImage::Format_RGB32);
            resized.fill(Qt::white);
            QPainter(&resized).drawImage(0, 0, surface_);
            surface_ = std::move(resized);
        }
        QPainter(&surface_).drawImage(topLeft, picture);
    }
    if (!insidePaint_) {
        blitOnly_ = true;
        repaint();
        blitOnly_ = false;
    }
}

void PaintBox::paintEvent(QPaintEvent *event) {
    if (!blitOnly_) {
        insidePaint_ = true;
        emit paint();
        insidePaint_ = false;
    }
    QPainter painter(this);
    if (surface_.isNull()) {
        painter.fillRect(event->rect(), palette().window());
        return;
    }
    painter.drawImage(event->rect(), surface_, event->rect());
}

void PaintBox::mousePressEvent(QMouseEvent *event) {
    emit mouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void PaintBox::mouseMoveEvent(QMouseEvent *event) {
    emit mouseMove(event->position().toPoint());
}

void PaintBox::leaveEvent(QEvent *) {
    emit mouseLeave();
}

void PaintBox::keyPressEvent(QKeyEvent *event) {
    // Key events arrive accepted; ignoring first makes acceptance the receiver's own choice. It is
    // read right after the emit, so the receiver has to run within it.
    event->ignore();
    emit keyDown(event);
    if (!event->isAccepted()) {
        QWidget::keyPressEvent(event);
    }
}

void PaintBox::focusInEvent(QFocusEvent *event) {
    QWidget::focusInEvent(event);
    update();
}

void PaintBox::focusOutEvent(QFocusEvent *event) {
    QWidget::focusOutEvent(event);
    update();
}
