#pragma once

#include "paintbox.h"
#include "spinedit.h"
#include "uwege2.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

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
