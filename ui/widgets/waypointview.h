// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lattice.h"
#include "numberstyle.h"

#include <QLabel>

namespace trassola::ui {

// The waypoints' line in the panel: the count as the product over the legs between them,
// or why it is 0 (model::LatticeTexts::WaypointProduct); hidden while there are none.
class WaypointView : public QLabel {
    Q_OBJECT

public:
    explicit WaypointView(QWidget *parent = nullptr);

    // Says the product of lattice as last counted.
    void Follow(const trassola::Lattice &lattice, const trassola::NumberStyle &numbers,
                bool answerHidden);
};

} // namespace trassola::ui
