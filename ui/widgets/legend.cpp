// SPDX-License-Identifier: GPL-3.0-or-later
#include "legend.h"

#include "numbertexts.h"
#include "scene.h"

#include <QLinearGradient>
#include <QPainter>

namespace trassola::ui {

// Draws a key of up to two rows: numbered colour squares for residues, and a bar of strokes that
// runs from 0 to a total. The setters store a value only if it changed and then call Follow, which
// renames the widget for screen readers, shows or hides it and asks for a repaint. Painting reads
// the same members, and the bar's ends come from the same measurements that decide how the total
// is written.
Legend::Legend(QWidget *parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("Legend"));
    hide();
}

void Legend::SetModulus(int modulus) {
    if (modulus != modulus_) {
        modulus_ = modulus;
        Follow();
    }
}

void Legend::SetHeatTotal(std::int64_t total) {
    // Every refresh passes these; only a change renames the key for screen readers.
    if (total != heatTotal_) {
        heatTotal_ = total;
        Follow();
    }
}

void Legend::SetTotalHidden(bool hidden) {
    if (hidden != totalHidden_) {
        totalHidden_ = hidden;
        Follow();
    }
}

void Legend::SetNumberStyle(const trassola::NumberStyle &numbers) {
    if (numbers != numbers_) {
        numbers_ = numbers;
        Follow();
    }
}

QString Legend::TotalText(bool shortened) const {
    if (totalHidden_) {
        return QStringLiteral("?");
    }
    // Below 1000 the shortened form is the same as the full one.
    return shortened && heatTotal_ >= 1000 ? model::ShortenedText(heatTotal_, numbers_)
                                           : model::GroupedText(heatTotal_, numbers_);
}

QFont Legend::SmallFont() const {
    // Half the height is one row, less 6 pixels of room: a height of 44 gives 16, and from 30 down
    // the size stays at 9.
    QFont small = font();
    small.setPixelSize(std::max(9, height() / 2 - 6));
    return small;
}

int Legend::BarLeft() const {
    return QFontMetrics(SmallFont()).horizontalAdvance(QStringLiteral("0")) + 4;
}

QString Legend::TotalShown() const {
    const QString full = TotalText();
    const int bar = width() - QFontMetrics(SmallFont()).horizontalAdvance(full) - 4 - BarLeft();
    // At a width of 300, with the bar starting at 12 and a total 200 wide, 300 - 200 - 4 - 12 = 84
    // is left, less than 100, so the total is shortened.
    return bar < width() / 3 ? TotalText(true) : full;
}

void Legend::Follow() {
    QStringList said;
    if (modulus_ != 0) {
        said << tr("Reste modulo %1").arg(modulus_);
    }
    if (heatTotal_ >= 0) {
        // The spoken name takes the total in full, whatever the width makes the painted row do.
        said << tr("Wärmebild: 0 bis %1 Wege je Strecke").arg(TotalText());
    }
    setAccessibleName(said.join(QStringLiteral("; ")));
    setVisible(!said.isEmpty());
    update();
}

void Legend::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int rowHeight = height() / 2;
    int top = 0;
    const QFont small = SmallFont();
    painter.setFont(small);
    if (modulus_ != 0) {
        // A square per residue with the residue in it; 0 has no tile on the grid.
        const int side = rowHeight - 2;
        for (int r = 0; r < modulus_; ++r) {
            const QRect box(r * (side + 2), top + 1, side, side);
            if (r == 0) {
                painter.setPen(QColor::fromRgb(LatticeColors::LightGrey));
                painter.setBrush(Qt::white);
            } else {
                painter.setPen(Qt::NoPen);
                painter.setBrush(QColor::fromRgb(scene::RemainderColour(r)));
            }
            painter.drawRect(box);
            painter.setPen(r == 0 || r == 4 ? Qt::black : Qt::white);
            painter.drawText(box, Qt::AlignCenter, QString::number(r));
        }
        // The heat row moves down only if there are residues above it; alone it takes the upper
        // half.
        top += rowHeight;
    }
    if (heatTotal_ >= 0) {
        // Strokes from no path to all of them, as wide and dark as on the grid.
        const QFontMetrics metrics(small);
        const QString from = QStringLiteral("0");
        const int left = BarLeft();
        const QString to = TotalShown();
        const int right = width() - metrics.horizontalAdvance(to) - 4;
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, top, left, rowHeight), Qt::AlignVCenter, from);
        painter.drawText(QRect(right + 4, top, width() - right - 4, rowHeight), Qt::AlignVCenter,
                         to);
        const int pieces = 12;
        const qreal y = top + rowHeight / 2.0;
        for (int i = 0; i < pieces; ++i) {
            // The middle of each piece, so the shares run from about 0.04 to 0.96 and do not touch
            // 0 or 1.
            const double share = (i + 0.5) / pieces;
            const qreal x0 = left + (right - left) * i / qreal(pieces);
            const qreal x1 = left + (right - left) * (i + 1) / qreal(pieces);
            // The flat cap ends each stroke exactly where the next begins, and the minimum of one
            // pixel keeps the thinnest visible.
            painter.setPen(QPen(QColor::fromRgb(scene::HeatColour(share)),
                                std::max(1.0, scene::HeatWidth(share) * rowHeight * 1.6),
                                Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(QPointF(x0, y), QPointF(x1, y));
        }
    }
}

} // namespace trassola::ui
