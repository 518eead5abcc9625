// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "latticeinput.h"
#include "numberlayout.h"
#include "painterstyle.h"
#include "scene.h"

#include <QWidget>

#include <optional>

namespace trassola::ui {

// The lattice alone, full screen, for the classroom: drawn as vectors scaled to the
// screen with thick lines and large markers, the count in large type in a band of its own
// above it (never over the lattice), and while the window steps through the count, the
// step's sum written large beside the lattice (or in the band where the screen leaves no
// room beside it). Numbers are never set below MinimumNumberPixels(). A click (any button)
// or Space/Enter on the keyboard's ring hands a crossing to the window through
// crossingPicked(), which toggles it or adds it to the path being drawn; with Shift or Ctrl
// (as LatticeInput reads them) a street or a waypoint goes through streetPicked() or
// waypointPicked(). Backspace asks through takeBackRequested() to take back that path's last
// point; the arrows move the ring; Esc closes the view. It shows whatever scene it is given
// and changes nothing itself.
class PresentationView : public QWidget {
    Q_OBJECT

public:
    explicit PresentationView(QWidget *parent = nullptr);

    // count: the text of the band ("Mögliche Wege: 321"); stepSum: the sum of the step on
    // show, while the window steps through the count.
    void SetScene(scene::Scene scene, const QString &count,
                  const std::optional<QString> &stepSum = std::nullopt);

    // Where things go at the view's present size: the count's band across the top, the
    // square the lattice is placed in below it, and the room beside it on the right.
    struct Layout {
        QRectF band;
        QRectF lattice;
        QRectF side;
    };
    Layout Arrangement() const;
    // The smallest font size numbers are set in: 14 pixels at 1080 pixels of height, in
    // proportion on other screens, never below 14.
    qreal MinimumNumberPixels() const;
    // The rectangles the count's and the step sum's text cover as drawn (the sum's empty
    // while not stepping), and the one the lattice's drawing keeps within.
    QRectF CountBounds() const;
    QRectF SumBounds() const;
    QRectF LatticeBounds() const;
    // The numbers as the view sets them (font and places), the scene and the style they
    // are laid out from.
    render::NumberLayout Numbers() const;
    const scene::Scene &ShownScene() const { return scene_; }
    render::PainterStyle Style() const;
    // The count's text as the band shows it.
    QString CountText() const { return count_; }
    // The crossing nearest to a point of the view, within half a cell; none outside
    // the 26 × 26 table.
    std::optional<trassola::CrossingIndex> CrossingAt(QPointF point) const;
    // Where crossing (x, y) is drawn.
    QPointF PositionOf(int x, int y) const;

signals:
    void crossingPicked(trassola::CrossingIndex crossing);
    // Shift with a press on a segment's middle or with a street key: the street to close
    // or open; Ctrl with a press or Ctrl+Space: the crossing to mark or unmark.
    void streetPicked(trassola::Street street);
    void waypointPicked(trassola::CrossingIndex crossing);
    // While stepping, the keys step as in the step window: by (-1, +1), to the first (Home,
    // as 0 with first), to the last, play; Esc ends the stepping.
    void stepRequested(int by);
    void stepEndsRequested(bool last);
    void playRequested();
    void steppingEnded();
    // A click on the count's text (which reveals a hidden answer).
    void countClicked();
    void takeBackRequested();
    void closed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Hands on what a press or a key picked: a crossing, a street, a waypoint; a refusal
    // beeps.
    void Hand(const LatticeInput::Action &action);
    QRectF LatticeArea() const;
    // The font and the rectangle a text is set in, fitted into room: as large as
    // largest pixels, smaller where the text would not fit across.
    static QFont Fitted(QFont font, const QString &text, const QRectF &room, qreal largest);
    // The step's sum goes beside the lattice where the screen leaves room there (one
    // summand a line), else into the band's right half (on one line).
    bool SumBeside() const;
    QRectF SumRoom() const;
    QString SumText() const;
    QFont SumFont() const;
    QRectF CountRoom() const;
    QFont CountFont() const;
    trassola::Placement Cells() const;
    LatticeInput::Grid Grid() const {
        return {scene_.sizeX, scene_.sizeY, scene_.Bounded(),
                trassola::HasDiagonalSteps(scene_.family)};
    }

    scene::Scene scene_;
    QString count_;
    std::optional<QString> stepSum_;
    LatticeInput input_;
    // The ring shows from the first key of the lattice until the next press.
    bool ringShown_ = false;
};

} // namespace trassola::ui
