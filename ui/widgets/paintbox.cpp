// SPDX-License-Identifier: GPL-3.0-or-later
#include "paintbox.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace trassola::ui {

namespace {

// Screen readers see the area as a canvas, not as a plain client area.
QAccessibleInterface *PaintBoxAccessible(const QString &className, QObject *object) {
    if (className == QLatin1StringView(PaintBox::staticMetaObject.className()) &&
        object != nullptr && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Canvas);
    }
    return nullptr;
}

} // namespace

PaintBox::PaintBox(QWidget *parent)
    : QWidget(parent) {
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(PaintBoxAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    // Every pixel comes from the surface; nothing underneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void PaintBox::Draw(const SurfacePainter &paint) {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (surface_.size() != pixels || surface_.devicePixelRatio() != ratio) {
        surface_ = QImage(pixels, QImage::Format_RGB32);
        surface_.setDevicePixelRatio(ratio);
    }
    paint(surface_);
    repaint();
}

void PaintBox::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    if (surface_.isNull()) {
        painter.fillRect(event->rect(), palette().window());
        return;
    }
    // A surface drawn for this device pixel ratio maps pixel for pixel.
    painter.drawImage(QPointF(0, 0), surface_);
}

void PaintBox::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    emit resized();
}

void PaintBox::TellFocusVisible() {
    if (FocusVisible() != told_) {
        told_ = FocusVisible();
        emit focusVisibleChanged(told_);
    }
}

void PaintBox::mousePressEvent(QMouseEvent *event) {
    focusVisible_ = false;
    TellFocusVisible();
    emit mouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void PaintBox::mouseMoveEvent(QMouseEvent *event) {
    emit mouseMove(event->position().toPoint());
}

void PaintBox::leaveEvent(QEvent *) {
    emit mouseLeave();
}

void PaintBox::keyPressEvent(QKeyEvent *event) {
    // The handler draws with the ring when it uses the key.
    const bool wasVisible = focusVisible_;
    focusVisible_ = true;
    event->ignore();
    if (keyHandler_) {
        keyHandler_(event);
    }
    if (!event->isAccepted()) {
        focusVisible_ = wasVisible;
        QWidget::keyPressEvent(event);
    } else {
        TellFocusVisible();
    }
}

void PaintBox::focusInEvent(QFocusEvent *event) {
    QWidget::focusInEvent(event);
    // A window that becomes active again keeps what was shown before.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        focusVisible_ = true;
    } else if (event->reason() == Qt::MouseFocusReason) {
        focusVisible_ = false;
    }
    TellFocusVisible();
}

void PaintBox::focusOutEvent(QFocusEvent *event) {
    QWidget::focusOutEvent(event);
    TellFocusVisible();
}

} // namespace trassola::ui
