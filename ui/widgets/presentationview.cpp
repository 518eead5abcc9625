// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentationview.h"

#include "painterrenderer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetricsF>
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

void PresentationView::SetScene(scene::Scene scene, const QString &count,
                                const std::optional<QString> &stepSum) {
    scene_ = std::move(scene);
    count_ = count;
    stepSum_ = stepSum;
    update();
}

PresentationView::Layout PresentationView::Arrangement() const {
    // The band: a ninth of the height, from 48 to 140 pixels. The lattice: the largest
    // square below it.
    const qreal band = std::clamp(height() / 9.0, 48.0, 140.0);
    const qreal side = std::max(0.0, std::min<qreal>(width(), height() - band));
    // In the middle; while stepping at the left, leaving all the room to the right for the
    // step's sum.
    const qreal left = stepSum_ ? 0.0 : (width() - side) / 2.0;
    Layout layout;
    layout.band = QRectF(0, 0, width(), band);
    layout.lattice = QRectF(left, band, side, side);
    layout.side = QRectF(left + side, band, width() - left - side, height() - band);
    return layout;
}

QRectF PresentationView::LatticeArea() const {
    return Arrangement().lattice;
}

qreal PresentationView::MinimumNumberPixels() const {
    return std::max(14.0, 14.0 * height() / 1080.0);
}

namespace {

// The width a line of text covers: its advance, or its ink where a bold glyph reaches past.
qreal InkWidth(const QFontMetricsF &metrics, const QString &line) {
    // A pixel more for the edge that antialiasing touches.
    return std::max(metrics.horizontalAdvance(line), metrics.boundingRect(line).right()) + 2;
}

} // namespace

QFont PresentationView::Fitted(QFont font, const QString &text, const QRectF &room, qreal largest) {
    font.setBold(true);
    const QStringList lines = text.split(u'\n');
    qreal size = std::max(1.0, largest);
    const auto fits = [&] {
        const QFontMetricsF metrics(font);
        qreal widest = 0;
        for (const QString &line : lines) {
            widest = std::max(widest, InkWidth(metrics, line));
        }
        return widest <= room.width() &&
               metrics.lineSpacing() * static_cast<qreal>(lines.size()) <= room.height();
    };
    font.setPixelSize(qRound(size));
    while (size > 8 && !fits()) {
        size *= 0.9;
        font.setPixelSize(qRound(size));
    }
    return font;
}

bool PresentationView::SumBeside() const {
    // Beside the lattice where there are at least 120 pixels, else in the band.
    return Arrangement().side.width() >= 120;
}

QRectF PresentationView::SumRoom() const {
    const Layout layout = Arrangement();
    if (SumBeside()) {
        const qreal margin = std::min(layout.side.width() / 12.0, 24.0);
        return layout.side.adjusted(margin, margin, -margin, -margin);
    }
    const QRectF band = layout.band;
    return QRectF(band.center().x(), band.top(), band.width() / 2 - band.height() / 4,
                  band.height());
}

QString PresentationView::SumText() const {
    if (!stepSum_) {
        return {};
    }
    if (!SumBeside()) {
        return *stepSum_;
    }
    // One summand a line, the result on its own: "(4, 4):", "129 +", "129 +", "63", "= 321".
    QString text = *stepSum_;
    text.replace(QStringLiteral(": "), QStringLiteral(":\n"));
    text.replace(QStringLiteral(" + "), QStringLiteral(" +\n"));
    text.replace(QStringLiteral(" = "), QStringLiteral("\n= "));
    return text;
}

QFont PresentationView::SumFont() const {
    const QRectF room = SumRoom();
    return Fitted(font(), SumText(), room, SumBeside() ? height() / 14.0 : room.height() * 0.5);
}

QRectF PresentationView::CountRoom() const {
    const Layout layout = Arrangement();
    const qreal margin = layout.band.height() / 4;
    // With the sum in the band the count keeps its left half.
    const bool shared = stepSum_ && !SumBeside();
    return QRectF(margin, 0, (shared ? layout.band.width() / 2 : layout.band.width()) - 2 * margin,
                  layout.band.height());
}

QFont PresentationView::CountFont() const {
    return Fitted(font(), count_, CountRoom(), Arrangement().band.height() * 0.6);
}

QRectF PresentationView::CountBounds() const {
    const QRectF room = CountRoom();
    const QFontMetricsF metrics(CountFont());
    return QRectF(room.left(), room.center().y() - metrics.height() / 2, InkWidth(metrics, count_),
                  metrics.height());
}

QRectF PresentationView::SumBounds() const {
    if (!stepSum_) {
        return {};
    }
    const QRectF room = SumRoom();
    const QFontMetricsF metrics(SumFont());
    const QStringList lines = SumText().split(u'\n');
    qreal widest = 0;
    for (const QString &line : lines) {
        widest = std::max(widest, InkWidth(metrics, line));
    }
    const qreal high = metrics.lineSpacing() * static_cast<qreal>(lines.size());
    return QRectF(room.left(), room.center().y() - high / 2, widest, high);
}

render::NumberLayout PresentationView::Numbers() const {
    return render::LayOutNumbers(scene_, Style(), font(), this);
}

QRectF PresentationView::LatticeBounds() const {
    // The lattice's square: its margin of a cell holds the rings and the total set beside
    // a corner, so nothing of the lattice reaches beyond it.
    return Arrangement().lattice;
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
    // Readable from the back of the room; what does not fit at this size is shortened or
    // left out (its figures are a click away in the window), as in the window.
    style.minimumNumberPixels = MinimumNumberPixels();
    style.omitUnfitting = true;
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
        shown.rings.push_back(scene::Ring{input_.Ring(Grid()), scene::PresentationRingColour});
    }
    render::Paint(shown, painter, Style());
    painter.setPen(Qt::black);
    const QFont countFont = CountFont();
    painter.setFont(countFont);
    painter.drawText(CountBounds().topLeft() + QPointF(0, QFontMetricsF(countFont).ascent()),
                     count_);
    if (stepSum_) {
        const QFont font = SumFont();
        painter.setPen(QColor::fromRgb(scene::SummandColour));
        painter.setFont(font);
        const QFontMetricsF metrics(font);
        QPointF at = SumBounds().topLeft() + QPointF(0, metrics.ascent());
        for (const QString &line : SumText().split(u'\n')) {
            painter.drawText(at, line);
            at.ry() += metrics.lineSpacing();
        }
    }
}

void PresentationView::mousePressEvent(QMouseEvent *event) {
    ringShown_ = false;
    if (CountBounds().contains(event->position())) {
        emit countClicked();
        return;
    }
    Hand(input_.Press(event->position(), event->modifiers(), Cells(), Grid()));
    update();
}

void PresentationView::Hand(const LatticeInput::Action &action) {
    switch (action.use) {
    case LatticeInput::Use::Pick:
        emit crossingPicked(action.crossing);
        break;
    case LatticeInput::Use::Street:
        emit streetPicked(action.street);
        break;
    case LatticeInput::Use::Waypoint:
        emit waypointPicked(action.crossing);
        break;
    case LatticeInput::Use::Refused:
        QApplication::beep();
        break;
    default:
        break;
    }
}

void PresentationView::keyPressEvent(QKeyEvent *event) {
    // Shift and Ctrl with a key are the lattice's (streets, waypoints), also while stepping.
    if (stepSum_ && !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) {
        // Stepping: the keys of the step window, and a presenter's remote (Page Down, Page
        // Up); Esc ends the stepping before it ends the view.
        switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Space:
        case Qt::Key_PageDown:
            emit stepRequested(+1);
            return;
        case Qt::Key_Left:
        case Qt::Key_PageUp:
            emit stepRequested(-1);
            return;
        case Qt::Key_Home:
            emit stepEndsRequested(false);
            return;
        case Qt::Key_End:
            emit stepEndsRequested(true);
            return;
        case Qt::Key_P:
            emit playRequested();
            return;
        case Qt::Key_Escape:
            emit steppingEnded();
            return;
        default:
            break;
        }
    }
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    const bool wasShown = ringShown_;
    const LatticeInput::Action action = input_.Key(event->key(), event->modifiers(), Grid());
    switch (action.use) {
    case LatticeInput::Use::None:
        QWidget::keyPressEvent(event);
        return;
    case LatticeInput::Use::TakeBack:
        emit takeBackRequested();
        return;
    case LatticeInput::Use::Moved:
        break;
    default:
        // The first key only shows the ring, where it is.
        if (wasShown) {
            Hand(action);
        }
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
