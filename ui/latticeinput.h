// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry.h"

#include <QPointF>

#include <optional>

namespace trassola::ui {

// The keyboard's ring and the pointer over one view of the lattice, and what keys and
// presses there mean: the same for the window's drawing area and the presentation view.
//
// The ring stays on a crossing of the grid in use that the family admits (see
// trassola::RingWithin); a view that hides it until the first key keeps that apart. A
// press maps through the view's Placement, the one hit test of every view.
class LatticeInput {
public:
    // The grid the ring moves on.
    struct Grid {
        int sizeX = 0;
        int sizeY = 0;
        bool belowDiagonal = false;
    };
    enum class KeyUse {
        None,  // not a key of the lattice: it goes on to the window
        Moved, // an arrow moved the ring
        Pick,  // Space or Enter: the ring's crossing, to toggle or to add to a drawn path
        // Backspace: takes back the last point of a path being drawn; a view that draws
        // none passes it on to the window.
        TakeBack,
    };

    // Ctrl, Alt or Meta with any key is not the lattice's.
    KeyUse Key(int key, Qt::KeyboardModifiers modifiers, const Grid &grid);
    // A press at point: the pointer drives from now on. The crossing under it, none in the
    // outer margins outside the 26 × 26 table.
    std::optional<trassola::CrossingIndex> Press(QPointF point, const trassola::Placement &at);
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
    trassola::CrossingIndex ring_{0, 0};
    std::optional<QPointF> pointer_;
    bool keyboardDrives_ = false;
};

} // namespace trassola::ui
