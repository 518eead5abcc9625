// SPDX-License-Identifier: GPL-3.0-or-later
// The interface language reaches every text: Qt's own buttons and key names, the menus'
// mnemonics, the how-to, plural forms, the step letters, the panels' texts after a change
// of language and the reasons of a refused read or write.
#include "formfixture.h"
#include "gridfile.h"
#include "inclusionwindow.h"
#include "layers.h"
#include "pathwindow.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

#include <cerrno>
#include <cstring>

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

// Every text the panels on show give, to the eye or to a screen reader: each panel's
// title and, for each of its widgets (its title bar's buttons included), the texts it
// shows, its tooltip and its accessible name and description, in the panels' order.
QStringList PanelTexts(TForm1 &form) {
    QStringList texts;
    for (QDockWidget *dock : form.findChildren<QDockWidget *>()) {
        if (dock->isHidden()) {
            continue;
        }
        texts << dock->objectName() + QStringLiteral(" title: ") + dock->windowTitle();
        for (QWidget *widget : dock->findChildren<QWidget *>()) {
            const QString at = dock->objectName() + u'/' +
                               QLatin1String(widget->metaObject()->className()) + u'/' +
                               widget->objectName() + u' ';
            const auto add = [&](const char *what, const QString &text) {
                if (!text.isEmpty()) {
                    texts << at + QLatin1String(what) + QStringLiteral(": ") + text;
                }
            };
            if (const auto *label = qobject_cast<QLabel *>(widget)) {
                add("text", label->text());
            } else if (const auto *button = qobject_cast<QAbstractButton *>(widget)) {
                add("text", button->text());
            } else if (const auto *line = qobject_cast<QLineEdit *>(widget)) {
                add("text", line->text());
                add("placeholder", line->placeholderText());
            } else if (const auto *edit = qobject_cast<QPlainTextEdit *>(widget)) {
                add("text", edit->toPlainText());
            } else if (const auto *box = qobject_cast<QComboBox *>(widget)) {
                for (int i = 0; i < box->count(); ++i) {
                    add("item", box->itemText(i));
                }
            }
            add("tooltip", widget->toolTip());
            if (QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget)) {
                add("name", accessible->text(QAccessible::Name));
                add("description", accessible->text(QAccessible::Description));
            }
        }
    }
    return texts;
}

// Every panel open, with something to say: a block for the terms, the steps begun, a
// refused point of a path being drawn, the distribution floating beside the window.
void OpenEveryPanel(ShownForm &f) {
    QTest::mouseClick(f.area, Qt::LeftButton, {}, PixelOf(f, 1, 2));
    QTest::keyClick(&f.form, Qt::Key_F5);
    QTest::keyClick(&f.form, Qt::Key_I, Qt::ControlModifier);
    QTest::keyClick(&f.form, Qt::Key_J, Qt::ControlModifier);
    QTest::keyClick(&f.form, Qt::Key_G, Qt::ControlModifier);
    QTest::mouseClick(f.form.Paths()->findChild<QPushButton *>(QStringLiteral("DrawPath")),
                      Qt::LeftButton);
    QTest::mouseClick(f.area, Qt::LeftButton, {}, PixelOf(f, 2, 1)); // not one step on
    f.form.findChild<QDockWidget *>(QStringLiteral("DistributionWindowDock"))->setFloating(true);
}

// The effective user nobody while it lives, where the test runs as root, whom file
// permissions do not stop.
class AsNobody {
public:
    AsNobody()
        : active_(::geteuid() == 0 && ::seteuid(65534) == 0) {}
    ~AsNobody() {
        if (active_ && ::seteuid(0) != 0) {
            qFatal("cannot become root again");
        }
    }
    AsNobody(const AsNobody &) = delete;
    AsNobody &operator=(const AsNobody &) = delete;

private:
    bool active_;
};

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

    // The hidden count's hint, which the window's panel sets at every refresh, follows the
    // language like the texts of the stored layout.
    void hiddenCountsHintFollowsTheLanguage_data() {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("hint");
        QTest::newRow("German at start") << QStringList{} << "Ein Klick zeigt die Lösung.";
        QTest::newRow("English") << QStringList{"en"} << "A click shows the answer.";
        QTest::newRow("German again") << QStringList{"en", "de"} << "Ein Klick zeigt die Lösung.";
    }
    void hiddenCountsHintFollowsTheLanguage() {
        QFETCH(QStringList, languages);
        QFETCH(QString, hint);
        ShownForm f;
        ActionNamed(f.form, QStringLiteral("&Lösung verbergen"))->trigger();
        for (const QString &language : languages) {
            f.form.SetLanguage(language);
        }
        QCOMPARE(f.count->text(), QStringLiteral("?"));
        QCOMPARE(f.count->toolTip(), hint);
    }

    // After a change of language every panel on show reads as in a window that had the new
    // language from the start and did the same.
    void panelsFollowAChangeOfLanguage_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("German to English") << "de"
                                           << "en";
        QTest::newRow("English to German") << "en"
                                           << "de";
    }
    void panelsFollowAChangeOfLanguage() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        ShownForm changed;
        changed.form.SetLanguage(from);
        OpenEveryPanel(changed);
        changed.form.SetLanguage(to);
        const QStringList texts = PanelTexts(changed.form);
        ShownForm always;
        always.form.SetLanguage(to);
        OpenEveryPanel(always);
        const QStringList expected = PanelTexts(always.form);
        QVERIFY(expected.size() > 50);
        QVERIFY2(expected.filter(QStringLiteral("PathMessage text: (2, 1)")).size() == 1,
                 qPrintable(expected.join(u'\n')));
        QVERIFY2(expected.filter(QStringLiteral("qt_dockwidget_closebutton name")).size() == 4,
                 qPrintable(expected.join(u'\n')));
        for (qsizetype i = 0; i < std::max(texts.size(), expected.size()); ++i) {
            QCOMPARE(texts.value(i), expected.value(i));
        }
    }

    // A file that cannot be read or written is refused with a reason in the window's
    // language, not in the system's words.
    void refusedFilesSayWhyInTheWindowsLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("error");
        const auto row = [](const char *language, const char *kind, const char *reason, int error) {
            QTest::addRow("%s, %s", language, kind)
                << QString::fromLatin1(language) << QString::fromLatin1(kind)
                << QString::fromUtf8(reason) << error;
        };
        row("de", "unreadable", "Die Datei darf nicht gelesen werden.", EACCES);
        row("en", "unreadable", "Reading the file is not permitted.", EACCES);
        row("de", "missing", "Die Datei gibt es nicht.", ENOENT);
        row("en", "missing", "The file does not exist.", ENOENT);
        row("de", "a folder", "Das ist keine gewöhnliche Datei.", EISDIR);
        row("en", "a folder", "This is not a regular file.", EISDIR);
        row("de", "in a folder without writing", "Dort darf nicht geschrieben werden.", EACCES);
        row("en", "in a folder without writing", "Writing there is not permitted.", EACCES);
    }
    void refusedFilesSayWhyInTheWindowsLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QFETCH(int, error);
        QTemporaryDir dir;
        // Open to the user nobody; the files themselves are not.
        const QFile::Permissions open = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                        QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(dir.path(), open | QFile::WriteOwner));
        const QString grid = dir.filePath(QStringLiteral("stunde.trassola"));
        QString written;
        QVERIFY(GridFile::Save(grid, trassola::GridState{}, &written));
        ShownForm f;
        f.form.SetLanguage(language);
        QString said;
        AnswerNextMessageBox(QStringLiteral("OK"), &said);
        bool done = true;
        if (kind == u"unreadable") {
            QVERIFY(QFile::setPermissions(grid, QFile::WriteOwner));
            const AsNobody nobody;
            done = f.form.OpenFile(grid);
        } else if (kind == u"missing") {
            done = f.form.OpenFile(dir.filePath(QStringLiteral("fehlt.trassola")));
        } else if (kind == u"a folder") {
            done = f.form.OpenFile(dir.path());
        } else {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("fest")));
            const QString folder = dir.filePath(QStringLiteral("fest"));
            QVERIFY(QFile::setPermissions(folder, open));
            const AsNobody nobody;
            done = f.form.SaveFile(folder + QStringLiteral("/neu.trassola"));
        }
        QVERIFY(!done);
        QVERIFY2(said.contains(reason), qPrintable(said));
        const QString system = QString::fromLocal8Bit(std::strerror(error));
        QVERIFY2(!said.contains(system), qPrintable(said));
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
