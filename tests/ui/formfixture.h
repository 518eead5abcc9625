// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry.h"
#include "layers.h"
#include "paintbox.h"
#include "spinedit.h"
#include "uwege2.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QTimer>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>

#include <functional>

// The window as the user meets it: shown, exposed and active, its controls found by the
// names of the stored layout.
struct ShownForm {
    TForm1 form;
    SpinEdit *spinX = form.findChild<SpinEdit *>(QStringLiteral("SpinEdit1"));
    SpinEdit *spinY = form.findChild<SpinEdit *>(QStringLiteral("SpinEdit2"));
    QLabel *count = form.findChild<QLabel *>(QStringLiteral("Label1"));
    QPushButton *reset = form.findChild<QPushButton *>(QStringLiteral("Button2"));
    QRadioButton *delannoy = form.findChild<QRadioButton *>(QStringLiteral("RadioButton1"));
    QRadioButton *schroeder = form.findChild<QRadioButton *>(QStringLiteral("RadioButton2"));
    PaintBox *area = form.findChild<PaintBox *>(QStringLiteral("PaintBox1"));

    ShownForm() {
        form.show();
        form.activateWindow();
        if (!QTest::qWaitForWindowExposed(&form) || !QTest::qWaitForWindowActive(&form)) {
            qFatal("the window did not come up");
        }
    }

    // Where the user clicks a radio button: on its indicator, not the middle of its text.
    static void Select(QRadioButton *button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(7, button->height() / 2));
    }

    // Replaces a spinner's text as the user would: focus, select all, type, leave by Tab.
    static void Type(SpinEdit *spinner, const QString &text, bool leave = true) {
        spinner->setFocus(Qt::TabFocusReason);
        QTest::keyClick(spinner, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(spinner, Qt::Key_Delete);
        QTest::keyClicks(spinner, text);
        if (leave) {
            QTest::keyClick(spinner, Qt::Key_Tab);
        }
    }
};

// The window's action with that text (mnemonic included), as a menu shows it.
inline QAction *ActionNamed(TForm1 &form, const QString &text) {
    for (QAction *action : form.findChildren<QAction *>()) {
        if (action->text() == text) {
            return action;
        }
    }
    qFatal("no action %s", qPrintable(text));
}

// What the drawing area shows, read back from the widget.
inline QImage Shown(PaintBox *area) {
    return area->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Where crossing (x, y) of the current grid is drawn in the area.
inline QPoint PixelOf(const ShownForm &f, int x, int y) {
    const trassola::Geometry g(f.area->width(), f.area->height(), f.form.LatticeState().SizeX(),
                               f.form.LatticeState().SizeY());
    const trassola::PixelPoint p = g.CrossingPixel(x, y);
    return {p.x, p.y};
}

inline QPoint PixelOf(const ShownForm &f, trassola::CrossingIndex c) {
    return PixelOf(f, c.x, c.y);
}

inline int CountPixels(const QImage &image, QRgb color) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += image.pixel(x, y) == color;
        }
    }
    return n;
}

// The how-to's text as its dialog shows it; open opens the dialog, which is then closed.
inline QString HowToShownBy(const std::function<void()> &open) {
    QString howTo;
    QTimer::singleShot(50, [&howTo] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (auto *text = dialog ? dialog->findChild<QTextBrowser *>() : nullptr) {
            howTo = text->toPlainText();
        }
        if (dialog) {
            dialog->close();
        }
    });
    open();
    return howTo;
}

// Answers the next message box that opens (within five seconds) by pressing the button
// with the given text; what the box said lands in *said. Call before the action that
// opens it: the box runs its own event loop, in which the answer comes.
inline void AnswerNextMessageBox(const QString &button, QString *said) {
    auto *timer = new QTimer;
    auto *waited = new int(0);
    QObject::connect(timer, &QTimer::timeout, [timer, waited, button, said] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr && ++*waited < 500) {
            return;
        }
        timer->stop();
        timer->deleteLater();
        delete waited;
        if (box == nullptr) {
            return;
        }
        *said = box->text();
        for (QAbstractButton *b : box->buttons()) {
            if (b->text().remove(u'&') == button) {
                b->click();
                return;
            }
        }
        box->reject();
    });
    timer->start(10);
}
