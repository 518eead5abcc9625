// SPDX-License-Identifier: GPL-3.0-or-later
// The window's frame: the menu bar over the unchanged layout, grid files through the
// window (with their messages), the question before closing, and English.

#include "formfixture.h"
#include "gridfile.h"
#include "latticepicture.h"
#include "layers.h"

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <random>

namespace {

// Returns the titles of the top-level menus in the order of the bar, with the "&" that marks the
// mnemonic still in them. A comparison with this list therefore checks order, wording and mnemonic
// letters at once.
QStringList MenuTitles(TForm1 &form) {
    QStringList titles;
    for (QAction *action : form.menuBar()->actions()) {
        titles << action->text();
    }
    return titles;
}

// Searches recursively below the menu bar, so entries of menus and submenus are found too. The
// text must match exactly, "&" included, in the language the window shows at that moment; after
// SetLanguage the other language's text is needed. Gives nullptr when nothing matches and the
// first hit when several do.
QAction *Action(TForm1 &form, const QString &text) {
    for (QAction *action : form.menuBar()->findChildren<QAction *>()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

// Finds a label by its object name, which stays the same when the language changes, unlike its
// text.
QLabel *Label(ShownForm &f, const char *name) {
    return f.form.findChild<QLabel *>(QLatin1String(name));
}

} // namespace

// Each test opens its own ShownForm, so grid, undo history and file name start fresh, and files go
// into a QTemporaryDir that is removed at the end of the test. Where a call will bring up a
// message box, the answer is arranged before the call: the call returns only once the box is gone,
// and its result depends on the button pressed. Menu entries and messages are looked up by their
// German texts, except where a test switches to English.
class TestFrame : public QObject {
    Q_OBJECT

private slots:
    void menusAboveTheUnchangedLayout() {
        ShownForm f;
        QCOMPARE(MenuTitles(f.form),
                 (QStringList{QStringLiteral("&Datei"), QStringLiteral("&Bearbeiten"),
                              QStringLiteral("&Ansicht"), QStringLiteral("&Hilfe")}));
        // Every control where the stored layout puts it, relative to the 784 × 600 area
        // under the menu bar, and the drawing area shows the picture pixel for pixel.
        QWidget *central = f.form.centralWidget();
        // Rectangles are x, y, width, height. They are compared after mapping to the central
        // widget, so the height of the menu bar, which depends on style and font, does not enter
        // into them.
        const QList<std::pair<const char *, QRect>> stored{
            {"Panel1", {0, 0, 184, 600}},        {"PaintBox1", {184, 0, 600, 600}},
            {"SpinEdit1", {104, 24, 57, 26}},    {"SpinEdit2", {104, 56, 57, 26}},
            {"Button2", {24, 280, 137, 25}},     {"RadioButton1", {24, 320, 129, 17}},
            {"RadioButton2", {24, 344, 137, 17}}};
        for (const auto &[name, rect] : stored) {
            auto *widget = f.form.findChild<QWidget *>(QLatin1String(name));
            QCOMPARE(QRect(widget->mapTo(central, QPoint(0, 0)), widget->size()), rect);
        }
        // Blocks (2, 2), which gives the picture a closed crossing to compare and the reset action
        // further down something to undo. A click shows no focus ring, so the area must equal a
        // lattice painted without any overlay.
        QTest::mouseClick(f.area, Qt::LeftButton, {}, QPoint(300, 300));
        QCOMPARE(Shown(f.area), PaintLattice(f.form.LatticeState(), QSize(600, 600)));
        // QRect::bottom() is the last row inside the rectangle (top + height - 1), so a bar that
        // directly touches the central widget still passes the strict comparison.
        QVERIFY(f.form.menuBar()->geometry().bottom() < central->geometry().top());

        QAction *quit = Action(f.form, QStringLiteral("&Beenden"));
        QVERIFY(quit);
        QCOMPARE(quit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        QCOMPARE(Action(f.form, QStringLiteral("Bild &kopieren"))->shortcut(), QKeySequence::Copy);
        // "Alle Sperren aufheben" is the reset button's action.
        Action(f.form, QStringLiteral("&Alle Sperren aufheben"))->trigger();
        // 321 is the number of Delannoy paths on the open 4 × 4 grid. With (2, 2) blocked it was
        // 321 - 13 * 13 = 152, so this value shows that the block is gone.
        QCOMPARE(f.count->text(), QStringLiteral("321"));
        for (const char *text :
             {"Ö&ffnen …", "&Speichern", "Speichern &unter …", "&Bedienung", "Über &Trassola"}) {
            QVERIFY2(Action(f.form, QString::fromUtf8(text)), text);
        }
    }

    // Hilfe: the how-to in a scrollable dialog, and the program's name, version, licence
    // and icon.
    void helpShowsHowToAndAbout() {
        // The version belongs to the application, not to the window. Setting it here gives the
        // About box a known number to show.
        QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3"));
        QApplication::setWindowIcon(QIcon(QPixmap(64, 64)));
        ShownForm f;
        // The how-to is a dialog of its own rather than a message box, so its text is fetched by
        // another helper, which is handed the action that opens it.
        const QString howTo =
            HowToShownBy([&f] { Action(f.form, QStringLiteral("&Bedienung"))->trigger(); });
        QVERIFY2(howTo.contains(QStringLiteral("Zurücksetzen")) &&
                     howTo.contains(QStringLiteral("Strg+Z")),
                 qPrintable(howTo));
        QString about;
        AnswerNextMessageBox(QStringLiteral("OK"), &about);
        Action(f.form, QStringLiteral("Über &Trassola"))->trigger();
        QVERIFY2(about.contains(QStringLiteral("Trassola 1.2.3")) &&
                     about.contains(QStringLiteral("General Public License")),
                 qPrintable(about));
    }

    // Takes a grid through save, further changes, a discarding close and a reopening, and compares
    // it with the state noted before the save. Size, family and block all differ from the
    // defaults, so a value that was not stored would show up.
    void saveResetOpen() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("aufgabe.trassola"));
        ShownForm f;
        ShownForm::Type(f.spinX, QStringLiteral("6"));
        ShownForm::Select(f.schroeder);
        // At 6 × 4 the columns are 600 / 8 = 75 pixels apart and the rows 600 / 6 = 100, so this
        // is x = 300 / 75 - 1 = 3 and y = (500 - 400) / 100 = 1. Crossing (3, 1) lies below the
        // diagonal, where Schröder mode has crossings to block.
        QTest::mouseClick(f.area, Qt::LeftButton, {}, QPoint(300, 400));
        QTest::mouseClick(f.area, Qt::LeftButton, {}, QPoint(590, 590)); // outside the table
        const trassola::GridState made = f.form.Model().State();
        const QString count = f.count->text();
        QVERIFY(f.form.SaveFile(path));
        // "[*]" is Qt's placeholder for the modified mark. windowTitle() returns it unreplaced, so
        // the title is the same whether or not there are changes; isWindowModified() tells the two
        // apart.
        QCOMPARE(f.form.windowTitle(), QStringLiteral("aufgabe.trassola[*] – Trassola"));
        QVERIFY(!f.form.isWindowModified());
        QString reason;
        // Load gives an optional, and an empty one never equals a state, so a failed load fails
        // here as well.
        QVERIFY(GridFile::Load(path, &reason) == made);

        // Moves the grid away from what was saved, in blocks and in size, so that opening the file
        // later has something to restore.
        QTest::mouseClick(f.reset, Qt::LeftButton);
        ShownForm::Type(f.spinY, QStringLiteral("9"));
        QVERIFY(f.form.isWindowModified());
        QString said;
        AnswerNextMessageBox(QStringLiteral("Verwerfen"), &said); // leaving unsaved changes
        QVERIFY(f.form.close() == true);
        QVERIFY(said.contains(QStringLiteral("aufgabe.trassola")));
        // The form is a member of the fixture and closing only hides it, so the same object, with
        // the same model, can be shown again.
        f.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.form));

        QVERIFY(f.form.OpenFile(path));
        QVERIFY(f.form.Model().State() == made);
        QCOMPARE(f.count->text(), count);
        QCOMPARE(f.spinX->text(), QStringLiteral("6"));
        QVERIFY(f.schroeder->isChecked());
        // Opening is one step, which undo takes back: nothing is lost by opening.
        QCOMPARE(f.form.Model().UndoStack()->count(), 1);
        // A count of 1 together with this text means that the earlier edits are no longer on the
        // stack and the opening is its only step.
        QCOMPARE(f.form.Model().UndoStack()->undoText(), QStringLiteral("Öffnen"));
        QVERIFY(!f.form.isWindowModified());
    }

    // The file keeps the lesson: the views that are on, k, the kind of numbers, the path on
    // show, the hidden answer and square cells come back in another window.
    void aLessonComesBackFromItsFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("stunde.trassola"));
        trassola::GridState made;
        std::vector<trassola::CrossingIndex> path_;
        QImage picture;
        {
            // The first window lives only in this block. It is destroyed before the second one is
            // made, so what comes back can only come from the file.
            ShownForm f;
            ShownForm::Type(f.spinX, QStringLiteral("5"));
            Action(f.form, QStringLiteral("Wege zum &Ziel"))->trigger();
            Action(f.form, QStringLiteral("&5"))->trigger(); // remainders mod 5
            QTest::keyClick(&f.form, Qt::Key_B, Qt::ControlModifier);
            Action(f.form, QStringLiteral("&Quadratische Zellen"))->trigger();
            Action(f.form, QStringLiteral("Zei&chen in den Markierungen"))->trigger();
            Action(f.form, QStringLiteral("&Koordinaten"))->trigger();
            // The path is drawn after the size was typed, because a change of size drops the path
            // on show.
            QTest::mouseClick(f.form.findChild<QPushButton *>(QStringLiteral("Button3")),
                              Qt::LeftButton); // a random path
            QTest::keyClick(&f.form, Qt::Key_L, Qt::ControlModifier);
            made = f.form.Model().State();
            // The path is random, so it has to be noted here; pressing the button in the second
            // window would most likely give another one. The size check keeps the later comparison
            // from passing with two empty paths.
            path_ = f.form.RandomPathShown();
            QVERIFY(path_.size() > 1);
            picture = Shown(f.area);
            QVERIFY(f.form.SaveFile(path));
        }
        ShownForm f;
        QVERIFY(f.form.OpenFile(path));
        QVERIFY(!f.form.isWindowModified());
        QVERIFY(f.form.Model().State() == made);
        QVERIFY(f.form.RandomPathShown() == path_);
        // With the answer hidden the count shows "?" instead of a number, so the hidden state was
        // restored too.
        QCOMPARE(f.count->text(), QStringLiteral("?"));
        // Some of these were never triggered by their own entry: choosing a kind of numbers also
        // turns on "&Zahlen anzeigen", and choosing a modulus turns on "&Reste modulo k".
        for (const char *on :
             {"&Zahlen anzeigen", "Wege zum &Ziel", "&Reste modulo k", "&5", "En&gpass zeigen",
              "&Quadratische Zellen", "Zei&chen in den Markierungen", "&Lösung verbergen"}) {
            QVERIFY2(Action(f.form, QString::fromUtf8(on))->isChecked(), on);
        }
        // The counter-check: a view that was off when the file was saved must not come back on.
        QVERIFY(!Action(f.form, QStringLiteral("&Wärmebild"))->isChecked());
        QVERIFY(Shown(f.area) == picture);
    }

    // Everything the file keeps of the lesson (each view, the kind of numbers, k, the path
    // on show) marks the grid as changed, and closing asks; setting it back as it was
    // saved, or undoing the grid back to its saved step, takes the mark away again.
    void theLessonsChangesMarkTheGrid_data() {
        QTest::addColumn<QStringList>("change");
        QTest::addColumn<QStringList>("back");
        const auto row = [](const char *name, QStringList change, QStringList back) {
            QTest::newRow(name) << change << back;
        };
        // For entries that are their own inverse: triggering the same action a second time
        // restores the saved state.
        const auto toggle = [&row](const char *name, const char *action) {
            row(name, {QString::fromUtf8(action)}, {QString::fromUtf8(action)});
        };
        toggle("numbers", "&Zahlen anzeigen");
        // Going back takes two steps. Choosing a kind also switches the numbers on, so after
        // returning to "Wege vom &Start" they are still visible and must be turned off separately.
        row("kind of numbers", {QStringLiteral("Wege &hindurch")},
            {QStringLiteral("Wege vom &Start"), QStringLiteral("&Zahlen anzeigen")});
        toggle("remainders", "&Reste modulo k");
        // As with the kind of numbers: "&5" sets k and turns the remainders on, so k goes back to
        // 2 first and the remainders are then switched off.
        row("modulus", {QStringLiteral("&5")},
            {QStringLiteral("&2"), QStringLiteral("&Reste modulo k")});
        toggle("heat map", "&Wärmebild");
        toggle("bottleneck", "En&gpass zeigen");
        toggle("hidden answer", "&Lösung verbergen");
        toggle("square cells", "&Quadratische Zellen");
        toggle("coordinates", "&Koordinaten");
        toggle("signs", "Zei&chen in den Markierungen");
        // Reset on an open grid takes the path away. (A block takes it away too, but
        // undoing the block brings it back with the grid as it was.)
        row("path on show", {QStringLiteral("random path")},
            {QStringLiteral("&Alle Sperren aufheben")});
        // Mixes a change that the undo stack knows with one it does not. After "undo" the grid is
        // at its saved step, but the heat map is still on, so the window must stay marked until
        // that is turned off as well.
        row("a view and a block", {QStringLiteral("&Wärmebild"), QStringLiteral("block")},
            {QStringLiteral("undo"), QStringLiteral("&Wärmebild")});
    }

    void theLessonsChangesMarkTheGrid() {
        QFETCH(QStringList, change);
        QFETCH(QStringList, back);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("stunde.trassola"));
        ShownForm f;
        // The save sets the state that later changes are measured against. It is also needed for
        // the question on closing, since a grid that never had a file closes without one.
        QVERIFY(f.form.SaveFile(path));
        QVERIFY(!f.form.isWindowModified());
        // Translates a step from the table into input: three words stand for the button, a click
        // and undo, and anything else is the text of a menu entry. A failing QVERIFY2 returns from
        // the lambda, so a null action is not triggered.
        const auto perform = [&f](const QString &step) {
            if (step == u"random path") {
                QTest::mouseClick(f.form.findChild<QPushButton *>(QStringLiteral("Button3")),
                                  Qt::LeftButton);
            } else if (step == u"block") {
                QTest::mouseClick(f.area, Qt::LeftButton, {}, PixelOf(f, 2, 2));
            } else if (step == u"undo") {
                f.form.Model().UndoStack()->undo();
            } else {
                QAction *action = Action(f.form, step);
                QVERIFY2(action, qPrintable(step));
                action->trigger();
            }
        };
        // The mark is checked after every step forward, and below before every step back, so it
        // must hold through all the intermediate states and go only with the last step.
        for (const QString &step : change) {
            perform(step);
            QVERIFY2(f.form.isWindowModified(), qPrintable(step));
        }
        QString said;
        AnswerNextMessageBox(QStringLiteral("Abbrechen"), &said);
        QVERIFY(!f.form.close());
        QVERIFY2(said.contains(QStringLiteral("stunde.trassola")), qPrintable(said));
        for (const QString &step : back) {
            QVERIFY2(f.form.isWindowModified(), qPrintable(step));
            perform(step);
        }
        QVERIFY(!f.form.isWindowModified());
        // Closes without a question (one would be answered "Abbrechen" and keep the window).
        bool asked = false;
        // If a question did come up, close() would not return until it was answered. The timer
        // runs inside the box's event loop and rejects it after a second, so the test fails
        // instead of hanging. The form is the timer's context, so a timer that has not fired goes
        // with it.
        QTimer::singleShot(1000, &f.form, [&asked] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                asked = true;
                box->reject();
            }
        });
        QVERIFY(f.form.close());
        QVERIFY(!asked);
    }

    void aBrokenFileChangesNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reasonHas");
        // The two rows fail at different stages: this one breaks off inside a key and cannot be
        // parsed, while the next is well-formed JSON whose size of 30 exceeds the 25 that the
        // spinner allows.
        QTest::newRow("truncated")
            << QByteArray("{\"format\": \"trassola-grid\", \"vers") << "beschädigt";
        QTest::newRow("size 30") << QByteArray(
                                        "{\"format\": \"trassola-grid\", \"version\": 1, \"size\": "
                                        "[30, 4], \"family\": \"delannoy\", \"blocked\": []}")
                                 << "Größe";
    }

    void aBrokenFileChangesNothing() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reasonHas);
        QTemporaryDir dir;
        const QString good = dir.filePath(QStringLiteral("gut.trassola"));
        const QString broken = dir.filePath(QStringLiteral("kaputt.trassola"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();

        ShownForm f;
        // Gives the window a file name and, with the click after it, exactly one step and an
        // unsaved change. The refused file must leave all three alone, as the checks at the end
        // confirm.
        QVERIFY(f.form.SaveFile(good));
        QTest::mouseClick(f.area, Qt::LeftButton, {}, QPoint(300, 300));
        const trassola::GridState before = f.form.Model().State();
        const QImage picture = Shown(f.area);
        QString said;
        AnswerNextMessageBox(QStringLiteral("OK"), &said);
        QVERIFY(!f.form.OpenFile(broken));
        QVERIFY2(said.contains(QStringLiteral("kaputt.trassola")) && said.contains(reasonHas),
                 qPrintable(said));
        QVERIFY(f.form.Model().State() == before);
        QCOMPARE(Shown(f.area), picture);
        QCOMPARE(f.form.Model().UndoStack()->count(), 1);
        QCOMPARE(f.form.FilePath(), QFileInfo(good).absoluteFilePath());
        QVERIFY(f.form.isWindowModified());
    }

    // Mutated files through the window: a refused one leaves the grid, its history and
    // its file name exactly as they were; a loaded one is the grid the file holds.
    void mutatedFilesThroughTheWindow() {
        QTemporaryDir dir;
        const QString good = dir.filePath(QStringLiteral("gut.trassola"));
        const QString path = dir.filePath(QStringLiteral("probe.trassola"));
        ShownForm f;
        QVERIFY(f.form.SaveFile(good));
        QTest::mouseClick(f.area, Qt::LeftButton, {}, QPoint(300, 300));
        // The fixed seed makes each run try the same files, so a failure can be repeated. The
        // remainder is used instead of a standard distribution, whose results may differ between
        // libraries.
        std::mt19937 random(99);
        int refused = 0;
        for (int n = 0; n < 150; ++n) {
            QByteArray bytes = GridFile::Write(f.form.Model().State());
            // Ranges from 0 to size - 1. Cutting at this position therefore always removes at
            // least one byte and may leave an empty file, and replacing the byte there stays
            // inside the array.
            const auto at = static_cast<qsizetype>(random() % static_cast<unsigned>(bytes.size()));
            if (random() % 2 == 0) {
                bytes.truncate(at);
            } else {
                bytes[at] = static_cast<char>(random() % 256);
            }
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                    file.write(bytes) == bytes.size());
            file.close();
            QString reason;
            // The same bytes are read directly first, and this result decides what the window must
            // do. The test need not know which mutations are harmful; a changed byte may still
            // leave a valid grid.
            const auto expected = GridFile::Read(bytes, &reason);
            const trassola::GridState before = f.form.Model().State();
            const int steps = f.form.Model().UndoStack()->count();
            const QString filePath = f.form.FilePath();
            QString said;
            // An answer is arranged only when a refusal is expected. A successful opening shows no
            // box, even over unsaved changes, since it can be undone.
            if (!expected) {
                AnswerNextMessageBox(QStringLiteral("OK"), &said);
            }
            const bool opened = f.form.OpenFile(path);
            QCOMPARE(opened, expected.has_value());
            if (opened) {
                QVERIFY(f.form.Model().State() == *expected);
                // Back to a grid with a step and a file of its own for the next round.
                QVERIFY(f.form.OpenFile(good));
                // The mutated file may have had another size or family. After the good file is
                // loaded the grid is an open 4 × 4 again, so this pixel is once more (2, 2) and
                // the click blocks it.
                QTest::mouseClick(f.area, Qt::LeftButton, {}, QPoint(300, 300));
            } else {
                ++refused;
                QVERIFY2(said.contains(QStringLiteral("probe.trassola")) && said.contains(reason),
                         qPrintable(said));
                QVERIFY(f.form.Model().State() == before);
                QCOMPARE(f.form.Model().UndoStack()->count(), steps);
                QCOMPARE(f.form.FilePath(), filePath);
            }
        }
        // Guards against a run that hardly tests refusals. About half of the 150 rounds cut the
        // file short, so well over 50 are expected.
        QVERIFY(refused > 50);
    }

    void aFailedSaveSaysWhyAndStaysUnsaved() {
        QTemporaryDir dir;
        const QString good = dir.filePath(QStringLiteral("gut.trassola"));
        ShownForm f;
        QVERIFY(f.form.SaveFile(good));
        QTest::mouseClick(f.area, Qt::LeftButton, {}, QPoint(300, 300));
        // A directory already has the name of the target, so no file can be written there.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ordner.trassola")));
        QString said;
        AnswerNextMessageBox(QStringLiteral("OK"), &said);
        QVERIFY(!f.form.SaveFile(dir.filePath(QStringLiteral("ordner.trassola"))));
        QVERIFY2(said.contains(QStringLiteral("ordner.trassola")), qPrintable(said));
        QVERIFY(f.form.isWindowModified());
        // The failed target must not become the window's file: "Speichern" below has to write to
        // the good one.
        QCOMPARE(f.form.FilePath(), QFileInfo(good).absoluteFilePath());
        // Closing still asks; "Abbrechen" keeps the window.
        AnswerNextMessageBox(QStringLiteral("Abbrechen"), &said);
        QVERIFY(!f.form.close());
        QVERIFY(f.form.isVisible());
        // "Speichern" saves and closes.
        AnswerNextMessageBox(QStringLiteral("Speichern"), &said);
        QVERIFY(f.form.close());
        QString reason;
        // Read as (!blocked) == false, so this demands that (2, 2) is blocked in the file. The
        // file was first written before the click, so the block can only come from the save on
        // closing.
        QVERIFY(!GridFile::Load(good, &reason)->blocked[2][2] == false);
    }

    // A grid that never had a file closes without a question, as it always did.
    void aGridWithoutAFileClosesWithoutAsking() {
        ShownForm f;
        QTest::mouseClick(f.area, Qt::LeftButton, {}, QPoint(300, 300));
        QVERIFY(f.form.close());
    }

    void englishAndBack() {
        ShownForm f;
        QTest::mouseClick(f.area, Qt::LeftButton, {}, QPoint(200, 200)); // blocks (1, 3)
        QStringList german;
        for (const char *name : {"Label2", "Label3", "Label4", "Label7", "Label5"}) {
            // Label5 describes the crossing under the pointer. The pointer is not moved
            // afterwards, so the same text is expected once the language is German again.
            german << Label(f, name)->text();
        }
        const QStringList germanMenus = MenuTitles(f.form);

        f.form.SetLanguage(QStringLiteral("en"));
        QCOMPARE(MenuTitles(f.form),
                 (QStringList{QStringLiteral("&File"), QStringLiteral("&Edit"),
                              QStringLiteral("&View"), QStringLiteral("&Help")}));
        QCOMPARE(Label(f, "Label2")->text(), QStringLiteral("Size &X ="));
        QCOMPARE(Label(f, "Label4")->text(), QStringLiteral("Possible paths"));
        QCOMPARE(f.reset->text(), QStringLiteral("Reset"));
        QCOMPARE(f.delannoy->text(), QStringLiteral("Delannoy paths"));
        // Paths through (1, 3) number D(1, 3) * D(3, 1) = 7 * 7 = 49, which is what freeing it
        // would add. The count below is 321 - 49 = 272. In the failure message the line breaks
        // become "|" to keep it on one line.
        QVERIFY2(Label(f, "Label5")->text() ==
                     QStringLiteral("Crossing (1, 3)\nblocked\nFreeing it: +49 paths"),
                 qPrintable(Label(f, "Label5")->text().replace(u'\n', u'|')));
        // The step was made while the window was German, so its text must be put into the new
        // language rather than kept as it was first shown.
        QVERIFY(Action(f.form, QStringLiteral("&Undo: Block crossing (1, 3)")));
        QCOMPARE(f.count->text(), QStringLiteral("272"));
        QCOMPARE(QAccessible::queryAccessibleInterface(f.count)->text(QAccessible::Name),
                 QStringLiteral("Possible paths: 272"));
        // Every English text fits its place as the German does.
        for (const char *name : {"Label2", "Label3", "Label4", "Label7"}) {
            QLabel *label = Label(f, name);
            // The rectangle is far larger than any label, so it limits nothing and the result is
            // the room the text itself needs. TextShowMnemonic keeps the "&" from being measured
            // as a character.
            const QRect needed = label->fontMetrics().boundingRect(
                QRect(0, 0, 1000, 1000), int(label->alignment()) | Qt::TextShowMnemonic,
                label->text());
            QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(), name);
        }
        for (QAbstractButton *button : f.form.centralWidget()->findChildren<QAbstractButton *>()) {
            // sizeHint() includes the style's margins around the text, so a hint up to 4 pixels
            // wider than the button is accepted.
            QVERIFY2(button->sizeHint().width() <= button->width() + 4, qPrintable(button->text()));
        }
        QString said;
        AnswerNextMessageBox(QStringLiteral("OK"), &said);
        // A message made after the switch must be English too, including the reason it gives.
        QVERIFY(!f.form.OpenFile(QStringLiteral("/nonexistent/x.trassola")));
        QVERIFY2(said.contains(QStringLiteral("cannot be opened")), qPrintable(said));

        f.form.SetLanguage(QStringLiteral("de"));
        QCOMPARE(MenuTitles(f.form), germanMenus);
        QStringList again;
        for (const char *name : {"Label2", "Label3", "Label4", "Label7", "Label5"}) {
            again << Label(f, name)->text();
        }
        QCOMPARE(again, german);
    }

    // A name of any length leaves a message box that fits on the screen: the middle of a
    // long name is left out, its end (the file's own name) kept.
    void longNamesAreShortenedInMessages() {
        ShownForm f;
        // The middle is 131 * 1024 = 134144 characters, far beyond what file systems accept, so
        // the opening fails because of the length itself.
        const QString path =
            QStringLiteral("/tmp/") + QString(131 * 1024, u'v') + QStringLiteral("/Ende.trassola");
        QString said;
        AnswerNextMessageBox(QStringLiteral("OK"), &said);
        QVERIFY(!f.form.OpenFile(path));
        QVERIFY2(said.contains(QStringLiteral("zu lang")), qPrintable(said));
        // Expects the start of the path, some of the "v", the ellipsis, more "v" and the complete
        // file name, all inside German quotation marks. The limit of 200 characters below covers
        // the whole message, not just the name.
        const QRegularExpression shortened(QStringLiteral("„/tmp/v+…v+/Ende\\.trassola“"));
        QVERIFY2(shortened.match(said).hasMatch(), qPrintable(said));
        QVERIFY2(said.size() < 200, qPrintable(said));
    }
};

// Creates the QApplication that the widgets need and runs the private slots. The .moc include
// after it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
