// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a screen smaller than its stored size: a 1366 × 768 laptop at 150 %
// (QT_SCALE_FACTOR and the offscreen screen set per run by CTest), 910 × 512 logical
// pixels. It shrinks onto the screen, the panel scrolls so that the keyboard reaches every
// control, and the smaller drawing area still maps clicks to the crossings drawn.

#include "formfixture.h"
#include "layers.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

class TestSmallScreen : public QObject {
    Q_OBJECT

private slots:
    void theWindowFitsTheScreen() {
        ShownForm f;
        QTRY_VERIFY(f.form.screen()->availableGeometry().contains(f.form.frameGeometry()));
        QVERIFY(f.form.height() < 600);
        // The whole lattice, start to goal, lies in the drawing area.
        const QRect area = f.area->rect();
        QVERIFY(area.contains(PixelOf(f, 0, 0)) && area.contains(PixelOf(f, 4, 4)));
        QVERIFY(f.area->mapTo(&f.form, QPoint(0, f.area->height())).y() <= f.form.height());
    }

    void tabReachesEveryControlInView() {
        ShownForm f;
        QTRY_VERIFY(f.form.height() < 600);
        auto *panel = f.form.findChild<QScrollArea *>(QStringLiteral("PanelArea"));
        QVERIFY(panel != nullptr && panel->verticalScrollBar()->isVisible());
        f.spinX->setFocus(Qt::TabFocusReason);
        QSet<QWidget *> seen;
        for (int i = 0; i < 12; ++i) {
            QWidget *focused = QApplication::focusWidget();
            QVERIFY(focused != nullptr);
            if (panel->widget()->isAncestorOf(focused)) {
                const QRect shown(focused->mapTo(panel->viewport(), QPoint(0, 0)), focused->size());
                QVERIFY2(panel->viewport()->rect().contains(shown),
                         qPrintable(focused->objectName()));
                seen << focused;
            }
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        for (QWidget *control : std::initializer_list<QWidget *>{
                 f.spinX, f.spinY, f.reset, f.delannoy,
                 f.form.findChild<QWidget *>(QStringLiteral("Button3"))}) {
            QVERIFY2(seen.contains(control) || seen.contains(control->focusProxy()),
                     qPrintable(control->objectName()));
        }
    }

    void clicksHitTheCrossingsDrawn() {
        ShownForm f;
        QTRY_VERIFY(f.form.height() < 600);
        // Delannoy 4 × 4: 321 paths, 321 − D(2, 2) · D(2, 2) = 152 with (2, 2) blocked and
        // 321 − D(3, 1) · D(1, 3) = 272 with (3, 1).
        QTest::mouseClick(f.area, Qt::LeftButton, {}, PixelOf(f, 2, 2));
        QCOMPARE(f.count->text(), QStringLiteral("152"));
        QTest::mouseClick(f.area, Qt::LeftButton, {}, PixelOf(f, 2, 2));
        QTest::mouseClick(f.area, Qt::LeftButton, {}, PixelOf(f, 3, 1));
        QCOMPARE(f.count->text(), QStringLiteral("272"));
    }
};

QTEST_MAIN(TestSmallScreen)
#include "tst_smallscreen.moc"
