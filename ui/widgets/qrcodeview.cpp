// SPDX-License-Identifier: GPL-3.0-or-later
#include "qrcodeview.h"

#include <QPainter>

namespace trassola::ui {

// Holds an optional code and paints it centred on white; SetCode schedules a repaint, and
// paintEvent takes its geometry from CodeRect, so both agree on the square.
QrCodeView::QrCodeView(QWidget *parent)
    : QWidget(parent) {
    setMinimumSize(160, 160);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void QrCodeView::SetCode(std::optional<trassola::QrCode> code) {
    code_ = std::move(code);
    update();
}

QRect QrCodeView::CodeRect() const {
    if (!code_) {
        return {};
    }
    // Rounds down to whole pixels: 360 × 360 with 29 modules gives 12, a 348-pixel square at
    // offset 6. At least 1, so a code with more modules than pixels overflows the widget evenly.
    const int module = std::max(1, std::min(width(), height()) / code_->Side());
    const int side = module * code_->Side();
    return {(width() - side) / 2, (height() - side) / 2, side, side};
}

void QrCodeView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!code_) {
        return;
    }
    const QRect square = CodeRect();
    // Divides exactly, as CodeRect built the width as a multiple of Side().
    const int module = square.width() / code_->Side();
    for (const trassola::QrCode::Run &run : code_->DarkRuns()) {
        painter.fillRect(square.x() + run.x * module, square.y() + run.y * module,
                         run.length * module, module, Qt::black);
    }
}

} // namespace trassola::ui
