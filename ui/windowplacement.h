// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
// else to its left.
void Beside(QWidget *tool, const QWidget *window);

} // namespace WindowPlacement

} // namespace trassola::ui
