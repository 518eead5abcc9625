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

// Keeps the teaching panels in step with the lesson. A user's action in a panel goes out as a
// signal, the window hands it to the model, and the refresh that follows comes back through
// Follow, which opens, closes and fills the panels from the lesson. The path window is the
// exception: no view of the lesson stands behind it, so it is opened directly and merely fed.
// Panels are made lazily, so their pointers are null until first use, and the docking itself is
// left to ToolDocks.
ToolWindows::ToolWindows(QMainWindow *window)
    : QObject(window)
    , window_(window)
    , docks_(new ToolDocks(window)) {}

void ToolWindows::SetStage(QWidget *stage) {
    docks_->SetStage(stage);
}

// The panel must be open before changed() goes out: the window answers with a refresh that calls
// Follow again, which fills visible panels and would try to open one not yet visible.
void ToolWindows::Present(QDialog *tool, bool onStage) {
    docks_->Open(tool, onStage);
    emit changed();
}

void ToolWindows::OpenSteps() {
    // Made and connected once; a closed panel is kept and reused, so its signals are never
    // connected twice.
    if (steps_ == nullptr) {
        steps_ = new StepWindow(window_);
        // A step taken in the panel (or by the stage's keys, through it) is the lesson's.
        connect(steps_, &StepWindow::stepChanged, this, [this] {
            // A step set while following_ is on came from the lesson and is not asked for again.
            if (!following_) {
                emit fieldAsked(trassola::Field::StepShown, static_cast<int>(steps_->Index()));
            }
        });
        connect(steps_, &QDialog::finished, this, [this] {
            if (!following_) {
                emit fieldAsked(trassola::Field::Steps, 0);
            }
        });
    }
    steps_->SetNumberStyle(numbers_);
    // The stage writes the step's sum itself, and its keys step.
    Present(steps_, false);
}

void ToolWindows::OpenInclusion() {
    if (inclusion_ == nullptr) {
        inclusion_ = new InclusionWindow(window_);
        // The chosen term is no field of the lesson, so it asks for a redraw, which reads it
        // through Term().
        connect(inclusion_, &InclusionWindow::termSelected, this, &ToolWindows::changed);
        connect(inclusion_, &QDialog::finished, this, [this] {
            if (!following_) {
                emit fieldAsked(trassola::Field::Inclusion, 0);
            }
        });
    }
    inclusion_->SetNumberStyle(numbers_);
    Present(inclusion_);
}

// Closing this panel turns no view off, so finished() is not connected here.
void ToolWindows::ShowPaths() {
    if (paths_ == nullptr) {
        paths_ = new PathWindow(window_);
        connect(paths_, &PathWindow::pathChosen, this, &ToolWindows::pathChosen);
    }
    paths_->SetNumberStyle(numbers_);
    Present(paths_);
}

void ToolWindows::OpenDistribution() {
    if (distribution_ == nullptr) {
        distribution_ = new DistributionWindow(window_);
        connect(distribution_, &DistributionWindow::pathChosen, this, &ToolWindows::pathChosen);
        connect(distribution_, &DistributionWindow::statisticChosen, this,
                [this](trassola::Statistic statistic) {
                    emit fieldAsked(trassola::Field::Statistic, static_cast<int>(statistic));
                });
        connect(distribution_, &QDialog::finished, this, [this] {
            if (!following_) {
                emit fieldAsked(trassola::Field::Distribution, 0);
            }
        });
    }
    distribution_->SetNumberStyle(numbers_);
    // Set before Present, so the panel does not first appear with the count written out.
    distribution_->SetAnswerHidden(answerHidden_);
    Present(distribution_);
}

void ToolWindows::Raise(trassola::Field view) {
    // Any field but Steps selects the inclusion panel, so pass one of these two. The cast gives
    // both branches a common type.
    QDialog *tool = view == trassola::Field::Steps ? static_cast<QDialog *>(steps_) : inclusion_;
    if (tool != nullptr && tool->isVisible()) {
        // False for the step window, as in OpenSteps: it docks behind the stage.
        Present(tool, tool != steps_);
    }
}

void ToolWindows::Follow(const trassola::Lesson &lesson,
                         const std::vector<trassola::CrossingIndex> &path) {
    const trassola::LessonViews &views = lesson.State().views;
    const trassola::Lattice &lattice = lesson.Counted();
    following_ = true;
    // Each view's panel open exactly while the lesson has the view on.
    const auto follow = [this](QDialog *tool, bool on, void (ToolWindows::*open)()) {
        // The pointer is the one held before opening; a panel made by open() is seen through its
        // member, which is why the code below tests the members again.
        if (on && (tool == nullptr || !tool->isVisible())) {
            (this->*open)();
        } else if (!on && tool != nullptr && tool->isVisible()) {
            tool->close();
        }
    };
    follow(steps_, views.steps, &ToolWindows::OpenSteps);
    follow(inclusion_, views.inclusion, &ToolWindows::OpenInclusion);
    follow(distribution_, views.distribution, &ToolWindows::OpenDistribution);
    if (steps_ != nullptr && steps_->isVisible()) {
        // The steps are replaced only where they differ, and before GoTo, whose index counts in
        // the new ones.
        if (steps_->Steps() != lesson.Steps()) {
            steps_->SetSteps(lesson.Steps());
        }
        steps_->GoTo(static_cast<std::size_t>(views.step));
    }
    following_ = false;
    if (steps_ != nullptr) {
        steps_->SetNumberStyle(numbers_);
        steps_->SetAnswerHidden(answerHidden_);
        steps_->SetProduct(model::LatticeTexts::WaypointProduct(lattice, numbers_, answerHidden_));
    }
    if (inclusion_ != nullptr && inclusion_->isVisible()) {
        // The expansion is worked out only for a panel on show; one opened later gets it from the
        // refresh Present asks for.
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
        distribution_->SetStatistic(views.statistic);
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

// following_ is off here, so an open view's panel also turns its view off in the lesson.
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

scene::TermShown ToolWindows::Term() const {
    // A closed panel may still hold a selection; the empty result takes its rings off the picture.
    if (inclusion_ == nullptr || !inclusion_->isVisible()) {
        return {};
    }
    const trassola::InclusionExclusion::Term *term = inclusion_->SelectedTerm();
    return term != nullptr ? scene::TermShown{term->through, term->along} : scene::TermShown{};
}

} // namespace trassola::ui
