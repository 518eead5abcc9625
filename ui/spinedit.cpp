/*
 * A spin box for whole numbers whose only state, beside its limits, is the text in the line edit.
 * value() reads the number out of that text, and textFor() turns a number into text within the
 * limits; setting, stepping and leaving the field all go through these two. While the user types,
 * the text may be empty or out of range, and losing the focus puts it right.
 */
#include "spinedit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>

SpinEdit::SpinEdit(QWidget *parent)
    : QAbstractSpinBox(parent) {
    lineEdit()->setText(QString::number(minimum_));
    // Connected after the first text is set, so construction raises no changed().
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::changed);
}

void SpinEdit::setMinimum(int minimum) {
    minimum_ = minimum;
    // The limits must stay in order for std::clamp. The text isn't touched, so it can lie outside
    // the new range until the next setValue(), step or loss of focus.
    maximum_ = std::max(maximum_, minimum_);
}

void SpinEdit::setMaximum(int maximum) {
    maximum_ = maximum;
    minimum_ = std::min(minimum_, maximum_);
}

// Text that is no int, whether empty, "1.5" or too large, counts as the minimum. A readable number
// is returned unclamped: "99" gives 99 even with a maximum of 25.
int SpinEdit::value() const {
    bool ok = false;
    const int parsed = text().toInt(&ok, 10);
    return ok ? parsed : minimum_;
}

QString SpinEdit::textFor(qint64 value) const {
    return QString::number(std::clamp<qint64>(value, minimum_, maximum_));
}

void SpinEdit::setValue(int value) {
    const QString newText = textFor(value);
    // Setting equal text again would still move the cursor and drop the selection.
    if (lineEdit()->text() != newText) {
        lineEdit()->setText(newText);
    }
}

void SpinEdit::stepBy(int steps) {
    // 64 bits: the text may hold INT_MAX while the user is typing.
    lineEdit()->setText(textFor(qint64{value()} + steps));
    selectAll();
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const {
    if (isReadOnly()) {
        return StepNone;
    }
    // A step is offered whenever it would change the text.
    StepEnabled enabled = StepNone;
    // With limits 1 and 25, "25" offers no step up because the result is "25" again, while "99"
    // offers both directions, as either leads to "25".
    if (textFor(qint64{value()} + 1) != text()) {
        enabled |= StepUpEnabled;
    }
    if (textFor(qint64{value()} - 1) != text()) {
        enabled |= StepDownEnabled;
    }
    return enabled;
}

bool SpinEdit::isAccepted(QChar c) const {
    return c.isDigit() || c == u'+' || c == u'-' || locale().decimalPoint() == QString(c);
}

QValidator::State SpinEdit::validate(QString &input, int &) const {
    // Never Acceptable: the base class would then try to interpret the text as a value of
    // its own, and this class has none beside the text.
    const bool allAccepted =
        std::all_of(input.cbegin(), input.cend(), [this](QChar c) { return isAccepted(c); });
    // Empty input passes as Intermediate, so the field can be cleared while typing.
    return allAccepted ? QValidator::Intermediate : QValidator::Invalid;
}

void SpinEdit::keyPressEvent(QKeyEvent *event) {
    const QString typed = event->text();
    const bool command =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Shortcuts and keys without printable text go to the base class. A refused character is
    // stopped here, before validation would drop it without a word, so that the signal and the
    // beep can tell the user.
    if (!command && typed.size() == 1 && typed.front().isPrint() && !isAccepted(typed.front())) {
        event->accept();
        emit inputRefused();
        QApplication::beep();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void SpinEdit::focusOutEvent(QFocusEvent *event) {
    QAbstractSpinBox::focusOutEvent(event);
    // Brings the text into its final form: with limits 1 and 25, an empty field becomes "1", "99"
    // becomes "25" and "007" becomes "7".
    setValue(value());
}

QSize SpinEdit::sizeHint() const {
    // Room for the widest value, like QSpinBox.
    const int digits = static_cast<int>(
        std::max(QString::number(minimum_).size(), QString::number(maximum_).size()));
    QSize hint = QAbstractSpinBox::sizeHint();
    // The four extra zeros leave space beyond the digits: limits 1 and 100 ask for seven zeros'
    // width.
    hint.setWidth(std::max(hint.width(), fontMetrics().horizontalAdvance(u'0') * (digits + 4)));
    return hint;
}
