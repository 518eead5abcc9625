#pragma once

#include "lattice.h"

#include <QWidget>

#include <memory>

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

    std::unique_ptr<Ui::TForm1> ui;
    trassola::Lattice lattice_;
};
