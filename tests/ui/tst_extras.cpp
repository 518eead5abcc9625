// SPDX-License-Identifier: GPL-3.0-or-later
#include "formfixture.h"
#include "geometry.h"
#include "latticepicture.h"
#include "layers.h"

#include <QClipboard>
#include <QtTest>

// The random path, the keyboard and copying the picture.
class TestExtras : public QObject {
    Q_OBJECT

private:
    static QPushButton *RandomButton(ShownForm &f) {
        return f.form.findChild<QPushButton *>(QStringLiteral("Button3"));
    }

    // Checks the path on show: a path of the grid from start to goal, drawn blue and three
    // pixels wide along every step, under the start and goal markers.
    static void VerifyPathDrawn(const ShownForm &f) {
        const auto &path = f.form.RandomPathShown();
        QVERIFY(path.size() >= 2);
        QCOMPARE(path.front(), (trassola::CrossingIndex{0, 0}));
        QCOMPARE(path.back(), (trassola::CrossingIndex{f.form.LatticeState().SizeX(),
                                                       f.form.LatticeState().SizeY()}));
        const QImage image = Shown(f.area);
        for (std::size_t k = 1; k < path.size(); ++k) {
            const int dx = path[k].x - path[k - 1].x;
            const int dy = path[k].y - path[k - 1].y;
            QVERIFY((dx == 1 && dy == 0) || (dx == 0 && dy == 1) || (dx == 1 && dy == 1));
            QVERIFY(f.form.LatticeState().At(path[k].x, path[k].y).Open);
            const QPoint mid = (PixelOf(f, path[k - 1]) + PixelOf(f, path[k])) / 2;
            QCOMPARE(image.pixel(mid), LatticeColors::Blue);
            const QPoint across = dy == 0 ? QPoint(0, 1) : QPoint(1, 0);
            QCOMPARE(image.pixel(mid + across), LatticeColors::Blue);
            QCOMPARE(image.pixel(mid - across), LatticeColors::Blue);
            if (dx == 0 || dy == 0) {
                QVERIFY(image.pixel(mid + 2 * across) != LatticeColors::Blue);
                QVERIFY(image.pixel(mid - 2 * across) != LatticeColors::Blue);
            }
        }
        QCOMPARE(image.pixel(PixelOf(f, path.front())), LatticeColors::Yellow);
        QCOMPARE(image.pixel(PixelOf(f, path.back())), LatticeColors::Green);
    }

private slots:
    void randomPathIsDrawnAndStaysUntilAChange() {
        ShownForm f;
        QCOMPARE(RandomButton(f)->text(), QStringLiteral("Zufälliger Weg"));
        QCOMPARE(RandomButton(f)->geometry(), QRect(24, 368, 137, 25));
        QCOMPARE(CountPixels(Shown(f.area), LatticeColors::Blue), 0);
        QTest::mouseClick(RandomButton(f), Qt::LeftButton);
        VerifyPathDrawn(f);
        const auto first = f.form.RandomPathShown();

        // Paints, hovering and selecting the family already selected keep it.
        f.area->repaint();
        QTest::mouseMove(f.area, QPoint(300, 300));
        ShownForm::Select(f.delannoy);
        QCOMPARE(f.form.RandomPathShown(), first);

        // New presses draw new paths.
        bool changed = false;
        for (int i = 0; i < 10 && !changed; ++i) {
            QTest::mouseClick(RandomButton(f), Qt::LeftButton);
            changed = f.form.RandomPathShown() != first;
        }
        QVERIFY(changed);
        VerifyPathDrawn(f);
    }

    void anyChangeDropsThePath_data() {
        QTest::addColumn<int>("change");
        QTest::newRow("block") << 0;
        QTest::newRow("size") << 1;
        QTest::newRow("family") << 2;
        QTest::newRow("reset") << 3;
    }

    void anyChangeDropsThePath() {
        QFETCH(int, change);
        ShownForm f;
        QTest::mouseClick(RandomButton(f), Qt::LeftButton);
        QVERIFY(!f.form.RandomPathShown().empty());
        switch (change) {
        case 0:
            QTest::mouseClick(f.area, Qt::LeftButton, {}, QPoint(300, 200));
            break;
        case 1:
            ShownForm::Type(f.spinY, QStringLiteral("5"));
            break;
        case 2:
            ShownForm::Select(f.schroeder);
            break;
        default:
            QTest::mouseClick(f.reset, Qt::LeftButton);
        }
        QVERIFY(f.form.RandomPathShown().empty());
        QCOMPARE(CountPixels(Shown(f.area), LatticeColors::Blue), 0);
    }

    void noPathWhenTheCountIsZero() {
        ShownForm f;
        QTest::mouseClick(f.area, Qt::LeftButton, {}, QPoint(500, 100)); // the goal
        QCOMPARE(f.count->text(), QStringLiteral("0"));
        QTest::mouseClick(RandomButton(f), Qt::LeftButton);
        QVERIFY(f.form.RandomPathShown().empty());
        QCOMPARE(CountPixels(Shown(f.area), LatticeColors::Blue), 0);
    }

    void keyboardFromTabToToggle() {
        ShownForm f;
        QCOMPARE(CountPixels(Shown(f.area), LatticeColors::Blue), 0); // no focus, no ring
        RandomButton(f)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(RandomButton(f), Qt::Key_Tab);
        QVERIFY(f.area->hasFocus());
        QImage image = Shown(f.area);
        QVERIFY(CountPixels(image, LatticeColors::Blue) > 0);
        QCOMPARE(image.pixel(100 + 12, 500), LatticeColors::Blue); // the ring around (0, 0)
        QCOMPARE(image.pixel(100, 500), LatticeColors::Yellow);

        for (Qt::Key key :
             {Qt::Key_Left, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Up, Qt::Key_Up}) {
            QTest::keyClick(f.area, key);
        }
        QCOMPARE(f.form.CursorCrossing(), (trassola::CrossingIndex{2, 2}));
        QTest::keyClick(f.area, Qt::Key_Space);
        QCOMPARE(f.count->text(), QStringLiteral("152"));
        image = Shown(f.area);
        QCOMPARE(image.pixel(300, 300), LatticeColors::Red);
        QCOMPARE(image.pixel(300, 300 - 12), LatticeColors::Blue);
        QTest::keyClick(f.area, Qt::Key_Return);
        QCOMPARE(f.count->text(), QStringLiteral("321"));
        QTest::keyClick(f.area, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(f.count->text(), QStringLiteral("152"));

        // The cursor stays inside a grid that shrinks.
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(f.area, Qt::Key_Right);
        }
        QCOMPARE(f.form.CursorCrossing(), (trassola::CrossingIndex{4, 2}));
        f.spinX->setValue(3);
        QCOMPARE(f.form.CursorCrossing(), (trassola::CrossingIndex{3, 2}));

        // Leaving the area takes the ring away.
        f.reset->setFocus(Qt::TabFocusReason);
        QCOMPARE(CountPixels(Shown(f.area), LatticeColors::Blue), 0);
    }

    void copyPutsThePictureOnTheClipboard() {
        ShownForm f;
        QTest::mouseClick(f.area, Qt::LeftButton, {}, QPoint(300, 300));
        QTest::mouseClick(RandomButton(f), Qt::LeftButton); // the button keeps the focus
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(RandomButton(f), Qt::Key_C, Qt::ControlModifier);
        const QImage copied =
            QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(copied.size(), QSize(600, 600));
        QCOMPARE(copied, Shown(f.area));
        QVERIFY(CountPixels(copied, LatticeColors::Blue) > 0);
    }

    // A click gives the area the focus, committing a spinner's edit first, and shows no
    // ring; the keyboard then works the area, and Ctrl+C copies the picture.
    void aClickGivesTheAreaTheFocusWithoutARing() {
        ShownForm f;
        ShownForm::Type(f.spinX, QStringLiteral("30"), false);
        QVERIFY(f.spinX->hasFocus());
        const QImage before = Shown(f.area);
        QTest::mouseClick(f.area, Qt::LeftButton, {}, QPoint(22, 578)); // the start at 25 × 4
        QVERIFY(f.area->hasFocus());
        QCOMPARE(f.spinX->text(), QStringLiteral("25"));
        QCOMPARE(f.form.LatticeState().SizeX(), 25);
        QVERIFY(!f.area->FocusVisible());
        // Clicking the start changes nothing visible, focus or not.
        QCOMPARE(Shown(f.area), before);
        QCOMPARE(CountPixels(Shown(f.area), LatticeColors::Blue), 0);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(f.form.LatticeState().SizeY(), 4); // the ring moved, not the size
        QCOMPARE(f.form.CursorCrossing(), (trassola::CrossingIndex{0, 1}));
        QVERIFY(f.area->FocusVisible());
        QVERIFY(CountPixels(Shown(f.area), LatticeColors::Blue) > 0);

        // A second click hides the ring again.
        QTest::mouseClick(f.area, Qt::LeftButton, {}, QPoint(300, 5));
        QVERIFY(!f.area->FocusVisible());
        QCOMPARE(CountPixels(Shown(f.area), LatticeColors::Blue), 0);
    }

    void copyLeavesOutTheRingButKeepsThePath() {
        ShownForm f;
        QTest::mouseClick(RandomButton(f), Qt::LeftButton);
        f.area->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.area, Qt::Key_Right);
        QVERIFY(f.area->FocusVisible());
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        const QImage copied =
            QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        const QImage expected =
            PaintLattice(f.form.LatticeState(), QSize(600, 600),
                         LatticeOverlay{f.form.RandomPathShown(), std::nullopt});
        QCOMPARE(copied, expected);
        QVERIFY(Shown(f.area) != copied); // the screen does show the ring
    }

    void inSchroederModeTheRingStaysOnDrawnCrossings() {
        ShownForm f;
        ShownForm::Select(f.schroeder);
        f.area->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.area, Qt::Key_Up); // (0, 1) lies above the diagonal
        QCOMPARE(f.form.CursorCrossing(), (trassola::CrossingIndex{0, 0}));
        QTest::keyClick(f.area, Qt::Key_Right);
        QTest::keyClick(f.area, Qt::Key_Up);
        QTest::keyClick(f.area, Qt::Key_Up);
        QTest::keyClick(f.area, Qt::Key_Left);
        QCOMPARE(f.form.CursorCrossing(), (trassola::CrossingIndex{1, 1}));
        // A ring left above the diagonal by Delannoy mode comes down onto it.
        ShownForm::Select(f.delannoy);
        f.area->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.area, Qt::Key_Up);
        QTest::keyClick(f.area, Qt::Key_Up);
        QCOMPARE(f.form.CursorCrossing(), (trassola::CrossingIndex{1, 3}));
        ShownForm::Select(f.schroeder);
        QCOMPARE(f.form.CursorCrossing(), (trassola::CrossingIndex{1, 1}));
        f.area->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.area, Qt::Key_Space);
        QVERIFY(!f.form.LatticeState().At(1, 1).Open);
        QVERIFY(f.form.LatticeState().At(1, 3).Open);
    }

    void figuresFollowTheRingWhileTheKeyboardDrives() {
        ShownForm f;
        auto *info = f.form.findChild<QLabel *>(QStringLiteral("Label5"));
        QTest::mouseMove(f.area, QPoint(5, 5)); // a move to where the pointer is sends none
        QTest::mouseMove(f.area, QPoint(300, 300));
        QVERIFY(info->text().startsWith(QStringLiteral("Kreuzung (2, 2)")));
        f.area->setFocus(Qt::TabFocusReason); // the ring shows at the next paint
        QTRY_VERIFY(info->text().startsWith(QStringLiteral("Kreuzung (0, 0)")));
        QTest::keyClick(f.area, Qt::Key_Right);
        QVERIFY(info->text().startsWith(QStringLiteral("Kreuzung (1, 0)")));
        // The pointer takes over as soon as it moves.
        QTest::mouseMove(f.area, QPoint(400, 300));
        QVERIFY(info->text().startsWith(QStringLiteral("Kreuzung (3, 2)")));
    }

    // The pointer stays where it is while the grid changes under it.
    void figuresAreMappedAfreshAtEveryRefresh() {
        ShownForm f;
        auto *info = f.form.findChild<QLabel *>(QStringLiteral("Label5"));
        QTest::mouseMove(f.area, QPoint(5, 5)); // a move to where the pointer is sends none
        QTest::mouseMove(f.area, QPoint(300, 300));
        QVERIFY(info->text().startsWith(QStringLiteral("Kreuzung (2, 2)")));
        f.spinX->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.spinX, Qt::Key_Up); // 5 × 4: x = 300 / 85 - 1 = 2.53
        QVERIFY2(info->text().startsWith(QStringLiteral("Kreuzung (3, 2)")),
                 qPrintable(info->text()));
    }

    // The handlers are the entry points: called directly, each does its whole work.
    void handlersWorkWhenCalledDirectly() {
        ShownForm f;
        auto *info = f.form.findChild<QLabel *>(QStringLiteral("Label5"));
        f.form.PaintBox1MouseDown(Qt::LeftButton, {}, QPoint(300, 300));
        QCOMPARE(f.count->text(), QStringLiteral("152"));
        QVERIFY2(info->text().startsWith(QStringLiteral("Kreuzung (2, 2)\ngesperrt")),
                 qPrintable(info->text()));
        // A key the area does not use goes on to the window; one it uses stops there.
        f.area->setFocus(Qt::TabFocusReason);
        QKeyEvent unused(QEvent::KeyPress, Qt::Key_F7, Qt::NoModifier);
        QCoreApplication::sendEvent(f.area, &unused);
        QVERIFY(!unused.isAccepted());
        QKeyEvent used(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QCoreApplication::sendEvent(f.area, &used);
        QVERIFY(used.isAccepted());
        QCOMPARE(f.form.CursorCrossing(), (trassola::CrossingIndex{3, 2}));
    }
};

QTEST_MAIN(TestExtras)
#include "tst_extras.moc"
