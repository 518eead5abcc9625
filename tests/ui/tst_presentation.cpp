// SPDX-License-Identifier: GPL-3.0-or-later
// The presentation view: the lattice alone, full screen and thick, the count large;
// clicks and keys block and free crossings through the window's own edits; Esc returns
// with everything as it was.

#include "formfixture.h"
#include "presentationview.h"

#include <QAction>
#include <QMenuBar>
#include <QtTest>

class TestPresentation : public QObject {
    Q_OBJECT

private slots:
    void blocksByMouseAndKeyboardAndReturns() {
        ShownForm f;
        QAction *start = nullptr;
        for (QAction *action : f.form.menuBar()->findChildren<QAction *>()) {
            if (action->text() == QStringLiteral("&Präsentation")) {
                start = action;
            }
        }
        QVERIFY(start);
        QCOMPARE(start->shortcut(), QKeySequence(Qt::Key_F11));
        start->trigger();
        PresentationView *view = f.form.Presentation();
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QVERIFY(view->windowState() & Qt::WindowFullScreen);

        // A click a little off crossing (2, 2) blocks it, in the window too.
        const QPointF at = view->PositionOf(2, 2);
        QTest::mouseClick(view, Qt::LeftButton, {}, (at + QPointF(7, -5)).toPoint());
        QCOMPARE(f.count->text(), QStringLiteral("152"));
        QImage shown = view->grab().toImage();
        QCOMPARE(shown.pixel(at.toPoint()), LatticeColors::Red);
        // Lines at least 3 pixels wide.
        const QPointF a = view->PositionOf(0, 0);
        const QPointF b = view->PositionOf(1, 0);
        int dark = 0;
        for (int dy = -6; dy <= 6; ++dy) {
            dark += qGray(shown.pixel(int((a.x() + b.x()) / 2), int(a.y()) + dy)) < 128;
        }
        QVERIFY2(dark >= 3, qPrintable(QString::number(dark)));
        // The count in large type, top left: dark pixels there.
        int text = 0;
        for (int y = 0; y < view->height() / 8; ++y) {
            for (int x = 0; x < view->width() / 6; ++x) {
                text += qGray(shown.pixel(x, y)) < 128;
            }
        }
        QVERIFY(text > 100);

        // The keyboard: the ring from the start, right, right, up, up, Space frees it.
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Up, Qt::Key_Up}) {
            QTest::keyClick(view, key);
        }
        QTest::keyClick(view, Qt::Key_Space);
        QCOMPARE(f.count->text(), QStringLiteral("321"));
        QTest::keyClick(view, Qt::Key_Space);
        QCOMPARE(f.count->text(), QStringLiteral("152"));
        // A change in the window shows in the view.
        ShownForm::Type(f.spinX, QStringLiteral("5"));
        QVERIFY(view->CrossingAt(view->PositionOf(5, 4)) == (trassola::CrossingIndex{5, 4}));

        QTest::keyClick(view, Qt::Key_Escape);
        QTRY_VERIFY(f.form.Presentation() == nullptr);
        QCOMPARE(f.count->text(), QString::number(f.form.LatticeState().GoalPaths()));
        QVERIFY(!f.form.LatticeState().At(2, 2).Open);
        QCOMPARE(f.form.LatticeState().SizeX(), 5);
    }
};

QTEST_MAIN(TestPresentation)
#include "tst_presentation.moc"
