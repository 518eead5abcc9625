// SPDX-License-Identifier: GPL-3.0-or-later
// The interface language reaches every text: Qt's own buttons and key names, the menus'
// mnemonics, the how-to, plural forms and the step letters.
#include "formfixture.h"
#include "inclusionwindow.h"
#include "layers.h"
#include "pathwindow.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

namespace {

// The characters marked as mnemonics in a menu text (lower case); "&&" is a plain "&".
QString Mnemonics(const QString &text) {
    QString found;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&') {
            if (text[i + 1] != u'&') {
                found += text[i + 1].toLower();
            }
            ++i;
        }
    }
    return found;
}

// A menu item's words as a text names them: without mnemonic marks and the dialog's "…".
QString Words(QString text) {
    return text.remove(u'&').remove(u'…').trimmed();
}

// The menu bar's titles and each menu's items, in the window's order.
QList<QList<QAction *>> Menus(TForm1 &form) {
    QList<QList<QAction *>> menus{form.menuBar()->actions()};
    for (QMenu *menu : form.findChildren<QMenu *>()) {
        QList<QAction *> items;
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator()) {
                items << action;
            }
        }
        menus << items;
    }
    return menus;
}

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    // Qt's translations follow the interface language: a standard button's text and the
    // key names a menu shows beside an item. German at start.
    void qtTextsFollowTheLanguage_data() {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("close");
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("German at start") << QStringList{} << "Schließen"
                                         << "Strg+N";
        QTest::newRow("English") << QStringList{"en"} << "Close"
                                 << "Ctrl+N";
        QTest::newRow("German again") << QStringList{"en", "de"} << "Schließen"
                                      << "Strg+N";
    }
    void qtTextsFollowTheLanguage() {
        QFETCH(QStringList, languages);
        QFETCH(QString, close);
        QFETCH(QString, shortcut);
        ShownForm f;
        for (const QString &language : languages) {
            f.form.SetLanguage(language);
        }
        QMessageBox box;
        QCOMPARE(box.addButton(QMessageBox::Close)->text().remove(u'&'), close);
        QDialogButtonBox buttons(QDialogButtonBox::Close);
        QCOMPARE(buttons.button(QDialogButtonBox::Close)->text().remove(u'&'), close);
        auto *numbers = f.form.findChild<QAction *>(QStringLiteral("numbersAction"));
        QCOMPARE(numbers->shortcut().toString(QKeySequence::NativeText), shortcut);
    }

    void everyMenuItemHasItsOwnMnemonic_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "de";
        QTest::newRow("English") << "en";
    }
    void everyMenuItemHasItsOwnMnemonic() {
        QFETCH(QString, language);
        ShownForm f;
        f.form.SetLanguage(language);
        const QList<QList<QAction *>> menus = Menus(f.form);
        QVERIFY(menus.size() >= 5);
        for (const QList<QAction *> &items : menus) {
            QString used;
            for (const QAction *action : items) {
                const QString mnemonic = Mnemonics(action->text());
                QVERIFY2(mnemonic.size() == 1, qPrintable(action->text()));
                QVERIFY2(!used.contains(mnemonic), qPrintable(action->text()));
                used += mnemonic;
            }
        }
    }

    // The how-to, in the interface language, names every menu and every item of them.
    void helpNamesEveryMenuItem_data() { everyMenuItemHasItsOwnMnemonic_data(); }
    void helpNamesEveryMenuItem() {
        QFETCH(QString, language);
        ShownForm f;
        f.form.SetLanguage(language);
        const QString howTo = HowToShownBy([&f] { QTest::keyClick(&f.form, Qt::Key_F1); });
        QVERIFY(howTo.size() > 1000);
        for (const QList<QAction *> &items : Menus(f.form)) {
            for (const QAction *action : items) {
                const QString words = Words(action->text());
                QVERIFY2(howTo.contains(words, Qt::CaseInsensitive), qPrintable(words));
            }
        }
    }

    // Plural forms in both languages, German being the source language.
    void inclusionNamesItsBlocksInTheRightNumber_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("blocks");
        QTest::addColumn<QString>("named");
        QTest::newRow("German, one") << "de" << 1 << "(1 Sperre, 2 Terme)";
        QTest::newRow("German, two") << "de" << 2 << "(2 Sperren, 4 Terme)";
        QTest::newRow("English, one") << "en" << 1 << "(1 block, 2 terms)";
        QTest::newRow("English, two") << "en" << 2 << "(2 blocks, 4 terms)";
    }
    void inclusionNamesItsBlocksInTheRightNumber() {
        QFETCH(QString, language);
        QFETCH(int, blocks);
        QFETCH(QString, named);
        ShownForm f;
        f.form.SetLanguage(language);
        for (int i = 1; i <= blocks; ++i) {
            QTest::mouseClick(f.area, Qt::LeftButton, {}, PixelOf(f, i, 1));
        }
        QTest::keyClick(&f.form, Qt::Key_I, Qt::ControlModifier);
        QVERIFY(f.form.Inclusion() != nullptr);
        const QString heading = f.form.Inclusion()->Heading();
        QVERIFY2(heading.contains(named), qPrintable(heading));
    }

    // The step word in the interface language's letters; either language's are taken.
    void stepLettersFollowTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("German") << "de"
                                << "O N"
                                << "E N"
                                << "O N";
        QTest::newRow("English") << "en"
                                 << "E N"
                                 << "O N"
                                 << "E N";
    }
    void stepLettersFollowTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, first);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        ShownForm f;
        f.form.SetLanguage(language);
        ShownForm::Type(f.spinX, QStringLiteral("1"));
        ShownForm::Type(f.spinY, QStringLiteral("1"));
        QTest::keyClick(&f.form, Qt::Key_G, Qt::ControlModifier);
        PathWindow *window = f.form.Paths();
        QVERIFY(window != nullptr && window->ShowNumber(0));
        QCOMPARE(window->WordText(), first);
        QVERIFY(window->ShowWord(QStringLiteral("D")));
        QVERIFY(window->ShowWord(typed));
        QCOMPARE(window->WordText(), shown);
    }

    // The path window's labels and buttons, named anew when the language changes while it
    // is open: no two share a mnemonic, and "Weg zeichnen" has one.
    void pathWindowMnemonicsAreUnique_data() { everyMenuItemHasItsOwnMnemonic_data(); }
    void pathWindowMnemonicsAreUnique() {
        QFETCH(QString, language);
        ShownForm f;
        QTest::keyClick(&f.form, Qt::Key_G, Qt::ControlModifier);
        PathWindow *window = f.form.Paths();
        f.form.SetLanguage(language);
        QString used;
        for (const QWidget *control : window->findChildren<QWidget *>()) {
            QString text;
            if (const auto *label = qobject_cast<const QLabel *>(control)) {
                text = label->text();
            } else if (const auto *button = qobject_cast<const QPushButton *>(control)) {
                text = button->text();
            }
            const QString mnemonic = Mnemonics(text);
            QVERIFY2(mnemonic.size() <= 1, qPrintable(text));
            QVERIFY2(mnemonic.isEmpty() || !used.contains(mnemonic), qPrintable(text));
            used += mnemonic;
        }
        const auto *draw = window->findChild<QPushButton *>(QStringLiteral("DrawPath"));
        QCOMPARE(Mnemonics(draw->text()).size(), 1);
        QCOMPARE(Words(draw->text()), language == u"de" ? QStringLiteral("Weg zeichnen")
                                                        : QStringLiteral("Draw a path"));
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
