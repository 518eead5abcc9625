// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry.h"
#include "lattice.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QKeyEvent;
class RandomSource;

namespace Ui {
class TForm1;
}

// The program's one window: size spinners, path family, reset, the count and the
// lattice. It owns the lattice state for as long as it lives.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    const trassola::Lattice &LatticeState() const { return lattice_; }
    // The random path on show, start first; empty when there is none.
    const std::vector<trassola::CrossingIndex> &RandomPathShown() const { return randomPath_; }
    // The crossing that the keyboard moves and toggles, always inside the grid in use.
    trassola::CrossingIndex CursorCrossing() const;

public slots:
    // Handlers, each named after the control and event it serves.
    void FormShow();
    void SpinEdit1Change();
    void Button2Click();
    void PaintBox1Paint();
    void Button1Click();
    // Also where the pointer is: a touch has no moves before it.
    void PaintBox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                            QPoint position);
    // Accepts the keys it uses; the others go on to the window.
    void PaintBox1KeyDown(QKeyEvent *event);
    // "Zufälliger Weg": shows a new path drawn uniformly among those counted.
    void Button3Click();
    // Copies the picture of the drawing area to the clipboard as it shows at a device
    // pixel ratio of 1, with a random path on show but without the keyboard's ring.
    void CopyPicture();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void DrawLattice();
    // Centres the window on its screen, or puts it at the available area's top-left
    // corner along an axis where it does not fit, frame included.
    void PlaceOnScreen();
    // Grows the panel's fixed labels where the font needs more room than the stored
    // layout gives, so no text is cut off whatever sans font is installed.
    void FitLabels();
    std::optional<trassola::CrossingIndex> CrossingUnder(QPoint position) const;
    // Flips one crossing, as a click on it does, and refreshes.
    void ToggleCrossing(trassola::CrossingIndex crossing);
    // The figures in Label5 of the crossing under the pointer, or of the ring's crossing
    // while the keyboard drives the area; empty without one.
    void ShowCrossingInfo();
    // The accessible texts that follow the state.
    void DescribeForAccessibility();

    std::unique_ptr<Ui::TForm1> ui;
    trassola::Lattice lattice_;
    // Where the pointer is over the area, in logical pixels; mapped afresh at every
    // refresh, since the grid under it may have changed.
    std::optional<QPoint> pointer_;
    // Whether the keyboard or the pointer last worked the area.
    bool keyboardDrives_ = false;
    bool ringShown_ = false;
    // Shown until the next change of size, family or blocks.
    std::vector<trassola::CrossingIndex> randomPath_;
    trassola::CrossingIndex cursor_{0, 0};
    std::unique_ptr<RandomSource> random_;
};
