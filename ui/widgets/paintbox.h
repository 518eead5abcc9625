// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

namespace trassola::ui {

// A drawing area that shows the picture its owner draws into it.
//
// The area only shows what was last drawn: a paint event (an expose, a window moved over
// it, a focus repaint) copies the kept surface and asks nothing of the owner. The owner
// draws afresh when its state changes, and when the area asks for it: resized() after a
// change of size, focusVisibleChanged() when the focus ring is to appear or go.
// mouseDown() is raised for every button press with the button, the modifiers and the
// pixel position (logical pixels) relative to the area's top-left corner; mouseMove() for
// every move of the pointer over the area, pressed or not, and mouseLeave() when it
// leaves the area. Keys pressed while the area has the focus go to the key handler, which
// is called directly and accepts the events it uses; the others go on to the window.
//
// The area takes the focus by Tab and by a click. Like a browser's focus-visible, it
// tells whether a focus ring should show: only while it has the focus and the user works
// it by keyboard (the focus came by Tab or Backtab, or a key was used in the area since
// the last click).
class PaintBox : public QWidget {
    Q_OBJECT

public:
    using KeyHandler = std::function<void(QKeyEvent *)>;

    explicit PaintBox(QWidget *parent = nullptr);

    // Draws the area afresh: paint gets the kept surface, the area's size times its device
    // pixel ratio in device pixels, Format_RGB32, carrying that ratio, and must set every
    // pixel of it (what it holds before is the last picture, or undefined after a change of
    // size or ratio). The surface is allocated only when the size or the ratio changes, not
    // for every picture. The area shows the result before the call returns, by an
    // immediate repaint.
    using SurfacePainter = std::function<void(QImage &surface)>;
    void Draw(const SurfacePainter &paint);

    // What the area shows, as last drawn, at the device pixel ratio it was drawn for;
    // null before the first Draw().
    const QImage &Surface() const { return surface_; }

    void SetKeyHandler(KeyHandler handler) { keyHandler_ = std::move(handler); }

    bool FocusVisible() const { return focusVisible_ && hasFocus(); }

signals:
    void resized();
    void focusVisibleChanged(bool visible);
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void mouseMove(QPoint position);
    void mouseLeave();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QImage surface_;
    // Raises focusVisibleChanged() when FocusVisible() is no longer shown.
    void TellFocusVisible();

    KeyHandler keyHandler_;
    bool focusVisible_ = false;
    // FocusVisible() as the owner last heard it.
    bool told_ = false;
};

} // namespace trassola::ui
