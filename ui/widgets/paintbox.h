// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

// A drawing area that asks its owner for its picture.
//
// paint() is raised whenever the area must be redrawn; the owner answers with Draw().
// mouseDown() is raised for every button press with the button, the modifiers and the
// pixel position (logical pixels) relative to the area's top-left corner; mouseMove() for
// every move of the pointer over the area, pressed or not, and mouseLeave() when it
// leaves the area. Keys pressed while the area has the focus go to the key handler, which
// is called directly and accepts the events it uses; the others go on to the window.
//
// The area takes the focus by Tab and by a click. Like a browser's focus-visible, it
// tells whether a focus ring should show: only while it has the focus and the user works
// it by keyboard (the focus came by Tab or Backtab, or a key was used in the area since
// the last click). Gaining or losing the focus, and a change of FocusVisible(), repaint.
class PaintBox : public QWidget {
    Q_OBJECT

public:
    using KeyHandler = std::function<void(QKeyEvent *)>;

    explicit PaintBox(QWidget *parent = nullptr);

    // Copies picture onto the area with its top-left corner at topLeft (logical pixels;
    // the picture may carry a device pixel ratio). The area shows it before the call
    // returns: inside paint() as part of that paint, elsewhere by an immediate repaint
    // that does not raise paint() again.
    void Draw(QPoint topLeft, const QImage &picture);

    // What the area shows, as last drawn, at the device pixel ratio it was drawn for;
    // null before the first Draw().
    const QImage &Surface() const { return surface_; }

    void SetKeyHandler(KeyHandler handler) { keyHandler_ = std::move(handler); }

    bool FocusVisible() const { return focusVisible_ && hasFocus(); }

signals:
    void paint();
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void mouseMove(QPoint position);
    void mouseLeave();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QImage surface_;
    KeyHandler keyHandler_;
    bool insidePaint_ = false;
    bool blitOnly_ = false;
    bool focusVisible_ = false;
};
