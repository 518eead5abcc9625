// SPDX-License-Identifier: GPL-3.0-or-later
#include "latticecommands.h"

#include "gridmodel.h"
#include "pathwindow.h"
#include "toolwindows.h"

#include <QApplication>
#include <QKeyEvent>

namespace trassola::ui {

// Carries out on the model, or on the path being drawn, what LatticeInput makes of mouse presses
// and keys. Press and Key each hand the input the current Grid and get an Action back, which Act
// dispatches. The ring's place is kept in the input, so toggles made here move it there before
// they change the model.
LatticeCommands::LatticeCommands(model::GridModel &model, const ToolWindows &tools,
                                 LatticeInput &input, Window window)
    : model_(model)
    , tools_(tools)
    , input_(input)
    , window_(std::move(window)) {}

// Built afresh from the model for each call, so a change of size or family counts from the next
// press or key on.
LatticeInput::Grid LatticeCommands::Grid() const {
    const trassola::Lattice &lattice = model_.Lattice();
    return {lattice.SizeX(), lattice.SizeY(), lattice.Bounded(), lattice.Diagonals()};
}

trassola::CrossingIndex LatticeCommands::Ring() const {
    return input_.Ring(Grid());
}

void LatticeCommands::Press(QPoint position, Qt::KeyboardModifiers modifiers,
                            const trassola::Placement &cells) {
    if (!Act(input_.Press(position, modifiers, cells, Grid()))) {
        window_.showFigures();
    }
}

// False means that nothing was toggled, picked or refused; Press then has the figures shown
// instead. A refusal beeps and still returns true.
bool LatticeCommands::Act(const LatticeInput::Action &action) {
    switch (action.use) {
    case LatticeInput::Use::Pick:
        PickCrossing(action.crossing);
        return true;
    case LatticeInput::Use::Street:
        model_.ToggleStreet(action.street);
        return true;
    case LatticeInput::Use::Waypoint:
        ToggleWaypoint(action.crossing);
        return true;
    case LatticeInput::Use::Refused:
        QApplication::beep();
        return true;
    case LatticeInput::Use::None:
    case LatticeInput::Use::Moved:
    case LatticeInput::Use::TakeBack:
        break;
    }
    return false;
}

void LatticeCommands::ToggleWaypoint(trassola::CrossingIndex crossing) {
    if (!model_.Lattice().CanMarkWaypoint(crossing)) {
        QApplication::beep();
        return;
    }
    // Placed only after the check, so a refused crossing leaves the ring where it was.
    input_.PlaceRing(crossing, Grid());
    model_.ToggleWaypoint(crossing);
}

void LatticeCommands::PickCrossing(trassola::CrossingIndex crossing) {
    // While a path is being drawn, a pick extends it and the crossing itself is not toggled.
    if (PathWindow *paths = tools_.DrawingPath()) {
        // A refused point changes nothing; the path window says why.
        if (!paths->Extend(crossing)) {
            window_.showFigures();
        }
        return;
    }
    ToggleCrossing(crossing);
}

bool LatticeCommands::TakeBackPoint() {
    PathWindow *paths = tools_.DrawingPath();
    return paths != nullptr && paths->TakeBack();
}

void LatticeCommands::ToggleCrossing(trassola::CrossingIndex crossing) {
    // The keyboard goes on from the crossing last toggled.
    input_.PlaceRing(crossing, Grid());
    model_.Toggle(crossing);
}

void LatticeCommands::Key(QKeyEvent *event) {
    const LatticeInput::Action action = input_.Key(event->key(), event->modifiers(), Grid());
    switch (action.use) {
    case LatticeInput::Use::None:
        return;
    case LatticeInput::Use::TakeBack:
        // Not the lattice's key unless a path is drawn.
        if (tools_.DrawingPath() != nullptr) {
            // Accepted even if TakeBackPoint returns false, since its result is not used.
            event->accept();
            TakeBackPoint();
        }
        return;
    case LatticeInput::Use::Moved:
        event->accept();
        window_.refresh();
        return;
    default:
        event->accept();
        // None, TakeBack and Moved have returned above, so the result needs no look.
        Act(action);
        return;
    }
}

} // namespace trassola::ui
