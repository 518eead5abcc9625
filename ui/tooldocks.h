// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QDialog;
class QDockWidget;
class QMainWindow;

namespace trassola::ui {

// The tool windows as panels at the main window's right, beside its panel and drawing area
// and never over them: the first docks at the right edge, each further one below the
// panels docked (as a tab of the last one where the window is too low for all of them at
// their least heights). The window's frame never moves for them: the window widens to the
// right by the panels' width as far as the screen has room there, so that the drawing area
// keeps its size, and narrows again when they close or float; short of room the drawing
// area gives way, down to its least size (the central widget's minimum), and a panel that
// would need more floats beside the window instead. A panel floated by its button goes
// beside the window, clear of it and of the other floating panels where the screen has
// room.
//
// A panel holds its tool window: Esc and the tool's own close end in finished(), which
// closes the panel; the panel's close button closes the tool (rejecting it), so every way
// of closing ends in finished(). The title bar's buttons follow the interface language.
//
// While a stage is set (the presentation) and it is the active window, a panel opened goes
// over it instead: floating at its top right, below the others there, a window the stage
// keeps above it (its transient parent), shown without taking the keyboard, which stays
// with the stage; the main window does not come forward. A panel the stage shows in its
// own way (the step by step, whose sum it writes large) docks behind it unseen. When the
// stage ends, the panels that floated over it dock again.
class ToolDocks : public QObject {
    Q_OBJECT

public:
    explicit ToolDocks(QMainWindow *window);

    // Shows tool in its panel (made the first time) and gives the panel the keyboard; over
    // the stage where it is in front and onStage.
    void Open(QDialog *tool, bool onStage = true);
    // The window panels open over while it is active; none ends it, and the panels over it
    // dock again.
    void SetStage(QWidget *stage);
    // The panel holding tool, or none before it was first opened.
    QDockWidget *DockOf(const QDialog *tool) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QDockWidget *Make(QDialog *tool);
    // Docks a closed panel below those open, or as a tab of the last where they would not
    // fit the window's height.
    void Dock(QDockWidget *dock);
    // The window's width: its own plus that of the docked panels, as far as the screen allows
    // to the right of the frame.
    void Fit();
    // The widest the window may be with its frame where it is and on the screen; 0 where the
    // screen is not known.
    int RoomToTheRight() const;
    // Rejects the panel's tool, if it is open.
    void End(QDockWidget *dock);
    // A floating panel beside the window, clear of the others.
    void PlaceFloating(QDockWidget *dock);
    // The docked panels on show, in the order they were opened.
    std::vector<QDockWidget *> Docked() const;
    // Floats dock over the stage, which keeps the keyboard.
    void PutOnStage(QDockWidget *dock);
    bool StageInFront() const;

    QMainWindow *window_;
    // In the order they were last opened.
    std::vector<QDockWidget *> docks_;
    // What Fit added to the window's width; it goes back when the panels leave.
    int grown_ = 0;
    QPointer<QWidget> stage_;
    // The panels floated over the stage, to dock again after it.
    std::vector<QDockWidget *> onStage_;
};

} // namespace trassola::ui
