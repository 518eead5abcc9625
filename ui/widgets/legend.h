// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "numberstyle.h"

#include <QWidget>

#include <cstdint>

namespace trassola::ui {

// The key to the colours of the teaching views, in the panel below the figures: one row
// for the remainders (a square per residue 0..k−1) and one for the heat map (the widths
// and shades from no path to all of them, the total grouped, or shortened where in full it
// would leave the bar less than a third of the row). Hidden while neither view is on.
class Legend : public QWidget {
    Q_OBJECT

public:
    explicit Legend(QWidget *parent = nullptr);

    // 0 for none, else 2..9.
    void SetModulus(int modulus);
    // The paths of the heat map's widest segment (all paths); negative for none.
    void SetHeatTotal(std::int64_t total);
    // While the answer is hidden the total is written "?".
    void SetTotalHidden(bool hidden);
    // How the total is written (the interface language's style).
    void SetNumberStyle(const trassola::NumberStyle &numbers);
    int Modulus() const { return modulus_; }
    // The heat map's total as the key writes it beside the bar: grouped, or shortened
    // where in full it would leave the bar less than a third of the row; "?" while hidden.
    QString TotalShown() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void Follow();
    // In full, or shortened.
    QString TotalText(bool shortened = false) const;
    // The key's small type, and the start of the bar after the "0".
    QFont SmallFont() const;
    int BarLeft() const;

    int modulus_ = 0;
    std::int64_t heatTotal_ = -1;
    bool totalHidden_ = false;
    trassola::NumberStyle numbers_ = trassola::NumberStyle::German();
};

} // namespace trassola::ui
