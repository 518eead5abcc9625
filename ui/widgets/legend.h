// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <cstdint>

namespace trassola::ui {

// The key to the colours of the teaching views, in the panel below the figures: one row
// for the remainders (a square per residue 0..k−1) and one for the heat map (the widths
// and shades from no path to all of them). Hidden while neither view is on.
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
    int Modulus() const { return modulus_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void Follow();
    QString TotalText() const;

    int modulus_ = 0;
    std::int64_t heatTotal_ = -1;
    bool totalHidden_ = false;
};

} // namespace trassola::ui
