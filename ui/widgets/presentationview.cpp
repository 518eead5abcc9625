// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentationview.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace trassola::ui {

PresentationView::PresentationView(QWidget *parent)
    : QWidget(parent, Qt::Window) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void PresentationView::SetScene(scene::Scene scene, const QString &count) {
    scene_ = std::move(scene);
    count_ = count;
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

trassola::Placement PresentationView::Cells() const {
    const QRectF area = LatticeArea();
    return trassola::PlaceInArea(area.left(), area.top(), area.width(), area.height(), scene_.sizeX,
                                 scene_.sizeY, scene_.squareCells);
}

std::optional<trassola::CrossingIndex> PresentationView::CrossingAt(QPointF point) const {
    return Cells().CrossingAt(point.x(), point.y());
}

void PresentationView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    scene::Scene shown = scene_;
    if (ringShown_) {
        shown.rings.push_back(scene::Ring{input_.Ring(Grid()), LatticeColors::Blue});
    }
    render::Paint(shown, painter, Style());
    QFont font = painter.font();
    font.setPixelSize(std::max(24, height() / 10));
    font.setBold(true);
    const int margin = height() / 40;
    const qreal across = QFontMetricsF(font).horizontalAdvance(count_);
    if (const int room = width() - 2 * margin; across > room && room > 0) {
        font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * room / across)));
    }
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(rect().adjusted(margin, margin, 0, 0), Qt::AlignLeft | Qt::AlignTop, count_);
}

void PresentationView::mousePressEvent(QMouseEvent *event) {
    ringShown_ = false;
    if (const auto crossing = input_.Press(event->position(), Cells())) {
        emit crossingPicked(*crossing);
    }
    update();
}

void PresentationView::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    const bool wasShown = ringShown_;
    switch (input_.Key(event->key(), event->modifiers(), Grid())) {
    case LatticeInput::KeyUse::None:
        QWidget::keyPressEvent(event);
        return;
    case LatticeInput::KeyUse::Pick:
        // The first key only shows the ring, where it is.
        if (wasShown) {
            emit crossingPicked(input_.Ring(Grid()));
        }
        break;
    case LatticeInput::KeyUse::TakeBack:
        emit takeBackRequested();
        return;
    case LatticeInput::KeyUse::Moved:
        break;
    }
    ringShown_ = true;
    update();
}

void PresentationView::closeEvent(QCloseEvent *event) {
    emit closed();
    QWidget::closeEvent(event);
}

} // namespace trassola::ui
