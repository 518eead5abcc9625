// SPDX-License-Identifier: GPL-3.0-or-later
// The questions before an export: the PNG's side is refused visibly outside its range,
// never changed behind the user's back; default file names are ones every file system
// takes.

#include "filenames.h"
#include "formfixture.h"
#include "layers.h"
#include "pngsizedialog.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Runs answer on the next modal dialog of type Dialog that opens, from its event loop.
template <class Dialog> void WhenOpen(std::function<void(Dialog *)> answer) {
    // The timer only queues the work, so this has to be called before the action that opens the
    // dialog: a modal dialog blocks its caller, and the queued lambda then runs inside it. The
    // wait polls until the active modal widget has the wanted type; on a time-out it leaves the
    // lambda and answer is not called.
    QTimer::singleShot(0, [answer] {
        QTRY_VERIFY(qobject_cast<Dialog *>(QApplication::activeModalWidget()) != nullptr);
        answer(qobject_cast<Dialog *>(QApplication::activeModalWidget()));
    });
}

} // namespace

class TestExportDialogs : public QObject {
    Q_OBJECT

private slots:
    void pngSideOutsideTheRangeIsRefused_data() {
        QTest::addColumn<QString>("typed");
        // Zero can stand for a refusal because it lies below the lowest allowed side, 100.
        QTest::addColumn<int>("side"); // 0: refused
        QTest::newRow("allowed") << QStringLiteral("1500") << 1500;
        QTest::newRow("lowest") << QStringLiteral("100") << 100;
        QTest::newRow("highest") << QStringLiteral("10000") << 10000;
        QTest::newRow("too small") << QStringLiteral("99") << 0;
        QTest::newRow("too large") << QStringLiteral("10001") << 0;
        // Nine digits still fit a 32-bit int, so this row tests the range and not an overflow.
        QTest::newRow("far too large") << QStringLiteral("999999999") << 0;
        QTest::newRow("empty") << QString() << 0;
        // Refused whichever way the field takes the keys: read whole it is -5000, and with only
        // the digits kept it is 53, below 100.
        QTest::newRow("no digits") << QStringLiteral("-5e3") << 0;
    }

    void pngSideOutsideTheRangeIsRefused() {
        QFETCH(QString, typed);
        QFETCH(int, side);
        PngSizeDialog dialog(1200, QLocale(QLocale::German));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("Side"));
        // Clearing first makes the typed text the whole content. In the "empty" row keyClicks
        // sends nothing, so Enter meets an empty field.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
        if (side == 0) {
            QVERIFY(dialog.isVisible()); // Enter did not close it
            QVERIFY(!dialog.Side());
            QCOMPARE(dialog.Refusal(), QStringLiteral("Erlaubt sind 100 bis 10.000 Pixel."));
            // Refusal() gives only the text; the label is checked too, because the user has to see
            // it.
            QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("Refusal"))->isVisible());
        } else {
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(dialog.Side(), std::optional<int>(side));
            QVERIFY(dialog.Refusal().isEmpty());
        }
    }

    // The whole way through the window: the file dialog, a refused side, an allowed one.
    void theWindowExportsAtTheTypedSide() {
        ShownForm f;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bild.png"));
        // The lambdas hold this by reference. That works because they run while the key press
        // below is still being handled, before the function ends.
        bool refusedFirst = false;
        WhenOpen<QFileDialog>([&](QFileDialog *files) {
            QCOMPARE(files->selectedFiles().value(0).section(u'/', -1),
                     QStringLiteral("Delannoy-Wege_4x4.png"));
            files->selectFile(path);
            // Queued before the file dialog is accepted, so that it is already waiting when the
            // size dialog opens.
            WhenOpen<PngSizeDialog>([&](PngSizeDialog *ask) {
                auto *field = ask->findChild<QLineEdit *>(QStringLiteral("Side"));
                field->setText(QStringLiteral("50"));
                QTest::keyClick(field, Qt::Key_Return);
                // Read before the second Enter, while the refused dialog is still open: 50 is
                // below 100, whereas 300 is accepted and closes it.
                refusedFirst = ask->isVisible() && !ask->Refusal().isEmpty();
                field->setText(QStringLiteral("300"));
                QTest::keyClick(field, Qt::Key_Return);
            });
            // QFileDialog declares accept() protected, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(files, "accept");
        });
        QTest::keyClick(&f.form, Qt::Key_E, Qt::ControlModifier);
        QVERIFY(refusedFirst);
        // A missing or unreadable file gives a null image of size 0 × 0, so this also proves that
        // the file was written.
        QCOMPARE(QImage(path).size(), QSize(300, 300));
    }

    void defaultNamesAreSafeOnEveryFileSystem_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        // A run of unusable characters becomes a single underscore: ", " and ": " each give one,
        // and " × " gives "_x_".
        QTest::newRow("caption") << QStringLiteral("Delannoy-Wege, 4 × 4: 152 Wege")
                                 << QStringLiteral("Delannoy-Wege_4_x_4_152_Wege");
        QTest::newRow("umlauts") << QStringLiteral("Schröder Äß Üö")
                                 << QStringLiteral("Schroeder_Aess_Ueoe");
        QTest::newRow("reserved characters")
            << QStringLiteral("a<b>c:d\"e/f\\g|h?i*j") << QStringLiteral("a_b_c_d_e_f_g_h_i_j");
        // Underscores are not left at the ends either, so a text of nothing but separators gives
        // an empty name.
        QTest::newRow("nothing left") << QStringLiteral(" :: ") << QString();
        QTest::newRow("dots and dashes kept")
            << QStringLiteral("v1.2-x") << QStringLiteral("v1.2-x");
    }

    void defaultNamesAreSafeOnEveryFileSystem() {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QCOMPARE(FileNames::Safe(text), name);
    }

    // The window's default names (also the print dialog's file name) in every family and
    // language.
    void theWindowOffersSafeNames() {
        ShownForm f;
        // Anchored at both ends and with at least one character, so an empty name fails as well.
        const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9._-]+$"));
        QStringList names;
        for (const char *language : {"de", "en"}) {
            f.form.SetLanguage(QLatin1String(language));
            for (const trassola::Family family :
                 {trassola::Family::Delannoy, trassola::Family::Schroeder, trassola::Family::Grid,
                  trassola::Family::Dyck}) {
                f.form.Model().SetFamily(family);
                names << f.form.DefaultFileName();
                QVERIFY2(safe.match(names.last()).hasMatch(), qPrintable(names.last()));
            }
        }
        QVERIFY(names.contains(QStringLiteral("Schroeder-Wege_4x4")));
        // removeDuplicates returns how many entries it removed: zero means that all eight names,
        // four families in two languages, differ.
        QCOMPARE(names.removeDuplicates(), 0);
    }
};

QTEST_MAIN(TestExportDialogs)
#include "tst_exportdialogs.moc"
