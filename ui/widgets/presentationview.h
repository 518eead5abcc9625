// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scene.h"
#include "scenerenderer.h"

#include <QWidget>

#include <optional>

// The lattice alone, full screen, for the classroom: drawn as vectors scaled to the
// screen with thick lines and large markers, and the count in large type in the top left
// corner. A click (any button) or Space/Enter on the keyboard's ring asks to toggle a
// crossing through toggleRequested(); the arrows move the ring; Esc closes the view.
// It shows whatever scene it is given and changes nothing itself.
class PresentationView : public QWidget {
    Q_OBJECT

public:
    explicit PresentationView(QWidget *parent = nullptr);

    void SetScene(scene::Scene scene, const QString &count);
    // The crossing nearest to a point of the view, within half a cell; none outside
    // the 26 × 26 table.
    std::optional<trassola::CrossingIndex> CrossingAt(QPointF point) const;
    // Where crossing (x, y) is drawn.
    QPointF PositionOf(int x, int y) const;

signals:
    void toggleRequested(trassola::CrossingIndex crossing);
    void closed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QRectF LatticeArea() const;
    render::PainterStyle Style() const;

    scene::Scene scene_;
    QString count_;
    std::optional<trassola::CrossingIndex> ring_;
};
