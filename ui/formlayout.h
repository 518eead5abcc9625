// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSize>

class QScrollArea;
class QWidget;

namespace trassola::ui {

// The window's two parts as the window grows or shrinks: the panel keeps its stored layout
// on the left, at least PanelSize and as high as the window, scrolling where the window is
// lower than the panel; the drawing area takes the rest. At the stored size (784 × 600)
// both lie exactly where the form puts them.
//
// The central widget is never smaller than the panel's controls (the size fields, Reset, the
// families and Random path, down to y = 393) with a margin below them, and the least drawing
// area beside: so every control stays in view however small the window is made, and only
// the figures and the views' key below them may scroll. A docked tool panel adds its width
// to this (the window's minimum follows from its layout), so the drawing area never gives way
// below its least size either.
class FormLayout : public QObject {
    Q_OBJECT

public:
    static constexpr QSize PanelSize{184, 600};
    // The least drawing area's width: at 25 × 25 a cell of 240 / 27, about 9 pixels, as
    // large as the numbers' smallest type; and with the widest tool panel (Path no., 380
    // pixels) docked beside it the window still fits a 1366 × 768 screen at 150 % (910
    // logical pixels) from where it opens.
    static constexpr int LeastAreaWidth = 240;
    // Below the lowest control, to the window's edge.
    static constexpr int ControlsMargin = 8;

    // panel and area are children of central; panel moves into a scroll area there.
    FormLayout(QWidget *central, QWidget *panel, QWidget *area);

    // The panel's scroll area (shows a scroll bar only while the window is too low).
    QScrollArea *PanelArea() const { return scroll_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void LayOut();

    QWidget *central_;
    QWidget *panel_;
    QWidget *area_;
    QScrollArea *scroll_;
};

} // namespace trassola::ui
