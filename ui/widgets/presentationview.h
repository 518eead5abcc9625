// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "latticeinput.h"
#include "scene.h"
#include "scenerenderer.h"

#include <QWidget>

#include <optional>

namespace trassola::ui {

// The lattice alone, full screen, for the classroom: drawn as vectors scaled to the
// screen with thick lines and large markers, and the count in large type in the top left
// corner (smaller where a long one would not fit across the screen). A click (any button) or
// Space/Enter on the keyboard's ring hands a crossing to the window through crossingPicked(), which
// toggles it or adds it to the path being drawn; Backspace asks through takeBackRequested() to take
// back that path's last point; the arrows move the ring; Esc closes the view. It shows whatever
// scene it is given and changes nothing itself.
class PresentationView : public QWidget {
    Q_OBJECT

public:
    explicit PresentationView(QWidget *parent = nullptr);

    // The scene and the count as the window has it written (grouped, or "?").
    void SetScene(scene::Scene scene, const QString &count);
    QString CountText() const { return count_; }
    // The crossing nearest to a point of the view, within half a cell; none outside
    // the 26 × 26 table.
    std::optional<trassola::CrossingIndex> CrossingAt(QPointF point) const;
    // Where crossing (x, y) is drawn.
    QPointF PositionOf(int x, int y) const;

signals:
    void crossingPicked(trassola::CrossingIndex crossing);
    void takeBackRequested();
    void closed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QRectF LatticeArea() const;
    trassola::Placement Cells() const;
    LatticeInput::Grid Grid() const { return {scene_.sizeX, scene_.sizeY, scene_.Bounded()}; }
    render::PainterStyle Style() const;

    scene::Scene scene_;
    QString count_;
    LatticeInput input_;
    // The ring shows from the first key of the lattice until the next press.
    bool ringShown_ = false;
};

} // namespace trassola::ui
