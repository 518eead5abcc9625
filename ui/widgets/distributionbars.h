// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scene.h"

#include <QStyledItemDelegate>

namespace trassola::ui {

// Paints a row of the distribution as one bar of a horizontal bar chart: the value k at the
// left, the bar as long as its share of the longest bar, the count at the right. The rows
// carry what is painted (the roles below); the columns' widths are set by the chart's
// owner whenever the rows change, so that every row lines up.
class DistributionBars : public QStyledItemDelegate {
    Q_OBJECT

public:
    // The bar's length as a share of the longest, 0 to 1 (a double); the count's text is
    // the row's display text, k its Value.
    static constexpr int ShareRole = Qt::UserRole;
    static constexpr int ValueRole = Qt::UserRole + 1;
    // The bars' colour: the blue of the path drawn for a bar.
    static constexpr QRgb BarColour = trassola::LatticeColors::Blue;

    explicit DistributionBars(QObject *parent = nullptr);

    // The widths of the column of k and of the column of the counts, in pixels.
    void SetColumns(int valueWidth, int countWidth);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int valueWidth_ = 0;
    int countWidth_ = 0;
};

} // namespace trassola::ui
