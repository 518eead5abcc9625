// SPDX-License-Identifier: GPL-3.0-or-later
#include "waypointview.h"

#include "latticetexts.h"

namespace trassola::ui {

WaypointView::WaypointView(QWidget *parent)
    : QLabel(parent) {
    setObjectName(QStringLiteral("WaypointLabel"));
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    hide();
}

void WaypointView::Follow(const trassola::Lattice &lattice, const trassola::NumberStyle &numbers,
                          bool answerHidden) {
    const QString line = model::LatticeTexts::WaypointProduct(lattice, numbers, answerHidden);
    // Where the legs' names would run past the line's room, the numbers alone; the whole
    // line stands where a screen reader or the pointer asks for it.
    QString shown = line;
    if (fontMetrics().boundingRect(QRect(0, 0, width(), 0), Qt::TextWordWrap, line).height() >
        height()) {
        shown = model::LatticeTexts::WaypointProduct(lattice, numbers, answerHidden, false);
    }
    if (shown != text()) {
        setText(shown);
    }
    if (line != toolTip()) {
        setToolTip(line);
        setAccessibleName(line);
    }
    setVisible(!line.isEmpty());
}

} // namespace trassola::ui
