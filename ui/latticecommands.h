// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry.h"
#include "latticeinput.h"

#include <QPoint>

#include <functional>

class QKeyEvent;

namespace trassola::model {
class GridModel;
}

namespace trassola::ui {

class ToolWindows;

// What a press or a key on the lattice does, in the window's drawing area and in the
// presentation view: a crossing picked becomes the next point of the path being drawn in
// the path window, or else it is toggled; a street is closed or opened, a waypoint marked
// or unmarked, a refusal beeps. Each change is an edit of the model, and the keyboard's
// ring (the window's LatticeInput) goes on from the crossing it changes. The window is
// told of what changes nothing in the model: the ring moved (refresh), or a press or a
// point that the model did not take (showFigures, for the pointer's crossing).
class LatticeCommands {
public:
    struct Window {
        std::function<void()> refresh;
        std::function<void()> showFigures;
    };
    LatticeCommands(model::GridModel &model, const ToolWindows &tools, LatticeInput &input,
                    Window window);

    // The grid the ring moves on: the lattice in use.
    LatticeInput::Grid Grid() const;
    // The crossing that the keyboard moves and toggles, always inside the grid in use.
    trassola::CrossingIndex Ring() const;

    // A press in the drawing area, mapped through its cells (see LatticeInput::Press).
    void Press(QPoint position, Qt::KeyboardModifiers modifiers, const trassola::Placement &cells);
    // A key in the drawing area; accepts the keys it uses, the others go on to the window.
    void Key(QKeyEvent *event);
    // A crossing clicked or picked by the ring, in the window or the presentation: the
    // next point of the path being drawn in the path window, or else toggled.
    void PickCrossing(trassola::CrossingIndex crossing);
    // Marks a crossing as a waypoint or unmarks it, as Ctrl with a click does; the start and
    // the goal are refused with a beep.
    void ToggleWaypoint(trassola::CrossingIndex crossing);
    // Backspace: takes back the last point of the path being drawn, if one is.
    bool TakeBackPoint();

private:
    // Does what a press or a key of the lattice asks for (a crossing picked, a street, a
    // waypoint, a refusal); false where it asks for none of these.
    bool Act(const LatticeInput::Action &action);
    // Flips one crossing, as a click on it does.
    void ToggleCrossing(trassola::CrossingIndex crossing);

    model::GridModel &model_;
    const ToolWindows &tools_;
    LatticeInput &input_;
    Window window_;
};

} // namespace trassola::ui
