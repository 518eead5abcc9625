// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry.h"
#include "lattice.h"

#include <QPointF>

#include <optional>

namespace trassola::ui {

// The keyboard's ring and the pointer over one view of the lattice, and what keys and
// presses there mean: the same for the window's drawing area and the presentation view.
//
// The ring stays on a crossing of the grid in use that the family admits (see
// trassola::RingWithin); a view that hides it until the first key keeps that apart. A
// press maps through the view's Placement, the one hit test of every view.
//
// Presses: plain (any button; Alt and Meta alike, and Shift with Ctrl) the crossing under
// the pointer; with Shift the street of the drawn segment whose middle is under it; with
// Ctrl the crossing under it as a waypoint. Keys at the ring: the arrows move it, Space or Enter
// pick its crossing, Ctrl+Space marks it as a waypoint; Shift with an arrow names the street that
// leaves it that way (Right east, Up north, Left west, Down south), Shift+Page Up the
// diagonal to the north-east and Shift+Page Down the one to the south-west.
class LatticeInput {
public:
    // The grid the ring moves on, and whose drawn segments a press with Shift selects.
    using Grid = trassola::DrawnGrid;
    enum class Use {
        None,  // not a key or press of the lattice: a key goes on to the window
        Moved, // an arrow moved the ring
        Pick,  // a plain press, Space or Enter: the crossing, to toggle or to add to a path
        // Backspace: takes back the last point of a path being drawn; a view that draws
        // none passes it on to the window.
        TakeBack,
        Street,   // Shift with a press or a key: the street to close or open
        Waypoint, // Ctrl with a press, Ctrl+Space: the crossing to mark or unmark
        Refused,  // a street key where the view draws no street: nothing changes
    };
    struct Action {
        Use use = Use::None;
        // For Pick and Waypoint.
        trassola::CrossingIndex crossing;
        // For Street.
        trassola::Street street;
    };

    Action Key(int key, Qt::KeyboardModifiers modifiers, const Grid &grid);
    // A press at point: the pointer drives from now on. A crossing (Pick, Waypoint), none in
    // the outer margins outside the 26 × 26 table; a street only where the view draws it.
    Action Press(QPointF point, Qt::KeyboardModifiers modifiers, const trassola::Placement &at,
                 const Grid &grid);
    // The pointer moved to point, or left the view.
    void PointerAt(QPointF point);
    void PointerLeft() { pointer_.reset(); }

    trassola::CrossingIndex Ring(const Grid &grid) const;
    // The ring goes on from a crossing toggled by a press (inside the grid in use).
    void PlaceRing(trassola::CrossingIndex crossing, const Grid &grid);
    std::optional<QPointF> Pointer() const { return pointer_; }
    // Whether the keyboard or the pointer last worked the view.
    bool KeyboardDrives() const { return keyboardDrives_; }
    void SetKeyboardDrives() { keyboardDrives_ = true; }

private:
    Action StreetKey(int key, const Grid &grid) const;

    trassola::CrossingIndex ring_{0, 0};
    std::optional<QPointF> pointer_;
    bool keyboardDrives_ = false;
};

} // namespace trassola::ui
