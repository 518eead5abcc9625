// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace trassola::ui {

// Where windows go on the screen.
namespace WindowPlacement {

// Centres the window on its screen, or puts it at the available area's top-left corner
// along an axis where it does not fit, frame included. A shown window that fits where it
// is stays there: the user may have moved it.
void OnScreen(QWidget *window);
// A tool window opens beside the main window, to its right where the screen has room,
// else to its left.
void Beside(QWidget *tool, const QWidget *window);

} // namespace WindowPlacement

} // namespace trassola::ui
