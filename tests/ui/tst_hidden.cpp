// SPDX-License-Identifier: GPL-3.0-or-later
// Ansicht → Lösung verbergen: while the answer is hidden, no path count of the grid stands
// anywhere as a number, in German and in English. Every view is opened (each kind of number,
// every step, every term, every bar …), every crossing and segment pointed at, and every text
// of every window searched (labels, buttons, items, titles, tooltips, status tips, accessible
// names and descriptions), and so are the clipboard and the exported, printed and copied
// pictures: for the count, grouped or not, for the goal's summands and the waypoints' legs,
// and for every other path count of the grid from 1,000 on (smaller ones are coordinates
// too). A click on the "?" brings the count back.

#include "distribution.h"
#include "distributionwindow.h"
#include "formfixture.h"
#include "inclusionwindow.h"
#include "numbertexts.h"
#include "pathwindow.h"
#include "presentationview.h"
#include "readback.h"
#include "stepwindow.h"
#include "teaching.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <map>

using trassola::CrossingIndex;
using trassola::Step;

namespace {

// 10 × 10 Delannoy paths, (7, 8) blocked, the street (2, 2)–(3, 2) closed, A at (5, 5).
constexpr int Size = 10;
constexpr CrossingIndex Block{7, 8};
const trassola::Street Closed{{2, 2}, Step::East};
constexpr CrossingIndex Waypoint{5, 5};

// Paths from a to b walked crossing by crossing, by steps east, north and north-east:
// none into the block, none along the closed street.
std::int64_t Walk(CrossingIndex a, CrossingIndex b) {
    std::map<std::pair<int, int>, std::int64_t> paths;
    for (int x = a.x; x <= b.x; ++x) {
        for (int y = a.y; y <= b.y; ++y) {
            std::int64_t &here = paths[{x, y}];
            if (x == a.x && y == a.y) {
                here = 1;
                continue;
            }
            if (x == Block.x && y == Block.y) {
                continue;
            }
            for (const auto &[dx, dy] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
                const bool closed =
                    x - dx == Closed.from.x && y - dy == Closed.from.y && dx == 1 && dy == 0;
                if (x - dx >= a.x && y - dy >= a.y && !closed) {
                    here += paths[{x - dx, y - dy}];
                }
            }
        }
    }
    return paths[{b.x, b.y}];
}

QString GroupedBy(std::int64_t value, QChar separator) {
    QString digits = QString::number(value);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) {
        digits.insert(at, separator);
    }
    return digits;
}

// What must not be found while the answer is hidden: numbers, as the numbers a text writes
// (runs of digits with their group separators), and shortened forms, as substrings.
struct Secrets {
    QSet<QString> numbers;
    QStringList shortened;

    void Add(std::int64_t value) {
        for (const QString &form :
             {QString::number(value), GroupedBy(value, u'.'), GroupedBy(value, u',')}) {
            numbers.insert(form);
        }
    }
    // The first secret text gives away; empty where it gives none.
    QString In(const QString &text) const {
        static const QRegularExpression number(QStringLiteral("\\d+(?:[.,]\\d+)*"));
        for (auto match = number.globalMatch(text); match.hasNext();) {
            if (const QString found = match.next().captured(); numbers.contains(found)) {
                return found;
            }
        }
        for (const QString &form : shortened) {
            if (text.contains(form)) {
                return form;
            }
        }
        return {};
    }
};

// Every text the windows hold, where it stands first.
using Texts = QList<std::pair<QString, QString>>;

void AddAccessible(QAccessibleInterface *node, const QString &where, Texts &out, int depth) {
    if (node == nullptr || !node->isValid() || depth > 4) {
        return;
    }
    for (const QAccessible::Text kind :
         {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help}) {
        out.push_back({where + QStringLiteral(" (accessible)"), node->text(kind)});
    }
    if (QAccessibleTextInterface *text = node->textInterface()) {
        out.push_back(
            {where + QStringLiteral(" (accessible text)"), text->text(0, text->characterCount())});
    }
    // Children that are widgets come with their own.
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        if (child != nullptr && !qobject_cast<QWidget *>(child->object())) {
            AddAccessible(child, where + QStringLiteral("/%1").arg(i), out, depth + 1);
        }
    }
}

Texts AllTexts() {
    Texts out;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        QList<QWidget *> widgets = top->findChildren<QWidget *>();
        widgets.prepend(top);
        for (QWidget *w : widgets) {
            const QString where = QStringLiteral("%1 %2").arg(
                QString::fromLatin1(w->metaObject()->className()), w->objectName());
            for (const QString &text :
                 {w->windowTitle(), w->toolTip(), w->statusTip(), w->whatsThis(),
                  w->accessibleName(), w->accessibleDescription()}) {
                out.push_back({where, text});
            }
            if (auto *label = qobject_cast<QLabel *>(w)) {
                out.push_back({where, label->text()});
            } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
                out.push_back({where, button->text()});
            } else if (auto *line = qobject_cast<QLineEdit *>(w)) {
                out.push_back({where, line->text() + u' ' + line->placeholderText()});
            } else if (auto *edit = qobject_cast<QPlainTextEdit *>(w)) {
                out.push_back({where, edit->toPlainText()});
            } else if (auto *menu = qobject_cast<QMenu *>(w)) {
                out.push_back({where, menu->title()});
            } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
                for (int i = 0; i < combo->count(); ++i) {
                    out.push_back({where, combo->itemText(i)});
                }
            } else if (auto *list = qobject_cast<QListWidget *>(w)) {
                for (int i = 0; i < list->count(); ++i) {
                    for (const int role :
                         {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::StatusTipRole),
                          int(Qt::WhatsThisRole), int(Qt::AccessibleTextRole),
                          int(Qt::AccessibleDescriptionRole)}) {
                        out.push_back({where, list->item(i)->data(role).toString()});
                    }
                }
            }
            for (const QAction *action : w->actions()) {
                for (const QString &text : {action->text(), action->toolTip(), action->statusTip(),
                                            action->whatsThis()}) {
                    out.push_back({where + QStringLiteral(" action"), text});
                }
            }
            AddAccessible(QAccessible::queryAccessibleInterface(w), where, out, 0);
        }
    }
    return out;
}

// The figures of a crossing or segment name it by its coordinates, and nothing else by a
// number.
QString WithoutCoordinates(QString text) {
    static const QRegularExpression coordinates(QStringLiteral("\\(\\d+, \\d+\\)"));
    return text.remove(coordinates);
}

QString SvgTexts(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("(no SVG)");
    }
    QString said;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            (xml.name() == u"text" || xml.name() == u"title" || xml.name() == u"desc")) {
            said += xml.readElementText(QXmlStreamReader::IncludeChildElements) + u'\n';
        }
    }
    return said;
}

QString PdfText(const QString &path, int page = 0) {
    QProcess text;
    QStringList arguments{path, QStringLiteral("-")};
    if (page > 0) {
        arguments = QStringList{QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                QString::number(page)} +
                    arguments;
    }
    text.start(QStringLiteral("pdftotext"), arguments);
    text.waitForFinished(60000);
    return QString::fromUtf8(text.readAllStandardOutput());
}

// What TikZ sets as text: the comment and every node's contents.
QString TikZTexts(const QString &tikz) {
    static const QRegularExpression node(QStringLiteral("\\{([^{}]*)\\};$"),
                                         QRegularExpression::MultilineOption);
    QString said = tikz.section(u'\n', 0, 0) + u'\n';
    for (auto match = node.globalMatch(tikz); match.hasNext();) {
        said += match.next().captured(1) + u'\n';
    }
    return said;
}

} // namespace

// A helper's failed check ends the test too.
#define CHECKED(call)                                                                              \
    do {                                                                                           \
        call;                                                                                      \
        if (QTest::currentTestFailed()) {                                                          \
            return;                                                                                \
        }                                                                                          \
    } while (false)

class TestHidden : public QObject {
    Q_OBJECT

private:
    ShownForm *f_ = nullptr;
    Secrets secrets_;
    QTemporaryDir dir_;

    // Nothing in any window gives a secret away, nor is a number drawn at a crossing.
    void Check(const QString &where) {
        for (const auto &[widget, text] : AllTexts()) {
            const QString found = secrets_.In(text);
            QVERIFY2(
                found.isEmpty(),
                qPrintable(QStringLiteral("%1: %2 in %3: \"%4\"").arg(where, found, widget, text)));
        }
        QVERIFY2(f_->form.ExportScene().numbers.empty(), qPrintable(where));
        if (PresentationView *view = f_->form.Presentation()) {
            QVERIFY2(view->ShownScene().numbers.empty(), qPrintable(where));
            QVERIFY2(!view->CountText().contains(QRegularExpression(QStringLiteral("\\d"))),
                     qPrintable(view->CountText()));
        }
    }

    // Nor does anything the program writes or hands on: SVG, PDF, a print to a file, the
    // TikZ copy, the copied picture.
    void CheckOutputs(const QString &where) {
        const QString svg = dir_.filePath(QStringLiteral("bild.svg"));
        const QString pdf = dir_.filePath(QStringLiteral("bild.pdf"));
        const QString printed = dir_.filePath(QStringLiteral("druck.pdf"));
        QVERIFY(f_->form.ExportPicture(svg, 600));
        QVERIFY(f_->form.ExportPicture(pdf, 600));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(printed);
        f_->form.PrintAccepted(printer);
        ActionNamed(f_->form,
                    QCoreApplication::translate("trassola::ui::MainActions", "Als &TikZ kopieren"))
            ->trigger();
        const QString tikz = TikZTexts(QGuiApplication::clipboard()->text());
        QVERIFY2(tikz.contains(QStringLiteral(": ?")), qPrintable(tikz));
        const QString pdfText = PdfText(pdf);
        QVERIFY2(pdfText.contains(QStringLiteral(": ?")), qPrintable(pdfText));
        for (const auto &[output, text] : {std::pair{QStringLiteral("SVG"), SvgTexts(svg)},
                                           std::pair{QStringLiteral("PDF"), pdfText},
                                           std::pair{QStringLiteral("print"), PdfText(printed)},
                                           std::pair{QStringLiteral("TikZ"), tikz}}) {
            const QString found = secrets_.In(text);
            QVERIFY2(
                found.isEmpty(),
                qPrintable(
                    QStringLiteral("%1: %2 in the %3: \"%4\"").arg(where, found, output, text)));
        }
        ActionNamed(f_->form,
                    QCoreApplication::translate("trassola::ui::MainActions", "Bild &kopieren"))
            ->trigger();
        const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(copied != nullptr && copied->hasImage());
        QVERIFY2(secrets_.In(copied->text()).isEmpty(), qPrintable(copied->text()));
    }

    // Every crossing's and, with the heat map, every segment's figures: the crossing or the
    // segment named, "?" for every figure.
    void PointEverywhere() {
        auto *info = f_->form.findChild<QLabel *>(QStringLiteral("Label5"));
        const auto at = [this](double x, double y) {
            const QPoint a =
                PixelOf(*f_, static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
            const QPoint b =
                PixelOf(*f_, static_cast<int>(std::ceil(x)), static_cast<int>(std::ceil(y)));
            return QPoint((a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
        };
        std::vector<std::pair<double, double>> points;
        for (int x = 0; x <= Size; ++x) {
            for (int y = 0; y <= Size; ++y) {
                points.insert(points.end(),
                              {{x, y}, {x + 0.5, y}, {x, y + 0.5}, {x + 0.5, y + 0.5}});
            }
        }
        int segments = 0;
        for (const auto &[x, y] : points) {
            if (x > Size || y > Size) {
                continue;
            }
            QTest::mouseMove(f_->area, at(x, y));
            const QString shown = info->text();
            QVERIFY2(shown.contains(u'?'),
                     qPrintable(QStringLiteral("%1, %2: %3").arg(x).arg(y).arg(shown)));
            QVERIFY2(!WithoutCoordinates(shown).contains(QRegularExpression(QStringLiteral("\\d"))),
                     qPrintable(shown));
            segments += x != std::floor(x) || y != std::floor(y);
        }
        QCOMPARE(segments, 2 * Size * (Size + 1) + Size * Size);
    }

private slots:
    void nothingGivesTheCountAway_data() {
        QTest::addColumn<QString>("language");
        // The waypoints' product, and the two steps that keep a number.
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("startStep");
        QTest::addColumn<QString>("blockedStep");
        QTest::newRow("Deutsch") << QStringLiteral("de")
                                 << QStringLiteral("Wege = W(S→A) · W(A→Z) = ? · ? = ?")
                                 << QStringLiteral(": Start = 1") << QStringLiteral(" gesperrt: 0");
        QTest::newRow("English") << QStringLiteral("en")
                                 << QStringLiteral("Paths = P(S→A) · P(A→G) = ? · ? = ?")
                                 << QStringLiteral(": start = 1") << QStringLiteral(" blocked: 0");
    }

    void nothingGivesTheCountAway() {
        QFETCH(QString, language);
        QFETCH(QString, product);
        QFETCH(QString, startStep);
        QFETCH(QString, blockedStep);
        REQUIRE_TOOL("pdftotext");
        ShownForm f;
        f_ = &f;
        f.form.SetLanguage(language);
        trassola::model::GridModel &grid = f.form.Model();
        grid.SetSize(Size, Size);
        grid.Toggle(Block);
        grid.ToggleStreet(Closed);
        grid.ToggleWaypoint(Waypoint);
        const trassola::Lattice &lattice = f.form.LatticeState();

        // The count (seven digits), its legs, and the summands of the goal's step.
        const CrossingIndex start{0, 0};
        const CrossingIndex goal{Size, Size};
        const std::int64_t count = Walk(start, Waypoint) * Walk(Waypoint, goal);
        QCOMPARE(count, std::int64_t{1358} * 1058);
        QCOMPARE(f.count->text(), QString::number(count));
        secrets_ = {};
        for (const std::int64_t figure :
             {count, Walk(start, Waypoint), Walk(Waypoint, goal),
              Walk(start, Waypoint) * Walk(Waypoint, {Size - 1, Size}),
              Walk(start, Waypoint) * Walk(Waypoint, {Size, Size - 1}),
              Walk(start, Waypoint) * Walk(Waypoint, {Size - 1, Size - 1})}) {
            QVERIFY(figure >= 1000);
            secrets_.Add(figure);
        }
        for (const auto &style :
             {trassola::NumberStyle::German(), trassola::NumberStyle::English()}) {
            secrets_.shortened << trassola::model::ShortenedText(count, style);
        }
        // Every other path count of the grid from 1,000 on: at the crossings, along the
        // segments, in the terms and in the bars.
        const auto more = [this](std::int64_t value) {
            if (value >= 1000) {
                secrets_.Add(value);
            }
        };
        for (int x = 0; x <= Size; ++x) {
            for (int y = 0; y <= Size; ++y) {
                more(lattice.At(x, y).Paths);
                more(lattice.PathsToGoal(x, y));
                more(lattice.PathsThrough(x, y));
                more(lattice.GainIfFreed(x, y));
                for (const auto &[dx, dy] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
                    if (x + dx <= Size && y + dy <= Size) {
                        more(trassola::PathsAlong(lattice, {x, y}, {x + dx, y + dy}));
                    }
                }
            }
        }
        for (const auto &term : trassola::ExpandBlocks(lattice).terms) {
            more(term.paths);
        }
        for (const trassola::Statistic statistic : trassola::StatisticsFor(lattice.family)) {
            for (const std::int64_t bar : trassola::DistributionOf(lattice, statistic).counts) {
                more(bar);
            }
        }
        // Shown, the count is found by the search.
        QVERIFY(!secrets_.In(f.count->text()).isEmpty());

        const auto tr = [](const char *context, const char *text) {
            return QCoreApplication::translate(context, text);
        };
        const auto action = [&](const char *text) {
            return ActionNamed(f.form, tr("trassola::ui::MainActions", text));
        };
        QTest::keyClick(&f.form, Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(f.count->text(), QStringLiteral("?"));
        CHECKED(Check(QStringLiteral("hidden")));

        for (const char *kind : {"Wege vom &Start", "Wege zum &Ziel", "Wege &hindurch"}) {
            action(kind)->trigger();
            QVERIFY(action("&Zahlen anzeigen")->isChecked());
            CHECKED(Check(QString::fromUtf8(kind)));
            CHECKED(CheckOutputs(QString::fromUtf8(kind)));
        }
        action("&Zahlen anzeigen")->trigger();
        action("&Reste modulo k")->trigger();
        action("&Koordinaten")->trigger();
        action("En&gpass zeigen")->trigger();
        CHECKED(Check(QStringLiteral("mod k, coordinates, bottleneck")));
        // What stays: the remainders' colours, the bottleneck's rings.
        QVERIFY(!f.form.ExportScene().tiles.empty() && !f.form.BottleneckShown().empty());
        action("&Reste modulo k")->trigger();
        action("&Wärmebild")->trigger();
        CHECKED(Check(QStringLiteral("heat map")));
        QVERIFY(!f.form.ExportScene().strokes.empty()); // its widths stay
        CHECKED(PointEverywhere());
        CHECKED(CheckOutputs(QStringLiteral("heat map")));
        action("&Wärmebild")->trigger();

        // Inclusion and exclusion, each term chosen: its blocks and streets stay, with "?".
        QTest::keyClick(&f.form, Qt::Key_I, Qt::ControlModifier);
        QListWidget *terms = f.form.Inclusion()->Terms();
        QCOMPARE(terms->count(), 4 + 1);
        for (int row = 0; row < terms->count(); ++row) {
            terms->setCurrentRow(row);
            QVERIFY2(terms->item(row)->text().contains(u'?') &&
                         !WithoutCoordinates(terms->item(row)->text())
                              .contains(QRegularExpression(QStringLiteral("\\d"))),
                     qPrintable(terms->item(row)->text()));
            CHECKED(Check(QStringLiteral("term %1").arg(row)));
        }
        terms->setCurrentRow(2);
        CHECKED(CheckOutputs(QStringLiteral("a term")));
        f.form.Inclusion()->close();

        // Path no.: neither the number of all paths nor that of the path on show; Last and
        // a typed number are not to be had.
        QTest::keyClick(&f.form, Qt::Key_G, Qt::ControlModifier);
        PathWindow *paths = f.form.Paths();
        const auto button = [paths, &tr](const char *text) {
            for (QPushButton *b : paths->findChildren<QPushButton *>()) {
                if (b->text() == tr("trassola::ui::PathWindow", text)) {
                    return b;
                }
            }
            qFatal("no button %s", text);
        };
        auto *number = paths->findChild<QLineEdit *>(QStringLiteral("PathNumber"));
        QVERIFY(!button("Letzter")->isEnabled());
        QVERIFY(!number->isEnabled());
        for (const char *step : {"Erster", "Nächster", "Nächster", "Letzter"}) {
            QTest::mouseClick(button(step), Qt::LeftButton);
            CHECKED(Check(QString::fromUtf8(step)));
        }
        QCOMPARE(paths->Number(), std::optional<std::int64_t>(2));
        paths->close();

        // The distribution, each bar pointed at: the bars stay, without numbers.
        QTest::keyClick(&f.form, Qt::Key_J, Qt::ControlModifier);
        QListWidget *bars = f.form.Distribution()->Bars();
        QVERIFY(bars->count() > 5);
        for (int row = 0; row < bars->count(); ++row) {
            bars->scrollToItem(bars->item(row));
            QTest::mouseClick(bars->viewport(), Qt::LeftButton, {},
                              bars->visualItemRect(bars->item(row)).center());
            QCOMPARE(bars->currentRow(), row);
            CHECKED(Check(QStringLiteral("bar %1").arg(row)));
        }
        f.form.Distribution()->close();

        // Step by step, at every step: the order, the rings, the summands' crossings stay;
        // the sums are "?".
        QTest::keyClick(&f.form, Qt::Key_F5);
        StepWindow *steps = f.form.Stepping();
        const QRegularExpression sum(
            QStringLiteral("^\\(\\d+, \\d+\\)(%1|%2|: (\\?( \\+ \\?)*)? = \\?)$")
                .arg(QRegularExpression::escape(startStep),
                     QRegularExpression::escape(blockedStep)));
        QCOMPARE(steps->Product(), product);
        for (std::size_t i = 0; i < steps->Steps().size(); ++i) {
            QCOMPARE(steps->Index(), i);
            QVERIFY2(sum.match(steps->SumText()).hasMatch(), qPrintable(steps->SumText()));
            CHECKED(Check(QStringLiteral("step %1").arg(i)));
            QTest::keyClick(steps, Qt::Key_Right);
        }
        QVERIFY(steps->SumText().endsWith(QStringLiteral(": ? + ? + ? = ?")));
        // The goal ringed, its three summands' crossings and segments marked.
        const scene::Scene picture = f.form.ExportScene();
        const auto ringed = [&picture](trassola::Rgb colour) {
            return std::count_if(
                picture.highlights.begin(), picture.highlights.end(),
                [colour](const scene::Highlight &h) { return h.colour == colour; });
        };
        QCOMPARE(ringed(scene::CurrentColour), 1);
        QCOMPARE(ringed(scene::SummandColour), 3);
        QCOMPARE(picture.strokes.size(), std::size_t{3});
        CHECKED(CheckOutputs(QStringLiteral("the goal's step")));

        // The presentation, stepping.
        action("&Präsentation")->trigger();
        QVERIFY(f.form.Presentation() != nullptr);
        CHECKED(Check(QStringLiteral("presentation")));
        f.form.Presentation()->close();
        steps->close();

        // The worksheet: the task never tells, the answer key always does.
        const QString sheet = dir_.filePath(QStringLiteral("blatt.pdf"));
        QVERIFY(f.form.ExportWorksheet(sheet));
        const QString task = PdfText(sheet, 1);
        QVERIFY2(!task.isEmpty() && secrets_.In(task).isEmpty(), qPrintable(task));
        const QString grouped = trassola::model::GroupedText(
            count,
            language == u"de" ? trassola::NumberStyle::German() : trassola::NumberStyle::English());
        QVERIFY2(PdfText(sheet, 2).contains(grouped), qPrintable(PdfText(sheet, 2)));

        // A click on the "?" shows it all again.
        QTest::mouseClick(f.count, Qt::LeftButton);
        QCOMPARE(f.count->text(), QString::number(count));
        QVERIFY(f.count->accessibleName().endsWith(grouped));
        // Where the search looks, assistive technology among them, the count is found again.
        const Texts revealed = AllTexts();
        QVERIFY(std::any_of(revealed.begin(), revealed.end(), [this](const auto &text) {
            return text.first.endsWith(QStringLiteral("(accessible)")) &&
                   !secrets_.In(text.second).isEmpty();
        }));
        QVERIFY(!action("&Lösung verbergen")->isChecked());
        action("&Zahlen anzeigen")->trigger();
        QVERIFY(!f.form.ExportScene().numbers.empty());
        f_ = nullptr;
    }
};

QTEST_MAIN(TestHidden)
#include "tst_hidden.moc"
