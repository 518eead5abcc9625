// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry.h"
#include "lattice.h"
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
// changed() asks the window to draw afresh (a step taken, a term chosen, a window closed);
// pathChosen() hands on the path to show: the one a number or a word names, the path being
// drawn so far, or the one for a bar of the distribution; distributionClosed() says the
// distribution's window has closed, whichever way.
class ToolWindows : public QObject {
    Q_OBJECT

public:
    explicit ToolWindows(QMainWindow *window);

    // Opens the step-by-step view at the first step of lattice's count.
    void ShowSteps(const trassola::Lattice &lattice);
    void ShowInclusion();
    void ShowPaths();
    // Opens the distribution of lattice's count, or closes it.
    void ShowDistribution(const trassola::Lattice &lattice);
    void CloseDistribution();
    // The views follow the count just made; the steps start again when stale says the
    // count changed since they were taken.
    void Follow(const trassola::Lattice &lattice, const std::vector<trassola::CrossingIndex> &path,
                bool stale);
    void Retranslate();
    void CloseAll();
    // The presentation while it is on show, else none: the panels opened while it is in
    // front open over it (ToolDocks::SetStage).
    void SetStage(QWidget *stage);
    // While the answer is hidden, the views write "?" for the count (from the next Follow).
    void SetAnswerHidden(bool hidden) { answerHidden_ = hidden; }
    // The views write their numbers in this style (from the next Follow).
    void SetNumberStyle(const trassola::NumberStyle &numbers) { numbers_ = numbers; }

    // What the open views add to the picture: the step on show, the crossings and streets
    // of the term chosen (valid until the panel's terms change).
    std::optional<scene::StepShown> StepOnShow() const;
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
    void distributionClosed();

private:
    // Shows a tool window's panel, gives it the keyboard (or, with the stage in front, over
    // the stage where onStage) and asks for a fresh picture.
    void Present(QDialog *tool, bool onStage = true);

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
