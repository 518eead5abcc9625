// SPDX-License-Identifier: GPL-3.0-or-later
#include "bottleneckview.h"

#include "bottleneck.h"
#include "latticetexts.h"

namespace trassola::ui {

// Puts the cut that FindBottleneck returns for a lattice into one line of text and keeps the cut's
// crossings for Cut(); Follow replaces both together while the view is on.
BottleneckView::BottleneckView(QWidget *parent)
    : QLabel(parent) {
    setObjectName(QStringLiteral("BottleneckLabel"));
    setWordWrap(true);
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    hide();
}

void BottleneckView::Follow(const trassola::Lattice &lattice, bool on) {
    // Emptied first, so that switching the view off and a lattice without a path both leave Cut()
    // empty.
    cut_.clear();
    setVisible(on);
    if (!on) {
        return;
    }
    const trassola::Bottleneck cut = trassola::FindBottleneck(lattice);
    switch (cut.kind) {
    case trassola::Bottleneck::Cut:
        // Crossings only: a street in the cut is named in the text but does not appear in Cut().
        cut_ = cut.crossings;
        if (cut.streets.empty()) {
            setText(cut.Size() == 1 ? tr("Engpass: mindestens 1 Sperre nötig")
                                    : tr("Engpass: mindestens %1 Sperren nötig").arg(cut.Size()));
        } else {
            // Only where one step joins the start and the goal: the street of that step.
            QStringList streets;
            for (const trassola::Street &street : cut.streets) {
                streets << model::LatticeTexts::StreetEnds(street);
            }
            const QString named = streets.join(QStringLiteral(", "));
            // The placeholders differ: for a size of 1, %1 is the street; otherwise %1 is the size
            // and %2 the streets.
            setText(cut.Size() == 1
                        ? tr("Engpass: mindestens 1 Sperre nötig, die Straße %1").arg(named)
                        : tr("Engpass: mindestens %1 Sperren nötig, darunter die Straße %2")
                              .arg(cut.Size())
                              .arg(named));
        }
        break;
    case trassola::Bottleneck::NoPaths:
        setText(tr("Engpass: Es gibt keinen Weg mehr."));
        break;
    }
}

} // namespace trassola::ui
