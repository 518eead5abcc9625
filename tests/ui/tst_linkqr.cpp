// SPDX-License-Identifier: GPL-3.0-or-later
// "Link als QR-Code": the code the dialog draws, grabbed and read by zbarimg (Debian's
// zbar-tools, an independent reader), is the page's address with the lesson after "#", in
// the window and full screen over the presentation; an address that is no page's, or a
// link too long, is refused by name; the address typed is offered again in this run.
#include "formfixture.h"
#include "lessonlink.h"
#include "linkqrdialog.h"
#include "presentationview.h"
#include "qrcodeview.h"

#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using trassola::ui::LinkQrDialog;

// The dialog Ctrl+K opens on widget.
LinkQrDialog *OpenWith(QWidget *widget) {
    QTest::keyClick(widget, Qt::Key_K, Qt::ControlModifier);
    LinkQrDialog *dialog = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<LinkQrDialog *>(top); found && found->isVisible()) {
                dialog = found;
            }
        }
        return dialog != nullptr;
    });
    return shown ? dialog : nullptr;
}

void TypeAddress(LinkQrDialog *dialog, const QString &address) {
    auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("Address"));
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, address);
}

// What zbarimg reads in the code as it is on screen, or "" where it reads nothing.
QString ReadBack(LinkQrDialog *dialog) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("code.png"));
    if (!dialog->CodeView()->grab().save(file)) {
        return {};
    }
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"),
                                           QStringLiteral("--nodbus"), file});
    zbar.waitForFinished(30000);
    QString read = QString::fromUtf8(zbar.readAllStandardOutput());
    if (read.endsWith(u'\n')) {
        read.chop(1);
    }
    return read;
}

QString Expected(ShownForm &f, const char *address) {
    return QString::fromStdString(
        trassola::gridfile::WriteAddress(address, f.form.Model().Whole()));
}

} // namespace

class TestLinkQr : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty()) {
            QSKIP("zbarimg (zbar-tools) is not installed");
        }
    }

    void theDrawnCodeReadsAsTheLessonsLink() {
        ShownForm f;
        f.form.Model().Toggle({1, 2});
        f.form.Model().ToggleStreet({{0, 0}, trassola::Step::East});
        LinkQrDialog *dialog = OpenWith(&f.form);
        QVERIFY(dialog);
        TypeAddress(dialog, QStringLiteral("https://schule.example/mathe/trassola.html#alt"));
        const QString link = Expected(f, "https://schule.example/mathe/trassola.html");
        QCOMPARE(dialog->Link(), link);
        QCOMPARE(dialog->Refusal(), QString());
        QCOMPARE(ReadBack(dialog), link);
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(!dialog->isVisible());
    }

    // A folder's name with a space and an umlaut travels percent-encoded, as a browser
    // sends it; the address typed is offered the next time in this run.
    void theAddressIsEncodedAndOfferedAgain() {
        ShownForm f;
        LinkQrDialog *dialog = OpenWith(&f.form);
        QVERIFY(dialog);
        TypeAddress(dialog, QStringLiteral("file:///media/USB/Mathe Übung/trassola.html"));
        const QString link = Expected(f, "file:///media/USB/Mathe%20%C3%9Cbung/trassola.html");
        QCOMPARE(dialog->Link(), link);
        QCOMPARE(ReadBack(dialog), link);
        dialog->findChild<QPushButton *>()->click();
        QTRY_VERIFY(!dialog->isVisible());
        dialog = OpenWith(&f.form);
        QVERIFY(dialog);
        QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("Address"))->text(),
                 QStringLiteral("file:///media/USB/Mathe Übung/trassola.html"));
        QCOMPARE(dialog->Link(), link);
        dialog->close();
    }

    void refusals_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("reason");
        QTest::addRow("nothing typed") << QString() << QStringLiteral("Geben Sie die Adresse");
        QTest::addRow("no scheme") << QStringLiteral("schule.example/trassola.html")
                                   << QStringLiteral("beginnt nicht mit http://");
        QTest::addRow("another scheme") << QStringLiteral("ftp://schule.example/trassola.html")
                                        << QStringLiteral("beginnt nicht mit http://");
        QTest::addRow("no server") << QStringLiteral("https:///trassola.html")
                                   << QStringLiteral("Der Name des Servers fehlt");
        QTest::addRow("too long") << QStringLiteral("https://s.example/") + QString(2400, u'a')
                                  << QStringLiteral("zu lang für einen QR-Code; höchstens 2.331");
    }
    void refusals() {
        QFETCH(QString, address);
        QFETCH(QString, reason);
        ShownForm f;
        LinkQrDialog *dialog = OpenWith(&f.form);
        QVERIFY(dialog);
        TypeAddress(dialog, address);
        QVERIFY2(dialog->Refusal().contains(reason), qPrintable(dialog->Refusal()));
        if (!address.isEmpty() && !reason.startsWith(u"zu lang")) {
            QVERIFY2(dialog->Refusal().contains(address), "the refusal names the address");
        }
        QVERIFY(!dialog->CodeView()->Code());
        QCOMPARE(ReadBack(dialog), QString());
        dialog->close();
    }

    // In the presentation the same shortcut shows the code over it, as large as the screen
    // leaves beside the address, the link and the button.
    void overThePresentationTheCodeIsLarge() {
        ShownForm f;
        f.form.Model().Toggle({2, 2});
        QTest::keyClick(&f.form, Qt::Key_F11);
        PresentationView *view = f.form.Presentation();
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(view));
        LinkQrDialog *dialog = OpenWith(view);
        QVERIFY(dialog);
        QCOMPARE(dialog->parentWidget(), view);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        TypeAddress(dialog, QStringLiteral("https://schule.example/trassola.html"));
        const QRect code = dialog->CodeView()->CodeRect();
        const QSize screen = dialog->screen()->size();
        QVERIFY2(code.height() >= screen.height() * 6 / 10,
                 qPrintable(QStringLiteral("%1 of %2").arg(code.height()).arg(screen.height())));
        QCOMPARE(ReadBack(dialog), Expected(f, "https://schule.example/trassola.html"));
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(!dialog->isVisible());
        QVERIFY(f.form.Presentation() != nullptr);
    }
};

QTEST_MAIN(TestLinkQr)
#include "tst_linkqr.moc"
