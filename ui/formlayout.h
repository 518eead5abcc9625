// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSize>

class QScrollArea;
class QWidget;

namespace trassola::ui {

// The window's two parts as the window grows or shrinks: the panel keeps its stored layout
// on the left, at least PanelSize and as high as the window, scrolling where the window is
// lower than the panel (on a small screen every control stays reachable); the drawing area
// takes the rest. At the stored size (784 × 600) both lie exactly where the form puts them.
class FormLayout : public QObject {
    Q_OBJECT

public:
    static constexpr QSize PanelSize{184, 600};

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
