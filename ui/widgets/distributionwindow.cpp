// SPDX-License-Identifier: GPL-3.0-or-later
#include "distributionwindow.h"

#include "distributionbars.h"
#include "numbertexts.h"
#include "pathrank.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>

#include <algorithm>

namespace trassola::ui {

// Shows how the lattice's paths split by a statistic, one bar per value k, and offers an example
// path for the bar pointed at. Follow brings in the lattice and the path now drawn, and Split
// recounts and refills the list only if the result differs. Pointing at a bar makes it the current
// row, which leads to Point and the pathChosen signal. The chosen row and its path are remembered,
// so that refills keep the bar and a path drawn from elsewhere drops it.
DistributionWindow::DistributionWindow(QWidget *parent)
    : QDialog(parent, Qt::Tool) {
    setObjectName(QStringLiteral("DistributionWindow"));
    byLabel_ = new QLabel(this);
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("DistributionHeading"));
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    choice_ = new QComboBox(this);
    choice_->setObjectName(QStringLiteral("DistributionChoice"));
    choice_->hide();
    bars_ = new QListWidget(this);
    bars_->setObjectName(QStringLiteral("DistributionBars"));
    painter_ = new DistributionBars(bars_);
    bars_->setItemDelegate(painter_);
    // Without mouse tracking the list would report entered only while a button is held down.
    bars_->setMouseTracking(true);
    bars_->setUniformItemSizes(true);
    bars_->setSelectionMode(QAbstractItemView::SingleSelection);
    bars_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sum_ = new QLabel(this);
    sum_->setObjectName(QStringLiteral("DistributionSum"));

    auto *layout = new QGridLayout(this);
    layout->addWidget(byLabel_, 0, 0);
    layout->addWidget(heading_, 0, 1);
    // Shares its cell with the heading; UpdateChoice shows one of the two.
    layout->addWidget(choice_, 0, 1);
    layout->addWidget(bars_, 1, 0, 1, 2);
    layout->addWidget(sum_, 2, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    setMinimumWidth(300);
    resize(340, 420);

    // Every way of pointing at a bar makes it the current row, and the current row's path
    // is drawn: the pointer entering it, a click, the arrow keys.
    connect(bars_, &QListWidget::entered, this,
            [this](const QModelIndex &index) { bars_->setCurrentRow(index.row()); });
    connect(bars_, &QListWidget::currentRowChanged, this, &DistributionWindow::Point);
    // activated comes from the user's choice alone, so filling the box or setting its index in
    // code never gets here.
    connect(choice_, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < static_cast<int>(offered_.size())) {
            SetStatistic(offered_[static_cast<std::size_t>(index)]);
            emit statisticChosen(statistic_);
        }
    });
    Retranslate();
}

// Keeps the pointer, not a copy: Point reads the lattice later, so it must stay alive until the
// next Follow replaces it.
void DistributionWindow::Follow(const trassola::Lattice *lattice,
                                const std::vector<trassola::CrossingIndex> &path) {
    lattice_ = lattice;
    // The path that Point announced may come back here through the owner's refresh; being equal to
    // drawn_, it leaves the bar chosen.
    if (path != drawn_) {
        Unchoose();
    }
    Split();
}

// A statistic that the current family does not offer, or the one already shown, changes nothing.
// No signal is sent from here; the combo box's handler does that.
void DistributionWindow::SetStatistic(trassola::Statistic statistic) {
    if (std::find(offered_.begin(), offered_.end(), statistic) == offered_.end() ||
        statistic == statistic_) {
        return;
    }
    statistic_ = statistic;
    Split();
}

// Without a lattice the bars already shown stay.
void DistributionWindow::Split() {
    if (lattice_ == nullptr) {
        return;
    }
    const std::vector<trassola::Statistic> offered = trassola::StatisticsFor(lattice_->family);
    // The statistic chosen under the previous family may not be offered now, so it is settled
    // before the paths are counted by it.
    statistic_ = trassola::OfferedStatistic(lattice_->family, statistic_);
    trassola::Distribution split = trassola::DistributionOf(*lattice_, statistic_);
    // A refresh that changes nothing keeps the bar chosen.
    if (split == distribution_ && offered == offered_) {
        return;
    }
    distribution_ = std::move(split);
    offered_ = offered;
    // The chosen row belongs to the old counts and must go before Fill, which would otherwise mark
    // the same row among the new ones.
    Unchoose();
    UpdateChoice();
    Fill();
}

void DistributionWindow::Unchoose() {
    chosen_ = -1;
    drawn_.clear();
    const QSignalBlocker quiet(bars_);
    NoCurrentBar();
}

void DistributionWindow::NoCurrentBar() {
    // Set so, the list does not make its first row current when it gets the keyboard,
    // which would draw that bar's path unasked.
    bars_->setCurrentIndex(QModelIndex());
    bars_->clearSelection();
}

void DistributionWindow::Point(int row) {
    if (lattice_ == nullptr || row < 0 || row >= static_cast<int>(distribution_.counts.size())) {
        return;
    }
    // Row and path are stored before the signal, since a slot may call Follow at once and compares
    // with drawn_.
    chosen_ = row;
    drawn_.clear();
    const auto bar = static_cast<std::size_t>(row);
    // A bar with count 0 has no path to show: it stays chosen, and an empty path is announced.
    if (distribution_.counts[bar] > 0) {
        if (const auto steps =
                trassola::FirstPathWith(*lattice_, statistic_, distribution_.KOf(bar))) {
            drawn_ = trassola::CrossingsOf(*steps);
        }
    }
    emit pathChosen(drawn_);
}

QString DistributionWindow::SumText() const {
    return sum_->text();
}

void DistributionWindow::SetAnswerHidden(bool hidden) {
    if (hidden != answerHidden_) {
        answerHidden_ = hidden;
        // Only the texts change, so the bars are refilled without a recount and the chosen one is
        // kept.
        Fill();
    }
}

void DistributionWindow::SetNumberStyle(const trassola::NumberStyle &numbers) {
    if (numbers != numbers_) {
        numbers_ = numbers;
        Fill();
    }
}

void DistributionWindow::Retranslate() {
    setWindowTitle(tr("Verteilung"));
    byLabel_->setText(tr("&Aufgeteilt nach:"));
    UpdateChoice();
    Fill();
}

QString DistributionWindow::Name(trassola::Statistic statistic) const {
    switch (statistic) {
    case trassola::Statistic::Diagonals:
        return tr("Diagonalschritte");
    case trassola::Statistic::Turns:
        return tr("Richtungswechsel");
    case trassola::Statistic::Peaks:
        return tr("Gipfel");
    }
    return {};
}

QString DistributionWindow::BarText(trassola::Statistic statistic, int k) const {
    switch (statistic) {
    case trassola::Statistic::Diagonals:
        // The number k replaces %n and also selects the singular or plural form in a loaded
        // translation.
        return tr("%n Diagonalschritte", nullptr, k);
    case trassola::Statistic::Turns:
        return tr("%n Richtungswechsel", nullptr, k);
    case trassola::Statistic::Peaks:
        return tr("%n Gipfel", nullptr, k);
    }
    return {};
}

void DistributionWindow::UpdateChoice() {
    const bool choice = offered_.size() > 1;
    {
        const QSignalBlocker quiet(choice_);
        choice_->clear();
        for (const trassola::Statistic statistic : offered_) {
            choice_->addItem(Name(statistic));
        }
        const auto at = std::find(offered_.begin(), offered_.end(), statistic_);
        // Before the first Split nothing is offered, and -1 leaves the box without an entry.
        choice_->setCurrentIndex(at != offered_.end() ? static_cast<int>(at - offered_.begin())
                                                      : -1);
    }
    choice_->setVisible(choice);
    heading_->setVisible(!choice);
    heading_->setText(Name(statistic_));
    // The label's shortcut key goes to whichever control is usable: the box if there is a choice,
    // else the list.
    byLabel_->setBuddy(choice ? static_cast<QWidget *>(choice_) : bars_);
}

void DistributionWindow::Fill() {
    // Clearing the list and setting its row would otherwise reach Point and announce a path nobody
    // asked for.
    const QSignalBlocker quiet(bars_);
    bars_->clear();
    const std::vector<std::int64_t> &counts = distribution_.counts;
    // The longest bar sets the scale: counts 2, 6 and 3 give the shares 1/3, 1 and 1/2. If all
    // counts are 0, the shares are 0 and nothing is divided.
    const std::int64_t most = counts.empty() ? 0 : *std::max_element(counts.begin(), counts.end());
    const QFontMetrics metrics = bars_->fontMetrics();
    int countWidth = 0;
    for (std::size_t k = 0; k < counts.size(); ++k) {
        const QString count =
            answerHidden_ ? QStringLiteral("?") : model::GroupedText(counts[k], numbers_);
        // Made with the list as parent, the item is appended and owned by it; row k thus matches
        // counts[k], which Point relies on.
        auto *bar = new QListWidgetItem(count, bars_);
        bar->setData(DistributionBars::ValueRole, QString::number(distribution_.KOf(k)));
        bar->setData(DistributionBars::ShareRole,
                     most > 0 ? static_cast<double>(counts[k]) / static_cast<double>(most) : 0.0);
        bar->setData(Qt::AccessibleTextRole,
                     QStringLiteral("%1: %2").arg(
                         BarText(distribution_.statistic, distribution_.KOf(k)), count));
        countWidth = std::max(countWidth, metrics.horizontalAdvance(count));
    }
    // The widest k is the last one's.
    painter_->SetColumns(metrics.horizontalAdvance(QString::number(
                             distribution_.KOf(std::max<std::size_t>(counts.size(), 1) - 1))),
                         countWidth);
    switch (distribution_.statistic) {
    case trassola::Statistic::Diagonals:
        bars_->setAccessibleName(tr("Wege nach Diagonalschritten"));
        break;
    case trassola::Statistic::Turns:
        bars_->setAccessibleName(tr("Wege nach Richtungswechseln"));
        break;
    case trassola::Statistic::Peaks:
        bars_->setAccessibleName(tr("Wege nach Gipfeln"));
        break;
    }
    sum_->setText(tr("Zusammen: %1 Wege")
                      .arg(answerHidden_ ? QStringLiteral("?")
                                         : model::GroupedText(distribution_.Total(), numbers_)));
    // Puts back the bar chosen before the refill, silently, as its path is already known.
    if (chosen_ >= 0 && chosen_ < bars_->count()) {
        bars_->setCurrentRow(chosen_);
    } else {
        NoCurrentBar();
    }
}

} // namespace trassola::ui
