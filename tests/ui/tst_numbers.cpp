// SPDX-License-Identifier: GPL-3.0-or-later
// Counts as people read them: grouped in the interface language wherever the window and
// what it makes show one (the figures, the views' windows, the key, the presentation, the
// captions, the numbers at the crossings), the count label alone in plain digits; and
// where a long number has no room, shortened with the language's decimal mark and a real
// power of ten. Expected texts are written by hand; exports are read back by other tools.

#include "formfixture.h"
#include "inclusionwindow.h"
#include "layers.h"
#include "legend.h"
#include "pathwindow.h"
#include "presentationview.h"
#include "stepwindow.h"

#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

void SetSize(ShownForm &f, int size) {
    ShownForm::Type(f.spinX, QString::number(size));
    ShownForm::Type(f.spinY, QString::number(size));
}

// The texts of an SVG's <text> elements.
QStringList SvgTexts(const QString &path) {
    QFile file(path);
    QStringList texts;
    if (!file.open(QIODevice::ReadOnly)) {
        return texts;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text") {
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        }
    }
    return texts;
}

// What pdftotext reads in a PDF; empty without the tool.
QString PdfText(const QString &path) {
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    return text.waitForFinished(60000) ? QString::fromUtf8(text.readAllStandardOutput())
                                       : QString();
}

bool HasPdfToText() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

} // namespace

class TestNumbers : public QObject {
    Q_OBJECT

private slots:
    // D(12, 12) = 251595969 from D(11, 12) = D(12, 11) = 103274625 and D(11, 11) =
    // 45046719; D(25, 25) = 1569245074591690083 from D(24, 25) = 647253432721564081 and
    // D(24, 24) = 274738209148561921.
    void countsAreGroupedEverywhereButTheCountLabel_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("figures");
        QTest::addColumn<QString>("sum");
        QTest::addColumn<QString>("openGrid");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("pathTotal");
        QTest::addColumn<QString>("lastPath");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("heatKey");
        QTest::addColumn<QString>("keyShows");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("caption");
        QTest::newRow("German, 12 × 12")
            << "de" << 12 << "251595969"
            << "Mögliche Wege: 251.595.969"
            << "Kreuzung (12, 12)\nWege bis hierher: 251.595.969\n"
               "Wege hindurch: 251.595.969 von 251.595.969 (100,0 %)"
            << "(12, 12): 103.274.625 + 103.274.625 + 45.046.719 = 251.595.969"
            << "offenes Gitter: 251.595.969"
            << "= 251.595.969 Wege"
            << "von 251.595.969"
            << "251.595.969"
            << "1.000"
            << "Wärmebild: 0 bis 251.595.969 Wege je Strecke"
            << "251.595.969"
            << "251.595.969"
            << "% Trassola: Delannoy-Wege, 12 × 12: 251.595.969 Wege";
        QTest::newRow("English, 12 × 12")
            << "en" << 12 << "251595969"
            << "Possible paths: 251,595,969"
            << "Crossing (12, 12)\nPaths to here: 251,595,969\n"
               "Paths through: 251,595,969 of 251,595,969 (100.0 %)"
            << "(12, 12): 103,274,625 + 103,274,625 + 45,046,719 = 251,595,969"
            << "open grid: 251,595,969"
            << "= 251,595,969 paths"
            << "of 251,595,969"
            << "251,595,969"
            << "1,000"
            << "Heat map: 0 to 251,595,969 paths per segment"
            << "251,595,969"
            << "251,595,969"
            << "% Trassola: Delannoy paths, 12 × 12: 251,595,969 paths";
        QTest::newRow("German, 25 × 25")
            << "de" << 25 << "1569245074591690083"
            << "Mögliche Wege: 1.569.245.074.591.690.083"
            << "Kreuzung (25, 25)\nWege bis hierher: 1.569.245.074.591.690.083\n"
               "Wege hindurch: 1.569.245.074.591.690.083 von 1.569.245.074.591.690.083 "
               "(100,0 %)"
            << "(25, 25): 647.253.432.721.564.081 + 647.253.432.721.564.081 + "
               "274.738.209.148.561.921 = 1.569.245.074.591.690.083"
            << "offenes Gitter: 1.569.245.074.591.690.083"
            << "= 1.569.245.074.591.690.083 Wege"
            << "von 1.569.245.074.591.690.083"
            << "1.569.245.074.591.690.083"
            << "1.000"
            << "Wärmebild: 0 bis 1.569.245.074.591.690.083 Wege je Strecke"
            << "1,6 · 10¹⁸"
            << "1.569.245.074.591.690.083"
            << "% Trassola: Delannoy-Wege, 25 × 25: 1.569.245.074.591.690.083 Wege";
        QTest::newRow("English, 25 × 25")
            << "en" << 25 << "1569245074591690083"
            << "Possible paths: 1,569,245,074,591,690,083"
            << "Crossing (25, 25)\nPaths to here: 1,569,245,074,591,690,083\n"
               "Paths through: 1,569,245,074,591,690,083 of 1,569,245,074,591,690,083 "
               "(100.0 %)"
            << "(25, 25): 647,253,432,721,564,081 + 647,253,432,721,564,081 + "
               "274,738,209,148,561,921 = 1,569,245,074,591,690,083"
            << "open grid: 1,569,245,074,591,690,083"
            << "= 1,569,245,074,591,690,083 paths"
            << "of 1,569,245,074,591,690,083"
            << "1,569,245,074,591,690,083"
            << "1,000"
            << "Heat map: 0 to 1,569,245,074,591,690,083 paths per segment"
            << "1.6 × 10¹⁸"
            << "1,569,245,074,591,690,083"
            << "% Trassola: Delannoy paths, 25 × 25: 1,569,245,074,591,690,083 paths";
    }
    void countsAreGroupedEverywhereButTheCountLabel() {
        QFETCH(QString, language);
        QFETCH(int, size);
        QFETCH(QString, label);
        QFETCH(QString, spoken);
        QFETCH(QString, figures);
        QFETCH(QString, sum);
        QFETCH(QString, openGrid);
        QFETCH(QString, total);
        QFETCH(QString, pathTotal);
        QFETCH(QString, lastPath);
        QFETCH(QString, typed);
        QFETCH(QString, heatKey);
        QFETCH(QString, keyShows);
        QFETCH(QString, shown);
        QFETCH(QString, caption);
        ShownForm f;
        f.form.SetLanguage(language);
        SetSize(f, size);

        // The count label in plain digits, its name for screen readers grouped.
        QCOMPARE(f.count->text(), label);
        QCOMPARE(f.count->accessibleName(), spoken);
        // The figures of the goal.
        // (From elsewhere first: a move to where the pointer already is moves nothing.)
        QTest::mouseMove(f.area, PixelOf(f, 0, 0));
        QTest::mouseMove(f.area, PixelOf(f, size, size) + QPoint(2, -1));
        QCOMPARE(f.form.findChild<QLabel *>(QStringLiteral("Label5"))->text(), figures);

        // The step at the goal.
        QTest::keyClick(&f.form, Qt::Key_F5);
        StepWindow *steps = f.form.Stepping();
        QVERIFY(steps != nullptr);
        steps->GoTo(steps->Steps().size() - 1);
        QCOMPARE(steps->SumText(), sum);
        steps->close();

        // Inclusion and exclusion without blocks: the open grid is the sum.
        QTest::keyClick(&f.form, Qt::Key_I, Qt::ControlModifier);
        QListWidget *terms = f.form.Inclusion()->Terms();
        QCOMPARE(terms->count(), 2);
        QCOMPARE(terms->item(0)->text(), openGrid);
        QCOMPARE(terms->item(1)->text(), total);
        f.form.Inclusion()->close();

        // Weg Nr.: N, the last path's number, and a number typed grouped.
        QTest::keyClick(&f.form, Qt::Key_G, Qt::ControlModifier);
        PathWindow *paths = f.form.Paths();
        QCOMPARE(paths->findChild<QLabel *>(QStringLiteral("PathTotal"))->text(), pathTotal);
        QVERIFY(paths->ShowNumber(f.form.LatticeState().GoalPaths() - 1));
        auto *number = paths->findChild<QLineEdit *>(QStringLiteral("PathNumber"));
        QCOMPARE(number->text(), lastPath);
        number->setText(typed);
        QTest::keyClick(number, Qt::Key_Return);
        QCOMPARE(paths->Number(), std::optional<std::int64_t>(999));
        QCOMPARE(number->text(), typed);
        paths->close();

        // The heat map's key, the presentation's count, the TikZ copy's caption.
        QTest::keyClick(&f.form, Qt::Key_H, Qt::ControlModifier);
        const Legend *key = f.form.findChild<Legend *>(QStringLiteral("Legend"));
        QCOMPARE(key->accessibleName(), heatKey);
        QCOMPARE(key->TotalShown(), keyShows);
        QTest::keyClick(&f.form, Qt::Key_H, Qt::ControlModifier);
        QTest::keyClick(&f.form, Qt::Key_F11);
        QVERIFY(f.form.Presentation() != nullptr);
        // The band: "Mögliche Wege: 1.569.245.074.591.690.083".
        QVERIFY2(f.form.Presentation()->CountText().endsWith(QStringLiteral(": ") + shown),
                 qPrintable(f.form.Presentation()->CountText()));
        f.form.Presentation()->close();
        QGuiApplication::clipboard()->clear();
        for (QAction *action : f.form.findChildren<QAction *>()) {
            if (action->text().remove(u'&').contains(QStringLiteral("TikZ"))) {
                action->trigger();
            }
        }
        QCOMPARE(QGuiApplication::clipboard()->text().section(u'\n', 0, 0), caption);
        // Still plain digits after all of it.
        QCOMPARE(f.count->text(), label);
    }

    // The numbers at the crossings of an exported SVG: every one a count of the grid in
    // the language's grouping (by Qt's locale of that language) or shortened to
    // "d,d · 10ⁿ" ("d.d × 10ⁿ"), with both kinds present at 25 × 25 and the total in the
    // PDF's caption in full. pdftotext reads the shortened form of the PDF's numbers with
    // its superscript exponent.
    void exportsWriteGroupedAndShortenedNumbers_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shortForm");
        QTest::addColumn<QString>("caption");
        QTest::newRow("German") << "de" << QString::fromUtf8("^\\d,\\d · 10[¹²³⁴⁵⁶⁷⁸⁹⁰]+$")
                                << "Delannoy-Wege, 25 × 25: 1.569.245.074.591.690.083 Wege";
        QTest::newRow("English") << "en" << QString::fromUtf8("^\\d\\.\\d × 10[¹²³⁴⁵⁶⁷⁸⁹⁰]+$")
                                 << "Delannoy paths, 25 × 25: 1,569,245,074,591,690,083 paths";
    }
    void exportsWriteGroupedAndShortenedNumbers() {
        QFETCH(QString, language);
        QFETCH(QString, shortForm);
        QFETCH(QString, caption);
        ShownForm f;
        f.form.SetLanguage(language);
        SetSize(f, 25);
        QTest::keyClick(&f.form, Qt::Key_N, Qt::ControlModifier);
        const QLocale locale(language == u"de" ? QLocale::German : QLocale::English);
        QSet<QString> counts;
        for (const scene::Number &n : f.form.ExportScene().numbers) {
            counts.insert(locale.toString(qlonglong(n.value)));
        }
        QTemporaryDir dir;
        const QString svg = dir.filePath(QStringLiteral("zahlen.svg"));
        QVERIFY(f.form.ExportPicture(svg, 600));
        const QRegularExpression shortened(shortForm);
        int grouped = 0;
        int brief = 0;
        const QStringList texts = SvgTexts(svg);
        QVERIFY(!texts.isEmpty());
        for (const QString &text : texts) {
            if (counts.contains(text)) {
                grouped += text.contains(locale.groupSeparator());
            } else {
                QVERIFY2(shortened.match(text).hasMatch(), qPrintable(text));
                ++brief;
            }
        }
        QVERIFY2(grouped > 0 && brief > 0, qPrintable(texts.join(u'|')));

        if (!HasPdfToText()) {
            QSKIP("needs pdftotext (scripts/install-deps.sh installs it)");
        }
        const QString pdf = dir.filePath(QStringLiteral("zahlen.pdf"));
        QVERIFY(f.form.ExportPicture(pdf, 600));
        const QString read = PdfText(pdf);
        QVERIFY2(read.contains(caption), qPrintable(read));
        const QString sign = language == u"de" ? QStringLiteral("·") : QStringLiteral("×");
        QVERIFY2(read.contains(QRegularExpression(
                     QStringLiteral("\\d%1\\d %2 10[¹²³⁴⁵⁶⁷⁸⁹⁰]+")
                         .arg(QRegularExpression::escape(locale.decimalPoint()), sign))),
                 qPrintable(read.left(2000)));
    }

    // The worksheet's answer line and its key's numbers, grouped.
    void worksheetGroupsItsAnswer() {
        if (!HasPdfToText()) {
            QSKIP("needs pdftotext (scripts/install-deps.sh installs it)");
        }
        ShownForm f;
        SetSize(f, 6);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("blatt.pdf"));
        QVERIFY(f.form.ExportWorksheet(pdf));
        const QString read = PdfText(pdf).simplified();
        // D(6, 6) = 8989, D(5, 6) = 3653, D(5, 5) = 1683.
        for (const char *word : {"Lösung: 8.989 Wege", "3.653", "1.683"}) {
            QVERIFY2(read.contains(QString::fromUtf8(word)), qPrintable(read));
        }
        QVERIFY2(!read.contains(QStringLiteral("8989")), qPrintable(read));
        QCOMPARE(f.count->text(), QStringLiteral("8989"));
    }
};

QTEST_MAIN(TestNumbers)
#include "tst_numbers.moc"
