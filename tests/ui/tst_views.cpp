// SPDX-License-Identifier: GPL-3.0-or-later
// The teaching views in the window: off at start and leaving the picture as it was, each
// one's figures against enumeration or closed forms, read from the scene the window draws
// and from its pixels.

#include "formfixture.h"
#include "inclusionwindow.h"
#include "layers.h"
#include "numberlayout.h"
#include "numberseatcheck.h"
#include "numberseats.h"
#include "pathwindow.h"
#include "stepwindow.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>

namespace {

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

    // The numbers in the window at every size, by one rule: they share one size, never
    // below 9 pixels; at that size a number that does not fit its seat (beside its
    // crossing: the free triangle to its lower right; at the start and the goal: below and
    // above the marker) in full, its digits grouped ("598.417"), is shortened to two digits
    // and a power of ten ("6,0 · 10⁵") where that fits, and left out otherwise,
    // but the total never: where it does not fit at its crossing it stands in full in
    // the margin above the goal (below the start for the paths to the goal). Every number
    // drawn stands at its own crossing. Read from the layout of the scene the window draws
    // and, for the total, from the widget's pixels.
    void numbersFollowOneRuleAtEverySize_data() {
        QTest::addColumn<bool>("diagonals");
        QTest::addColumn<bool>("bounded");
        QTest::addColumn<QString>("kind");
        // The sizes the help names for Delannoy paths (none for the other families): where
        // numbers are shortened, 0 for at no size, and from where they are left out. In
        // DejaVu Sans at 9 pixels (a digit 0.636 em, a separator, space or "·" 0.318 em, a
        // superscript digit 0.401 em; the digits' ink 7 pixels) every shortened form
        // ("6,0 · 10⁵") needs 38 + 7 pixels and, beside its crossing, a field 1 pixel
        // beyond the ink and half a pixel from the crossing: 50 pixels, more than 0.9 of a
        // cell from 9 × 9 on (54 pixels: 49); up to 8 × 8 every number but the total fits
        // in full (D(7, 8) = "108.545": 37 + 7 + 5 of 54).
        QTest::addColumn<bool>("named");
        QTest::addColumn<int>("shortenedAt");
        QTest::addColumn<int>("leftOutFrom");
        const char *kinds[] = {"Wege vom &Start", "Wege zum &Ziel", "Wege &hindurch"};
        for (const char *kind : kinds) {
            const QString name = QString::fromUtf8(kind).remove(u'&');
            QTest::addRow("Delannoy, %s", qPrintable(name))
                << true << false << QString::fromUtf8(kind) << true << 0 << 9;
            QTest::addRow("Schröder, %s", qPrintable(name))
                << true << true << QString::fromUtf8(kind) << false << 0 << 0;
            QTest::addRow("lattice, %s", qPrintable(name))
                << false << false << QString::fromUtf8(kind) << false << 0 << 0;
            QTest::addRow("Dyck, %s", qPrintable(name))
                << false << true << QString::fromUtf8(kind) << false << 0 << 0;
        }
    }

    void numbersFollowOneRuleAtEverySize() {
        QFETCH(bool, diagonals);
        QFETCH(bool, bounded);
        QFETCH(QString, kind);
        QFETCH(bool, named);
        QFETCH(int, shortenedAt);
        QFETCH(int, leftOutFrom);
        ShownForm f;
        f.form.Model().SetFamily(trassola::FamilyOf(diagonals, bounded));
        QTest::keyClick(&f.form, Qt::Key_N, Qt::ControlModifier);
        ActionNamed(f.form, kind)->trigger();
        QImage device(f.area->size(), QImage::Format_RGB32);
        for (int size = 1; size <= trassola::MaxSize; ++size) {
            f.form.Model().SetSize(size, size);
            const QString where = QStringLiteral("size %1").arg(size);
            const scene::Scene scene = f.form.ExportScene();
            const render::PainterStyle style = render::RasterStyle(scene, f.area->size());
            const render::NumberLayout layout =
                render::LayOutNumbers(scene, style, QFont(), &device);
            const QFontMetricsF metrics(layout.font, &device);
            const qreal ink = metrics.tightBoundingRect(QStringLiteral("0123456789")).height();
            const trassola::Geometry g(f.area->width(), f.area->height(), size, size);
            const render::NumberSeats seats = render::SeatsOf(scene, style);
            const auto seatOf = [&](trassola::CrossingIndex at) {
                return at == trassola::CrossingIndex{0, 0}         ? render::NumberSeat::BelowStart
                       : at == trassola::CrossingIndex{size, size} ? render::NumberSeat::AboveGoal
                                                                   : render::NumberSeat::Beside;
            };
            QVERIFY2(seats.gap == 0.5 && seats.padding == 1 && seats.marker == 8.5,
                     qPrintable(where));
            trassola::CrossingIndex current{};
            const auto fits = [&](const QString &text) {
                return seats.Fits(seatOf(current), metrics.horizontalAdvance(text), ink);
            };
            QVERIFY2(numberseats::Check(scene, style, layout, QRectF(QPointF(0, 0), f.area->size()))
                         .isEmpty(),
                     qPrintable(where + u' ' +
                                numberseats::Check(scene, style, layout,
                                                   QRectF(QPointF(0, 0), f.area->size()))));
            const bool smallest = layout.font.pixelSize() == 9;
            QVERIFY2(layout.font.pixelSize() >= 9, qPrintable(where));
            bool shortened = false;
            bool leftOut = false;
            std::vector<std::pair<trassola::CrossingIndex, render::NumberLayout::Entry>> totals;
            for (const scene::Number &n : scene.numbers) {
                // The window is in German: grouped by Qt's German locale; shortened as two
                // digits (cut, not rounded: as wide), the decimal comma, "· 10" and the
                // exponent in superscript digits.
                const QString full = QLocale(QLocale::German).toString(qlonglong(n.value));
                const QString digits = QString::number(n.value);
                QString exponent;
                for (const QChar d : QString::number(digits.size() - 1)) {
                    exponent += QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹")[d.digitValue()];
                }
                const QString brief =
                    digits.left(1) + u',' + digits.mid(1, 1) + QStringLiteral(" · 10") + exponent;
                current = n.at;
                const auto entry = std::find_if(layout.entries.begin(), layout.entries.end(),
                                                [&](const auto &e) { return e.at == n.at; });
                const bool isTotal = n.emphasized && n.value == f.form.LatticeState().GoalPaths() &&
                                     (n.at == trassola::CrossingIndex{0, 0} ||
                                      n.at == trassola::CrossingIndex{size, size});
                if (isTotal) {
                    QVERIFY2(entry != layout.entries.end() && entry->text == full &&
                                 entry->emphasized,
                             qPrintable(where));
                    totals.push_back({n.at, *entry});
                    continue;
                }
                if (entry == layout.entries.end()) {
                    QVERIFY2(smallest && !fits(full) && !fits(brief), qPrintable(where + full));
                    leftOut = true;
                } else if (entry->text != full) {
                    QVERIFY2(smallest && !fits(full) && fits(entry->text) && n.value >= 1000,
                             qPrintable(where + full));
                    shortened = true;
                } else {
                    QVERIFY2(fits(full), qPrintable(where + full));
                }
            }
            QVERIFY2(totals.size() == (kind.contains(QStringLiteral("hindurch")) ? 2u : 1u),
                     qPrintable(where));
            if (named) {
                QCOMPARE(shortened, size == shortenedAt);
                QCOMPARE(leftOut, size >= leftOutFrom);
            }

            // Each total as drawn: its yellow box inside the area, beside its crossing or
            // in the margin beyond the rings of its corner, and dark digits on it.
            const QImage shown = Shown(f.area);
            for (const auto &[at, total] : totals) {
                const QRect box = total.box.toAlignedRect();
                const trassola::PixelPoint corner = g.CrossingPixel(at.x, at.y);
                const QString whereTotal =
                    where + QStringLiteral(" at (%1, %2)").arg(at.x).arg(at.y);
                QVERIFY2(QRect(QPoint(0, 0), f.area->size()).contains(box.adjusted(-1, -1, 1, 1)),
                         qPrintable(whereTotal));
                const render::NumberSeat seat = seatOf(at);
                const QPointF seated = QPointF(corner.x, corner.y) +
                                       seats.InkCorner(seat, total.box.width(), total.box.height());
                if ((total.box.topLeft() - seated).manhattanLength() < 0.01) {
                    QVERIFY2(seats.Fits(seat, total.box.width(), total.box.height()),
                             qPrintable(whereTotal));
                } else {
                    QVERIFY2(smallest, qPrintable(whereTotal));
                    QVERIFY2(at.x == 0 ? box.top() > corner.y + 12 : box.bottom() < corner.y - 12,
                             qPrintable(whereTotal));
                }
                // The fill shows in the pixel around the digits' ink, the digits on it.
                int yellow = 0;
                int dark = 0;
                const QRect filled = box.adjusted(-1, -1, 1, 1);
                for (int y = filled.top(); y <= filled.bottom(); ++y) {
                    for (int x = filled.left(); x <= filled.right(); ++x) {
                        const QRgb pixel = shown.pixel(x, y);
                        if (box.contains(x, y)) {
                            dark += qGray(pixel) < 100;
                        } else {
                            yellow += pixel == qRgb(255, 230, 120);
                        }
                    }
                }
                QVERIFY2(yellow > box.width() / 2 && dark > 2 * total.text.size(),
                         qPrintable(whereTotal +
                                    QStringLiteral(" yellow %1 dark %2").arg(yellow).arg(dark)));
            }
        }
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
        // Start and goal one diagonal step apart: its street closed, the other two
        // crossings blocked.
        QCOMPARE(label->text(), QStringLiteral("Engpass: mindestens 3 Sperren nötig, darunter "
                                               "die Straße (0, 0)–(1, 1)"));
        QTest::keyClick(&f.form, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.count->text(), QStringLiteral("0"));
        QVERIFY(f.form.Model().Lattice().StreetClosed({{0, 0}, trassola::Step::Diagonal}));
        QTest::keyClick(&f.form, Qt::Key_B, Qt::ControlModifier);
        QVERIFY(!label->isVisible());
        QVERIFY(f.form.BottleneckShown().empty());
    }

    // Hidden, nothing the class sees or gets handed gives the count away; a click on the
    // "?" brings everything back as it was.
    void hidingTheAnswerLeavesNothingThatGivesItAway() {
        ShownForm f;
        ShownForm::Type(f.spinX, QStringLiteral("5"));
        ShownForm::Type(f.spinY, QStringLiteral("5"));
        Click(f, 2, 2); // D(5, 5) − D(2, 2) · D(3, 3) = 1683 − 13 · 63
        const QString count = QStringLiteral("864");
        QCOMPARE(f.count->text(), count);
        const QImage plain = Shown(f.area);
        QTest::keyClick(&f.form, Qt::Key_N, Qt::ControlModifier); // numbers on
        QTest::keyClick(&f.form, Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(f.count->text(), QStringLiteral("?"));
        QCOMPARE(f.count->accessibleName(), QStringLiteral("Mögliche Wege: ?"));
        QVERIFY(f.form.ExportScene().numbers.empty());
        QVERIFY2(Shown(f.area) == plain, "no numbers drawn");

        // The figures at the goal and at the start (whose paths through are all paths).
        auto *info = f.form.findChild<QLabel *>(QStringLiteral("Label5"));
        for (const auto &[x, y] : {std::pair{5, 5}, std::pair{0, 0}}) {
            QTest::mouseMove(f.area, PixelOf(f, x, y) + QPoint(2, -1));
            QVERIFY2(info->text().startsWith(QStringLiteral("Kreuzung (%1, %2)").arg(x).arg(y)),
                     qPrintable(info->text()));
            QVERIFY2(!info->text().contains(count), qPrintable(info->text()));
        }

        // The step at the goal, the inclusion-exclusion's sum.
        QTest::keyClick(&f.form, Qt::Key_F5);
        StepWindow *steps = f.form.Stepping();
        steps->GoTo(steps->Steps().size() - 1);
        QCOMPARE(steps->SumText(), QStringLiteral("(5, 5): ? + ? + ? = ?"));
        QVERIFY(f.form.ExportScene().numbers.empty()); // the steps' numbers left out too
        steps->close();
        QTest::keyClick(&f.form, Qt::Key_I, Qt::ControlModifier);
        QListWidget *terms = f.form.Inclusion()->Terms();
        QCOMPARE(terms->item(terms->count() - 1)->text(), QStringLiteral("= ? Wege"));
        f.form.Inclusion()->close();
        QTest::keyClick(&f.form, Qt::Key_G, Qt::ControlModifier);
        PathWindow *paths = f.form.Paths();
        QCOMPARE(paths->findChild<QLabel *>(QStringLiteral("PathTotal"))->text(),
                 QStringLiteral("von ?"));
        paths->close();

        // What leaves the program: the PDF's caption and the TikZ copy.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("hidden.pdf"));
        QVERIFY(f.form.ExportPicture(pdf, 600));
        if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            QProcess text;
            text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
            QVERIFY(text.waitForFinished(60000));
            const QString said = QString::fromUtf8(text.readAllStandardOutput());
            QVERIFY2(said.contains(QStringLiteral("5 × 5: ? Wege")) && !said.contains(count),
                     qPrintable(said));
        }
        ActionNamed(f.form, QStringLiteral("Als &TikZ kopieren"))->trigger();
        const QString tikz = QGuiApplication::clipboard()->text();
        QVERIFY(tikz.contains(QStringLiteral("? Wege")) && !tikz.contains(count));

        // A click on the "?" reveals; the picture is the one with numbers again.
        QTest::mouseClick(f.count, Qt::LeftButton);
        QCOMPARE(f.count->text(), count);
        QCOMPARE(f.count->accessibleName(), QStringLiteral("Mögliche Wege: %1").arg(count));
        QVERIFY(!f.form.ExportScene().numbers.empty());
        QVERIFY(!ActionNamed(f.form, QStringLiteral("&Lösung verbergen"))->isChecked());
    }

    // Ansicht → Koordinaten writes 0..X under the lattice and 0..Y beside it: ink in the
    // margin under each column and left of each row in the window, and the numbers as the
    // texts of an exported SVG, each axis once.
    void coordinatesOnTheAxes() {
        ShownForm f;
        ShownForm::Type(f.spinX, QStringLiteral("6"));
        ShownForm::Type(f.spinY, QStringLiteral("3"));
        const QImage plain = Shown(f.area);
        ActionNamed(f.form, QStringLiteral("&Koordinaten"))->trigger();
        const QImage shown = Shown(f.area);
        const trassola::Geometry g(f.area->width(), f.area->height(), 6, 3);
        const int cellW = g.CellWidth();
        const int cellH = g.CellHeight();
        const auto inkIn = [&](const QImage &image, QRect box) {
            int ink = 0;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    ink += qGray(image.pixel(x, y)) < 128;
                }
            }
            return ink;
        };
        for (int x = 0; x <= 6; ++x) {
            const QPoint p = PixelOf(f, x, 0);
            const QRect under(p.x() - cellW / 3, p.y() + cellH / 2, 2 * cellW / 3, cellH / 2 - 1);
            QVERIFY2(inkIn(shown, under) > 5 && inkIn(plain, under) == 0,
                     qPrintable(QString::number(x)));
        }
        for (int y = 0; y <= 3; ++y) {
            const QPoint p = PixelOf(f, 0, y);
            const QRect left(p.x() - cellW + 1, p.y() - cellH / 4, cellW / 2 - 1, cellH / 2);
            QVERIFY2(inkIn(shown, left) > 5 && inkIn(plain, left) == 0,
                     qPrintable(QString::number(y)));
        }
        QTemporaryDir dir;
        const QString svg = dir.filePath(QStringLiteral("axes.svg"));
        QVERIFY(f.form.ExportPicture(svg, 600));
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QMap<QString, int> texts;
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text") {
                ++texts[xml.readElementText().trimmed()];
            }
        }
        for (int v = 0; v <= 6; ++v) {
            QCOMPARE(texts.value(QString::number(v)), v <= 3 ? 2 : 1);
        }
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
