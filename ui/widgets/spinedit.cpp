// SPDX-License-Identifier: GPL-3.0-or-later
#include "spinedit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>
#include <limits>

namespace trassola::ui {

SpinEdit::SpinEdit(QWidget *parent)
    : QAbstractSpinBox(parent) {
    lineEdit()->setText(QString::number(minimum_));
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::changed);
}

void SpinEdit::setMinimum(int minimum) {
    minimum_ = minimum;
    maximum_ = std::max(maximum_, minimum_);
}

void SpinEdit::setMaximum(int maximum) {
    maximum_ = maximum;
    minimum_ = std::min(minimum_, maximum_);
}

int SpinEdit::value() const {
    const QString t = text();
    bool ok = false;
    const int parsed = t.toInt(&ok, 10);
    if (ok) {
        return parsed;
    }
    // A sign and ASCII digits that do not fit 32 bits: a number far beyond the range.
    const qsizetype digitsFrom = t.startsWith(u'+') || t.startsWith(u'-') ? 1 : 0;
    const bool allDigits =
        t.size() > digitsFrom && std::all_of(t.cbegin() + digitsFrom, t.cend(),
                                             [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (allDigits) {
        return t.startsWith(u'-') ? std::numeric_limits<int>::min()
                                  : std::numeric_limits<int>::max();
    }
    return minimum_;
}

QString SpinEdit::textFor(qint64 value) const {
    return QString::number(std::clamp<qint64>(value, minimum_, maximum_));
}

void SpinEdit::setValue(int value) {
    const QString newText = textFor(value);
    if (lineEdit()->text() != newText) {
        lineEdit()->setText(newText);
    }
}

void SpinEdit::stepBy(int steps) {
    ++editSession_;
    // 64 bits: the text may hold INT_MAX while the user is typing.
    lineEdit()->setText(textFor(qint64{value()} + steps));
    ++editSession_;
    selectAll();
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const {
    if (isReadOnly()) {
        return StepNone;
    }
    // A step is offered whenever it would change the text.
    StepEnabled enabled = StepNone;
    if (textFor(qint64{value()} + 1) != text()) {
        enabled |= StepUpEnabled;
    }
    if (textFor(qint64{value()} - 1) != text()) {
        enabled |= StepDownEnabled;
    }
    return enabled;
}

bool SpinEdit::isAccepted(QChar c) const {
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' ||
           locale().decimalPoint() == QString(c);
}

void SpinEdit::refuse() const {
    // Signals are not const; refusing input changes no state of the field.
    emit const_cast<SpinEdit *>(this)->inputRefused();
    QApplication::beep();
}

void SpinEdit::commit() {
    ++editSession_;
    setValue(value());
    // Setting the text, even the same one, clears the line edit's undo history.
    lineEdit()->setText(lineEdit()->text());
    ++editSession_;
}

bool SpinEdit::event(QEvent *event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->matches(QKeySequence::Undo) && !lineEdit()->isUndoAvailable()) ||
            (key->matches(QKeySequence::Redo) && !lineEdit()->isRedoAvailable())) {
            event->ignore();
            return true;
        }
    }
    return QAbstractSpinBox::event(event);
}

QValidator::State SpinEdit::validate(QString &input, int &) const {
    // Never Acceptable: the base class would then try to interpret the text as a value of
    // its own, and this class has none beside the text.
    // The line edit asks this for every insertion that did not come through
    // keyPressEvent's own check (a paste, a drop, an input method), so the beep is here.
    const bool allAccepted =
        std::all_of(input.cbegin(), input.cend(), [this](QChar c) { return isAccepted(c); });
    if (!allAccepted) {
        refuse();
        return QValidator::Invalid;
    }
    return QValidator::Intermediate;
}

void SpinEdit::keyPressEvent(QKeyEvent *event) {
    const QString typed = event->text();
    const bool command =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!command && !typed.isEmpty() && typed.front().isPrint() &&
        !std::all_of(typed.cbegin(), typed.cend(), [this](QChar c) { return isAccepted(c); })) {
        event->accept();
        refuse();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        commit();
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void SpinEdit::focusInEvent(QFocusEvent *event) {
    ++editSession_;
    QAbstractSpinBox::focusInEvent(event);
}

void SpinEdit::focusOutEvent(QFocusEvent *event) {
    QAbstractSpinBox::focusOutEvent(event);
    commit();
}

QSize SpinEdit::sizeHint() const {
    // Room for the widest value, like QSpinBox.
    const int digits = static_cast<int>(
        std::max(QString::number(minimum_).size(), QString::number(maximum_).size()));
    QSize hint = QAbstractSpinBox::sizeHint();
    hint.setWidth(std::max(hint.width(), fontMetrics().horizontalAdvance(u'0') * (digits + 4)));
    return hint;
}

} // namespace trassola::ui
