// SPDX-License-Identifier: GPL-3.0-or-later
#include "distributionbars.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace trassola::ui {

namespace {

// Between the columns, and the least room a bar has.
constexpr int Gap = 6;
constexpr int LeastBar = 40;

} // namespace

DistributionBars::DistributionBars(QObject *parent)
    : QStyledItemDelegate(parent) {}

void DistributionBars::SetColumns(int valueWidth, int countWidth) {
    valueWidth_ = valueWidth;
    countWidth_ = countWidth;
}

void DistributionBars::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    // The row's background as the style draws it: selected, under the pointer, or plain.
    const QWidget *widget = option.widget;
    QStyle *style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &item, painter, widget);
    const QRect row = option.rect.adjusted(Gap, 0, -Gap, 0);
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    painter->save();
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(item.font);
    const QRect value(row.left(), row.top(), valueWidth_, row.height());
    painter->drawText(value, Qt::AlignRight | Qt::AlignVCenter, index.data(ValueRole).toString());
    const QRect count(row.right() + 1 - countWidth_, row.top(), countWidth_, row.height());
    painter->drawText(count, Qt::AlignRight | Qt::AlignVCenter, item.text);
    // A bar that stands for any path is at least 2 pixels long, so that it shows.
    const int room = std::max(0, count.left() - Gap - (value.right() + 1 + Gap));
    const double share = std::clamp(index.data(ShareRole).toDouble(), 0.0, 1.0);
    const int length = share > 0 ? std::max(2, static_cast<int>(std::lround(share * room))) : 0;
    const int height = std::max(2, row.height() * 3 / 5);
    painter->fillRect(
        QRect(value.right() + 1 + Gap, row.top() + (row.height() - height) / 2, length, height),
        QColor::fromRgba(BarColour));
    painter->restore();
}

QSize DistributionBars::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const {
    return {valueWidth_ + countWidth_ + LeastBar + 4 * Gap, option.fontMetrics.height() + 6};
}

} // namespace trassola::ui
