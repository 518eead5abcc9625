// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolwindows.h"

#include "distributionwindow.h"
#include "inclusionwindow.h"
#include "latticetexts.h"
#include "pathwindow.h"
#include "stepwindow.h"
#include "teaching.h"
#include "tooldocks.h"

#include <QMainWindow>

namespace trassola::ui {

ToolWindows::ToolWindows(QMainWindow *window)
    : QObject(window)
    , window_(window)
    , docks_(new ToolDocks(window)) {}

void ToolWindows::SetStage(QWidget *stage) {
    docks_->SetStage(stage);
}

void ToolWindows::Present(QDialog *tool, bool onStage) {
    docks_->Open(tool, onStage);
    emit changed();
}

void ToolWindows::ShowSteps(const trassola::Lattice &lattice) {
    if (steps_ == nullptr) {
        steps_ = new StepWindow(window_);
        connect(steps_, &StepWindow::stepChanged, this, &ToolWindows::changed);
        connect(steps_, &QDialog::finished, this, &ToolWindows::changed);
    }
    steps_->SetNumberStyle(numbers_);
    steps_->SetSteps(trassola::CountingSteps(lattice));
    // The stage writes the step's sum itself, and its keys step.
    Present(steps_, false);
}

void ToolWindows::ShowInclusion() {
    if (inclusion_ == nullptr) {
        inclusion_ = new InclusionWindow(window_);
        connect(inclusion_, &InclusionWindow::termSelected, this, &ToolWindows::changed);
        connect(inclusion_, &QDialog::finished, this, &ToolWindows::changed);
    }
    inclusion_->SetNumberStyle(numbers_);
    Present(inclusion_);
}

void ToolWindows::ShowPaths() {
    if (paths_ == nullptr) {
        paths_ = new PathWindow(window_);
        connect(paths_, &PathWindow::pathChosen, this, &ToolWindows::pathChosen);
    }
    paths_->SetNumberStyle(numbers_);
    Present(paths_);
}

void ToolWindows::ShowDistribution(const trassola::Lattice &lattice) {
    if (distribution_ == nullptr) {
        distribution_ = new DistributionWindow(window_);
        connect(distribution_, &DistributionWindow::pathChosen, this, &ToolWindows::pathChosen);
        connect(distribution_, &QDialog::finished, this, &ToolWindows::distributionClosed);
    }
    distribution_->SetNumberStyle(numbers_);
    distribution_->SetAnswerHidden(answerHidden_);
    distribution_->Follow(&lattice, {});
    Present(distribution_);
}

void ToolWindows::CloseDistribution() {
    if (distribution_ != nullptr) {
        distribution_->close();
    }
}

void ToolWindows::Follow(const trassola::Lattice &lattice,
                         const std::vector<trassola::CrossingIndex> &path, bool stale) {
    if (steps_ != nullptr && steps_->isVisible() && stale) {
        steps_->SetSteps(trassola::CountingSteps(lattice));
    }
    if (steps_ != nullptr) {
        steps_->SetNumberStyle(numbers_);
        steps_->SetAnswerHidden(answerHidden_);
        steps_->SetProduct(model::LatticeTexts::WaypointProduct(lattice, numbers_, answerHidden_));
    }
    if (inclusion_ != nullptr && inclusion_->isVisible()) {
        inclusion_->SetExpansion(trassola::ExpandBlocks(lattice), lattice.GoalPaths());
    }
    if (inclusion_ != nullptr) {
        inclusion_->SetNumberStyle(numbers_);
        inclusion_->SetAnswerHidden(answerHidden_);
    }
    if (paths_ != nullptr) {
        paths_->SetNumberStyle(numbers_);
        paths_->SetAnswerHidden(answerHidden_);
    }
    if (paths_ != nullptr && paths_->isVisible()) {
        paths_->Follow(&lattice, path);
    }
    if (distribution_ != nullptr) {
        distribution_->SetNumberStyle(numbers_);
        distribution_->SetAnswerHidden(answerHidden_);
    }
    if (distribution_ != nullptr && distribution_->isVisible()) {
        distribution_->Follow(&lattice, path);
    }
}

void ToolWindows::Retranslate() {
    if (steps_ != nullptr) {
        steps_->Retranslate();
    }
    if (inclusion_ != nullptr) {
        inclusion_->Retranslate();
    }
    if (paths_ != nullptr) {
        paths_->Retranslate();
    }
    if (distribution_ != nullptr) {
        distribution_->Retranslate();
    }
}

void ToolWindows::CloseAll() {
    // Closing stops the stepping's animation.
    for (QDialog *tool :
         std::initializer_list<QDialog *>{steps_, inclusion_, paths_, distribution_}) {
        if (tool != nullptr) {
            tool->close();
        }
    }
}

PathWindow *ToolWindows::DrawingPath() const {
    return paths_ != nullptr && paths_->Drawing() ? paths_ : nullptr;
}

std::optional<scene::StepShown> ToolWindows::StepOnShow() const {
    if (steps_ == nullptr || !steps_->isVisible()) {
        return std::nullopt;
    }
    return scene::StepShown{steps_->Steps(), steps_->Index()};
}

scene::TermShown ToolWindows::Term() const {
    if (inclusion_ == nullptr || !inclusion_->isVisible()) {
        return {};
    }
    const trassola::InclusionExclusion::Term *term = inclusion_->SelectedTerm();
    return term != nullptr ? scene::TermShown{term->through, term->along} : scene::TermShown{};
}

} // namespace trassola::ui
