// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "numberstyle.h"
#include "scene.h"

#include <QString>

#include <functional>

class QMainWindow;

namespace trassola::model {
class GridModel;
}

namespace trassola::ui {

class LatticeCommands;
class MainActions;
class PresentationView;
class ToolWindows;

// The full-screen view for the classroom (PresentationView) and what it shows: made when
// first asked for, gone once it is closed. It shows the window's picture without the ring,
// the count after the panel's caption ("Mögliche Wege: 321") and the step's sum while
// stepping; what is picked in it goes to the lattice's commands, its keys step through the
// count in the step window, and every shortcut of the window's menus works in it. While it
// is open the tool panels open over it (ToolWindows::SetStage). The window hands in its
// picture through scene, the caption through caption and the counts' style through
// numbers.
class Presenter {
public:
    struct Sources {
        std::function<scene::Scene()> scene;
        std::function<QString()> caption;
        std::function<trassola::NumberStyle()> numbers;
    };
    Presenter(QMainWindow *window, model::GridModel &model, ToolWindows &tools,
              MainActions &actions, LatticeCommands &lattice, Sources sources);

    // Opens the view full screen, or brings it to the front with the keyboard.
    void Start();
    // Shows the window's current picture and count in the view, while it is open.
    void Update();
    PresentationView *View() const { return view_; }

private:
    QMainWindow *window_;
    model::GridModel &model_;
    ToolWindows &tools_;
    MainActions &actions_;
    LatticeCommands &lattice_;
    Sources sources_;
    PresentationView *view_ = nullptr;
};

} // namespace trassola::ui
