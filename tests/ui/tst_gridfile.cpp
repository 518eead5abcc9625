// SPDX-License-Identifier: GPL-3.0-or-later
// Grid files: what is written reads back the same, every malformed file is refused with a
// reason, and thousands of mutated and truncated files either read as a valid grid or
// are refused, never anything in between.

#include "gridfile.h"
#include "layers.h"
#include "pathrank.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <random>

using trassola::GridState;

namespace {

// Half of them with closed streets and waypoints somewhere in the table (version 4).
GridState RandomState(std::mt19937 &random) {
    // The table is 26 by 26 crossings whatever the size, so blocks, streets and waypoints are
    // drawn from 0 to 25 and can lie beyond sizeX and sizeY. Files have to carry those too, not
    // just what is inside the current grid.
    GridState state;
    state.sizeX = std::uniform_int_distribution<int>(1, 25)(random);
    state.sizeY = std::uniform_int_distribution<int>(1, 25)(random);
    state.family = static_cast<trassola::Family>(random() % 4);
    const int blocks = std::uniform_int_distribution<int>(0, 40)(random);
    // A crossing may be drawn twice, so blocks is an upper bound: 40 draws can leave fewer than 40
    // blocked crossings.
    for (int i = 0; i < blocks; ++i) {
        state.blocked[random() % 26][random() % 26] = true;
    }
    // Taking this branch does not guarantee a version 4 grid. Both loops may draw a count of 0,
    // and streets may be dropped below, so a little over half of the states end up plain.
    if (random() % 2 == 0) {
        for (int i = std::uniform_int_distribution<int>(0, 12)(random); i > 0; --i) {
            // The braces fix the order of the three draws as x, y, step. Constructor-style
            // arguments would leave it open, and the same seed could then give different grids.
            const trassola::Street street{
                {static_cast<int>(random() % 26), static_cast<int>(random() % 26)},
                static_cast<trassola::Step>(random() % 3)};
            // A street has to end inside the table as well as start there. East from (25, 3) would
            // end at x = 26, which the reader refuses, so such a draw is skipped and not replaced.
            if (street.To().x <= 25 && street.To().y <= 25) {
                state.SetStreet(street, true);
            }
        }
        for (int i = std::uniform_int_distribution<int>(0, 4)(random); i > 0; --i) {
            state.waypoints[random() % 26][random() % 26] = true;
        }
    }
    return state;
}

// The closed streets as [x, y, "E"|"N"|"D"] and the waypoints as [x, y], as Qt's JSON
// reader finds them in a file, in the file's order.
QJsonArray StreetsOf(const GridState &s) {
    // Walks x, then y, then the step. The order matters because QJsonArray compares element by
    // element; a caller that cannot rely on the file's order has to sort both sides first.
    QJsonArray streets;
    for (int x = 0; x < 26; ++x) {
        for (int y = 0; y < 26; ++y) {
            for (int step = 0; step < 3; ++step) {
                if (s.StreetClosed({{x, y}, static_cast<trassola::Step>(step)})) {
                    // Indexing the literal turns the step's number into its letter: 0 gives E, 1
                    // gives N, 2 gives D. This relies on the enumerators of Step having that
                    // order. The character is wrapped in a QString so that the JSON value is text
                    // and not a number.
                    streets.append(QJsonArray{x, y, QString(QLatin1Char("END"[step]))});
                }
            }
        }
    }
    return streets;
}

// Same column by column order as StreetsOf, over the whole table and not just the part inside the
// size.
QJsonArray WaypointsOf(const GridState &s) {
    QJsonArray waypoints;
    for (int x = 0; x < 26; ++x) {
        for (int y = 0; y < 26; ++y) {
            if (s.waypoints[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]) {
                waypoints.append(QJsonArray{x, y});
            }
        }
    }
    return waypoints;
}

// True when the grid needs nothing beyond version 3. Blocks do not count here, since versions
// before 4 hold them too.
bool Plain(const GridState &s) {
    return StreetsOf(s).isEmpty() && WaypointsOf(s).isEmpty();
}

// Counts over the whole table, including blocks beyond sizeX and sizeY, so the result can be
// compared with the length of a file's "blocked" list.
int Blocks(const GridState &s) {
    int blocks = 0;
    for (const auto &column : s.blocked) {
        blocks += static_cast<int>(std::count(column.begin(), column.end(), true));
    }
    return blocks;
}

// The size is what needs a range check: blocked crossings, streets and waypoints live in a table
// of fixed extent, while sizeX and sizeY are plain integers that could hold anything.
bool Valid(const GridState &s) {
    return s.sizeX >= 1 && s.sizeX <= 25 && s.sizeY >= 1 && s.sizeY <= 25;
}

} // namespace

// Qt Test runs each private slot as a test of its own, except the one ending in _data, which fills
// the table for the slot of the same name. The tests share no members: each one that needs random
// grids makes its own generator, so a test run alone sees the same grids as in a full run.
class TestGridFile : public QObject {
    Q_OBJECT

private slots:
    void writtenGridsReadBackTheSame() {
        // A fixed seed, so a failure comes back on the next run. The same generator goes on to
        // feed the version count at the end of this test.
        std::mt19937 random(7);
        for (int i = 0; i < 200; ++i) {
            const GridState state = RandomState(random);
            QString reason;
            const auto read = GridFile::Read(GridFile::Write(state), &reason);
            QVERIFY2(read.has_value(), qPrintable(reason));
            QVERIFY(*read == state);
        }
        // The documented form, read by an independent parser.
        GridState state;
        state.sizeX = 5;
        state.family = trassola::Family::Dyck;
        state.blocked[2][2] = true;
        // Crossing (25, 0) lies outside the 5 by 4 grid set up here and still has to appear in the
        // file.
        state.blocked[25][0] = true;
        const QJsonObject root = QJsonDocument::fromJson(GridFile::Write(state)).object();
        QCOMPARE(root.value(u"format").toString(), QStringLiteral("trassola-grid"));
        QCOMPARE(root.value(u"version").toInt(), 3);
        // Only sizeX was set above; the 4 is the default sizeY of a new GridState.
        QCOMPARE(root.value(u"size").toArray(), (QJsonArray{5, 4}));
        QCOMPARE(root.value(u"family").toString(), QStringLiteral("dyck"));
        QCOMPARE(root.value(u"blocked").toArray(),
                 (QJsonArray{QJsonArray{2, 2}, QJsonArray{25, 0}}));
        QCOMPARE(root.value(u"view").toObject().value(u"path").toString(), QString());
        // Eleven entries, the same names as in the view text used for the malformed files.
        // Together with the 6 entries at the top level this catches an entry added to the format
        // without a change here.
        QCOMPARE(root.value(u"view").toObject().size(), 11);
        QCOMPARE(root.size(), 6);
        // Closed streets and waypoints make it version 4, with both lists, column by column;
        // without them the file stays version 3, which older programs open.
        state.SetStreet({{3, 1}, trassola::Step::North}, true);
        // The streets are closed in another order than the file lists them: (3, 1) came first, and
        // at (1, 2) the diagonal comes before east. The expected list below therefore shows that
        // the order comes from the table and not from the calls.
        state.SetStreet({{1, 2}, trassola::Step::Diagonal}, true);
        state.SetStreet({{1, 2}, trassola::Step::East}, true);
        state.waypoints[24][25] = true;
        const QByteArray four = GridFile::Write(state);
        const QJsonObject again = QJsonDocument::fromJson(four).object();
        QCOMPARE(again.value(u"version").toInt(), 4);
        QCOMPARE(again.value(u"closed").toArray(),
                 (QJsonArray{QJsonArray{1, 2, QStringLiteral("E")},
                             QJsonArray{1, 2, QStringLiteral("D")},
                             QJsonArray{3, 1, QStringLiteral("N")}}));
        QCOMPARE(again.value(u"waypoints").toArray(), (QJsonArray{QJsonArray{24, 25}}));
        QCOMPARE(again.value(u"blocked"), root.value(u"blocked"));
        // The six entries of version 3 plus "closed" and "waypoints".
        QCOMPARE(again.size(), 8);
        // With all three streets open again a single waypoint is left, and that alone must keep
        // the file at version 4. Once it is cleared too, the version has to fall back to 3.
        state.SetStreet({{1, 2}, trassola::Step::Diagonal}, false);
        state.SetStreet({{1, 2}, trassola::Step::East}, false);
        state.SetStreet({{3, 1}, trassola::Step::North}, false);
        QCOMPARE(QJsonDocument::fromJson(GridFile::Write(state)).object().value(u"version").toInt(),
                 4);
        state.waypoints[24][25] = false;
        QCOMPARE(QJsonDocument::fromJson(GridFile::Write(state)).object().value(u"version").toInt(),
                 3);
        int plain = 0;
        for (int i = 0; i < 200; ++i) {
            const GridState any = RandomState(random);
            const int version =
                QJsonDocument::fromJson(GridFile::Write(any)).object().value(u"version").toInt();
            // Ties the version number to the content in both directions: no plain grid may be
            // written as 4, and no grid with streets or waypoints as 3.
            QCOMPARE(version, Plain(any) ? 3 : 4);
            plain += Plain(any);
        }
        // Guards the loop above against becoming one-sided. About 100 of the 200 grids should be
        // plain; if RandomState stopped producing one kind, the version check would pass without
        // having tested it.
        QVERIFY(plain > 50 && plain < 150);
    }

    // The lesson (views, k, kind of numbers, path, hidden answer, square cells) reads back
    // as written, and files of versions 1 and 2 read as the default lesson.
    void lessonsReadBackTheSame() {
        std::mt19937 random(11);
        for (int i = 0; i < 200; ++i) {
            GridState state = RandomState(random);
            trassola::gridfile::Lesson lesson;
            lesson.numbers = random() % 2 == 1;
            lesson.numberKind = static_cast<scene::NumberKind>(random() % 3);
            lesson.remainders = random() % 2 == 1;
            // Gives 2 to 9, the values a file may hold; the malformed files below include a
            // modulus of 10, which is refused.
            lesson.modulus = 2 + static_cast<int>(random() % 8);
            lesson.heat = random() % 2 == 1;
            lesson.bottleneck = random() % 2 == 1;
            lesson.answerHidden = random() % 2 == 1;
            lesson.squareCells = random() % 2 == 1;
            lesson.signs = random() % 2 == 1;
            lesson.coordinates = random() % 2 == 1;
            trassola::Lattice lattice;
            // The path must fit the grid it is written with, since the reader follows it step by
            // step and refuses the file otherwise. So the lattice is set up from the same state
            // and both counts are made before a path is picked from it.
            trassola::Apply(state, lattice);
            lattice.Count();
            lattice.CountToGoal();
            // Blocks, closed streets or waypoints may leave no way to the goal. The path then
            // stays empty, and the remainder below is not taken by zero.
            if (lattice.GoalPaths() > 0) {
                // The remainder keeps the rank below the number of paths: with 6 paths, a draw of
                // 20 gives rank 2. Ranks from 1000 upwards are not reached, however many paths
                // there are.
                const auto path = trassola::Unrank(
                    lattice, static_cast<std::int64_t>(random() % 1000) % lattice.GoalPaths());
                QVERIFY(path);
                lesson.path = *path;
            }
            // Written by the function that takes the lesson and read back through GridFile, so the
            // conversion between std::string and QByteArray is covered as well.
            const QByteArray bytes =
                QByteArray::fromStdString(trassola::gridfile::Write(state, lesson));
            QString reason;
            trassola::gridfile::Lesson read;
            const auto again = GridFile::Read(bytes, &reason, &read);
            QVERIFY2(again, qPrintable(reason));
            QVERIFY(*again == state);
            QVERIFY2(read == lesson, bytes.constData());
        }
        trassola::gridfile::Lesson read;
        // Set beforehand so that the comparison below means something: reading a file without a
        // lesson has to reset the caller's object to the defaults and not leave it as it was.
        read.heat = true;
        QString reason;
        QVERIFY(GridFile::Read(
            R"({"format": "trassola-grid", "version": 2, "size": [3, 3], "family": "grid", "blocked": []})",
            &reason, &read));
        QVERIFY(read == trassola::gridfile::Lesson{});
    }

    void malformedFilesAreRefusedWithAReason_data() {
        // The column names and types have to match the QFETCH calls in the test. An empty
        // reasonHas marks a file that must be accepted; otherwise it is a piece of text the reason
        // must contain.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reasonHas");
        // Builds a version 1 file from raw JSON fragments, so a family brings its own quotes and
        // extra has to begin with a comma. Nothing is checked here, which lets a row put in any
        // fragment it likes.
        const auto file = [](const char *size, const char *family, const char *blocked,
                             const char *extra = "") {
            return QByteArray(R"({"format": "trassola-grid", "version": 1, "size": )") + size +
                   R"(, "family": )" + family + R"(, "blocked": )" + blocked + extra + "}";
        };
        QTest::newRow("valid") << file("[4, 4]", R"("delannoy")", "[[1, 2]]") << QString();
        QTest::newRow("not JSON") << QByteArray("hello") << "beschädigt";
        // Cuts off "[]}", so the text ends right after the colon of "blocked".
        QTest::newRow("truncated")
            << file("[4, 4]", R"("delannoy")", "[]").chopped(3) << "beschädigt";
        QTest::newRow("empty") << QByteArray() << "beschädigt";
        // The byte 0xFF cannot occur in UTF-8. The reason must name the encoding and not just call
        // the file damaged.
        QTest::newRow("invalid UTF-8")
            << QByteArray("{\"format\": \"trassola-grid\xff\"}") << "UTF-8";
        QTest::newRow("an array") << QByteArray("[1, 2]") << "keine Trassola";
        QTest::newRow("wrong type") << QByteArray(R"({"format": "png"})") << "keine Trassola";
        QTest::newRow("unknown version")
            << QByteArray(R"({"format": "trassola-grid", "version": 7})") << "Version 7";
        QTest::newRow("version as text")
            << QByteArray(R"({"format": "trassola-grid", "version": "1"})") << "Version";
        QTest::newRow("size 26") << file("[26, 4]", R"("delannoy")", "[]") << "Größe";
        QTest::newRow("size 0") << file("[4, 0]", R"("delannoy")", "[]") << "Größe";
        QTest::newRow("size 4.5") << file("[4.5, 4]", R"("delannoy")", "[]") << "Größe";
        QTest::newRow("size of three") << file("[4, 4, 4]", R"("delannoy")", "[]") << "Größe";
        // 1e309 is larger than a double can hold, so it is refused as a damaged number before the
        // range of the size comes into play.
        QTest::newRow("size huge") << file("[1e309, 4]", R"("delannoy")", "[]") << "beschädigt";
        // Version 1 files (written before the families without diagonal steps) still open.
        QTest::newRow("family unknown in version 1")
            << file("[4, 4]", R"("dyck")", "[]") << "Wegeart";
        // Changes the version in the finished text. The replacement has to match the spacing in
        // file exactly; if the two drift apart, these rows quietly stay at version 1.
        const auto version2 = [&file](const char *family) {
            return file("[4, 4]", family, "[]").replace(R"("version": 1)", R"("version": 2)");
        };
        QTest::newRow("version 2, Dyck paths") << version2(R"("dyck")") << QString();
        QTest::newRow("version 2, lattice paths") << version2(R"("grid")") << QString();
        QTest::newRow("version 2, Schröder paths") << version2(R"("schroeder")") << QString();
        // The reason is expected to name a family that is known, not just to repeat the unknown
        // one.
        QTest::newRow("version 2, family unknown") << version2(R"("catalan")") << "„dyck“";
        QTest::newRow("version 6") << QByteArray(R"({"format": "trassola-grid", "version": 6})")
                                   << "Die Datei hat Version 6; dieses Programm kennt Version 5.";
        // Version 3 keeps the lesson in "view", which versions 1 and 2 do not know.
        const auto version3 = [](const char *view, const char *family = R"("delannoy")",
                                 const char *blocked = "[]") {
            return QByteArray(R"({"format": "trassola-grid", "version": 3, "size": [2, 2], )") +
                   R"("family": )" + family + R"(, "blocked": )" + blocked + R"(, "view": )" +
                   view + "}";
        };
        // The path fits the 2 by 2 grid of version3: E leads to (1, 0), D to (2, 1) and N to the
        // goal (2, 2). The rows below change one piece of this text each, and the step numbers
        // they expect follow from this walk.
        const QByteArray view =
            R"({"numbers": true, "numberKind": "goal", "remainders": false, "modulus": 5, )"
            R"("heat": false, "bottleneck": true, "hideAnswer": true, "squareCells": false, )"
            R"("coordinates": false, "signs": true, "path": "EDN"})";
        QTest::newRow("version 3, valid") << version3(view.constData()) << QString();
        QTest::newRow("version 3 without view")
            << file("[4, 4]", R"("delannoy")", "[]").replace(R"("version": 1)", R"("version": 3)")
            << "„view“";
        // Goes back to version 2 while keeping a valid view, so the entry itself is the one thing
        // left to refuse.
        QTest::newRow("version 2 with view")
            << version3(view.constData()).replace(R"("version": 3)", R"("version": 2)")
            << "unbekannten Eintrag „view“";
        QTest::newRow("view not an object") << version3("[]") << "„view“";
        QTest::newRow("view entry unknown")
            << version3(QByteArray(view).replace(R"("heat")", R"("warmth")").constData())
            << "„warmth“";
        QTest::newRow("view entry twice")
            << version3(QByteArray(view)
                            .replace(R"("path": "EDN")", R"("path": "EDN", "heat": true)")
                            .constData())
            << "„heat“";
        QTest::newRow("view flag as text")
            << version3(QByteArray(view)
                            .replace(R"("numbers": true)", R"("numbers": "true")")
                            .constData())
            << "„numbers“";
        QTest::newRow("view modulus 10")
            << version3(QByteArray(view).replace(R"("modulus": 5)", R"("modulus": 10)").constData())
            << "„modulus“";
        QTest::newRow("view kind unknown")
            << version3(QByteArray(view).replace(R"("goal")", R"("middle")").constData())
            << "„numberKind“";
        QTest::newRow("path with another letter")
            << version3(QByteArray(view).replace(R"("EDN")", R"("EON")").constData())
            << "E, N und D";
        // ED ends at (2, 1), one step north of which is the goal. The reason names the last step
        // taken.
        QTest::newRow("path short of the goal")
            << version3(QByteArray(view).replace(R"("EDN")", R"("ED")").constData()) << "Schritt 2";
        // The second step of EDN lands on (2, 1), which is blocked here.
        QTest::newRow("path through a block")
            << version3(view.constData(), R"("delannoy")", "[[2, 1]]") << "Schritt 2";
        // The family "grid" has no diagonal steps, and the diagonal is the second step of EDN.
        QTest::newRow("path diagonal among lattice paths")
            << version3(view.constData(), R"("grid")") << "Schritt 2";
        // Version 4 adds the closed streets and the waypoints, both required, each checked
        // as strictly as the blocks.
        const auto version4 = [&view](const char *closed, const char *waypoints,
                                      const char *path = "EDN") {
            return QByteArray(R"({"format": "trassola-grid", "version": 4, "size": [2, 2], )"
                              R"("family": "delannoy", "blocked": [[0, 2]], "closed": )") +
                   closed + R"(, "waypoints": )" + waypoints + R"(, "view": )" +
                   QByteArray(view).replace("EDN", path) + "}";
        };
        // Streets at the very edge are allowed as long as they end inside: (25, 24) north and (24,
        // 24) diagonally both end at (25, 25). The waypoint (25, 25) lies outside the 2 by 2 grid
        // and does not make the path EDN invalid, while (0, 0), (1, 0) and (2, 2) lie on it.
        QTest::newRow("version 4, valid")
            << version4(R"([[0, 0, "N"], [25, 24, "N"], [24, 24, "D"], [0, 25, "E"]])",
                        "[[1, 0], [2, 2], [0, 0], [25, 25]]")
            << QString();
        QTest::newRow("version 4, empty lists") << version4("[]", "[]") << QString();
        QTest::newRow("version 4 without closed streets")
            << version4("[]", "[]").replace(R"("closed": [], )", "") << "„closed“";
        QTest::newRow("version 4 without waypoints")
            << version4("[]", "[]").replace(R"("waypoints": [], )", "") << "„waypoints“";
        // "waypoints" is taken out here and "closed" in the next row, so that each is the single
        // foreign entry and the reason has to name it.
        QTest::newRow("version 3 with closed streets")
            << version4("[]", "[]")
                   .replace(R"("version": 4)", R"("version": 3)")
                   .replace(R"("waypoints": [], )", "")
            << "unbekannten Eintrag „closed“";
        QTest::newRow("version 3 with waypoints")
            << version4("[]", "[]")
                   .replace(R"("version": 4)", R"("version": 3)")
                   .replace(R"("closed": [], )", "")
            << "unbekannten Eintrag „waypoints“";
        QTest::newRow("closed twice as an entry")
            << version4("[]", "[]").replace(R"("closed": [], )", R"("closed": [], "closed": [], )")
            << "„closed“ steht mehr";
        QTest::newRow("closed not a list")
            << version4(R"({"0": [0, 0, "E"]})", "[]") << "gesperrten Straßen müssen eine Liste";
        // Entries are numbered from 1 in the reasons, so the second one, without its letter, is
        // Nr. 2.
        QTest::newRow("street without a step")
            << version4(R"([[0, 0, "E"], [1, 1]])", "[]") << "Straße Nr. 2 ist nicht";
        QTest::newRow("street with another step")
            << version4(R"([[1, 1, "S"]])", "[]") << "Straße Nr. 1 ist nicht";
        QTest::newRow("street with a step in lower case")
            << version4(R"([[1, 1, "e"]])", "[]") << "Straße Nr. 1 ist nicht";
        QTest::newRow("street with two steps")
            << version4(R"([[1, 1, "EN"]])", "[]") << "Straße Nr. 1 ist nicht";
        // The number 0 must not pass for the first step; the file knows steps by letter only.
        QTest::newRow("street with a step as a number")
            << version4(R"([[1, 1, 0]])", "[]") << "Straße Nr. 1 ist nicht";
        QTest::newRow("street at half a crossing")
            << version4(R"([[1.5, 1, "E"]])", "[]") << "Straße Nr. 1 ist nicht";
        QTest::newRow("street of four items")
            << version4(R"([[1, 1, "E", 1]])", "[]") << "Straße Nr. 1 ist nicht";
        QTest::newRow("street at a negative crossing")
            << version4(R"([[-1, 0, "E"]])", "[]") << "Straße Nr. 1 liegt nicht in der Tabelle";
        QTest::newRow("street from outside the table")
            << version4(R"([[0, 26, "E"]])", "[]") << "Straße Nr. 1 liegt nicht in der Tabelle";
        // The first street is fine, ending at (3, 3). The second starts inside the table but would
        // end at x = 26.
        QTest::newRow("street east out of the table")
            << version4(R"([[2, 2, "D"], [25, 3, "E"]])", "[]")
            << "Straße Nr. 2 liegt nicht in der Tabelle";
        QTest::newRow("street north out of the table")
            << version4(R"([[3, 25, "N"]])", "[]") << "Straße Nr. 1 liegt nicht in der Tabelle";
        // Here x stays in range, 24 to 25, and y alone leaves the table, 25 to 26, so both ends of
        // a diagonal have to be checked in both directions.
        QTest::newRow("street diagonally out of the table")
            << version4(R"([[24, 25, "D"]])", "[]") << "Straße Nr. 1 liegt nicht in der Tabelle";
        // The street east from the same crossing is a different street and no repeat. The reason
        // gives both ends, because the start alone would fit either.
        QTest::newRow("street twice")
            << version4(R"([[1, 1, "D"], [1, 1, "E"], [1, 1, "D"]])", "[]")
            << "Die Straße (1, 1)–(2, 2) ist doppelt aufgeführt.";
        QTest::newRow("waypoints not a list")
            << version4("[]", "7") << "Wegpunkte müssen eine Liste";
        QTest::newRow("waypoint outside")
            << version4("[]", "[[1, 1], [0, 26]]") << "Wegpunkt Nr. 2 liegt nicht in der Tabelle";
        QTest::newRow("waypoint not a pair")
            << version4("[]", R"([[1, 1, "E"]])") << "Wegpunkt Nr. 1 liegt nicht";
        QTest::newRow("waypoint twice") << version4("[]", "[[2, 1], [1, 2], [2, 1]]")
                                        << "Der Wegpunkt (2, 1) ist doppelt aufgeführt.";
        // The view's path follows the closed streets and the waypoints.
        QTest::newRow("path along a closed street")
            << version4(R"([[2, 1, "N"]])", "[]") << "Schritt 3";
        // Step 2 of EDN goes from (1, 0) to (2, 1). Steps never lead back south, so the waypoint
        // (2, 0) is missed from there on and this step is the one named.
        QTest::newRow("path past a waypoint") << version4("[]", "[[2, 0]]") << "Schritt 2";
        // EENN goes by way of (1, 0) and (2, 0), so the same waypoint is met.
        QTest::newRow("path through the waypoint")
            << version4("[]", "[[2, 0]]", "EENN") << QString();
        QTest::newRow("crossing outside")
            << file("[4, 4]", R"("delannoy")", "[[1, 1], [26, 0]]") << "Nr. 2";
        QTest::newRow("crossing negative")
            << file("[4, 4]", R"("delannoy")", "[[-1, 0]]") << "Nr. 1";
        QTest::newRow("crossing twice")
            << file("[4, 4]", R"("delannoy")", "[[3, 1], [3, 1]]") << "(3, 1)";
        QTest::newRow("blocked not a list") << file("[4, 4]", R"("delannoy")", "{}") << "Liste";
        QTest::newRow("missing family")
            << QByteArray(
                   R"({"format": "trassola-grid", "version": 1, "size": [4, 4], "blocked": []})")
            << "family";
        QTest::newRow("unknown entry")
            << file("[4, 4]", R"("delannoy")", "[]", R"(, "colour": "red")") << "colour";
        // One byte over the limit. The content is no JSON either, so the reason shows that the
        // length is looked at first.
        QTest::newRow("over 1 MB") << QByteArray(GridFile::MaxBytes + 1, ' ') << "1 MB";
        // Every entry once, and no other: JSON readers differ on repeats (most keep the
        // last) and on a leading U+FEFF in a name (Qt drops it).
        QTest::newRow("entry twice, the same")
            << file("[4, 4]", R"("delannoy")", "[]", R"(, "size": [4, 4])") << "„size“ steht mehr";
        // A reader that keeps the last entry would see a good size of [4, 4] and never notice the
        // 99.
        QTest::newRow("entry twice, the last valid")
            << QByteArray(R"({"format": "trassola-grid", "version": 1, "size": [99, 4], )"
                          R"("family": "delannoy", "blocked": [], "size": [4, 4]})")
            << "„size“ steht mehr";
        // In the raw string the backslash reaches the file as written, so the JSON parser is what
        // turns it into U+FEFF. The reason has to spell the character out, since it is invisible
        // and the name would look like plain "size".
        QTest::newRow("name with an escaped U+FEFF")
            << file("[4, 4]", R"("delannoy")", "[]", R"(, "\ufeffsize": [5, 5])")
            << "„\\uFEFFsize“";
        // The same character as its three UTF-8 bytes. The literal works because s is no
        // hexadecimal digit; a letter from a to f after \xbf would be taken into the escape.
        QTest::newRow("name with a raw U+FEFF")
            << file("[4, 4]", R"("delannoy")", "[]", ", \"\xef\xbb\xbfsize\": [5, 5]")
            << "„\\uFEFFsize“";
        // At the very start of the file the same three bytes are a byte order mark and are
        // skipped.
        QTest::newRow("byte order mark, valid")
            << "\xef\xbb\xbf" + file("[4, 4]", R"("delannoy")", "[]") << QString();
        QTest::newRow("byte order mark, entry twice")
            << "\xef\xbb\xbf" + file("[4, 4]", R"("delannoy")", "[]", R"(, "size": [4, 4])")
            << "„size“ steht mehr";
        QTest::newRow("escaped name of a known entry")
            << QByteArray(R"({"form\u0061t": "trassola-grid", "version": 1, "size": [4, 4], )"
                          R"("family": "delannoy", "blocked": [], "format": "trassola-grid"})")
            << "„format“ steht mehr";
        // The name contains an escaped quote, closing brackets and the word size. A search for
        // repeated entries that lost track of strings would see a second "size" or an early end of
        // the object.
        QTest::newRow("quotes and brackets inside strings")
            << file("[4, 4]", R"("delannoy")", "[]", R"(, "x\"]}, \"size": "}{")")
            << "unbekannten Eintrag „x\"]}, \"size“";
        // The temporary QByteArray lives until the end of the whole statement, so the pointer from
        // constData() is still good while file copies the text.
        QTest::newRow("long unknown name, shortened")
            << file("[4, 4]", R"("delannoy")", "[]",
                    (", \"" + QByteArray(5000, 'n') + "\": 1").constData())
            << "„nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn…“";
    }

    void malformedFilesAreRefusedWithAReason() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reasonHas);
        QString reason;
        const auto read = GridFile::Read(bytes, &reason);
        // For refused files the text is compared as a part of the reason, so wording around it may
        // change. For accepted ones the reason is shown if the read fails.
        if (reasonHas.isEmpty()) {
            QVERIFY2(read.has_value(), qPrintable(reason));
        } else {
            QVERIFY(!read.has_value());
            QVERIFY2(reason.contains(reasonHas), qPrintable(reason));
        }
    }

    // Mutations of valid files: flipped, deleted, inserted and replaced bytes, tokens
    // swapped for troublesome ones, truncations. Each variant either reads as a valid grid
    // that writes back to a file reading the same, or is refused with a reason.
    void mutatedFilesReadWhollyOrNotAtAll() {
        // TRASSOLA_SEED picks another run of mutations. When it is unset or no number the value is
        // 0, which stands for the fixed default seed, so an ordinary run is repeatable.
        const auto seed = static_cast<unsigned>(qEnvironmentVariableIntValue("TRASSOLA_SEED"));
        std::mt19937 random(seed != 0 ? seed : 20261215u);
        // The first four have to stay plain integers: the default case below draws from just those
        // to replace a digit. The rest may be anything that tends to upset a parser, such as lone
        // bytes that are no valid UTF-8, or a number too large for 64 bits.
        static const QList<QByteArray> Tokens{
            "26",   "0",     "-1",   "25", "1e9", "null", "true", "[]",  "{}",
            "\"\"", "[[",    "]]",   ",",  ":",   "\xff", "\xc3", "1.5", "99999999999999999999",
            "24",   "\"D\"", "\"Q\""};
        int loaded = 0;
        int loadedFour = 0;
        int refused = 0;
        for (int n = 0; n < 10000; ++n) {
            QByteArray bytes = GridFile::Write(RandomState(random));
            const int edits = std::uniform_int_distribution<int>(1, 4)(random);
            // Truncating at 0 or removing the last bytes can empty the file. The loop stops then,
            // because the position is a remainder by the size. An empty file is still passed to
            // the reader.
            for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
                const auto at =
                    static_cast<qsizetype>(random() % static_cast<unsigned>(bytes.size()));
                switch (random() % 6) {
                case 0:
                    // Flips a single bit, which often gives another printable character and so a
                    // file that is only slightly wrong.
                    bytes[at] = static_cast<char>(bytes[at] ^ (1 << (random() % 8)));
                    break;
                case 1:
                    bytes.remove(at, 1 + static_cast<qsizetype>(random() % 8));
                    break;
                case 2:
                    bytes.insert(at, static_cast<char>(random() % 256));
                    break;
                case 3:
                    bytes.insert(at, Tokens[static_cast<qsizetype>(
                                         random() % static_cast<unsigned>(Tokens.size()))]);
                    break;
                case 4:
                    bytes.truncate(at);
                    break;
                default: {
                    // A number in the file replaced by another one.
                    const qsizetype digit = bytes.indexOf(QByteArray::number(random() % 10), at);
                    // One character is replaced and not the whole number: the 5 of 25 exchanged
                    // for 26 gives 226. If the digit does not occur after the chosen position,
                    // this edit changes nothing.
                    if (digit >= 0) {
                        bytes.replace(digit, 1, Tokens[static_cast<qsizetype>(random() % 4)]);
                    }
                }
                }
            }
            QString reason;
            const auto read = GridFile::Read(bytes, &reason);
            if (read) {
                QVERIFY2(Valid(*read), bytes.constData());
                // Another JSON reader (Qt's) finds the same grid in what was accepted.
                QJsonParseError error{};
                // Parses the mutated bytes themselves and not a rewritten file. A difference here
                // means the two readers understand the same bytes differently.
                const QJsonObject root = QJsonDocument::fromJson(bytes, &error).object();
                QVERIFY2(error.error == QJsonParseError::NoError, bytes.constData());
                QCOMPARE(root.value(u"size").toArray(), (QJsonArray{read->sizeX, read->sizeY}));
                int blocks = 0;
                for (const QJsonValue &pair : root.value(u"blocked").toArray()) {
                    const QJsonArray xy = pair.toArray();
                    // Each listed block must be set in the grid, and the count below must agree.
                    // Together they show that the sets are equal: a block the file does not list
                    // would make Blocks larger, and a repeated one, such as (3, 1) twice, would
                    // make this count larger.
                    QVERIFY(read->blocked[static_cast<std::size_t>(xy[0].toInt())]
                                         [static_cast<std::size_t>(xy[1].toInt())]);
                    ++blocks;
                }
                QCOMPARE(blocks, Blocks(*read));
                // Closed streets and waypoints, in version 4 only, as that reader finds them
                // (the sets: a file may list them in any order).
                const auto sorted = [](QJsonArray list) {
                    QList<QString> items;
                    for (const QJsonValue &v : list) {
                        // JSON values have no order of their own, so each entry is turned into its
                        // text and the texts are sorted. Repeats stay in the list and would show
                        // up as a difference in length.
                        items << QString::fromUtf8(QJsonDocument(v.toArray()).toJson());
                    }
                    std::sort(items.begin(), items.end());
                    return items;
                };
                QCOMPARE(sorted(root.value(u"closed").toArray()), sorted(StreetsOf(*read)));
                QCOMPARE(sorted(root.value(u"waypoints").toArray()), sorted(WaypointsOf(*read)));
                // The comparison above would also pass if an older version were allowed to carry
                // these lists, as both readers would find them; this rules that out.
                if (root.value(u"version").toInt() < 4) {
                    QVERIFY(Plain(*read));
                }
                QString again;
                const auto reread = GridFile::Read(GridFile::Write(*read), &again);
                // What was accepted must also survive being written in the program's own form,
                // whatever order or spacing the mutated file had.
                QVERIFY(reread && *reread == *read);
                ++loaded;
                // Adds 1 when the grid has closed streets or waypoints, as the bool converts to 0
                // or 1.
                loadedFour += !Plain(*read);
            } else {
                QVERIFY2(!reason.isEmpty(), bytes.constData());
                ++refused;
            }
        }
        qInfo("%d loaded (%d with closed streets or waypoints), %d refused", loaded, loadedFour,
              refused);
        // The mutations reach both answers, also in version 4.
        QVERIFY(loaded > 100 && loadedFour > 50 && refused > 1000);
    }

    void loadRefusesWhatIsNoFile() {
        QTemporaryDir dir;
        QString reason;
        // A folder exists under this path but cannot be read as a file.
        QVERIFY(!GridFile::Load(dir.path(), &reason));
        QVERIFY(!reason.isEmpty());
        QVERIFY(!GridFile::Load(dir.filePath(QStringLiteral("none.trassola")), &reason));
        // Over 1 MB: refused by its size, before it is read.
        QFile big(dir.filePath(QStringLiteral("big.trassola")));
        QVERIFY(big.open(QIODevice::WriteOnly));
        // Sets the length directly, without writing the content; one byte more than allowed is
        // enough.
        QVERIFY(big.resize(GridFile::MaxBytes + 1));
        big.close();
        QVERIFY(!GridFile::Load(big.fileName(), &reason));
        QVERIFY(reason.contains(QStringLiteral("1 MB")));
        // A name longer than any file system takes is no missing file.
        for (const QString &path :
             {dir.filePath(QString(256, u'n')), QString(4 * 1024 * 1024, u'n'),
              QStringLiteral("/a").repeated(3000)}) {
            // The three names are too long in different ways: a single part of 256 characters,
            // where common file systems stop at 255, one of about four million, and a path of 6000
            // characters whose parts are one letter each.
            QVERIFY(!GridFile::Load(path, &reason));
            QCOMPARE(reason, QStringLiteral("Der Dateiname ist zu lang."));
        }
    }

    // A failed write leaves the old file as it was and says why.
    void aFailedSaveKeepsTheOldFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("grid.trassola"));
        GridState first;
        first.blocked[1][1] = true;
        QString reason;
        // This file is the one that both failed saves below must leave alone.
        QVERIFY(GridFile::Save(path, first, &reason));
        // A folder in the way of the save's temporary file.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub.trassola")));
        // The name to save under already belongs to a folder, so the finished file cannot take its
        // place.
        QVERIFY(!GridFile::Save(dir.filePath(QStringLiteral("sub.trassola")), first, &reason));
        QVERIFY(!reason.isEmpty());
        // A file where a folder should be.
        QVERIFY(!GridFile::Save(path + QStringLiteral("/x.trassola"), first, &reason));
        QVERIFY(!reason.isEmpty());
        // Read back from disk after both failures and compared as a whole, not just checked for
        // being there.
        const auto back = GridFile::Load(path, &reason);
        QVERIFY(back && *back == first);
    }
};

// Runs the tests with a QCoreApplication and so without a display. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestGridFile)
#include "tst_gridfile.moc"
