// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo: each edit is one step named in the menu, and after any mix of edits,
// undos and redos the window shows exactly what a fresh window shows after replaying the
// edits then in effect: the same count, picture, figures and spinners.

#include "formfixture.h"
#include "layers.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QtTest>

#include <random>
#include <variant>

namespace {

// One edit as the user makes it.
struct Toggle {
    int x, y;
};
struct Reset {};
struct Size {
    int spinner;
    QString typed;
};
struct Family {
    bool schroeder;
};
using Edit = std::variant<Toggle, Reset, Size, Family>;

void Apply(ShownForm &f, const Edit &edit) {
    if (const auto *t = std::get_if<Toggle>(&edit)) {
        const trassola::Geometry g(600, 600, f.form.LatticeState().SizeX(),
                                   f.form.LatticeState().SizeY());
        const trassola::PixelPoint p = g.CrossingPixel(t->x, t->y);
        f.form.PaintBox1MouseDown(Qt::LeftButton, {}, QPoint(p.x, p.y));
    } else if (std::holds_alternative<Reset>(edit)) {
        QTest::mouseClick(f.reset, Qt::LeftButton);
    } else if (const auto *s = std::get_if<Size>(&edit)) {
        ShownForm::Type(s->spinner == 0 ? f.spinX : f.spinY, s->typed);
    } else {
        ShownForm::Select(std::get<Family>(edit).schroeder ? f.schroeder : f.delannoy);
    }
}

QAction *MenuAction(TForm1 &form, const QString &startsWith) {
    for (QAction *action : form.menuBar()->findChildren<QAction *>()) {
        if (action->text().remove(u'&').startsWith(startsWith)) {
            return action;
        }
    }
    return nullptr;
}

} // namespace

class TestUndo : public QObject {
    Q_OBJECT

private slots:
    // Whoever the model tells of a change finds every count current: the paths to each
    // crossing and on to the goal, after edits, undos, redos and a restart alike.
    void theModelCountsBeforeItTells() {
        GridModel model;
        int told = 0;
        QObject::connect(&model, &GridModel::changed, [&model, &told] {
            trassola::Lattice fresh;
            trassola::Apply(model.State(), fresh);
            fresh.Count();
            fresh.CountToGoal();
            const trassola::Lattice &shown = model.Lattice();
            for (int x = 0; x <= shown.SizeX(); ++x) {
                for (int y = 0; y <= shown.SizeY(); ++y) {
                    QCOMPARE(shown.At(x, y).Paths, fresh.At(x, y).Paths);
                    QCOMPARE(shown.PathsToGoal(x, y), fresh.PathsToGoal(x, y));
                }
            }
            ++told;
        });
        std::mt19937 random(5);
        for (int i = 0; i < 300; ++i) {
            switch (random() % 7) {
            case 0:
                model.SetSize(1 + int(random() % 25), 1 + int(random() % 25));
                break;
            case 1:
                model.SetFamily(static_cast<trassola::Family>(random() % 4));
                break;
            case 2:
                model.Reset();
                break;
            case 3:
                model.UndoStack()->undo();
                break;
            case 4:
                model.UndoStack()->redo();
                break;
            default:
                model.Toggle({int(random() % 8), int(random() % 8)});
            }
        }
        trassola::GridState state;
        state.sizeX = 9;
        state.blocked[3][2] = true;
        model.Restart(state);
        QCOMPARE(model.Lattice().GoalPaths(), model.Lattice().At(9, 4).Paths);
        QVERIFY(told > 200);
    }

    void eachEditIsOneNamedStep() {
        ShownForm f;
        QAction *undo = MenuAction(f.form, QStringLiteral("Rückgängig"));
        QAction *redo = MenuAction(f.form, QStringLiteral("Wiederholen"));
        QVERIFY(undo && redo);
        QVERIFY(!undo->isEnabled());
        QCOMPARE(undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(redo->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                      QKeySequence(Qt::CTRL | Qt::Key_Y)}));

        QTest::mouseClick(f.area, Qt::LeftButton, {}, QPoint(300, 300));
        QCOMPARE(f.form.Model().UndoStack()->count(), 1);
        QCOMPARE(undo->text().remove(u'&'), QStringLiteral("Rückgängig: Kreuzung (2, 2) sperren"));
        QTest::mouseClick(f.reset, Qt::LeftButton);
        QCOMPARE(undo->text().remove(u'&'), QStringLiteral("Rückgängig: Zurücksetzen"));
        ShownForm::Type(f.spinX, QStringLiteral("5"));
        QCOMPARE(undo->text().remove(u'&'), QStringLiteral("Rückgängig: Größe 5 × 4"));

        // Ctrl+Z in the drawing area undoes the size, and the spinner follows.
        f.area->setFocus();
        QTest::keyClick(f.area, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.spinX->text(), QStringLiteral("4"));
        QCOMPARE(redo->text().remove(u'&'), QStringLiteral("Wiederholen: Größe 5 × 4"));
        // Undoing the reset brings the block back.
        undo->trigger();
        QVERIFY(!f.form.LatticeState().At(2, 2).Open);
        QCOMPARE(f.count->text(), QStringLiteral("152"));
        QTest::keyClick(f.area, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(f.count->text(), QStringLiteral("321"));
        QTest::keyClick(f.area, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.spinX->text(), QStringLiteral("5"));
        QCOMPARE(f.count->text(), QStringLiteral("681"));
    }

    // "1" then "2" for 12 is one step, and undoing it sets the spinner back without a
    // change event of its own.
    void aTypedNumberIsOneStep() {
        ShownForm f;
        QUndoStack *stack = f.form.Model().UndoStack();
        ShownForm::Type(f.spinY, QStringLiteral("12"));
        QCOMPARE(f.form.LatticeState().SizeY(), 12);
        QCOMPARE(stack->count(), 1);
        QSignalSpy changes(f.spinY, &SpinEdit::changed);
        stack->undo();
        QCOMPARE(f.spinY->text(), QStringLiteral("4"));
        QCOMPARE(f.form.LatticeState().SizeY(), 4);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(stack->count(), 1);
        // Retyping the size in use leaves no step behind; arrows are a step each.
        ShownForm::Type(f.spinY, QStringLiteral("4"));
        QCOMPARE(stack->count(), 0);
        f.spinY->setFocus();
        QTest::keyClick(f.spinY, Qt::Key_Up);
        QTest::keyClick(f.spinY, Qt::Key_Up);
        QCOMPARE(stack->count(), 2);
    }

    // Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y reach the grid's history from every focusable field
    // of the window once a typed size is committed (by Enter, or by Tab and back); a
    // spinner keeps them only while it holds typing of its own to undo or redo.
    void undoKeysReachTheGridFromEveryField_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("enter");
        for (const char *field : {"SpinEdit1", "SpinEdit2", "Button2", "RadioButton1",
                                  "RadioButton2", "Button3", "PaintBox1"}) {
            QTest::addRow("%s, committed by Enter", field) << QString::fromLatin1(field) << true;
            QTest::addRow("%s, committed by Tab", field) << QString::fromLatin1(field) << false;
        }
    }

    void undoKeysReachTheGridFromEveryField() {
        QFETCH(QString, field);
        QFETCH(bool, enter);
        ShownForm f;
        QWidget *target = f.form.findChild<QWidget *>(field);
        QVERIFY(target);
        SpinEdit *typedInto = field == QStringLiteral("SpinEdit2") ? f.spinY : f.spinX;
        ShownForm::Type(typedInto, QStringLiteral("7"), false);
        QTest::keyClick(typedInto, enter ? Qt::Key_Return : Qt::Key_Tab);
        if (target != typedInto || !enter) {
            target->setFocus(Qt::TabFocusReason);
        }
        QCOMPARE(QApplication::focusWidget(), target);
        const auto sizes = [&f] {
            return std::pair{f.form.LatticeState().SizeX(), f.form.LatticeState().SizeY()};
        };
        const std::pair typed = sizes();
        QVERIFY(typed != std::pair(4, 4));

        QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(sizes(), std::pair(4, 4));
        QCOMPARE(f.spinX->text(), QStringLiteral("4"));
        QCOMPARE(f.spinY->text(), QStringLiteral("4"));
        QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(sizes(), typed);
        QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(sizes(), typed);
        QCOMPARE(typedInto->text(), QStringLiteral("7"));
        QCOMPARE(f.form.Model().UndoStack()->count(), 1);
        QCOMPARE(f.form.Model().UndoStack()->index(), 1);
    }

    // While the typing is not committed, the spinner's own undo takes the digit back (the
    // grid follows, and no step is left), and its redo brings it again.
    void uncommittedTypingIsTheSpinnersOwnToUndo() {
        ShownForm f;
        ShownForm::Type(f.spinX, QStringLiteral("9"), false);
        QCOMPARE(f.form.LatticeState().SizeX(), 9);
        QTest::keyClick(f.spinX, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.form.LatticeState().SizeX(), 4);
        QTest::keyClick(f.spinX, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.spinX->text(), QStringLiteral("9"));
        QCOMPARE(f.form.LatticeState().SizeX(), 9);
        QTest::keyClick(f.spinX, Qt::Key_Return);
        QCOMPARE(f.form.Model().UndoStack()->count(), 1);
        // Committed: the next Ctrl+Z is the grid's, and the spinner's typing is gone.
        QTest::keyClick(f.spinX, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.form.LatticeState().SizeX(), 4);
        QCOMPARE(f.form.Model().UndoStack()->index(), 0);
        QTest::keyClick(f.spinX, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.spinX->text(), QStringLiteral("4"));
    }

    void undoingAResetRestoresBlocksOutsideTheGrid() {
        ShownForm f;
        QTest::mouseClick(f.area, Qt::LeftButton, {}, QPoint(580, 100)); // (5, 4), hidden
        QVERIFY(!f.form.LatticeState().At(5, 4).Open);
        QTest::mouseClick(f.reset, Qt::LeftButton);
        QVERIFY(f.form.LatticeState().At(5, 4).Open);
        f.form.Model().UndoStack()->undo();
        QVERIFY(!f.form.LatticeState().At(5, 4).Open);
        ShownForm::Type(f.spinX, QStringLiteral("5"));
        QCOMPARE(f.count->text(), QStringLiteral("0")); // the goal is blocked
    }

    void theHistoryKeepsTheLatestThousandSteps() {
        GridModel model;
        model.Restart(trassola::GridState{});
        // Steps 1..1003 block crossings along rows of the table; the first three fall out.
        for (int i = 0; i < 1003; ++i) {
            QVERIFY(model.Toggle({i % 26, (i / 26) % 26}));
        }
        QCOMPARE(model.UndoStack()->count(), 1000);
        while (model.UndoStack()->canUndo()) {
            model.UndoStack()->undo();
        }
        for (int i = 0; i < 26 * 26; ++i) {
            QCOMPARE(model.Lattice().At(i % 26, i / 26).Open, i >= 3);
        }
    }

    void randomEditsUndosAndRedosMatchAReplay() {
        const auto seed = static_cast<unsigned>(qEnvironmentVariableIntValue("TRASSOLA_SEED"));
        std::mt19937 random(seed != 0 ? seed : 20261215u);
        const auto pick = [&random](int lo, int hi) {
            return std::uniform_int_distribution<int>(lo, hi)(random);
        };
        ShownForm f;
        QUndoStack *stack = f.form.Model().UndoStack();
        // The edits in effect, step by step, as the undo stack holds them.
        std::vector<std::vector<Edit>> steps;
        int index = 0;
        for (int n = 0; n < 120; ++n) {
            const int kind = pick(0, 9);
            if (kind < 2 && stack->canUndo()) {
                stack->undo();
                --index;
            } else if (kind < 3 && stack->canRedo()) {
                stack->redo();
                ++index;
            } else {
                Edit edit;
                switch (pick(0, 5)) {
                case 0:
                    edit = Reset{};
                    break;
                case 1:
                    edit = Size{pick(0, 1), QString::number(pick(1, 9))};
                    break;
                case 2:
                    edit = Family{pick(0, 1) == 1};
                    break;
                default: {
                    const int sx = f.form.LatticeState().SizeX();
                    const int sy = f.form.LatticeState().SizeY();
                    edit = Toggle{pick(0, std::min(sx + 1, 25)), pick(0, std::min(sy + 1, 25))};
                }
                }
                const int before = stack->count();
                const int beforeIndex = stack->index();
                Apply(f, edit);
                if (stack->index() != beforeIndex || stack->count() != before) {
                    steps.resize(static_cast<std::size_t>(index));
                    steps.push_back({edit});
                    ++index;
                }
            }
            QCOMPARE(stack->index(), index);

            ShownForm replay;
            for (int i = 0; i < index; ++i) {
                for (const Edit &edit : steps[static_cast<std::size_t>(i)]) {
                    Apply(replay, edit);
                }
            }
            // The replay took the activation; the window under test gets it back.
            QApplication::setActiveWindow(&f.form);
            QVERIFY(QTest::qWaitForWindowActive(&f.form));
            const QPoint pointer(pick(1, 599), pick(1, 599));
            // Straight to each area: the replay's window lies over the other one.
            for (ShownForm *form : {&f, &replay}) {
                QMouseEvent move(QEvent::MouseMove, pointer, form->area->mapToGlobal(pointer),
                                 Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                QCoreApplication::sendEvent(form->area, &move);
                form->area->repaint();
            }
            const QString where = QStringLiteral("step %1, seed %2").arg(n).arg(seed);
            QVERIFY2(f.form.Model().State() == replay.form.Model().State(), qPrintable(where));
            QCOMPARE(f.count->text(), replay.count->text());
            QCOMPARE(f.spinX->text(), replay.spinX->text());
            QCOMPARE(f.spinY->text(), replay.spinY->text());
            QCOMPARE(f.schroeder->isChecked(), replay.schroeder->isChecked());
            QCOMPARE(f.form.findChild<QLabel *>(QStringLiteral("Label5"))->text(),
                     replay.form.findChild<QLabel *>(QStringLiteral("Label5"))->text());
            QVERIFY2(Shown(f.area) == Shown(replay.area), qPrintable(where));
        }
    }
};

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
