// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "distribution.h"
#include "geometry.h"
#include "numberstyle.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QLabel;
class QListWidget;

namespace trassola::ui {

class DistributionBars;

// "Verteilung": the count split by a statistic of the path, as a horizontal bar chart in a
// tool window, one bar for every k from the least to the most the open grid allows (see
// trassola::RangeOf), with k and the number of paths beside each bar and their sum (the
// count) below. Families with diagonal
// steps split by them, the others by turns; Dyck paths offer peaks as well (a choice).
//
// Pointing at a bar (the pointer over it, a click, or the arrow keys while the chart has
// the keyboard) asks for the first path in the program's order with that k (pathChosen;
// an empty path for a bar of none). While the answer is hidden the counts and their sum are
// "?"; the bars keep their lengths, which show the shape of the split but no number.
class DistributionWindow : public QDialog {
    Q_OBJECT

public:
    explicit DistributionWindow(QWidget *parent = nullptr);

    // After every refresh: the counted lattice (kept until the next call) and the path on
    // show; a bar stays chosen only while its path is the one on show.
    void Follow(const trassola::Lattice *lattice, const std::vector<trassola::CrossingIndex> &path);
    // Splits by this statistic from now on, where the family offers it.
    void SetStatistic(trassola::Statistic statistic);
    trassola::Statistic CurrentStatistic() const { return statistic_; }
    const trassola::Distribution &Shown() const { return distribution_; }
    // The chart: one row a bar, row i for Shown().KOf(i).
    QListWidget *Bars() const { return bars_; }
    // "Zusammen: 63 Wege".
    QString SumText() const;
    void SetAnswerHidden(bool hidden);
    // How the counts are written (the interface language's style, grouped).
    void SetNumberStyle(const trassola::NumberStyle &numbers);
    void Retranslate();

signals:
    void pathChosen(const std::vector<trassola::CrossingIndex> &crossings);
    // The user chose what to split by.
    void statisticChosen(trassola::Statistic statistic);

private:
    // Counts afresh for the lattice and the statistic.
    void Split();
    // The chart and the texts from the distribution.
    void Fill();
    void UpdateChoice();
    // Draws the first path with k = row.
    void Point(int row);
    void Unchoose();
    // No bar current or selected (quietly: the caller blocks the list's signals).
    void NoCurrentBar();
    QString Name(trassola::Statistic statistic) const;
    QString BarText(trassola::Statistic statistic, int k) const;

    const trassola::Lattice *lattice_ = nullptr;
    trassola::Statistic statistic_ = trassola::Statistic::Diagonals;
    std::vector<trassola::Statistic> offered_;
    trassola::Distribution distribution_;
    // The bar chosen (its row) and the path drawn for it; -1 and none while none is.
    int chosen_ = -1;
    std::vector<trassola::CrossingIndex> drawn_;
    bool answerHidden_ = false;
    trassola::NumberStyle numbers_ = trassola::NumberStyle::German();
    QLabel *byLabel_ = nullptr;
    QLabel *heading_ = nullptr;
    QComboBox *choice_ = nullptr;
    QListWidget *bars_ = nullptr;
    DistributionBars *painter_ = nullptr;
    QLabel *sum_ = nullptr;
};

} // namespace trassola::ui
