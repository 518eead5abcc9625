#include <QFile>
#include <QImage>
#include <QtTest>

// The committed icon, as the window, the desktop and Windows get it.
class TestIcon : public QObject {
    Q_OBJECT

private slots:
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
                    orange += qRed(p) > qGreen(p) && qGreen(p) > qBlue(p);
                }
            }
        }
        QVERIFY2(opaque > 64 * 64 / 4, qPrintable(QString::number(opaque)));
        QCOMPARE(orange, opaque);
    }

    void icoHoldsThePng() {
        QFile ico(QStringLiteral(TRASSOLA_ICON_DIR "/trassola.ico"));
        QFile png(QStringLiteral(TRASSOLA_ICON_DIR "/trassola.png"));
        QVERIFY(ico.open(QIODevice::ReadOnly) && png.open(QIODevice::ReadOnly));
        const QByteArray bytes = ico.readAll();
        QCOMPARE(bytes.left(6), QByteArray("\0\0\1\0\1\0", 6));
        QCOMPARE(static_cast<unsigned char>(bytes[6]), 64);
        QCOMPARE(bytes.mid(22), png.readAll());
    }
};

QTEST_GUILESS_MAIN(TestIcon)
#include "tst_icon.moc"
