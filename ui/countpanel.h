// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lattice.h"

#include <QCoreApplication>

#include <vector>

class QLabel;
class QWidget;

namespace trassola::model {
class GridModel;
}

namespace trassola::ui {

class BottleneckView;
class Languages;
class LatticeCommands;
class LatticeInput;
class Legend;
class MainActions;
class PaintBox;
class WaypointView;

// What the panel beside the lattice shows of the model: the count, the bottleneck's size,
// the waypoints' product in place of the instructions, the views' key, and the figures of
// the crossing under the pointer or of the ring's crossing; and the texts that assistive
// technology reads for the count and the drawing area. The panel's labels are the form's
// (uwege2.ui); the views are made here, over the panel's free places. Everything is read
// afresh from the model, the menus' choices, the language and the lattice's input.
class CountPanel {
    Q_DECLARE_TR_FUNCTIONS(CountPanel)

public:
    // The form's controls that the panel fills.
    struct Controls {
        QWidget *panel;
        QLabel *count;
        QLabel *instructions;
        QLabel *figures;
        PaintBox *area;
    };
    CountPanel(Controls controls, const model::GridModel &model, const MainActions &actions,
               const Languages &languages, const LatticeInput &input,
               const LatticeCommands &lattice);

    // The count in plain digits, "?" while the answer is hidden, which a click reveals.
    void ShowCount();
    // The bottleneck's size, the waypoints' product and the views' key follow the model.
    void Follow();
    // The figures of the crossing under the pointer, or of the ring's crossing while the
    // keyboard drives the area; with the heat map, of the segment under the pointer.
    void ShowCrossingInfo();
    void DescribeForAccessibility();
    // The crossings the bottleneck view marks; empty while it is off or there is no cut.
    const std::vector<trassola::CrossingIndex> &Cut() const;

private:
    Controls controls_;
    const model::GridModel &model_;
    const MainActions &actions_;
    const Languages &languages_;
    const LatticeInput &input_;
    const LatticeCommands &lattice_;
    Legend *legend_ = nullptr;
    BottleneckView *bottleneck_ = nullptr;
    WaypointView *waypoints_ = nullptr;
};

} // namespace trassola::ui
