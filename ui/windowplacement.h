// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

#include <vector>

class QWidget;

namespace trassola::ui {

// Where windows go on the screen.
namespace WindowPlacement {

// Centres the window on its screen, frame included; a window larger than the screen's
// available area first shrinks to it (not below its minimum size), and one that still
// does not fit goes to the area's top-left corner along that axis. A shown window that
// fits where it is stays there: the user may have moved it.
void OnScreen(QWidget *window);
// A tool window opens beside the main window, to its right where the screen has room,
// else to its left, from the window's top and below the rectangles (frames, in global
// coordinates) taken there by other tool windows. Where neither side has room it goes over
// the window on the roomier side, as far out as the screen allows, still below the others.
void Beside(QWidget *tool, const QWidget *window, const std::vector<QRect> &taken = {});
// A tool window over another window (the presentation): in its top-right corner, below the
// rectangles taken there by other tool windows, within the other window where it fits.
void Over(QWidget *tool, const QWidget *window, const std::vector<QRect> &taken = {});

} // namespace WindowPlacement

} // namespace trassola::ui
