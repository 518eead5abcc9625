// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry.h"
#include "lattice.h"

#include <QLabel>

#include <vector>

namespace trassola::ui {

// The bottleneck view's line in the panel: while the view is on, the fewest blocks that
// would cut every path from start to goal, or why no block can; hidden while it is off.
class BottleneckView : public QLabel {
    Q_OBJECT

public:
    explicit BottleneckView(QWidget *parent = nullptr);

    // Finds the cut of lattice as last counted when on is true, and says it.
    void Follow(const trassola::Lattice &lattice, bool on);
    // The crossings of the cut; empty while the view is off or there is none.
    const std::vector<trassola::CrossingIndex> &Cut() const { return cut_; }

private:
    std::vector<trassola::CrossingIndex> cut_;
};

} // namespace trassola::ui
