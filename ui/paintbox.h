#pragma once

#include <QImage>
#include <QWidget>

// A drawing area that asks its owner for its picture.
//
// paint() is raised whenever the area must be redrawn; the owner answers with Draw().
// mouseDown() is raised for every button press with the button, the modifiers and the
// pixel position relative to the area's top-left corner; mouseMove() for every move of the
// pointer over the area, pressed or not, and mouseLeave() when it leaves the area.
// keyDown() hands on every key pressed while the area has the focus; a receiver that does
// not accept the event leaves it to the window. Gaining or losing the focus repaints.
class PaintBox : public QWidget {
    Q_OBJECT

public:
    explicit PaintBox(QWidget *parent = nullptr);

    // Copies picture onto the area with its top-left corner at topLeft. The area shows
    // it before the call returns: inside paint() as part of that paint, elsewhere by an
    // immediate repaint that does not raise paint() again.
    void Draw(QPoint topLeft, const QImage &picture);

    // What the area shows, as last drawn; null before the first Draw().
    const QImage &Surface() const { return surface_; }

signals:
    void paint();
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void mouseMove(QPoint position);
    void mouseLeave();
    void keyDown(QKeyEvent *event);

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
    bool insidePaint_ = false;
    bool blitOnly_ = false;
};
