// SPDX-License-Identifier: GPL-3.0-or-later
#include "countpanel.h"

#include "bottleneckview.h"
#include "gridmodel.h"
#include "languages.h"
#include "latticecommands.h"
#include "latticeinput.h"
#include "latticetexts.h"
#include "legend.h"
#include "lessonscene.h"
#include "mainactions.h"
#include "paintbox.h"
#include "waypointview.h"

#include <QAction>
#include <QLabel>

#include <optional>

namespace trassola::ui {

CountPanel::CountPanel(Controls controls, const model::GridModel &model, const MainActions &actions,
                       const Languages &languages, const LatticeInput &input,
                       const LatticeCommands &lattice)
    : controls_(controls)
    , model_(model)
    , actions_(actions)
    , languages_(languages)
    , input_(input)
    , lattice_(lattice) {
    // The views' key sits in the panel's free strip below the figures.
    legend_ = new Legend(controls.panel);
    legend_->setGeometry(8, 562, 168, 34);
    // The bottleneck's size, in the free space between the count and the instructions.
    bottleneck_ = new BottleneckView(controls.panel);
    bottleneck_->setGeometry(16, 160, 160, 38);
    // The waypoints' product, over the instructions (hidden without waypoints).
    waypoints_ = new WaypointView(controls.panel);
    waypoints_->setGeometry(16, 200, 160, 78);
}

const std::vector<trassola::CrossingIndex> &CountPanel::Cut() const {
    return bottleneck_->Cut();
}

void CountPanel::ShowCount() {
    // The model has counted already: it counts after every change. A hidden answer shows
    // "?", which a click reveals. The count stands in plain digits, ungrouped: the one
    // count the program writes so.
    QLabel *label = controls_.count;
    if (const QString count = actions_.hideAnswer->isChecked()
                                  ? QStringLiteral("?")
                                  : QString::number(model_.Lattice().GoalPaths());
        count != label->text()) {
        label->setText(count);
        label->adjustSize();
    }
    const bool hidden = actions_.hideAnswer->isChecked();
    if (hidden != label->testAttribute(Qt::WA_SetCursor)) {
        if (hidden) {
            label->setCursor(Qt::PointingHandCursor);
        } else {
            label->unsetCursor();
        }
    }
    if (const QString tip = hidden ? tr("Ein Klick zeigt die Lösung.") : QString();
        tip != label->toolTip()) {
        label->setToolTip(tip);
    }
}

void CountPanel::Follow() {
    const bool cutShown = actions_.bottleneck->isChecked();
    bottleneck_->Follow(model_.Lattice(), cutShown);
    waypoints_->Follow(model_.Lattice(), languages_.Numbers(), actions_.hideAnswer->isChecked());
    // The instructions give way to the waypoints' line, which stands where they stand.
    controls_.instructions->setHidden(!waypoints_->isHidden());
    actions_.blockBottleneck->setEnabled(!cutShown || !bottleneck_->Cut().empty());
    const scene::ViewOptions views = scene::OptionsOf(model_.Whole(), {});
    legend_->SetModulus(views.modulus);
    legend_->SetHeatTotal(views.heat ? model_.Lattice().GoalPaths() : -1);
    legend_->SetTotalHidden(views.answerHidden);
    legend_->SetNumberStyle(languages_.Numbers());
}

void CountPanel::ShowCrossingInfo() {
    const trassola::Lattice &lattice = model_.Lattice();
    const QSize area = controls_.area->size();
    const trassola::Placement cells =
        trassola::Geometry(area.width(), area.height(), lattice.SizeX(), lattice.SizeY(),
                           actions_.squareCells->isChecked())
            .Cells();
    const std::optional<QPointF> pointer = input_.Pointer();
    std::optional<trassola::CrossingIndex> shown;
    if (input_.KeyboardDrives() && controls_.area->FocusVisible()) {
        shown = lattice_.Ring();
    } else if (pointer) {
        shown = cells.CrossingAt(pointer->x(), pointer->y());
    }
    QString info;
    if (shown) {
        info = model::LatticeTexts::CrossingFigures(lattice, *shown, languages_.Numbers(),
                                                    actions_.hideAnswer->isChecked());
    }
    // With the heat map, a pointer near a segment (not near a crossing) names its figure.
    if (actions_.heat->isChecked() && pointer && !input_.KeyboardDrives()) {
        if (const auto segment =
                model::LatticeTexts::SegmentNear(lattice, cells, pointer->x(), pointer->y())) {
            info = model::LatticeTexts::SegmentFigures(lattice, segment->first, segment->second,
                                                       languages_.Numbers(),
                                                       actions_.hideAnswer->isChecked());
        }
    }
    controls_.figures->setText(info);
}

void CountPanel::DescribeForAccessibility() {
    // Qt tells assistive technology of every change, even to the same text.
    const QString name = model::LatticeTexts::CountDescription(
        model_.Lattice(), languages_.Numbers(), actions_.hideAnswer->isChecked());
    if (name != controls_.count->accessibleName()) {
        controls_.count->setAccessibleName(name);
    }
    const QString description =
        model::LatticeTexts::AreaDescription(model_.Lattice(), lattice_.Ring());
    if (description != controls_.area->accessibleDescription()) {
        controls_.area->setAccessibleDescription(description);
    }
}

} // namespace trassola::ui
