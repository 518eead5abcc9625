// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractSpinBox>

namespace trassola::ui {

// A spin edit whose value is whatever integer its text holds.
//
// Unlike QSpinBox it keeps no value of its own beside the text: a text that is not an
// integer (empty, only a sign, a decimal number) reads as minimum(); a number reads as
// itself, one beyond 32 bits as the nearest 32-bit bound (so far above the range still
// means the maximum). A typed number outside minimum()..maximum() reads as typed until the
// field loses the focus or Enter is pressed, when it is set back to the nearest bound. The
// arrow buttons, the arrow keys, Page Up and Page Down and the wheel never leave the
// range. changed() is raised on every change of the text, whether typed, stepped or set.
// Of the printable characters only the ASCII digits 0-9, "+", "-" and the locale's
// decimal separator are taken, typed or pasted; any other input (digits of other scripts
// included, since the value is read in ASCII) is refused whole with a beep.
class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY changed USER true)

public:
    explicit SpinEdit(QWidget *parent = nullptr);

    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    // Changing a bound leaves the text alone, even when it now lies outside the range.
    void setMinimum(int minimum);
    void setMaximum(int maximum);

    int value() const;
    // Shows value clamped to minimum()..maximum().
    void setValue(int value);

    void stepBy(int steps) override;
    // Changes the text made within one session come from typing one number: a session
    // ends when the field gains or loses the focus, is committed, or steps.
    quint32 EditSession() const { return editSession_; }
    QValidator::State validate(QString &input, int &pos) const override;
    QSize sizeHint() const override;

signals:
    void changed();
    // Typed or pasted input was refused (and the beep sounded).
    void inputRefused();

protected:
    // Undo and redo keys are the field's own only while it holds typing that it can undo
    // or redo; otherwise they go on to the window's shortcuts (the grid's history).
    bool event(QEvent *event) override;
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool isAccepted(QChar c) const;
    // Sets the text back into the range, as leaving the field does, and ends the typing:
    // what was typed is no longer the field's own to undo.
    void commit();
    void refuse() const;
    QString textFor(qint64 value) const;

    quint32 editSession_ = 0;
    int minimum_ = 0;
    int maximum_ = 99;
};

} // namespace trassola::ui
