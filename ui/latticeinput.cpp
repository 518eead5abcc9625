// SPDX-License-Identifier: GPL-3.0-or-later
#include "latticeinput.h"

namespace trassola::ui {

namespace {

// The arrows' steps in lattice coordinates: x to the right, y upwards.
std::optional<trassola::CrossingIndex> ArrowStep(int key) {
    switch (key) {
    case Qt::Key_Left:
        return trassola::CrossingIndex{-1, 0};
    case Qt::Key_Right:
        return trassola::CrossingIndex{1, 0};
    case Qt::Key_Up:
        return trassola::CrossingIndex{0, 1};
    case Qt::Key_Down:
        return trassola::CrossingIndex{0, -1};
    default:
        return std::nullopt;
    }
}

// The modifiers that choose what a key or a press does; the keypad's flag says nothing.
Qt::KeyboardModifiers Choosing(Qt::KeyboardModifiers modifiers) {
    // Key and Press compare the result with ==, so a stray flag would break them: on macOS the
    // arrow keys also carry the keypad flag.
    return modifiers &
           (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

} // namespace

LatticeInput::Action LatticeInput::StreetKey(int key, const Grid &grid) const {
    const trassola::CrossingIndex at = Ring(grid);
    std::optional<trassola::Street> street;
    switch (key) {
    case Qt::Key_Right:
        street = trassola::StreetToward(at, 1, 0);
        break;
    case Qt::Key_Up:
        street = trassola::StreetToward(at, 0, 1);
        break;
    case Qt::Key_Left:
        street = trassola::StreetToward(at, -1, 0);
        break;
    case Qt::Key_Down:
        street = trassola::StreetToward(at, 0, -1);
        break;
    case Qt::Key_PageUp:
        street = trassola::StreetToward(at, 1, 1);
        break;
    case Qt::Key_PageDown:
        street = trassola::StreetToward(at, -1, -1);
        break;
    default:
        return {};
    }
    // Refused differs from None: the key did name a street, so Key returns it as used instead of
    // trying its other meanings.
    if (!grid.Draws(*street)) {
        return {Use::Refused, at, *street};
    }
    return {Use::Street, at, *street};
}

LatticeInput::Action LatticeInput::Key(int key, Qt::KeyboardModifiers modifiers, const Grid &grid) {
    const Qt::KeyboardModifiers chosen = Choosing(modifiers);
    if (chosen == Qt::ShiftModifier) {
        // Every arrow ends here, so Shift with an arrow never moves the ring. Shift with Space or
        // Enter gives None and falls through to a plain pick.
        if (Action street = StreetKey(key, grid); street.use != Use::None) {
            keyboardDrives_ = true;
            return street;
        }
    }
    // Has to come before the next test, which turns away every other key with Ctrl.
    // Ctrl+Shift+Space is not equal to Ctrl alone and is turned away there.
    if (chosen == Qt::ControlModifier && key == Qt::Key_Space) {
        keyboardDrives_ = true;
        return {Use::Waypoint, Ring(grid), {}};
    }
    if (chosen & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return {};
    }
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        keyboardDrives_ = true;
        return {Use::Pick, Ring(grid), {}};
    }
    if (key == Qt::Key_Backspace) {
        return {Use::TakeBack, Ring(grid), {}};
    }
    const std::optional<trassola::CrossingIndex> step = ArrowStep(key);
    if (!step) {
        return {};
    }
    keyboardDrives_ = true;
    ring_ =
        trassola::RingStepped(ring_, step->x, step->y, grid.sizeX, grid.sizeY, grid.belowDiagonal);
    // Old and new place are not compared, so an arrow counts as used even if the ring stays where
    // it was.
    return {Use::Moved, Ring(grid), {}};
}

LatticeInput::Action LatticeInput::Press(QPointF point, Qt::KeyboardModifiers modifiers,
                                         const trassola::Placement &at, const Grid &grid) {
    // Comes first, so even a press that hits nothing hands control from the keyboard to the
    // pointer.
    PointerAt(point);
    // Shift and Ctrl together are a plain press, as every press was before either had a
    // meaning of its own.
    const Qt::KeyboardModifiers chosen =
        Choosing(modifiers) & (Qt::ShiftModifier | Qt::ControlModifier);
    // Alt and Meta were masked out above, so Alt with Ctrl still marks a waypoint here, unlike in
    // Key. A miss gives None, never Refused.
    if (chosen == Qt::ShiftModifier) {
        if (const auto street = at.StreetAt(point.x(), point.y(), grid)) {
            return {Use::Street, street->from, *street};
        }
        return {};
    }
    if (const auto crossing = at.CrossingAt(point.x(), point.y())) {
        return {chosen == Qt::ControlModifier ? Use::Waypoint : Use::Pick, *crossing, {}};
    }
    return {};
}

void LatticeInput::PointerAt(QPointF point) {
    pointer_ = point;
    keyboardDrives_ = false;
}

trassola::CrossingIndex LatticeInput::Ring(const Grid &grid) const {
    // Fits the ring to the grid at each call and leaves ring_ alone. After the grid shrinks and
    // grows again, the ring is back at its old place unless it was moved meanwhile.
    return trassola::RingWithin(ring_, grid.sizeX, grid.sizeY, grid.belowDiagonal);
}

void LatticeInput::PlaceRing(trassola::CrossingIndex crossing, const Grid &grid) {
    // Crossings run from 0 up to and including the size: on an 8 × 5 grid (8, 5) is taken and (9,
    // 5) ignored. The family's limit is not tested here; Ring passes it on when the place is read.
    if (crossing.x >= 0 && crossing.y >= 0 && crossing.x <= grid.sizeX &&
        crossing.y <= grid.sizeY) {
        ring_ = crossing;
    }
}

} // namespace trassola::ui
