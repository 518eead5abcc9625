// SPDX-License-Identifier: GPL-3.0-or-later
// The tool windows as panels at the window's right, on the screen CTest sets per run
// (1024 × 768; 1366 × 768 at 150 %, 910 × 512 logical pixels; 1920 × 1080): beside the
// menus, the panel, the drawing area and each other, never over them, all on the screen,
// the whole lattice still in view; the window widens for them where the screen has room
// and gives the width back when they close. Floating, they keep clear of the window and of
// each other where the screen has room.

#include "distributionwindow.h"
#include "formfixture.h"
#include "inclusionwindow.h"
#include "pathwindow.h"
#include "stepwindow.h"

#include <QAbstractButton>
#include <QDockWidget>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QtTest>

namespace {

QRect Global(const QWidget *widget) {
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

QDockWidget *DockOf(const QWidget *tool) {
    return qobject_cast<QDockWidget *>(tool->parentWidget());
}

// What the four shortcuts open: the step by step (F5), the inclusion and exclusion
// (Ctrl+I), the path by number (Ctrl+G), the distribution (Ctrl+J).
std::vector<QDockWidget *> OpenAll(ShownForm &f) {
    QTest::keyClick(&f.form, Qt::Key_F5);
    QTest::keyClick(&f.form, Qt::Key_I, Qt::ControlModifier);
    QTest::keyClick(&f.form, Qt::Key_G, Qt::ControlModifier);
    QTest::keyClick(&f.form, Qt::Key_J, Qt::ControlModifier);
    return {DockOf(f.form.Stepping()), DockOf(f.form.Inclusion()), DockOf(f.form.Paths()),
            DockOf(f.form.Distribution())};
}

QAbstractButton *Button(QDockWidget *dock, const char *name) {
    return dock->findChild<QAbstractButton *>(QLatin1String(name));
}

} // namespace

class TestPanels : public QObject {
    Q_OBJECT

private slots:
    void panelsLieBesideTheWindowsParts() {
        ShownForm f;
        const QRect available = f.form.screen()->availableGeometry();
        QTRY_VERIFY(available.contains(f.form.frameGeometry()));
        const QRect before = f.form.frameGeometry();
        const QSize areaBefore = f.area->size();

        const std::vector<QDockWidget *> docks = OpenAll(f);
        for (QDockWidget *dock : docks) {
            QVERIFY(dock != nullptr && dock->isVisible() && !dock->isFloating());
            QCOMPARE(f.form.dockWidgetArea(dock), Qt::RightDockWidgetArea);
        }
        // The parts the panels must leave free, the panel's controls as far as its scroll
        // area shows them.
        auto *panel = f.form.findChild<QScrollArea *>(QStringLiteral("PanelArea"));
        std::vector<std::pair<QString, QRect>> parts{
            {QStringLiteral("menu bar"), Global(f.form.menuBar())},
            {QStringLiteral("panel"), Global(panel)},
            {QStringLiteral("drawing area"), Global(f.area)}};
        for (const QWidget *control : panel->widget()->findChildren<QWidget *>()) {
            const QString name = control->objectName();
            if ((name.startsWith(QStringLiteral("Label")) ||
                 name.startsWith(QStringLiteral("SpinEdit"))) &&
                control->isVisible()) {
                const QRect shown = Global(control) & Global(panel->viewport());
                if (!shown.isEmpty()) {
                    parts.emplace_back(name, shown);
                }
            }
        }
        // A panel behind a tab lies outside the window, its tab in a panel shown.
        std::vector<QDockWidget *> shown;
        for (QDockWidget *dock : docks) {
            if (f.form.rect().intersects(dock->geometry())) {
                shown.push_back(dock);
            } else {
                const QList<QDockWidget *> tabs = f.form.tabifiedDockWidgets(dock);
                QVERIFY2(std::any_of(tabs.begin(), tabs.end(),
                                     [&f](QDockWidget *tab) {
                                         return f.form.rect().intersects(tab->geometry());
                                     }),
                         qPrintable(dock->objectName()));
            }
        }
        QVERIFY(!shown.empty());
        for (QDockWidget *dock : shown) {
            const QRect rect = Global(dock);
            QVERIFY2(available.contains(rect), qPrintable(dock->objectName()));
            // Each panel's controls get at least their least size.
            QVERIFY2(dock->width() >= dock->minimumSizeHint().width() &&
                         dock->height() >= dock->minimumSizeHint().height(),
                     qPrintable(dock->objectName()));
            for (const auto &[name, part] : parts) {
                QVERIFY2(!rect.intersects(part),
                         qPrintable(dock->objectName() + QStringLiteral(" over ") + name));
            }
            for (QDockWidget *other : shown) {
                QVERIFY2(other == dock || !rect.intersects(Global(other)),
                         qPrintable(dock->objectName() + QStringLiteral(" over ") +
                                    other->objectName()));
            }
        }
        QVERIFY(available.contains(f.form.frameGeometry()));
        // The frame stayed where it was: only its inside changed.
        QCOMPARE(f.form.frameGeometry().topLeft(), before.topLeft());
        // The whole lattice, start to goal, in the drawing area.
        const QRect area = f.area->rect();
        QVERIFY(area.contains(PixelOf(f, 0, 0)) && area.contains(PixelOf(f, 4, 4)));

        // Where the screen has room for the panels right of the window, the window took them
        // on and the drawing area kept its size.
        int panelsWidth = 0;
        for (QDockWidget *dock : shown) {
            panelsWidth = std::max(panelsWidth, dock->width());
        }
        if (available.right() + 1 - before.right() - 1 >= panelsWidth + 16) {
            QVERIFY(f.form.width() > before.width());
            QCOMPARE(f.area->size(), areaBefore);
        }

        // Closed, each its own way (Esc, the panel's close button, the tool's close, the
        // menu item), they give the width back.
        QTest::keyClick(f.form.Stepping(), Qt::Key_Escape);
        QVERIFY(!docks[0]->isVisible());
        QTest::mouseClick(Button(docks[1], "qt_dockwidget_closebutton"), Qt::LeftButton);
        QVERIFY(!docks[1]->isVisible() && !f.form.Inclusion()->isVisible());
        f.form.Paths()->close();
        QVERIFY(!docks[2]->isVisible());
        QTest::keyClick(&f.form, Qt::Key_J, Qt::ControlModifier);
        QVERIFY(!docks[3]->isVisible());
        QTRY_COMPARE(f.form.frameGeometry(), before);
        QCOMPARE(f.area->size(), areaBefore);
    }

    // The panel's close button ends the stepping as Esc does: the animation stops and the
    // picture loses the step; opened again, the panel is back beside the window.
    void closingThePanelEndsTheStepping() {
        ShownForm f;
        QTest::keyClick(&f.form, Qt::Key_F5);
        StepWindow *steps = f.form.Stepping();
        steps->SetPlaying(true);
        QVERIFY(!f.form.ExportScene().numbers.empty());
        QTest::mouseClick(Button(DockOf(steps), "qt_dockwidget_closebutton"), Qt::LeftButton);
        QVERIFY(!steps->isVisible() && !steps->Playing());
        QVERIFY(f.form.ExportScene().numbers.empty());
        QTest::keyClick(&f.form, Qt::Key_F5);
        QVERIFY(steps->isVisible() && DockOf(steps)->isVisible() && !DockOf(steps)->isFloating());
        QVERIFY(!f.form.ExportScene().numbers.empty());
    }

    // The goal's sum on a 25 × 19 grid (three terms of 16 digits) wraps: the panel keeps
    // its width and the drawing area its size.
    void aLongSumKeepsThePanelsWidth() {
        ShownForm f;
        ShownForm::Type(f.spinX, QStringLiteral("25"));
        ShownForm::Type(f.spinY, QStringLiteral("19"));
        QTest::keyClick(&f.form, Qt::Key_F5);
        StepWindow *steps = f.form.Stepping();
        const int width = DockOf(steps)->width();
        const QSize area = f.area->size();
        steps->GoTo(steps->Steps().size() - 1);
        QVERIFY(steps->SumText().size() > 60);
        QApplication::processEvents();
        QCOMPARE(DockOf(steps)->width(), width);
        QCOMPARE(f.area->size(), area);
    }

    // Docked in the window, the step view's keys are its own: while the lattice has the
    // keyboard, its arrows move the ring and do not step.
    void theLatticeKeepsItsKeys() {
        ShownForm f;
        QTest::keyClick(&f.form, Qt::Key_F5);
        StepWindow *steps = f.form.Stepping();
        QVERIFY(steps->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == steps);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(steps->Index(), std::size_t{1});
        f.area->setFocus(Qt::TabFocusReason);
        const trassola::CrossingIndex ring = f.form.CursorCrossing();
        QTest::keyClick(f.area, Qt::Key_Right);
        QCOMPARE(steps->Index(), std::size_t{1});
        QCOMPARE(f.form.CursorCrossing().x, ring.x + 1);
    }

    // However small the window is made, every control of its panel stays in view, unscrolled,
    // and the drawing area keeps its least width, with the four panels docked too (which
    // took it to 0 pixels at 440 × 900); and the stored size is the window's again.
    void theWindowKeepsItsControlsAndALattice() {
        ShownForm f;
        auto *panel = f.form.findChild<QScrollArea *>(QStringLiteral("PanelArea"));
        // As the window opens: 784 × 600 inside, a 600 × 600 drawing area, on a screen
        // that has room for it.
        const QSize stored = f.form.size();
        const QSize areaAtStart = f.area->size();
        const QSize centralAtStart = f.form.centralWidget()->size();
        const auto checkControls = [&](const char *when) {
            QApplication::processEvents();
            const QRect inView = Global(panel->viewport());
            // The two sizes, Reset, the two families and Random path.
            for (const char *name :
                 {"SpinEdit1", "SpinEdit2", "Button2", "RadioButton1", "RadioButton2", "Button3"}) {
                const auto *control = panel->widget()->findChild<QWidget *>(QLatin1String(name));
                QVERIFY2(control != nullptr && control->isVisible() &&
                             inView.contains(Global(control)),
                         qPrintable(QLatin1String(name) + QStringLiteral(" out of view ") +
                                    QString::fromLatin1(when)));
            }
            QVERIFY2(f.area->width() >= 240 && f.area->height() >= 240, when);
            QVERIFY2(Global(&f.form).contains(Global(f.area)), when);
        };
        f.form.resize(760, 280);
        QVERIFY(f.form.height() > 280);
        checkControls("at 760 × 280");
        f.form.resize(stored);
        const std::vector<QDockWidget *> docks = OpenAll(f);
        f.form.resize(440, 900);
        checkControls("at 440 × 900 with the panels");
        for (QDockWidget *dock : docks) {
            QVERIFY2(dock->isFloating() || !dock->isVisible() ||
                         Global(&f.form).contains(Global(dock)) ||
                         !f.form.rect().intersects(dock->geometry()),
                     qPrintable(dock->objectName()));
        }
        for (QDockWidget *dock : docks) {
            dock->close();
        }
        QApplication::processEvents();
        f.form.resize(stored);
        QTRY_COMPARE(f.area->size(), areaAtStart);
        QCOMPARE(f.form.centralWidget()->size(), centralAtStart);
    }

    // Where the screen leaves no room right of the window for a panel beside a drawing area of
    // its least size, the panel gives way: it floats beside the window, and the frame stays.
    void aPanelWithoutRoomFloats() {
        ShownForm f;
        const QRect available = f.form.screen()->availableGeometry();
        f.form.move(available.right() + 1 - f.form.frameGeometry().width(),
                    f.form.frameGeometry().top());
        QTRY_COMPARE(f.form.frameGeometry().right(), available.right());
        const QRect before = f.form.frameGeometry();
        const QSize area = f.area->size();
        QTest::keyClick(&f.form, Qt::Key_G, Qt::ControlModifier);
        QDockWidget *dock = DockOf(f.form.Paths());
        QTRY_VERIFY(dock->isVisible() && dock->isFloating());
        QCOMPARE(f.form.frameGeometry(), before);
        QVERIFY(available.contains(dock->frameGeometry()));
        QCOMPARE(f.area->size(), area);
    }

    void floatingPanelsKeepClear() {
        ShownForm f;
        const QRect available = f.form.screen()->availableGeometry();
        QTRY_VERIFY(available.contains(f.form.frameGeometry()));
        const QRect before = f.form.frameGeometry();
        QTest::keyClick(&f.form, Qt::Key_F5);
        QTest::keyClick(&f.form, Qt::Key_G, Qt::ControlModifier);
        const std::vector<QDockWidget *> docks{DockOf(f.form.Stepping()), DockOf(f.form.Paths())};
        for (QDockWidget *dock : docks) {
            QTest::mouseClick(Button(dock, "qt_dockwidget_floatbutton"), Qt::LeftButton);
            QTRY_VERIFY(dock->isFloating() && dock->isVisible());
        }
        // No panel docked: the window is as it was.
        QTRY_COMPARE(f.form.frameGeometry(), before);
        const QRect step = docks[0]->frameGeometry();
        const QRect path = docks[1]->frameGeometry();
        QVERIFY(step.width() >= docks[0]->minimumSizeHint().width() &&
                path.height() >= docks[1]->minimumSizeHint().height());
        // Room for both, one above the other, beside the window on either side, or at least
        // on the screen.
        const int widest = std::max(step.width(), path.width());
        const bool high = before.top() + step.height() + path.height() + 16 <= available.bottom();
        const bool beside = std::max(available.right() - before.right(),
                                     before.left() - available.left()) > widest + 16;
        if (high) {
            QVERIFY(!step.intersects(path));
            QVERIFY(available.contains(step) && available.contains(path));
        }
        if (high && beside) {
            QVERIFY(!step.intersects(before) && !path.intersects(before));
        }
        // Esc in a floating panel still ends it.
        docks[0]->activateWindow();
        QTest::keyClick(f.form.Stepping(), Qt::Key_Escape);
        QVERIFY(!docks[0]->isVisible());
    }
};

QTEST_MAIN(TestPanels)
#include "tst_panels.moc"
