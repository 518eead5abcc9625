// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QXmlStreamReader>
#include <QtTest>

// The committed icon, as the window, the desktop and Windows get it.
class TestIcon : public QObject {
    Q_OBJECT

private slots:
    // Reads the PNG as stored, with no format conversion, since the indexed format and its colour
    // table are themselves under test. On an indexed image pixel() still returns the looked-up
    // colour, so the alpha and shade checks work directly.
    void isA64PixelPaletteImageOnTransparency() {
        const QImage icon(QStringLiteral(TRASSOLA_ICON_DIR "/trassola.png"));
        QCOMPARE(icon.size(), QSize(64, 64));
        QCOMPARE(icon.format(), QImage::Format_Indexed8);
        QVERIFY(icon.colorCount() <= 256);
        for (const QPoint corner : {QPoint(0, 0), QPoint(63, 0), QPoint(0, 63), QPoint(63, 63)}) {
            QCOMPARE(qAlpha(icon.pixel(corner)), 0);
        }
        // Mostly orange: opaque pixels with red above green above blue.
        int opaque = 0;
        int orange = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const QRgb p = icon.pixel(x, y);
                if (qAlpha(p) == 255) {
                    ++opaque;
                    // The comparison adds 0 or 1. Both inequalities are strict, so a grey pixel
                    // with equal channels does not count.
                    orange += qRed(p) > qGreen(p) && qGreen(p) > qBlue(p);
                }
            }
        }
        // More than 1024 of the 4096 pixels must be opaque. Without this, an empty image would
        // pass the next comparison as 0 == 0.
        QVERIFY2(opaque > 64 * 64 / 4, qPrintable(QString::number(opaque)));
        QCOMPARE(orange, opaque);
    }

    void icoHoldsThePng() {
        QFile ico(QStringLiteral(TRASSOLA_ICON_DIR "/trassola.ico"));
        QFile png(QStringLiteral(TRASSOLA_ICON_DIR "/trassola.png"));
        QVERIFY(ico.open(QIODevice::ReadOnly) && png.open(QIODevice::ReadOnly));
        const QByteArray bytes = ico.readAll();
        // The length is passed explicitly because the literal contains zero bytes and would
        // otherwise end at the first. As little-endian 16-bit values it reads reserved 0, type 1
        // (icon), one image.
        QCOMPARE(bytes.left(6), QByteArray("\0\0\1\0\1\0", 6));
        QCOMPARE(static_cast<unsigned char>(bytes[6]), 64);
        // The 6-byte header and one 16-byte directory entry put the image data at offset 22.
        // Comparing everything from there on also rejects trailing bytes.
        QCOMPARE(bytes.mid(22), png.readAll());
    }

    // The desktop's sizes: each the same star, its coverage in the alpha channel.
    void everySizeShowsTheSameStar() {
        const QImage reference = QImage(QStringLiteral(TRASSOLA_ICON_DIR "/trassola.png"))
                                     .convertToFormat(QImage::Format_ARGB32);
        for (const int size : {16, 32, 48, 128, 256}) {
            const QImage icon(QStringLiteral(TRASSOLA_ICON_DIR "/trassola-%1.png").arg(size));
            QCOMPARE(icon.size(), QSize(size, size));
            QVERIFY(icon.hasAlphaChannel());
            QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
            // Scaled to 64 pixels, its opaque area matches the palette image's.
            const QImage scaled =
                icon.scaled(64, 64, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_ARGB32);
            int differ = 0;
            for (int y = 0; y < 64; ++y) {
                for (int x = 0; x < 64; ++x) {
                    // The thresholds differ because smooth scaling leaves partial alpha along the
                    // edges: there half coverage counts as inside, while the reference counts only
                    // fully opaque pixels.
                    differ += (qAlpha(scaled.pixel(x, y)) >= 128) !=
                              (qAlpha(reference.pixel(x, y)) == 255);
                }
            }
            // Integer division gives 163, so at most 162 differing pixels pass; the message shows
            // the size and its count.
            QVERIFY2(differ < 64 * 64 / 25,
                     qPrintable(QStringLiteral("%1: %2").arg(size).arg(differ)));
        }
    }

    // The scalable icon, read back as SVG and drawn polygon by polygon, covers what the
    // 256-pixel ray cast covers, in the same orange shades.
    void svgDrawsTheSameStar() {
        QFile file(QStringLiteral(TRASSOLA_ICON_DIR "/trassola.svg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QImage drawn(256, 256, QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        int polygons = 0;
        bool sized = false;
        while (!xml.atEnd()) {
            // A parse error also makes atEnd() true, so malformed XML ends the loop and is
            // reported by the hasError() check after it.
            if (xml.readNext() != QXmlStreamReader::StartElement) {
                continue;
            }
            if (xml.name() == u"svg") {
                // With this viewBox one SVG unit is one pixel of the 256-pixel image, so the
                // points are drawn without a transform.
                sized = xml.attributes().value(QLatin1String("viewBox")) == u"0 0 256 256";
            } else if (xml.name() == u"polygon") {
                QPolygonF polygon;
                for (const auto pair :
                     xml.attributes().value(QLatin1String("points")).split(u' ')) {
                    const auto xy = pair.split(u',');
                    polygon << QPointF(xy.value(0).toDouble(), xy.value(1).toDouble());
                }
                const QColor fill(xml.attributes().value(QLatin1String("fill")).toString());
                QVERIFY(fill.red() > fill.green() && fill.green() > fill.blue());
                // An outline would widen each polygon beyond its fill and distort the coverage
                // compared below.
                painter.setPen(Qt::NoPen);
                painter.setBrush(fill);
                painter.drawPolygon(polygon);
                ++polygons;
            }
        }
        painter.end();
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(sized);
        QVERIFY(polygons >= 12 && polygons <= 24); // the star's outer triangles facing us
        const QImage cast(QStringLiteral(TRASSOLA_ICON_DIR "/trassola-256.png"));
        int differ = 0;
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < 256; ++x) {
                // Only a gap above 128 counts, so small antialiasing differences at edges are
                // tolerated: 255 against 127 passes, 255 against 126 does not.
                differ += std::abs(qAlpha(drawn.pixel(x, y)) - qAlpha(cast.pixel(x, y))) > 128;
            }
        }
        QVERIFY2(differ < 256 * 256 / 100, qPrintable(QString::number(differ)));
    }
};

// No GUI application is needed, as the tests only load images and paint polygons into a QImage.
QTEST_GUILESS_MAIN(TestIcon)
#include "tst_icon.moc"
