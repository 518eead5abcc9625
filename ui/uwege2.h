#pragma once

#include "geometry.h"
#include "lattice.h"

#include <QWidget>

#include <memory>
#include <optional>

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

public slots:
    // Handlers, each named after the control and event it serves.
    void FormShow();
    void SpinEdit1Change();
    void Button2Click();
    void PaintBox1Paint();
    void Button1Click();
    void PaintBox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                            QPoint position);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void DrawLattice();
    std::optional<trassola::CrossingIndex> CrossingUnder(QPoint position) const;
    // The figures of the crossing under the pointer in Label5; empty without one.
    void ShowCrossingInfo();

    std::unique_ptr<Ui::TForm1> ui;
    trassola::Lattice lattice_;
    std::optional<trassola::CrossingIndex> hovered_;
};
