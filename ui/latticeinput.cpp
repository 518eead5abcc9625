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

} // namespace

LatticeInput::KeyUse LatticeInput::Key(int key, Qt::KeyboardModifiers modifiers, const Grid &grid) {
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return KeyUse::None;
    }
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        keyboardDrives_ = true;
        return KeyUse::Pick;
    }
    if (key == Qt::Key_Backspace) {
        return KeyUse::TakeBack;
    }
    const std::optional<trassola::CrossingIndex> step = ArrowStep(key);
    if (!step) {
        return KeyUse::None;
    }
    keyboardDrives_ = true;
    ring_ =
        trassola::RingStepped(ring_, step->x, step->y, grid.sizeX, grid.sizeY, grid.belowDiagonal);
    return KeyUse::Moved;
}

std::optional<trassola::CrossingIndex> LatticeInput::Press(QPointF point,
                                                           const trassola::Placement &at) {
    PointerAt(point);
    return at.CrossingAt(point.x(), point.y());
}

void LatticeInput::PointerAt(QPointF point) {
    pointer_ = point;
    keyboardDrives_ = false;
}

trassola::CrossingIndex LatticeInput::Ring(const Grid &grid) const {
    return trassola::RingWithin(ring_, grid.sizeX, grid.sizeY, grid.belowDiagonal);
}

void LatticeInput::PlaceRing(trassola::CrossingIndex crossing, const Grid &grid) {
    if (crossing.x >= 0 && crossing.y >= 0 && crossing.x <= grid.sizeX &&
        crossing.y <= grid.sizeY) {
        ring_ = crossing;
    }
}

} // namespace trassola::ui
