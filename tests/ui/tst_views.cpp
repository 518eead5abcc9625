// SPDX-License-Identifier: GPL-3.0-or-later
// The teaching views in the window: off at start and leaving the picture as it was, each
// one's figures against enumeration or closed forms, read from the scene the window draws
// and from its pixels.

#include "formfixture.h"
#include "inclusionwindow.h"
#include "pathwindow.h"
#include "stepwindow.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QtTest>

#include <functional>

namespace {

QAction *ActionNamed(TForm1 &form, const QString &text) {
    for (QAction *action : form.findChildren<QAction *>()) {
        if (action->text() == text) {
            return action;
        }
    }
    qFatal("no action %s", qPrintable(text));
}

void Click(ShownForm &f, int x, int y) {
    QTest::mouseClick(f.area, Qt::LeftButton, {}, PixelOf(f, x, y));
}

// Paths from (fx, fy) to (tx, ty) in the window's grid by walking them all.
std::int64_t Walk(const trassola::Lattice &l, int fx, int fy, int tx, int ty) {
    if (fx > tx || fy > ty || (l.Bounded() && fx < fy)) {
        return 0;
    }
    if (!(fx == 0 && fy == 0) && !l.At(fx, fy).Open) {
        return 0;
    }
    if (fx == tx && fy == ty) {
        return 1;
    }
    return Walk(l, fx + 1, fy, tx, ty) + Walk(l, fx, fy + 1, tx, ty) +
           Walk(l, fx + 1, fy + 1, tx, ty);
}

std::uint64_t Binomial(int n, int k) {
    std::uint64_t c = 1;
    for (int i = 1; i <= k; ++i) {
        c = c * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
    }
    return c;
}

// Delannoy numbers mod k by the closed form D(m, n) = Σ C(m, j) C(n, j) 2^j.
int DelannoyMod(int m, int n, int modulus) {
    const auto k = static_cast<std::uint64_t>(modulus);
    std::uint64_t sum = 0;
    std::uint64_t power = 1;
    for (int j = 0; j <= std::min(m, n); ++j) {
        sum = (sum + (Binomial(m, j) % k) * (Binomial(n, j) % k) % k * power) % k;
        power = power * 2 % k;
    }
    return static_cast<int>(sum);
}

} // namespace

class TestViews : public QObject {
    Q_OBJECT

private slots:
    void offAtStartAndTheyChangeNoCount() {
        ShownForm f;
        Click(f, 2, 2);
        const QImage before = Shown(f.area);
        const QString count = f.count->text();
        for (const char *name : {"&Zahlen anzeigen", "&Reste modulo k", "&Wärmebild"}) {
            QAction *view = ActionNamed(f.form, QString::fromUtf8(name));
            QVERIFY(view->isCheckable() && !view->isChecked());
            view->trigger();
            QVERIFY2(Shown(f.area) != before, name);
            QCOMPARE(f.count->text(), count);
            view->trigger();
            QCOMPARE(Shown(f.area), before);
        }
        QVERIFY(f.form.Stepping() == nullptr && f.form.Inclusion() == nullptr);
        QVERIFY(!f.form.findChild<QWidget *>(QStringLiteral("Legend"))->isVisible());
    }

    // The three kinds of number against walking every path, on a grid with blocks.
    void numbersAreTheCountsOfTheirKind_data() {
        QTest::addColumn<bool>("schroeder");
        QTest::newRow("Delannoy") << false;
        QTest::newRow("Schröder") << true;
    }
    void numbersAreTheCountsOfTheirKind() {
        QFETCH(bool, schroeder);
        ShownForm f;
        ShownForm::Type(f.spinX, QStringLiteral("5"));
        if (schroeder) {
            ShownForm::Select(f.schroeder);
        }
        Click(f, 2, 1);
        Click(f, 3, 3);
        const trassola::Lattice &l = f.form.LatticeState();
        const std::int64_t total = Walk(l, 0, 0, 5, 4);
        QCOMPARE(f.count->text(), QString::number(total));
        QTest::keyClick(&f.form, Qt::Key_N, Qt::ControlModifier);
        for (const char *kind : {"Wege vom &Start", "Wege zum &Ziel", "Wege &hindurch"}) {
            ActionNamed(f.form, QString::fromUtf8(kind))->trigger();
            const scene::Scene scene = f.form.ExportScene();
            int shown = 0;
            for (int x = 0; x <= 5; ++x) {
                for (int y = 0; y <= 4; ++y) {
                    const bool open = (x == 0 && y == 0) || l.At(x, y).Open;
                    const bool admitted = !(schroeder && x < y);
                    const auto it = std::find_if(scene.numbers.begin(), scene.numbers.end(),
                                                 [&](const scene::Number &n) {
                                                     return n.at == trassola::CrossingIndex{x, y};
                                                 });
                    QCOMPARE(it != scene.numbers.end(), open && admitted);
                    if (it == scene.numbers.end()) {
                        continue;
                    }
                    ++shown;
                    const std::int64_t to = Walk(l, 0, 0, x, y);
                    std::int64_t onward = 0;
                    // Onward: paths from (x, y) to the goal, walked from there.
                    std::function<std::int64_t(int, int)> from = [&](int a, int b) -> std::int64_t {
                        if (a > 5 || b > 4 || (schroeder && a < b) ||
                            (!(a == 0 && b == 0) && !l.At(a, b).Open)) {
                            return 0;
                        }
                        if (a == 5 && b == 4) {
                            return 1;
                        }
                        return from(a + 1, b) + from(a, b + 1) + from(a + 1, b + 1);
                    };
                    onward = from(x, y);
                    const QString name = QString::fromUtf8(kind);
                    const std::int64_t expected = name.contains(QStringLiteral("Start")) ? to
                                                  : name.contains(QStringLiteral("Ziel"))
                                                      ? onward
                                                      : to * onward;
                    QCOMPARE(it->value, expected);
                }
            }
            QVERIFY(shown > 10);
        }
        // Drawn: the number colour appears where the area showed none before.
        QVERIFY(CountPixels(Shown(f.area), qRgb(0, 0, 160)) > 0);
        // The exports carry the view: the SVG has the total as text.
        QTemporaryDir dir;
        const QString svg = dir.filePath(QStringLiteral("zahlen.svg"));
        QVERIFY(f.form.ExportPicture(svg, 600));
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains(QByteArray::number(qlonglong(total))));
    }

    // Remainders mod 3 at 25 × 25, read from the pixels beside every crossing, against the
    // closed form; and mod 2, where every Delannoy number is odd.
    void remaindersColourEveryCrossing() {
        ShownForm f;
        ShownForm::Type(f.spinX, QStringLiteral("25"));
        ShownForm::Type(f.spinY, QStringLiteral("25"));
        QTest::keyClick(&f.form, Qt::Key_M, Qt::ControlModifier);
        for (const int k : {2, 3}) {
            ActionNamed(f.form, QStringLiteral("&%1").arg(k))->trigger();
            const QImage shown = Shown(f.area);
            for (int x = 1; x < 25; ++x) {
                for (int y = 1; y < 25; ++y) {
                    // Inside the tile, clear of the lines: a fifth of a cell right, a tenth down.
                    const QPoint p = PixelOf(f, x, y) + QPoint(4, 2);
                    const int residue = DelannoyMod(x, y, k);
                    const QRgb expected =
                        residue == 0 ? qRgb(255, 255, 255) : scene::RemainderColour(residue);
                    QVERIFY2(shown.pixel(p) == expected,
                             qPrintable(QStringLiteral("(%1, %2) mod %3").arg(x).arg(y).arg(k)));
                }
            }
        }
        QVERIFY(f.form.findChild<QWidget *>(QStringLiteral("Legend"))->isVisible());
    }

    void heatMapNamesTheSegmentUnderThePointer() {
        ShownForm f;
        Click(f, 1, 1);
        QTest::keyClick(&f.form, Qt::Key_H, Qt::ControlModifier);
        const trassola::Lattice &l = f.form.LatticeState();
        // Midway along the bottom segment (1, 0)–(2, 0): paths into (1, 0) times onward
        // from (2, 0), by walking.
        const QPoint mid = (PixelOf(f, 1, 0) + PixelOf(f, 2, 0)) / 2;
        QTest::mouseMove(f.area, mid);
        const std::int64_t along = Walk(l, 0, 0, 1, 0) * Walk(l, 2, 0, 4, 4);
        QCOMPARE(f.form.findChild<QLabel *>(QStringLiteral("Label5"))->text(),
                 QStringLiteral("Strecke (1, 0)–(2, 0): %1 von %2 Wegen")
                     .arg(along)
                     .arg(Walk(l, 0, 0, 4, 4)));
        // A third of the way along the diagonal of the square (2, 2)–(3, 3): that segment;
        // without diagonal steps there is none, and the crossing's figures stay.
        const QPoint alongDiagonal = PixelOf(f, 2, 2) + (PixelOf(f, 3, 3) - PixelOf(f, 2, 2)) / 3;
        QTest::mouseMove(f.area, alongDiagonal);
        QVERIFY(f.form.findChild<QLabel *>(QStringLiteral("Label5"))
                    ->text()
                    .startsWith(QStringLiteral("Strecke (2, 2)–(3, 3): ")));
        QTest::keyClick(&f.form, Qt::Key_D, Qt::ControlModifier);
        QTest::mouseMove(f.area, alongDiagonal + QPoint(1, 0));
        QVERIFY(f.form.findChild<QLabel *>(QStringLiteral("Label5"))
                    ->text()
                    .startsWith(QStringLiteral("Kreuzung (2, 2)")));
        QTest::keyClick(&f.form, Qt::Key_D, Qt::ControlModifier);
        // A segment into the blocked crossing carries no path: thin and grey.
        const scene::Scene scene = f.form.ExportScene();
        for (const scene::Segment &s : scene.segments) {
            if (s.b == trassola::CrossingIndex{1, 1}) {
                QCOMPARE(s.colour, LatticeColors::LightGrey);
            }
        }
        QCOMPARE(scene.strokes.size(),
                 std::size_t(std::count_if(scene.segments.begin(), scene.segments.end(),
                                           [](const scene::Segment &s) {
                                               return s.colour != LatticeColors::LightGrey;
                                           })));
    }

    void stepByStepInTheCountingOrder() {
        ShownForm f;
        ShownForm::Type(f.spinX, QStringLiteral("2"));
        ShownForm::Type(f.spinY, QStringLiteral("2"));
        Click(f, 1, 1);
        QTest::keyClick(&f.form, Qt::Key_F5);
        StepWindow *steps = f.form.Stepping();
        QVERIFY(steps != nullptr && steps->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(steps));
        // Offscreen, a tool window does not take the activation by itself as it does on a
        // desktop; its keys work while it is the active window.
        QApplication::setActiveWindow(steps);
        const QStringList expected{
            "(0, 0): Start = 1",     "(1, 0): 1 = 1",         "(2, 0): 1 = 1",
            "(0, 1): 1 = 1",         "(0, 2): 1 = 1",         "(1, 1) gesperrt: 0",
            "(1, 2): 1 + 0 + 1 = 2", "(2, 1): 0 + 1 + 1 = 2", "(2, 2): 2 + 2 + 0 = 4"};
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(steps->SumText(), expected[i]);
            // Crossings filled so far carry their numbers; the current one is emphasized.
            const scene::Scene scene = f.form.ExportScene();
            QCOMPARE(int(scene.numbers.size()), i + 1 - (i >= 5 ? 1 : 0));
            QVERIFY(!scene.highlights.empty());
            QTest::keyClick(steps, i % 2 == 0 ? Qt::Key_Right : Qt::Key_Space);
        }
        QCOMPARE(f.count->text(), QStringLiteral("4"));
        QTest::keyClick(steps, Qt::Key_Home);
        QCOMPARE(steps->Index(), std::size_t{0});
        QTest::keyClick(steps, Qt::Key_End);
        QTest::keyClick(steps, Qt::Key_Left);
        QCOMPARE(steps->Index(), std::size_t{7});
        // A change of the grid starts the stepping again on the new grid.
        Click(f, 1, 1);
        QCOMPARE(steps->Index(), std::size_t{0});
        QCOMPARE(steps->Steps().back().value, 13);
        // Playing at full speed runs to the end and stops there.
        steps->findChild<QSlider *>()->setValue(100);
        QTest::keyClick(steps, Qt::Key_P);
        QVERIFY(steps->Playing());
        QTRY_COMPARE(steps->Index(), steps->Steps().size() - 1);
        QTRY_VERIFY(!steps->Playing());
        // Esc ends the stepping; the window shows its plain picture again.
        QTest::keyClick(steps, Qt::Key_Escape);
        QVERIFY(!steps->isVisible());
        QVERIFY(f.form.ExportScene().numbers.empty());
    }

    void playingStopsWhenTheWindowCloses() {
        ShownForm f;
        QTest::keyClick(&f.form, Qt::Key_F5);
        StepWindow *steps = f.form.Stepping();
        steps->SetPlaying(true);
        QVERIFY(steps->Playing());
        f.form.close();
        QVERIFY(!steps->Playing());
    }

    // Bearbeiten → Diagonalschritte: off, the families are lattice and Dyck paths, the
    // captions follow, the picture loses its diagonals, and undo brings it all back.
    void withoutDiagonalSteps() {
        ShownForm f;
        QAction *diagonals = f.form.findChild<QAction *>(QStringLiteral("diagonalAction"));
        QVERIFY(diagonals->isChecked());
        QCOMPARE(f.delannoy->text(), QStringLiteral("Delannoy-Wege"));
        const QPoint diagonalMiddle = (PixelOf(f, 1, 1) + PixelOf(f, 2, 2)) / 2;
        QCOMPARE(Shown(f.area).pixel(diagonalMiddle), qRgb(0, 0, 0));
        QTest::keyClick(&f.form, Qt::Key_D, Qt::ControlModifier);
        QVERIFY(!diagonals->isChecked());
        QCOMPARE(f.delannoy->text(), QStringLiteral("Gitterwege"));
        QCOMPARE(f.schroeder->text(), QStringLiteral("Dyck-Wege"));
        QCOMPARE(f.count->text(), QStringLiteral("70")); // C(8, 4)
        QCOMPARE(Shown(f.area).pixel(diagonalMiddle), qRgb(255, 255, 255));
        ShownForm::Select(f.schroeder);
        QCOMPARE(f.count->text(), QStringLiteral("14")); // Catalan 4
        QCOMPARE(f.form.LatticeState().family, trassola::Family::Dyck);
        // The family goes into the file and comes back from it.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("dyck.trassola"));
        QVERIFY(f.form.SaveFile(path));
        f.form.Model().UndoStack()->undo(); // back to lattice paths
        f.form.Model().UndoStack()->undo(); // back to diagonal steps
        QVERIFY(diagonals->isChecked());
        QCOMPARE(f.schroeder->text(), QStringLiteral("Schröder-Wege"));
        QCOMPARE(f.count->text(), QStringLiteral("321"));
        QVERIFY(f.form.OpenFile(path));
        QCOMPARE(f.count->text(), QStringLiteral("14"));
        QVERIFY(!diagonals->isChecked() && f.schroeder->isChecked());
    }

    // Weg Nr.: every path of a small grid by its number, in the order of the step words
    // found by walking east before north before diagonal; typed words and numbers.
    void everyPathByItsNumber() {
        ShownForm f;
        ShownForm::Type(f.spinX, QStringLiteral("2"));
        ShownForm::Type(f.spinY, QStringLiteral("2"));
        Click(f, 1, 0);
        QTest::keyClick(&f.form, Qt::Key_G, Qt::ControlModifier);
        PathWindow *window = f.form.Paths();
        QVERIFY(window != nullptr && window->isVisible());
        // The words by walking, independent of the ranking.
        QStringList words;
        std::function<void(int, int, QString)> walk = [&](int x, int y, QString word) {
            if (x > 2 || y > 2 || (x == 1 && y == 0)) {
                return;
            }
            if (x == 2 && y == 2) {
                words << word.trimmed();
                return;
            }
            walk(x + 1, y, word + QStringLiteral(" O"));
            walk(x, y + 1, word + QStringLiteral(" N"));
            walk(x + 1, y + 1, word + QStringLiteral(" D"));
        };
        walk(0, 0, QString());
        QCOMPARE(QString::number(words.size()), f.count->text());
        QPushButton *next = nullptr;
        for (QPushButton *b : window->findChildren<QPushButton *>()) {
            if (b->text() == QStringLiteral("Erster")) {
                b->click();
            } else if (b->text() == QStringLiteral("Nächster")) {
                next = b;
            }
        }
        for (int k = 0; k < words.size(); ++k) {
            QCOMPARE(window->WordText(), words[k]);
            QCOMPARE(window->Number(), std::optional<std::int64_t>(k));
            // The window shows that path in blue.
            QCOMPARE(int(f.form.RandomPathShown().size()), int(words[k].count(u' ') + 2));
            if (k + 1 < words.size()) {
                next->click();
            }
        }
        QVERIFY(!next->isEnabled());
        // A typed word shows its path and number; a wrong one says why.
        QVERIFY(window->ShowWord(QStringLiteral("nd o")));
        QCOMPARE(window->Number(),
                 std::optional<std::int64_t>(words.indexOf(QStringLiteral("N D O"))));
        QVERIFY(!window->ShowWord(QStringLiteral("O N D")));
        QVERIFY2(window->Message().contains(QStringLiteral("gesperrte Kreuzung (1, 0)")),
                 qPrintable(window->Message()));
        QVERIFY(!window->ShowWord(QStringLiteral("N N N")));
        QVERIFY(window->Message().contains(QStringLiteral("verlässt das Gitter")));
        QVERIFY(!window->ShowWord(QStringLiteral("D X")));
        QVERIFY(window->Message().contains(QStringLiteral("„X“")));
        auto *number = window->findChild<QLineEdit *>(QStringLiteral("PathNumber"));
        number->setText(QStringLiteral("99"));
        QTest::keyClick(number, Qt::Key_Return);
        QVERIFY(window->Message().contains(QStringLiteral("1 bis %1").arg(words.size())));
        number->setText(QStringLiteral("3"));
        QTest::keyClick(number, Qt::Key_Return);
        QCOMPARE(window->WordText(), words[2]);
        // A random path on show is named by its word and number too.
        f.form.Button3Click();
        QCOMPARE(window->Number(), std::optional<std::int64_t>(words.indexOf(window->WordText())));
    }

    void theFewestBlocksThatCutAllPaths() {
        ShownForm f;
        QTest::keyClick(&f.form, Qt::Key_B, Qt::ControlModifier);
        auto *label = f.form.findChild<QLabel *>(QStringLiteral("BottleneckLabel"));
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), QStringLiteral("Engpass: mindestens 3 Sperren nötig"));
        QCOMPARE(f.form.BottleneckShown().size(), std::size_t{3});
        const QRgb ring =
            Shown(f.area).pixel(PixelOf(f, f.form.BottleneckShown()[0]) + QPoint(0, 11));
        QVERIFY2(std::abs(qRed(ring) - 255) <= 24 && std::abs(qGreen(ring) - 140) <= 24 &&
                     qBlue(ring) <= 16,
                 qPrintable(QString::number(ring, 16)));
        QTest::keyClick(&f.form, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.count->text(), QStringLiteral("0"));
        QCOMPARE(label->text(), QStringLiteral("Engpass: Es gibt keinen Weg mehr."));
        QCOMPARE(f.form.Model().UndoStack()->undoText(), QStringLiteral("Engpass sperren"));
        f.form.Model().UndoStack()->undo();
        QCOMPARE(f.count->text(), QStringLiteral("321"));
        ShownForm::Type(f.spinX, QStringLiteral("1"));
        ShownForm::Type(f.spinY, QStringLiteral("1"));
        QVERIFY(label->text().contains(QStringLiteral("einen Schritt auseinander")));
        QTest::keyClick(&f.form, Qt::Key_B, Qt::ControlModifier);
        QVERIFY(!label->isVisible());
        QVERIFY(f.form.BottleneckShown().empty());
    }

    void inclusionExclusionSumsToTheCount() {
        ShownForm f;
        Click(f, 1, 1);
        Click(f, 2, 3);
        Click(f, 3, 1);
        QTest::keyClick(&f.form, Qt::Key_I, Qt::ControlModifier);
        InclusionWindow *window = f.form.Inclusion();
        QVERIFY(window != nullptr && window->isVisible());
        QListWidget *terms = window->Terms();
        QCOMPARE(terms->count(), 8 + 1);
        QCOMPARE(terms->item(0)->text(), QStringLiteral("offenes Gitter: 321"));
        QCOMPARE(terms->item(8)->text(), QStringLiteral("= %1 Wege").arg(f.count->text()));
        // Selecting the pair term picks out its two crossings on the grid.
        const QImage before = Shown(f.area);
        for (int row = 0; row < terms->count(); ++row) {
            if (terms->item(row)->text().startsWith(QStringLiteral("+ durch (1, 1), (2, 3)"))) {
                terms->setCurrentRow(row);
            }
        }
        QCOMPARE(window->SelectedBlocks().size(), std::size_t{2});
        const QImage after = Shown(f.area);
        QVERIFY(after != before);
        const QRgb ring = after.pixel(PixelOf(f, 1, 1) + QPoint(0, 11));
        const auto near = [](int a, int b) { return std::abs(a - b) <= 8; };
        QVERIFY2(near(qRed(ring), qRed(scene::TermColour)) &&
                     near(qGreen(ring), qGreen(scene::TermColour)) &&
                     near(qBlue(ring), qBlue(scene::TermColour)),
                 qPrintable(QString::number(ring, 16)));
        // Beyond eight blocks the panel says why it stops.
        for (int x = 0; x <= 4; ++x) {
            Click(f, x, 4);
        }
        QCOMPARE(terms->count(), 256 + 1); // eight blocks still expand
        Click(f, 4, 0);
        QCOMPARE(terms->count(), 0);
        QVERIFY(window->Heading().contains(QStringLiteral("8 Sperren")));
    }
};

QTEST_MAIN(TestViews)
#include "tst_views.moc"
