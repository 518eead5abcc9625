// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "qrcode.h"

#include <QWidget>

#include <optional>

namespace trassola::ui {

// A QR code as large as the widget allows, its quiet zone included, in whole pixels a
// module (so every module is as sharp as a camera needs), centred on white; empty without
// a code.
class QrCodeView : public QWidget {
    Q_OBJECT

public:
    explicit QrCodeView(QWidget *parent = nullptr);

    void SetCode(std::optional<trassola::QrCode> code);
    const std::optional<trassola::QrCode> &Code() const { return code_; }
    // The square the code takes, in the widget's coordinates; empty without a code.
    QRect CodeRect() const;

    QSize sizeHint() const override { return {360, 360}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<trassola::QrCode> code_;
};

} // namespace trassola::ui
