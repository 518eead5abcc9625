// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry.h"
#include "lattice.h"
#include "lesson.h"
#include "numberstyle.h"
#include "viewscene.h"

#include <QObject>

#include <optional>
#include <vector>

class QDialog;
class QMainWindow;

namespace trassola::ui {

class DistributionWindow;
class InclusionWindow;
class PathWindow;
class StepWindow;
class ToolDocks;

// The teaching views' tool windows (step by step, inclusion and exclusion, path by number,
// the count's distribution):
// each made when first asked for, shown as a panel at the window's right (ToolDocks), named
// anew with it and closed with it.
//
// The step by step, the inclusion and exclusion and the distribution are views of the
// lesson: their panels are open while the lesson has them on (Follow opens and closes them),
// and the step on show and the distribution's statistic are the lesson's. What the user
// does in them comes back as fieldAsked(): a panel closed turns its view off, a step taken
// or a statistic chosen sets it. changed() asks the window to draw afresh (a term chosen);
// pathChosen() hands on the path to show: the one a number or a word names, the path being
// drawn so far, or the one for a bar of the distribution.
class ToolWindows : public QObject {
    Q_OBJECT

public:
    explicit ToolWindows(QMainWindow *window);

    void ShowPaths();
    // Gives the keyboard to an open view's panel (the step by step's, the inclusion and
    // exclusion's), as asking for it again does.
    void Raise(trassola::Field view);
    // The panels follow the lesson: open as its views are, the steps, the step on show and
    // the statistic its own, the figures of its count; path is the path on show.
    void Follow(const trassola::Lesson &lesson, const std::vector<trassola::CrossingIndex> &path);
    void Retranslate();
    void CloseAll();
    // The presentation while it is on show, else none: the panels opened while it is in
    // front open over it (ToolDocks::SetStage).
    void SetStage(QWidget *stage);
    // While the answer is hidden, the views write "?" for the count (from the next Follow).
    void SetAnswerHidden(bool hidden) { answerHidden_ = hidden; }
    // The views write their numbers in this style (from the next Follow).
    void SetNumberStyle(const trassola::NumberStyle &numbers) { numbers_ = numbers; }

    // The crossings and streets of the term chosen, which the picture rings (valid until
    // the panel's terms change).
    scene::TermShown Term() const;

    StepWindow *Stepping() const { return steps_; }
    InclusionWindow *Inclusion() const { return inclusion_; }
    PathWindow *Paths() const { return paths_; }
    DistributionWindow *Distribution() const { return distribution_; }
    // The path window while it draws a path by pointing, else none.
    PathWindow *DrawingPath() const;

signals:
    void changed();
    void pathChosen(const std::vector<trassola::CrossingIndex> &crossings);
    void fieldAsked(trassola::Field field, int value);

private:
    // Shows a tool window's panel, gives it the keyboard (or, with the stage in front, over
    // the stage where onStage) and asks for a fresh picture.
    void Present(QDialog *tool, bool onStage = true);
    void OpenSteps();
    void OpenInclusion();
    void OpenDistribution();
    // While Follow opens and closes the panels, their closing asks for nothing.
    bool following_ = false;

    QMainWindow *window_;
    ToolDocks *docks_;
    StepWindow *steps_ = nullptr;
    InclusionWindow *inclusion_ = nullptr;
    PathWindow *paths_ = nullptr;
    DistributionWindow *distribution_ = nullptr;
    bool answerHidden_ = false;
    trassola::NumberStyle numbers_ = trassola::NumberStyle::German();
};

} // namespace trassola::ui
