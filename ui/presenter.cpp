// SPDX-License-Identifier: GPL-3.0-or-later
#include "presenter.h"

#include "gridmodel.h"
#include "latticecommands.h"
#include "mainactions.h"
#include "numbertexts.h"
#include "presentationview.h"
#include "stepwindow.h"
#include "toolwindows.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include <optional>

namespace trassola::ui {

// Runs the full-screen presentation: Start() opens the view or brings the open one forward, and
// Update() hands it the current picture, caption and step sum. The view exists only while it is
// open, so view_ is null before the first start and after each close, and both methods test it.
// Crossings picked there go through the LatticeCommands given to the constructor, streets straight
// to the model. The handlers capture this object, which must therefore outlive the view's signals.
Presenter::Presenter(QMainWindow *window, model::GridModel &model, ToolWindows &tools,
                     MainActions &actions, LatticeCommands &lattice, Sources sources)
    : window_(window)
    , model_(model)
    , tools_(tools)
    , actions_(actions)
    , lattice_(lattice)
    , sources_(std::move(sources)) {}

// The view's signals reach the window's handlers with the window as their context, so that
// the window, as it goes, cuts them off with its own.
void Presenter::Start() {
    // Connected once for each view: repeating this for an open one would toggle a picked crossing
    // twice, which changes nothing.
    if (view_ == nullptr) {
        view_ = new PresentationView(window_);
        view_->setAttribute(Qt::WA_DeleteOnClose);
        view_->setWindowTitle(QStringLiteral("Trassola"));
        QObject::connect(
            view_, &PresentationView::crossingPicked, window_,
            [this](trassola::CrossingIndex crossing) { lattice_.PickCrossing(crossing); });
        QObject::connect(view_, &PresentationView::streetPicked, &model_,
                         &model::GridModel::ToggleStreet);
        QObject::connect(
            view_, &PresentationView::waypointPicked, window_,
            [this](trassola::CrossingIndex crossing) { lattice_.ToggleWaypoint(crossing); });
        QObject::connect(view_, &PresentationView::takeBackRequested, window_,
                         [this] { lattice_.TakeBackPoint(); });
        // Every shortcut of the window works in the view as well.
        for (QAction *action : window_->menuBar()->findChildren<QAction *>()) {
            // The view shares the action itself, so its check mark and enabled state are the
            // menu's.
            if (!action->shortcut().isEmpty()) {
                view_->addAction(action);
            }
        }
        QObject::connect(view_, &PresentationView::countClicked, window_, [this] {
            // A click only uncovers the count, never hides it. trigger() acts like the menu entry
            // and so also raises fieldChosen(), which setChecked() would not.
            if (actions_.hideAnswer->isChecked()) {
                actions_.hideAnswer->trigger();
            }
        });
        // Stepping through the count from the view: its keys drive the step window.
        const auto stepping = [this](auto act) {
            // Looks the step window up at each key, as it may be missing or hidden by then; the
            // key then does nothing.
            return [this, act](auto... arguments) {
                if (StepWindow *steps = tools_.Stepping(); steps != nullptr && steps->isVisible()) {
                    act(*steps, arguments...);
                }
            };
        };
        QObject::connect(view_, &PresentationView::stepRequested, window_,
                         stepping([](StepWindow &steps, int by) { steps.StepBy(by); }));
        QObject::connect(view_, &PresentationView::stepEndsRequested, window_,
                         stepping([](StepWindow &steps, bool last) {
                             if (last) {
                                 steps.GoToLast();
                             } else {
                                 steps.GoTo(0);
                             }
                         }));
        QObject::connect(view_, &PresentationView::playRequested, window_,
                         stepping([](StepWindow &steps) { steps.SetPlaying(!steps.Playing()); }));
        QObject::connect(view_, &PresentationView::steppingEnded, window_,
                         stepping([](StepWindow &steps) { steps.close(); }));
        QObject::connect(view_, &PresentationView::closed, window_, [this] {
            // The view deletes itself after closing, so the pointer is cleared first; the next
            // Start() makes a new one.
            view_ = nullptr;
            tools_.SetStage(nullptr);
            // Also once the panels that floated over it have docked again, which some window
            // managers answer by focusing one of them.
            window_->activateWindow();
            // A timer of 0 runs once control is back in the event loop. It holds the window, not
            // this object, and is dropped if the window goes first.
            QTimer::singleShot(0, window_, [window = window_] {
                window->raise();
                window->activateWindow();
            });
        });
        // Fills a new view before it is first shown.
        Update();
    }
    tools_.SetStage(view_);
    view_->showFullScreen();
    view_->activateWindow();
    view_->setFocus();
}

void Presenter::Update() {
    if (view_ != nullptr) {
        std::optional<QString> sum;
        // Without stepping the sum stays empty, which is not the same as an empty text.
        if (model_.Whole().views.steps && tools_.Stepping() != nullptr) {
            sum = tools_.Stepping()->SumText();
        }
        const QString count =
            actions_.hideAnswer->isChecked()
                ? QStringLiteral("?")
                : model::GroupedText(model_.Lattice().GoalPaths(), sources_.numbers());
        // The arg() with two texts replaces both places in one pass, so a "%2" within the caption
        // would stay as it is.
        view_->SetScene(sources_.scene(), QStringLiteral("%1: %2").arg(sources_.caption(), count),
                        sum);
    }
}

} // namespace trassola::ui
