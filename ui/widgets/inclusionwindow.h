// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "numberstyle.h"
#include "teaching.h"

#include <QDialog>

#include <vector>

class QLabel;
class QListWidget;

namespace trassola::ui {

// The count as inclusion and exclusion over the blocks and the closed streets, term by
// term, in a tool window: the open grid's count, minus the paths through each block or
// along each closed street, plus those through or along each pair, and so on, ending in the
// count shown. Selecting a term asks the window to pick
// out its blocks (termSelected); beyond the limit of blocks it says why it stops.
class InclusionWindow : public QDialog {
    Q_OBJECT

public:
    explicit InclusionWindow(QWidget *parent = nullptr);

    void SetExpansion(const trassola::InclusionExclusion &expansion, std::int64_t count);
    // While the answer is hidden every term's paths and the sum are "?"; the terms' blocks
    // and streets stay.
    void SetAnswerHidden(bool hidden);
    // How the terms write their numbers (the interface language's style).
    void SetNumberStyle(const trassola::NumberStyle &numbers);
    // The selected term; null without one.
    const trassola::InclusionExclusion::Term *SelectedTerm() const;
    // The blocks of the selected term; empty without one.
    std::vector<trassola::CrossingIndex> SelectedBlocks() const;
    QListWidget *Terms() const { return terms_; }
    QString Heading() const;
    void Retranslate();

signals:
    void termSelected();

private:
    void Fill();

    trassola::InclusionExclusion expansion_;
    bool answerHidden_ = false;
    trassola::NumberStyle numbers_ = trassola::NumberStyle::German();
    std::int64_t count_ = 0;
    QLabel *heading_ = nullptr;
    QListWidget *terms_ = nullptr;
};

} // namespace trassola::ui
