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
    void PaintBox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                            QPoint position);
    void PaintBox1KeyDown(QKeyEvent *event);
    // "Zufälliger Weg": shows a new path drawn uniformly among those counted.
    void Button3Click();
    // Copies the picture of the drawing area, as drawn, to the clipboard.
    void CopyPicture();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void DrawLattice();
    std::optional<trassola::CrossingIndex> CrossingUnder(QPoint position) const;
    // Flips one crossing, as a click on it does, and refreshes.
    void ToggleCrossing(trassola::CrossingIndex crossing);
    // The figures of the crossing under the pointer in Label5; empty without one.
    void ShowCrossingInfo();

    std::unique_ptr<Ui::TForm1> ui;
    trassola::Lattice lattice_;
    std::optional<trassola::CrossingIndex> hovered_;
    // Shown until the next change of size, family or blocks.
    std::vector<trassola::CrossingIndex> randomPath_;
    trassola::CrossingIndex cursor_{0, 0};
    std::unique_ptr<RandomSource> random_;
};
