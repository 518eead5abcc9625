// SPDX-License-Identifier: GPL-3.0-or-later
// The window at a device pixel ratio above 1 (QT_SCALE_FACTOR, set per run by CTest): the
// picture is drawn at the device's resolution with crisp lines of one width, clicks still
// map in logical pixels. (A screen too small for the window: tst_smallscreen.)

#include "formfixture.h"
#include "latticepicture.h"
#include "layers.h"

#include <QScreen>
#include <QtTest>

#include <cmath>
#include <optional>

namespace {

bool Dark(QRgb pixel) {
    return qGray(pixel) < 128;
}

} // namespace

class TestHiDpi : public QObject {
    Q_OBJECT

private slots:
    void pictureIsDrawnAtTheDeviceResolution_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("4 x 4") << 4;
        QTest::newRow("22 x 22") << 22; // 25 pixels apart: crossings on odd and even pixels
        QTest::newRow("25 x 25") << 25;
    }

    void pictureIsDrawnAtTheDeviceResolution() {
        QFETCH(int, size);
        ShownForm f;
        f.spinX->setValue(size);
        f.spinY->setValue(size);
        const qreal ratio = f.area->devicePixelRatioF();
        QVERIFY2(ratio > 1.0, "run with QT_SCALE_FACTOR above 1");
        const QImage image = f.area->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.size(), (QSizeF(600, 600) * ratio).toSize());
        const int width = std::max(1, qRound(ratio));
        const trassola::Geometry g(600, 600, size, size);
        const auto device = [ratio](int logical) { return qRound(logical * ratio); };

        // Every horizontal side from (0, k) to (1, k) and every vertical one from (k, 0)
        // to (k, 1): every cross-section between the markers has the same number of black
        // pixels. (A picture stretched from 600 pixels gets 1 or 2 by position.)
        const int margin = device(10);
        for (int k = 0; k <= size; ++k) {
            const trassola::PixelPoint a = g.CrossingPixel(0, k);
            const trassola::PixelPoint b = g.CrossingPixel(1, k);
            for (int x = device(a.x) + margin; x < device(b.x) - margin; ++x) {
                int dark = 0;
                for (int y = device(a.y) - 4; y <= device(a.y) + 4; ++y) {
                    dark += Dark(image.pixel(x, y));
                }
                QVERIFY2(dark == width,
                         qPrintable(QStringLiteral("row %1, x %2: %3").arg(k).arg(x).arg(dark)));
            }
            const trassola::PixelPoint c = g.CrossingPixel(k, 0);
            const trassola::PixelPoint d = g.CrossingPixel(k, 1);
            for (int y = device(d.y) + margin; y < device(c.y) - margin; ++y) {
                int dark = 0;
                for (int x = device(c.x) - 4; x <= device(c.x) + 4; ++x) {
                    dark += Dark(image.pixel(x, y));
                }
                QVERIFY2(dark == width,
                         qPrintable(QStringLiteral("column %1, y %2: %3").arg(k).arg(y).arg(dark)));
            }
        }
        // The diagonal of square (0, 0) is one even stroke: every device row between the
        // markers has the same number of dark pixels, all next to the ideal line.
        const trassola::PixelPoint a = g.CrossingPixel(0, 0);
        const trassola::PixelPoint b = g.CrossingPixel(1, 1);
        std::optional<int> first;
        for (int y = device(b.y) + margin; y < device(a.y) - margin; ++y) {
            const double ideal = device(a.x) + double(device(a.y) - y);
            int dark = 0;
            for (int x = int(ideal) - 4; x <= int(ideal) + 4; ++x) {
                dark += Dark(image.pixel(x, y));
            }
            QVERIFY2(dark > 0, qPrintable(QStringLiteral("gap in the diagonal at %1").arg(y)));
            if (!first) {
                first = dark;
            }
            QVERIFY2(std::abs(dark - *first) <= 1,
                     qPrintable(
                         QStringLiteral("diagonal %1 then %2 at %3").arg(*first).arg(dark).arg(y)));
        }
        // Markers are round and filled in their colours.
        QCOMPARE(image.pixel(device(a.x), device(a.y)), LatticeColors::Yellow);
        const trassola::PixelPoint goal = g.CrossingPixel(size, size);
        QCOMPARE(image.pixel(device(goal.x), device(goal.y)), LatticeColors::Green);
    }

    void clicksMapInLogicalPixels() {
        ShownForm f;
        QTest::mouseClick(f.area, Qt::LeftButton, {}, QPoint(303, 297));
        QCOMPARE(f.count->text(), QStringLiteral("152"));
        const QImage image = f.area->grab().toImage();
        const qreal ratio = f.area->devicePixelRatioF();
        QCOMPARE(image.pixel(qRound(300 * ratio), qRound(300 * ratio)), LatticeColors::Red);
    }
};

QTEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
