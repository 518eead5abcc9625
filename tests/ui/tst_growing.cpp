// SPDX-License-Identifier: GPL-3.0-or-later
// The window beyond its stored size: grown, maximised, and with square cells. The drawing
// area takes all the room the panel leaves; the picture, the clicks and the figures follow
// the one geometry; square cells stand in the middle of the area in the window and in an
// exported picture alike.

#include "formfixture.h"
#include "layers.h"

#include <QAction>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QPoint PixelOf(const ShownForm &f, int x, int y, bool square) {
    const trassola::Geometry g(f.area->width(), f.area->height(), f.form.LatticeState().SizeX(),
                               f.form.LatticeState().SizeY(), square);
    const trassola::PixelPoint p = g.CrossingPixel(x, y);
    return {p.x, p.y};
}

} // namespace

class TestGrowing : public QObject {
    Q_OBJECT

private slots:
    void theAreaTakesTheRoomAndClicksFollow_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("maximised");
        QTest::newRow("1600 × 1000") << QSize(1600, 1000) << false;
        QTest::newRow("wide and low") << QSize(1200, 500) << false;
        QTest::newRow("maximised") << QSize() << true;
    }

    void theAreaTakesTheRoomAndClicksFollow() {
        QFETCH(QSize, size);
        QFETCH(bool, maximised);
        ShownForm f;
        if (maximised) {
            f.form.showMaximized();
            QTRY_VERIFY(f.form.width() > 784);
        } else {
            f.form.resize(size);
            QTRY_COMPARE(f.form.size(), size);
        }
        const QWidget *central = f.form.centralWidget();
        const int panel = central->height() < 600 ? f.area->x() : 184;
        QCOMPARE(f.area->x(), panel);
        QCOMPARE(f.area->width(), central->width() - panel);
        QCOMPARE(f.area->height(), central->height());

        // Delannoy 4 × 4: blocking (2, 1) leaves 321 − D(2, 1) · D(2, 3) = 321 − 5 · 25.
        QTest::mouseClick(f.area, Qt::LeftButton, {}, PixelOf(f, 2, 1, false));
        QCOMPARE(f.count->text(), QStringLiteral("196"));
        const QImage shown = Shown(f.area);
        QCOMPARE(shown.size(), f.area->size());
        QCOMPARE(shown.pixel(PixelOf(f, 0, 0, false)), QRgb(LatticeColors::Yellow));
        QCOMPARE(shown.pixel(PixelOf(f, 2, 1, false)), QRgb(LatticeColors::Red));
        QCOMPARE(shown.pixel(PixelOf(f, 4, 4, false)), QRgb(LatticeColors::Green));
        // The figures name the crossing under the pointer.
        QTest::mouseMove(f.area, PixelOf(f, 3, 2, false) + QPoint(2, 1));
        auto *info = f.form.findChild<QLabel *>(QStringLiteral("Label5"));
        QVERIFY2(info->text().startsWith(QStringLiteral("Kreuzung (3, 2)")),
                 qPrintable(info->text()));
    }

    void squareCellsInTheWindowAndTheExport() {
        ShownForm f;
        ShownForm::Type(f.spinX, QStringLiteral("6"));
        ShownForm::Type(f.spinY, QStringLiteral("2"));
        ActionNamed(f.form, QStringLiteral("&Quadratische Zellen"))->trigger();
        const trassola::Geometry square(f.area->width(), f.area->height(), 6, 2, true);
        QCOMPARE(square.CellWidth(), square.CellHeight());
        const QImage shown = Shown(f.area);
        QCOMPARE(shown.pixel(PixelOf(f, 0, 0, true)), QRgb(LatticeColors::Yellow));
        QCOMPARE(shown.pixel(PixelOf(f, 6, 2, true)), QRgb(LatticeColors::Green));
        // The diagonal step from (2, 0) to (3, 1) runs at 45°: the pixels k right and k up
        // from its start are drawn.
        const QPoint a = PixelOf(f, 2, 0, true);
        const QPoint b = PixelOf(f, 3, 1, true);
        QCOMPARE(b.x() - a.x(), a.y() - b.y());
        for (const int k : {15, 30, 45}) {
            QVERIFY2(qGray(shown.pixel(a + QPoint(k, -k))) < 128, qPrintable(QString::number(k)));
        }
        // Above and below the lattice the area stays white.
        QCOMPARE(shown.pixel(f.area->width() / 2, 2), QRgb(LatticeColors::White));
        QCOMPARE(shown.pixel(f.area->width() / 2, f.area->height() - 3),
                 QRgb(LatticeColors::White));
        // A click at the square position blocks that crossing: 6 × 2 Delannoy paths,
        // D(6, 2) = 85, less D(1, 1) · D(5, 1) = 3 · 11.
        QTest::mouseClick(f.area, Qt::LeftButton, {}, PixelOf(f, 1, 1, true));
        QCOMPARE(f.count->text(), QStringLiteral("52"));

        // The exported picture (600 × 600) has the same square cells in its middle.
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("square.png"));
        QVERIFY(f.form.ExportPicture(png, 600));
        const QImage exported(png);
        const trassola::Placement cells = trassola::PlaceInArea(0, 0, 600, 600, 6, 2, true);
        QCOMPARE(cells.cellWidth, 75.0);
        const auto at = [&cells](int x, int y) {
            return QPoint(qRound(cells.left + (x + 1) * cells.cellWidth),
                          qRound(cells.top + (3 - y) * cells.cellHeight));
        };
        QCOMPARE(exported.pixel(at(0, 0)), QRgb(LatticeColors::Yellow));
        QCOMPARE(exported.pixel(at(1, 1)), QRgb(LatticeColors::Red));
        QCOMPARE(exported.pixel(at(6, 2)), QRgb(LatticeColors::Green));
    }
};

QTEST_MAIN(TestGrowing)
#include "tst_growing.moc"
