// SPDX-License-Identifier: GPL-3.0-or-later
// Ansicht → Verteilung: the panel the menu item opens and closes, its bars read back as
// the user sees them (they add up to the count in the window, after blocks, closed streets
// and waypoints alike), the path a bar draws when pointed at by the pointer, a click or the
// keys (checked step by step against the bar's k, and on the lattice's pixels), and the
// numbers hidden with the answer.

#include "distribution.h"
#include "distributionbars.h"
#include "distributionwindow.h"
#include "formfixture.h"
#include "numbertexts.h"
#include "pathrank.h"

#include <QComboBox>
#include <QDockWidget>
#include <QListWidget>
#include <QtTest>

using trassola::CrossingIndex;
using trassola::Family;
using trassola::Statistic;

Q_DECLARE_METATYPE(trassola::Family)
Q_DECLARE_METATYPE(trassola::Statistic)

namespace {

QAction *DistributionAction(ShownForm &f) {
    return f.form.findChild<QAction *>(QStringLiteral("distributionAction"));
}

// Opens the panel by its shortcut, as the user would.
DistributionWindow *Open(ShownForm &f) {
    QTest::keyClick(&f.form, Qt::Key_J, Qt::ControlModifier);
    return f.form.Distribution();
}

// The family by the window's controls, then the size typed.
void SetUp(ShownForm &f, Family family, int sizeX, int sizeY) {
    if (!trassola::HasDiagonalSteps(family)) {
        QTest::keyClick(&f.form, Qt::Key_D, Qt::ControlModifier);
    }
    if (trassola::StaysBelowDiagonal(family)) {
        ShownForm::Select(f.schroeder);
    }
    ShownForm::Type(f.spinX, QString::number(sizeX));
    ShownForm::Type(f.spinY, QString::number(sizeY));
}

// The bars' counts as the chart writes them; none for a bar that does not read as a count.
QList<std::optional<std::int64_t>> Counts(const DistributionWindow *window) {
    QList<std::optional<std::int64_t>> counts;
    for (int row = 0; row < window->Bars()->count(); ++row) {
        counts << trassola::ReadCount(window->Bars()->item(row)->text().toStdString(),
                                      trassola::NumberStyle::German());
    }
    return counts;
}

// The sum of the bars as read, and whether every bar read as a count.
std::optional<std::int64_t> SumOfBars(const DistributionWindow *window) {
    std::int64_t sum = 0;
    for (const auto &count : Counts(window)) {
        if (!count) {
            return std::nullopt;
        }
        sum += *count;
    }
    return sum;
}

std::int64_t CountShown(const ShownForm &f) {
    return f.count->text().toLongLong();
}

// The k of the path on show, by its steps; -1 when no admissible path is on show.
int KOfPathShown(ShownForm &f, Statistic statistic) {
    const auto steps = trassola::StepsOf(f.form.RandomPathShown());
    if (!steps || steps->empty() ||
        trassola::CheckWord(f.form.LatticeState(), *steps).problem != trassola::WordCheck::None) {
        return -1;
    }
    return trassola::StatisticOf(*steps, statistic);
}

// The chart as it shows, its rows laid out.
QImage Picture(QListWidget *bars) {
    bars->doItemsLayout();
    return bars->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QPoint CentreOfBar(const DistributionWindow *window, int row) {
    QListWidget *bars = window->Bars();
    bars->scrollToItem(bars->item(row));
    return bars->visualItemRect(bars->item(row)).center();
}

} // namespace

class TestDistribution : public QObject {
    Q_OBJECT

private slots:
    // Off at start; the menu item opens the panel beside the lattice and closes it again,
    // and the panel's own closing unchecks the item. Opening draws no path.
    void menuItemShowsAndHidesThePanel() {
        ShownForm f;
        QAction *action = DistributionAction(f);
        QVERIFY(action != nullptr && action->isCheckable() && !action->isChecked());
        QCOMPARE(action->text(), QStringLiteral("&Verteilung"));
        QVERIFY(f.form.Distribution() == nullptr);

        DistributionWindow *window = Open(f);
        QVERIFY(window != nullptr && window->isVisible());
        QVERIFY(action->isChecked());
        auto *dock = qobject_cast<QDockWidget *>(window->parentWidget());
        QVERIFY(dock != nullptr && dock->isVisible() && !dock->isFloating());
        QCOMPARE(f.form.dockWidgetArea(dock), Qt::RightDockWidgetArea);
        QCOMPARE(dock->windowTitle(), QStringLiteral("Verteilung"));
        QVERIFY(f.form.RandomPathShown().empty());
        QTRY_VERIFY(window->Bars()->hasFocus());
        QCOMPARE(window->Bars()->currentRow(), -1);
        QVERIFY(f.form.RandomPathShown().empty());

        QTest::keyClick(&f.form, Qt::Key_J, Qt::ControlModifier);
        QVERIFY(!window->isVisible() && dock->isHidden());
        QVERIFY(!action->isChecked());

        Open(f);
        QVERIFY(window->isVisible() && action->isChecked());
        QTest::keyClick(window->Bars(), Qt::Key_Escape);
        QTRY_VERIFY(dock->isHidden());
        QVERIFY(!action->isChecked());

        action->trigger();
        QVERIFY(window->isVisible() && !dock->isHidden());
        dock->close();
        QTRY_VERIFY(!window->isVisible());
        QVERIFY(!action->isChecked());
    }

    // The bars' numbers add up to the count the window shows, and follow a block, a closed
    // street and a waypoint; the chart is titled by what it splits by.
    void barsAddUpToTheCountAndFollowTheGrid_data() {
        QTest::addColumn<Family>("family");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<int>("bars");
        QTest::newRow("Delannoy") << Family::Delannoy << "Diagonalschritte" << 5;
        QTest::newRow("Schröder") << Family::Schroeder << "Diagonalschritte" << 5;
        // Turns from 1 to 8: every lattice path of 5 × 4 turns at least once.
        QTest::newRow("lattice paths") << Family::Grid << "Richtungswechsel" << 8;
        QTest::newRow("Dyck") << Family::Dyck << "Richtungswechsel" << 8;
    }
    void barsAddUpToTheCountAndFollowTheGrid() {
        QFETCH(Family, family);
        QFETCH(QString, heading);
        QFETCH(int, bars);
        ShownForm f;
        SetUp(f, family, 5, 4);
        DistributionWindow *window = Open(f);
        QVERIFY(window != nullptr);
        const auto *title = window->findChild<QLabel *>(QStringLiteral("DistributionHeading"));
        const auto *choice = window->findChild<QComboBox *>(QStringLiteral("DistributionChoice"));
        if (family == Family::Dyck) {
            QVERIFY(choice->isVisible() && !title->isVisible());
            QCOMPARE(choice->currentText(), heading);
        } else {
            QVERIFY(title->isVisible() && !choice->isVisible());
            QCOMPARE(title->text(), heading);
        }
        QCOMPARE(window->Bars()->count(), bars);

        std::vector<std::int64_t> seen;
        const auto check = [&](const char *after) {
            const std::optional<std::int64_t> sum = SumOfBars(window);
            QVERIFY2(sum.has_value(), after);
            QVERIFY2(*sum == CountShown(f), after);
            QVERIFY2(window->SumText().contains(trassola::model::GroupedText(
                         CountShown(f), trassola::NumberStyle::German())),
                     after);
            QVERIFY2(std::find(seen.begin(), seen.end(), *sum) == seen.end(), after);
            seen.push_back(*sum);
        };
        check("the open grid");
        QTest::mouseClick(f.area, Qt::LeftButton, {}, PixelOf(f, 2, 1));
        check("a block");
        f.form.Model().ToggleStreet({{3, 1}, trassola::Step::East});
        check("a closed street");
        f.form.Model().ToggleWaypoint({3, 2});
        check("a waypoint");
        QCOMPARE(window->Bars()->count(), bars);
        // And back by undo, each step with its count.
        QTest::keyClick(&f.form, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(SumOfBars(window), CountShown(f));
    }

    // Dyck paths split by turns or by peaks: the Narayana numbers at 4 × 4, from 1 turn and
    // 1 peak on (no Dyck path has none), each bar labelled with its k. Above the diagonal
    // (3 × 5) no path has any k: no bar.
    void dyckPathsSplitByPeaksToo() {
        ShownForm f;
        SetUp(f, Family::Dyck, 4, 4);
        DistributionWindow *window = Open(f);
        auto *choice = window->findChild<QComboBox *>(QStringLiteral("DistributionChoice"));
        QCOMPARE(choice->count(), 2);

        QCOMPARE(Counts(window), (QList<std::optional<std::int64_t>>{1, 0, 6, 0, 6, 0, 1}));
        const auto value = [window](int row) {
            return window->Bars()->item(row)->data(DistributionBars::ValueRole).toString();
        };
        QCOMPARE(value(0), QStringLiteral("1"));
        QCOMPARE(value(6), QStringLiteral("7"));
        choice->setFocus();
        QTest::keyClick(choice, Qt::Key_Down);
        QCOMPARE(choice->currentText(), QStringLiteral("Gipfel"));
        QCOMPARE(window->CurrentStatistic(), Statistic::Peaks);
        QCOMPARE(Counts(window), (QList<std::optional<std::int64_t>>{1, 6, 6, 1}));
        QCOMPARE(window->Bars()->accessibleName(), QStringLiteral("Wege nach Gipfeln"));
        QCOMPARE(window->Bars()->item(0)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("1 Gipfel: 1"));
        QCOMPARE(value(3), QStringLiteral("4"));
        ShownForm::Type(f.spinX, QStringLiteral("3"));
        ShownForm::Type(f.spinY, QStringLiteral("5"));
        QCOMPARE(window->Bars()->count(), 0);
        QCOMPARE(window->SumText(), QStringLiteral("Zusammen: 0 Wege"));
        // Lattice paths have no peaks on offer: the choice goes, turns come back.
        QTest::keyClick(&f.form, Qt::Key_D, Qt::ControlModifier);
        ShownForm::Select(f.delannoy);
        QCOMPARE(window->CurrentStatistic(), Statistic::Diagonals);
        QVERIFY(!choice->isVisible());
    }

    // Pointing at a bar draws the first path with its k, on the lattice as a random path
    // is drawn: by the pointer over the bar, by a click, and by the arrow keys. A bar of no
    // path takes the path away.
    void pointingAtABarDrawsAPathWithThatK_data() {
        QTest::addColumn<Family>("family");
        QTest::addColumn<Statistic>("statistic");
        QTest::newRow("Delannoy") << Family::Delannoy << Statistic::Diagonals;
        QTest::newRow("Schröder") << Family::Schroeder << Statistic::Diagonals;
        QTest::newRow("lattice paths") << Family::Grid << Statistic::Turns;
        QTest::newRow("Dyck, peaks") << Family::Dyck << Statistic::Peaks;
    }
    void pointingAtABarDrawsAPathWithThatK() {
        QFETCH(Family, family);
        QFETCH(Statistic, statistic);
        ShownForm f;
        SetUp(f, family, 4, 3);
        QTest::mouseClick(f.area, Qt::LeftButton, {}, PixelOf(f, 2, 1));
        DistributionWindow *window = Open(f);
        window->SetStatistic(statistic);
        QCOMPARE(window->CurrentStatistic(), statistic);
        // Where the path on show is drawn: the middle of its first step east, black on the
        // lattice without a path.
        const auto onPath = [&f] {
            const std::vector<CrossingIndex> &path = f.form.RandomPathShown();
            for (std::size_t i = 1; i < path.size(); ++i) {
                if (path[i].y == path[i - 1].y) {
                    const QPoint middle = (PixelOf(f, path[i - 1]) + PixelOf(f, path[i])) / 2;
                    return Shown(f.area).pixel(middle);
                }
            }
            return QRgb{0};
        };
        const QImage plain = Shown(f.area);
        const QList<std::optional<std::int64_t>> counts = Counts(window);
        QWidget *viewport = window->Bars()->viewport();
        // Row i stands for k = least + i.
        const auto kOf = [window](int row) {
            return window->Shown().KOf(static_cast<std::size_t>(row));
        };
        for (int row = 0; row < counts.size(); ++row) {
            QTest::mouseMove(viewport, CentreOfBar(window, row));
            QTRY_COMPARE(window->Bars()->currentRow(), row);
            if (counts[row].value_or(0) == 0) {
                QVERIFY(f.form.RandomPathShown().empty());
                QCOMPARE(Shown(f.area), plain);
            } else {
                QCOMPARE(KOfPathShown(f, statistic), kOf(row));
                QCOMPARE(onPath(), trassola::LatticeColors::Blue);
            }
        }
        // A click on a bar after another path took its place draws it again. A random path
        // that happens to be the bar's own keeps the bar chosen, so draw until it differs.
        int last = static_cast<int>(counts.size()) - 1;
        while (counts[last].value_or(0) == 0) {
            --last;
        }
        const std::vector<CrossingIndex> barPath = f.form.RandomPathShown();
        auto *randomPath = f.form.findChild<QPushButton *>(QStringLiteral("Button3"));
        for (int tries = 0; tries < 100 && f.form.RandomPathShown() == barPath; ++tries) {
            QTest::mouseClick(randomPath, Qt::LeftButton);
        }
        QVERIFY(f.form.RandomPathShown() != barPath);
        QCOMPARE(window->Bars()->currentRow(), -1);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, CentreOfBar(window, last));
        QCOMPARE(KOfPathShown(f, statistic), kOf(last));
        // The keys: up one bar at a time, each drawing its path.
        window->Bars()->setFocus();
        for (int row = last - 1; row >= 0; --row) {
            QTest::keyClick(window->Bars(), Qt::Key_Up);
            QCOMPARE(window->Bars()->currentRow(), row);
            QCOMPARE(KOfPathShown(f, statistic), counts[row].value_or(0) == 0 ? -1 : kOf(row));
        }
        // A change of the grid takes the path away, and the bar with it.
        QTest::keyClick(window->Bars(), Qt::Key_Down);
        QVERIFY(!f.form.RandomPathShown().empty());
        QTest::mouseClick(f.area, Qt::LeftButton, {}, PixelOf(f, 2, 1));
        QVERIFY(f.form.RandomPathShown().empty());
        QCOMPARE(window->Bars()->currentRow(), -1);
    }

    // A hidden answer hides every count (and the sum), on the bars and for assistive
    // technology; the bars keep their lengths. Revealing it brings the numbers back.
    void hiddenAnswerHidesTheNumbers() {
        ShownForm f;
        DistributionWindow *window = Open(f);
        QTest::keyClick(&f.form, Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(f.count->text(), QStringLiteral("?"));
        QListWidget *bars = window->Bars();
        QCOMPARE(bars->count(), 5);
        for (int k = 0; k < bars->count(); ++k) {
            QCOMPARE(bars->item(k)->text(), QStringLiteral("?"));
            QCOMPARE(bars->item(k)->data(Qt::AccessibleTextRole).toString(),
                     QStringLiteral("%1 Diagonalschritt%2: ?").arg(k).arg(k == 1 ? "" : "e"));
            QVERIFY(bars->item(k)->data(DistributionBars::ShareRole).toDouble() > 0);
        }
        QCOMPARE(window->SumText(), QStringLiteral("Zusammen: ? Wege"));
        const QImage hidden = Picture(bars);
        // The bars themselves stay, in their blue.
        QVERIFY(CountPixels(hidden, DistributionBars::BarColour) > 0);
        QTest::keyClick(&f.form, Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(SumOfBars(window), CountShown(f));
        QCOMPARE(Counts(window), (QList<std::optional<std::int64_t>>{70, 140, 90, 20, 1}));
        QCOMPARE(window->SumText(), QStringLiteral("Zusammen: 321 Wege"));
        QVERIFY(Picture(bars) != hidden);
    }

    // The English interface names the panel, the statistic and the bars in English.
    void englishTexts() {
        ShownForm f;
        f.form.SetLanguage(QStringLiteral("en"));
        DistributionWindow *window = Open(f);
        QCOMPARE(DistributionAction(f)->text(), QStringLiteral("Distributi&on"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Distribution"));
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("DistributionHeading"))->text(),
                 QStringLiteral("Diagonal steps"));
        QCOMPARE(window->Bars()->accessibleName(), QStringLiteral("Paths by diagonal steps"));
        QCOMPARE(window->Bars()->item(1)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("1 diagonal step: 140"));
        QCOMPARE(window->SumText(), QStringLiteral("Together: 321 paths"));
        f.form.SetLanguage(QStringLiteral("de"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Verteilung"));
        QCOMPARE(window->Bars()->item(1)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("1 Diagonalschritt: 140"));
    }
};

QTEST_MAIN(TestDistribution)
#include "tst_distribution.moc"
