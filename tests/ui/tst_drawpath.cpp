// SPDX-License-Identifier: GPL-3.0-or-later
// Weg zeichnen: a path drawn by pointing at crossings of the window's lattice, by real
// clicks at the crossings' pixels and real keys. Each point is checked against the family's
// rule written out here, the path against a walk of the clicks, and the number at the goal
// against the place of the path among all paths found by enumeration.

#include "formfixture.h"
#include "layers.h"
#include "pathwindow.h"
#include "presentationview.h"

#include <QAction>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using trassola::CrossingIndex;
using trassola::Family;

Q_DECLARE_METATYPE(trassola::Family)

namespace {

// A small grid: its family, size and blocked crossings.
struct Board {
    Family family = Family::Delannoy;
    int sizeX = 3;
    int sizeY = 2;
    QList<QPoint> blocks;

    bool Blocked(int x, int y) const { return blocks.contains(QPoint(x, y)); }
    // The family's rule for one step, written out: none when the step is allowed, else
    // what stops it, in the order a typed word is checked.
    enum class Stop { None, NotOneStep, Diagonal, LeavesGrid, AboveDiagonal, Blocked };
    Stop StepStop(CrossingIndex from, CrossingIndex to) const {
        const int dx = to.x - from.x;
        const int dy = to.y - from.y;
        if (!((dx == 1 && dy == 0) || (dx == 0 && dy == 1) || (dx == 1 && dy == 1))) {
            return Stop::NotOneStep;
        }
        if (dx == 1 && dy == 1 && !trassola::HasDiagonalSteps(family)) {
            return Stop::Diagonal;
        }
        if (to.x > sizeX || to.y > sizeY) {
            return Stop::LeavesGrid;
        }
        if (trassola::StaysBelowDiagonal(family) && to.x < to.y) {
            return Stop::AboveDiagonal;
        }
        return Blocked(to.x, to.y) ? Stop::Blocked : Stop::None;
    }
};

void Click(ShownForm &f, CrossingIndex c) {
    QTest::mouseClick(f.area, Qt::LeftButton, {}, PixelOf(f, c));
}

// Sets the board up as the user would: the family by its controls, the size typed, the
// blocks clicked (drawing is off, so a click blocks).
void SetUp(ShownForm &f, const Board &board) {
    if (!trassola::HasDiagonalSteps(board.family)) {
        QTest::keyClick(&f.form, Qt::Key_D, Qt::ControlModifier);
    }
    if (trassola::StaysBelowDiagonal(board.family)) {
        ShownForm::Select(f.schroeder);
    }
    ShownForm::Type(f.spinX, QString::number(board.sizeX));
    ShownForm::Type(f.spinY, QString::number(board.sizeY));
    for (const QPoint &b : board.blocks) {
        Click(f, CrossingIndex{b.x(), b.y()});
    }
}

// The window's grid is the board's.
bool Matches(ShownForm &f, const Board &board) {
    const trassola::Lattice &l = f.form.LatticeState();
    bool same = l.family == board.family && l.SizeX() == board.sizeX && l.SizeY() == board.sizeY;
    for (int x = 0; x <= board.sizeX + 1; ++x) {
        for (int y = 0; y <= board.sizeY + 1; ++y) {
            same = same && l.At(x, y).Open != board.Blocked(x, y);
        }
    }
    return same;
}

PathWindow *OpenPaths(ShownForm &f) {
    QTest::keyClick(&f.form, Qt::Key_G, Qt::ControlModifier);
    return f.form.Paths();
}

QPushButton *DrawButton(PathWindow *window) {
    return window->findChild<QPushButton *>(QStringLiteral("DrawPath"));
}

QString NumberField(PathWindow *window) {
    return window->findChild<QLineEdit *>(QStringLiteral("PathNumber"))->text();
}

// Every admissible path of the board, by walking it, east before north before diagonal,
// so in the order of the window's numbers; each as its crossings and its step word.
struct Walked {
    std::vector<CrossingIndex> crossings;
    QString word;
};
std::vector<Walked> AllPaths(const Board &board) {
    std::vector<Walked> paths;
    Walked here{{CrossingIndex{0, 0}}, QString()};
    std::function<void()> walk = [&] {
        const CrossingIndex c = here.crossings.back();
        if (c.x == board.sizeX && c.y == board.sizeY) {
            paths.push_back({here.crossings, here.word.trimmed()});
            return;
        }
        for (const auto &[dx, dy, letter] :
             {std::tuple{1, 0, u'O'}, std::tuple{0, 1, u'N'}, std::tuple{1, 1, u'D'}}) {
            const CrossingIndex next{c.x + dx, c.y + dy};
            if (board.StepStop(c, next) != Board::Stop::None) {
                continue;
            }
            const Walked before = here;
            here.crossings.push_back(next);
            here.word += u' ';
            here.word += letter;
            walk();
            here = before;
        }
    };
    walk();
    return paths;
}

// What a refused point must leave as it was.
struct Everything {
    trassola::GridState grid;
    int undoIndex = 0;
    int undoCount = 0;
    std::vector<CrossingIndex> path;
    QString word;
    std::optional<std::int64_t> number;
    bool drawing = false;

    static Everything Of(ShownForm &f, PathWindow *window) {
        return {f.form.Model().State(),
                f.form.Model().UndoStack()->index(),
                f.form.Model().UndoStack()->count(),
                f.form.RandomPathShown(),
                window->WordText(),
                window->Number(),
                window->Drawing()};
    }
    friend bool operator==(const Everything &, const Everything &) = default;
};

// Drawn in blue between two crossings, read back from the area.
bool BlueBetween(ShownForm &f, CrossingIndex a, CrossingIndex b) {
    return Shown(f.area).pixel((PixelOf(f, a) + PixelOf(f, b)) / 2) == LatticeColors::Blue;
}

using Change = std::function<void(ShownForm &, PathWindow *)>;

} // namespace

Q_DECLARE_METATYPE(Change)

class TestDrawPath : public QObject {
    Q_OBJECT

private slots:
    // Each click in turn, on a small grid of each family: an allowed one extends the path
    // (shown in blue at once), a forbidden one is refused with the reason a typed word
    // gets for that step, or that it is not one step, and changes nothing.
    void clicksExtendThePathOrAreRefused_data() {
        QTest::addColumn<Family>("family");
        QTest::addColumn<QList<QPoint>>("blocks");
        QTest::addColumn<QList<QPoint>>("clicks");
        QTest::addColumn<QStringList>("refusals"); // per click; empty where it is taken
        const auto row = [](const char *name, Family family, QList<QPoint> blocks,
                            QList<QPoint> clicks, QStringList refusals) {
            QTest::newRow(name) << family << blocks << clicks << refusals;
        };
        const QList<QPoint> d{{2, 1}};
        row("Delannoy: east, north, diagonal, east to the goal", Family::Delannoy, d,
            {{1, 0}, {1, 1}, {2, 2}, {3, 2}}, {"", "", "", ""});
        row("Delannoy: diagonal onto a block", Family::Delannoy, d, {{1, 0}, {2, 1}},
            {"", "Schritt 2 führt auf die gesperrte Kreuzung (2, 1)."});
        row("Delannoy: two steps at once", Family::Delannoy, d, {{2, 0}},
            {"(2, 0) ist kein Schritt von (0, 0) aus."});
        row("Delannoy: the path's own end", Family::Delannoy, d, {{1, 0}, {1, 0}},
            {"", "(1, 0) ist kein Schritt von (1, 0) aus."});
        row("Delannoy: back west", Family::Delannoy, d, {{1, 0}, {0, 0}},
            {"", "(0, 0) ist kein Schritt von (1, 0) aus."});
        row("Delannoy: north out of the grid", Family::Delannoy, d, {{0, 1}, {0, 2}, {0, 3}},
            {"", "", "Schritt 3 verlässt das Gitter bei (0, 3)."});
        row("Delannoy: east out of the grid", Family::Delannoy, d, {{1, 0}, {2, 0}, {3, 0}, {4, 0}},
            {"", "", "", "Schritt 4 verlässt das Gitter bei (4, 0)."});
        row("Delannoy: nothing past the goal", Family::Delannoy, d,
            {{1, 1}, {2, 2}, {3, 2}, {4, 2}, {3, 3}},
            {"", "", "", "Der Weg ist am Ziel; die Rücktaste nimmt den letzten Schritt zurück.",
             "Der Weg ist am Ziel; die Rücktaste nimmt den letzten Schritt zurück."});
        row("Schröder: north at the start", Family::Schroeder, d, {{0, 1}},
            {"Schritt 1 steigt über die Diagonale, nach (0, 1)."});
        row("Schröder: diagonal, then north", Family::Schroeder, d, {{1, 1}, {1, 2}},
            {"", "Schritt 2 steigt über die Diagonale, nach (1, 2)."});
        row("Schröder: east onto a block", Family::Schroeder, d, {{1, 1}, {2, 1}},
            {"", "Schritt 2 führt auf die gesperrte Kreuzung (2, 1)."});
        row("Schröder: on the diagonal to the goal", Family::Schroeder, d, {{1, 1}, {2, 2}, {3, 2}},
            {"", "", ""});
        const QList<QPoint> g{{1, 1}};
        row("Gitter: diagonal onto a block", Family::Grid, g, {{1, 1}},
            {"Schritt 1 ist diagonal, aber Diagonalschritte sind ausgeschaltet."});
        row("Gitter: east, north onto the block", Family::Grid, g, {{1, 0}, {1, 1}},
            {"", "Schritt 2 führt auf die gesperrte Kreuzung (1, 1)."});
        row("Gitter: round the block to the goal", Family::Grid, g,
            {{0, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}}, {"", "", "", "", ""});
        const QList<QPoint> k{{2, 0}};
        row("Dyck: north at the start", Family::Dyck, k, {{0, 1}},
            {"Schritt 1 steigt über die Diagonale, nach (0, 1)."});
        row("Dyck: diagonal", Family::Dyck, k, {{1, 0}, {2, 1}},
            {"", "Schritt 2 ist diagonal, aber Diagonalschritte sind ausgeschaltet."});
        row("Dyck: onto the block", Family::Dyck, k, {{1, 0}, {2, 0}},
            {"", "Schritt 2 führt auf die gesperrte Kreuzung (2, 0)."});
        row("Dyck: out of the grid before above the diagonal", Family::Dyck, k,
            {{1, 0}, {1, 1}, {2, 1}, {2, 2}, {2, 3}},
            {"", "", "", "", "Schritt 5 verlässt das Gitter bei (2, 3)."});
        row("Dyck: to the goal", Family::Dyck, k, {{1, 0}, {1, 1}, {2, 1}, {3, 1}, {3, 2}},
            {"", "", "", "", ""});
    }
    void clicksExtendThePathOrAreRefused() {
        QFETCH(Family, family);
        QFETCH(QList<QPoint>, blocks);
        QFETCH(QList<QPoint>, clicks);
        QFETCH(QStringList, refusals);
        QCOMPARE(refusals.size(), clicks.size());
        ShownForm f;
        const Board board{family, 3, 2, blocks};
        SetUp(f, board);
        QVERIFY(Matches(f, board));
        PathWindow *window = OpenPaths(f);
        QPushButton *draw = DrawButton(window);
        QVERIFY(draw != nullptr && draw->isCheckable() && !draw->isChecked());
        QTest::mouseClick(draw, Qt::LeftButton);
        QVERIFY(draw->isChecked() && window->Drawing());
        // The walk of the clicks taken.
        std::vector<CrossingIndex> walked{{0, 0}};
        QCOMPARE(f.form.RandomPathShown(), walked);
        for (qsizetype i = 0; i < clicks.size(); ++i) {
            const CrossingIndex c{clicks[i].x(), clicks[i].y()};
            const Everything before = Everything::Of(f, window);
            Click(f, c);
            if (refusals[i].isEmpty()) {
                walked.push_back(c);
                QCOMPARE(f.form.RandomPathShown(), walked);
                QCOMPARE(window->Message(), QString());
                QVERIFY(BlueBetween(f, walked[walked.size() - 2], c));
            } else {
                QCOMPARE(window->Message(), refusals[i]);
                QVERIFY(Everything::Of(f, window) == before);
            }
            QVERIFY(window->Drawing());
        }
        QVERIFY(Matches(f, board));
    }

    // Drawing every path of a small grid click by click: at the goal the window shows the
    // path's number, its place among all paths enumerated in the family's order, and its
    // word, as a typed word would; turned off, the finished path stays, and turned on again
    // drawing starts anew at the start.
    void theGoalNamesThePathsNumber_data() {
        QTest::addColumn<Family>("family");
        QTest::addColumn<QList<QPoint>>("blocks");
        QTest::newRow("Delannoy") << Family::Delannoy << QList<QPoint>{{1, 1}};
        QTest::newRow("Schröder") << Family::Schroeder << QList<QPoint>{{3, 0}};
        QTest::newRow("Gitter") << Family::Grid << QList<QPoint>{{1, 2}};
        QTest::newRow("Dyck") << Family::Dyck << QList<QPoint>{};
    }
    void theGoalNamesThePathsNumber() {
        QFETCH(Family, family);
        QFETCH(QList<QPoint>, blocks);
        ShownForm f;
        const Board board{family, 3, 2, blocks};
        SetUp(f, board);
        QVERIFY(Matches(f, board));
        const std::vector<Walked> paths = AllPaths(board);
        QCOMPARE(QString::number(paths.size()), f.count->text());
        QVERIFY(paths.size() >= 5);
        PathWindow *window = OpenPaths(f);
        QPushButton *draw = DrawButton(window);
        for (std::size_t k = 0; k < paths.size(); ++k) {
            QTest::mouseClick(draw, Qt::LeftButton);
            QVERIFY(window->Drawing());
            QCOMPARE(f.form.RandomPathShown(), (std::vector<CrossingIndex>{{0, 0}}));
            for (std::size_t i = 1; i < paths[k].crossings.size(); ++i) {
                QVERIFY(!window->Number());
                Click(f, paths[k].crossings[i]);
            }
            QCOMPARE(f.form.RandomPathShown(), paths[k].crossings);
            QCOMPARE(window->Number(), std::optional<std::int64_t>(std::int64_t(k)));
            QCOMPARE(NumberField(window), QString::number(k + 1));
            QCOMPARE(window->WordText(), paths[k].word);
            QCOMPARE(window->Message(), QString());
            QTest::mouseClick(draw, Qt::LeftButton);
            QVERIFY(!window->Drawing());
            QCOMPARE(f.form.RandomPathShown(), paths[k].crossings);
            QCOMPARE(window->Number(), std::optional<std::int64_t>(std::int64_t(k)));
        }
        QVERIFY(Matches(f, board));
    }

    // Every crossing on and just beyond a small grid, clicked at each point of a path in
    // each family: taken exactly where the rule written out here allows the step, and
    // then taken back by Backspace; refused with a reason and no change everywhere else.
    void everyCrossingAgainstTheRule_data() {
        QTest::addColumn<Family>("family");
        QTest::addColumn<int>("sizeX");
        QTest::addColumn<QList<QPoint>>("blocks");
        QTest::newRow("Delannoy") << Family::Delannoy << 3 << QList<QPoint>{{1, 2}, {2, 0}};
        QTest::newRow("Schröder") << Family::Schroeder << 3 << QList<QPoint>{{2, 1}};
        QTest::newRow("Gitter") << Family::Grid << 3 << QList<QPoint>{{1, 2}, {2, 0}};
        QTest::newRow("Dyck") << Family::Dyck << 4 << QList<QPoint>{{3, 1}};
    }
    void everyCrossingAgainstTheRule() {
        QFETCH(Family, family);
        QFETCH(int, sizeX);
        QFETCH(QList<QPoint>, blocks);
        ShownForm f;
        const Board board{family, sizeX, 3, blocks};
        SetUp(f, board);
        QVERIFY(Matches(f, board));
        const std::vector<Walked> paths = AllPaths(board);
        QVERIFY(!paths.empty());
        // The last path in the order: north (or diagonal) first, so it meets most kinds of
        // refusal on its way.
        const std::vector<CrossingIndex> &route = paths.back().crossings;
        PathWindow *window = OpenPaths(f);
        QTest::mouseClick(DrawButton(window), Qt::LeftButton);
        int taken = 0;
        int refused = 0;
        for (std::size_t i = 0; i < route.size(); ++i) {
            const std::vector<CrossingIndex> drawn(route.begin(), route.begin() + qsizetype(i) + 1);
            QCOMPARE(f.form.RandomPathShown(), drawn);
            const bool atGoal = i + 1 == route.size();
            for (int x = 0; x <= board.sizeX + 1; ++x) {
                for (int y = 0; y <= board.sizeY + 1; ++y) {
                    const CrossingIndex c{x, y};
                    const bool allowed =
                        !atGoal && board.StepStop(drawn.back(), c) == Board::Stop::None;
                    const Everything before = Everything::Of(f, window);
                    Click(f, c);
                    if (allowed) {
                        std::vector<CrossingIndex> longer = drawn;
                        longer.push_back(c);
                        QCOMPARE(f.form.RandomPathShown(), longer);
                        QTest::keyClick(f.area, Qt::Key_Backspace);
                        QCOMPARE(f.form.RandomPathShown(), drawn);
                        ++taken;
                    } else {
                        QVERIFY2(Everything::Of(f, window) == before,
                                 qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
                        QVERIFY(!window->Message().isEmpty());
                        ++refused;
                    }
                }
            }
            if (!atGoal) {
                Click(f, route[i + 1]);
            }
        }
        QVERIFY(taken >= int(route.size()) - 1 && refused > taken);
        QVERIFY(Matches(f, board));
    }

    // The keyboard: the ring starts at the start, the arrows move it, Space or Enter adds
    // its crossing, Backspace takes back the last point (and the ring goes back to the
    // path's end), never beyond the start; with drawing off Backspace does nothing.
    void theKeyboardDrawsAndBackspaceTakesBack() {
        ShownForm f;
        const Board board{Family::Delannoy, 3, 2, {}};
        SetUp(f, board);
        PathWindow *window = OpenPaths(f);
        Click(f, CrossingIndex{3, 2}); // blocks the goal: the area has the focus
        Click(f, CrossingIndex{3, 2});
        const Everything off = Everything::Of(f, window);
        QTest::keyClick(f.area, Qt::Key_Backspace);
        QVERIFY(Everything::Of(f, window) == off);

        QTest::mouseClick(DrawButton(window), Qt::LeftButton);
        QCOMPARE(f.form.CursorCrossing(), (CrossingIndex{0, 0}));
        QTest::keyClick(f.area, Qt::Key_Right);
        QTest::keyClick(f.area, Qt::Key_Space);
        QCOMPARE(f.form.RandomPathShown(), (std::vector<CrossingIndex>{{0, 0}, {1, 0}}));
        // Space on the path's end is no step.
        QTest::keyClick(f.area, Qt::Key_Space);
        QCOMPARE(window->Message(), QStringLiteral("(1, 0) ist kein Schritt von (1, 0) aus."));
        QTest::keyClick(f.area, Qt::Key_Up);
        QTest::keyClick(f.area, Qt::Key_Right);
        QTest::keyClick(f.area, Qt::Key_Return);
        QCOMPARE(f.form.RandomPathShown(), (std::vector<CrossingIndex>{{0, 0}, {1, 0}, {2, 1}}));
        QCOMPARE(window->Message(), QString());
        QCOMPARE(window->WordText(), QStringLiteral("O D"));
        QTest::keyClick(f.area, Qt::Key_Backspace);
        QCOMPARE(f.form.RandomPathShown(), (std::vector<CrossingIndex>{{0, 0}, {1, 0}}));
        QCOMPARE(f.form.CursorCrossing(), (CrossingIndex{1, 0}));
        QTest::keyClick(f.area, Qt::Key_Up);
        QTest::keyClick(f.area, Qt::Key_Enter);
        QTest::keyClick(f.area, Qt::Key_Right);
        QTest::keyClick(f.area, Qt::Key_Space);
        QTest::keyClick(f.area, Qt::Key_Up);
        QTest::keyClick(f.area, Qt::Key_Right);
        QTest::keyClick(f.area, Qt::Key_Space);
        QCOMPARE(window->WordText(), QStringLiteral("O N O D"));
        QVERIFY(window->Number().has_value());
        // Backspace reopens a finished path.
        QTest::keyClick(f.area, Qt::Key_Backspace);
        QVERIFY(!window->Number());
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(f.area, Qt::Key_Backspace);
        }
        QCOMPARE(f.form.RandomPathShown(), (std::vector<CrossingIndex>{{0, 0}}));
        QCOMPARE(f.form.CursorCrossing(), (CrossingIndex{0, 0}));
        QVERIFY(window->Drawing());
        QVERIFY(Matches(f, board));
    }

    // Drawing ends with every change of the grid, another path shown, the button turned
    // off and the window closed; then a click toggles a block again.
    void drawingEnds_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("pathStays");
        const auto key = [](Qt::Key k, Qt::KeyboardModifiers m) {
            return Change([k, m](ShownForm &f, PathWindow *) { QTest::keyClick(&f.form, k, m); });
        };
        QTest::newRow("block") << key(Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier) << false;
        QTest::newRow("undo") << key(Qt::Key_Z, Qt::ControlModifier) << false;
        QTest::newRow("redo") << Change([](ShownForm &f, PathWindow *window) {
            QTest::keyClick(&f.form, Qt::Key_Z, Qt::ControlModifier);
            QTest::mouseClick(DrawButton(window), Qt::LeftButton);
            Click(f, CrossingIndex{1, 0});
            QVERIFY(window->Drawing());
            QTest::keyClick(&f.form, Qt::Key_Y, Qt::ControlModifier);
        }) << false;
        QTest::newRow("size") << Change([](ShownForm &f, PathWindow *) {
            ShownForm::Type(f.spinX, QStringLiteral("4"));
        }) << false;
        QTest::newRow("family") << Change([](ShownForm &f, PathWindow *) {
            ShownForm::Select(f.schroeder);
        }) << false;
        QTest::newRow("diagonal steps") << key(Qt::Key_D, Qt::ControlModifier) << false;
        QTest::newRow("reset") << Change([](ShownForm &f, PathWindow *) {
            QTest::mouseClick(f.reset, Qt::LeftButton);
        }) << false;
        QTest::newRow("open") << Change([](ShownForm &f, PathWindow *window) {
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("grid.trassola"));
            QVERIFY(f.form.SaveFile(path));
            QVERIFY(window->Drawing());
            QVERIFY(f.form.OpenFile(path));
        }) << false;
        QTest::newRow("random path")
            << Change([](ShownForm &f, PathWindow *) { f.form.Button3Click(); }) << true;
        QTest::newRow("numbered path")
            << Change([](ShownForm &, PathWindow *window) { window->ShowNumber(0); }) << true;
        QTest::newRow("turned off") << Change([](ShownForm &, PathWindow *window) {
            QTest::mouseClick(DrawButton(window), Qt::LeftButton);
        }) << false;
        QTest::newRow("window closed") << Change([](ShownForm &, PathWindow *window) {
            QTest::keyClick(window, Qt::Key_Escape);
            QVERIFY(!window->isVisible());
        }) << false;
    }
    void drawingEnds() {
        QFETCH(Change, change);
        QFETCH(bool, pathStays);
        ShownForm f;
        SetUp(f, Board{Family::Delannoy, 3, 3, {{2, 2}}});
        PathWindow *window = OpenPaths(f);
        QPushButton *draw = DrawButton(window);
        QTest::mouseClick(draw, Qt::LeftButton);
        Click(f, CrossingIndex{1, 0});
        QCOMPARE(f.form.RandomPathShown().size(), std::size_t(2));
        change(f, window);
        QVERIFY(!window->Drawing());
        QVERIFY(!draw->isChecked());
        // An unfinished path goes with the drawing; another path shown stays.
        QCOMPARE(!f.form.RandomPathShown().empty(), pathStays);
        const CrossingIndex c{1, 0};
        const bool open = f.form.LatticeState().At(c.x, c.y).Open;
        Click(f, c);
        QCOMPARE(f.form.LatticeState().At(c.x, c.y).Open, !open);
    }

    // The presentation shares the window's clicks and keys: a click adds a point, the ring
    // and Space add one, Backspace takes one back; with drawing off a click blocks.
    void thePresentationDrawsToo() {
        ShownForm f;
        PathWindow *window = OpenPaths(f);
        QTest::keyClick(&f.form, Qt::Key_F11);
        PresentationView *view = f.form.Presentation();
        QVERIFY(view != nullptr && QTest::qWaitForWindowExposed(view));
        QTest::mouseClick(DrawButton(window), Qt::LeftButton);
        QVERIFY(window->Drawing());
        QTest::mouseClick(view, Qt::LeftButton, {}, view->PositionOf(1, 1).toPoint());
        QCOMPARE(f.form.RandomPathShown(), (std::vector<CrossingIndex>{{0, 0}, {1, 1}}));
        QTest::mouseClick(view, Qt::LeftButton, {}, view->PositionOf(3, 1).toPoint());
        QCOMPARE(window->Message(), QStringLiteral("(3, 1) ist kein Schritt von (1, 1) aus."));
        QTest::keyClick(view, Qt::Key_Backspace);
        QCOMPARE(f.form.RandomPathShown(), (std::vector<CrossingIndex>{{0, 0}}));
        QTest::keyClick(view, Qt::Key_Up); // shows the ring, moved to (0, 1)
        QTest::keyClick(view, Qt::Key_Space);
        QCOMPARE(f.form.RandomPathShown(), (std::vector<CrossingIndex>{{0, 0}, {0, 1}}));
        QVERIFY(f.form.LatticeState().At(1, 1).Open && f.form.LatticeState().At(0, 1).Open);
        QTest::mouseClick(DrawButton(window), Qt::LeftButton);
        QVERIFY(f.form.RandomPathShown().empty());
        QTest::mouseClick(view, Qt::LeftButton, {}, view->PositionOf(1, 1).toPoint());
        QVERIFY(!f.form.LatticeState().At(1, 1).Open);
        QTest::keyClick(view, Qt::Key_Escape);
    }

    // Weg zeichnen is the English window's "Draw a path"; the typed word's reasons and the
    // new one read in English too.
    void inEnglish() {
        ShownForm f;
        f.form.SetLanguage(QStringLiteral("en"));
        PathWindow *window = OpenPaths(f);
        QPushButton *draw = DrawButton(window);
        QCOMPARE(draw->text(), QStringLiteral("&Draw a path"));
        QTest::mouseClick(draw, Qt::LeftButton);
        Click(f, CrossingIndex{2, 1});
        QCOMPARE(window->Message(), QStringLiteral("(2, 1) is not one step from (0, 0)."));
        Click(f, CrossingIndex{0, 1});
        Click(f, CrossingIndex{0, 2});
        Click(f, CrossingIndex{0, 3});
        Click(f, CrossingIndex{0, 4});
        Click(f, CrossingIndex{0, 5});
        QCOMPARE(window->Message(), QStringLiteral("Step 5 leaves the grid at (0, 5)."));
    }
};

QTEST_MAIN(TestDrawPath)
#include "tst_drawpath.moc"
