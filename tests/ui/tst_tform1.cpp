// SPDX-License-Identifier: GPL-3.0-or-later
#include "formfixture.h"
#include "layers.h"

#include <QAccessible>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>

#include <QLineEdit>
#include <QMenuBar>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QtTest>

namespace {

// Counts the paint events a widget receives; every refresh of the drawing area ends in one.
class PaintCounter : public QObject {
public:
    // The widget is watched from here on, so paints delivered before construction are not counted.
    // Destroying the counter removes the filter, so a counter declared after its form goes out of
    // scope safely ahead of the widget.
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        // The comparison adds 1 for a paint and 0 for other events. Returning false then lets the
        // widget handle the event itself; returning true would swallow the paint and stop the
        // refresh being measured.
        count += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

// QtTest runs the private slots in the order declared and calls a slot once for each row its
// partner ending in _data adds. Test slots share no state: the first builds a bare TForm1, the
// others a fresh ShownForm, so a size typed in one cannot reach the next.
class TestTForm1 : public QObject {
    Q_OBJECT

private slots:
    void countIsDotsBeforeTheFirstRefresh();
    void startsAt4x4DelannoyWith321();
    void layoutMatchesTheStoredForm_data();
    void layoutMatchesTheStoredForm();
    void windowStartsAtItsStoredSizeCentredAndWhite();
    void familySwitchesRecountAtOnce();
    void sizeChangeRecountsAndMovesTheGoal();
    void arrowsNeverLeaveTheRange();
    void typedTextNeverPutsABadSizeIntoTheTable_data();
    void typedTextNeverPutsABadSizeIntoTheTable();
    void refusedCharactersBeepAndLeaveTheText();
    void restoreFromMinimisedKeepsTheState();
    void showingAgainAfterAHideStartsAfresh();
    void closingWhileEditingASpinnerIsSafe();
    void otherScriptsDigitsAreRefusedTypedOrPasted_data();
    void otherScriptsDigitsAreRefusedTypedOrPasted();
    void enterCommitsATypedSize_data();
    void enterCommitsATypedSize();
    void labelsShowTheirWholeTextInEveryFont();
    void controlsAreNamedForScreenReaders();
};

void TestTForm1::countIsDotsBeforeTheFirstRefresh() {
    // The form is built but not shown. The count is filled in by the refresh that a paint runs, so
    // the label must still hold its placeholder.
    TForm1 form;
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("..."));
}

void TestTForm1::startsAt4x4DelannoyWith321() {
    ShownForm f;
    // 321 is the Delannoy number for 4 x 4, the sum over k of C(4,k) * C(4,k) * 2^k: 1 + 32 + 144
    // + 128 + 16.
    QCOMPARE(f.count->text(), QStringLiteral("321"));
    QCOMPARE(f.spinX->text(), QStringLiteral("4"));
    QCOMPARE(f.spinY->text(), QStringLiteral("4"));
    QVERIFY(f.delannoy->isChecked());
    QVERIFY(!f.schroeder->isChecked());
    QCOMPARE(f.spinX->maximum(), 25);
    QCOMPARE(f.spinY->maximum(), 25);
    // The extra parentheses keep the comma in {4, 4} from splitting the macro's arguments, since
    // braces do not protect it.
    QCOMPARE(f.form.LatticeState().Goal(), (trassola::GoalPoint{4, 4}));
}

void TestTForm1::layoutMatchesTheStoredForm_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");

    // The empty text stands for a control without a text property: reading a missing property
    // gives an invalid variant, which converts to an empty string.
    QTest::newRow("Panel1") << "Panel1" << QRect(0, 0, 184, 600) << QString();
    QTest::newRow("PaintBox1") << "PaintBox1" << QRect(184, 0, 600, 600) << QString();
    QTest::newRow("Label2") << "Label2" << QRect(24, 28, 66, 16) << QStringLiteral("Größe X =");
    QTest::newRow("SpinEdit1") << "SpinEdit1" << QRect(104, 24, 57, 26) << QStringLiteral("4");
    QTest::newRow("Label3") << "Label3" << QRect(24, 60, 66, 16) << QStringLiteral("Größe Y =");
    QTest::newRow("SpinEdit2") << "SpinEdit2" << QRect(104, 56, 57, 26) << QStringLiteral("4");
    QTest::newRow("Label4") << "Label4" << QRect(16, 104, 98, 16)
                            << QStringLiteral("Mögliche Wege");
    // The text is compared character by character, so the space before the first line break
    // counts. The stored box ends at 200 + 64 = 264, which leaves a font 16 pixels to grow before
    // Button2 at 280.
    QTest::newRow("Label7") << "Label7" << QRect(24, 200, 139, 64)
                            << QStringLiteral("Setzen und Löschen \nvon gesperrten \n"
                                              "Wegkreuzungen\nmit linkem Mausklick");
    QTest::newRow("Button2") << "Button2" << QRect(24, 280, 137, 25)
                             << QStringLiteral("Zurücksetzen");
    QTest::newRow("RadioButton1") << "RadioButton1" << QRect(24, 320, 129, 17)
                                  << QStringLiteral("Delannoy-Wege");
    QTest::newRow("RadioButton2") << "RadioButton2" << QRect(24, 344, 137, 17)
                                  << QStringLiteral("Schröder-Wege");
}

void TestTForm1::layoutMatchesTheStoredForm() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);

    ShownForm f;
    QWidget *control = f.form.findChild<QWidget *>(name);
    QVERIFY(control);
    if (qobject_cast<QLabel *>(control) != nullptr) {
        // A fixed label keeps its place and grows only where the font needs more room.
        QCOMPARE(control->pos(), geometry.topLeft());
        // The stored size is a lower bound here, because the width and height a label needs depend
        // on the font installed. The other controls must match their rectangle exactly.
        QVERIFY(control->width() >= geometry.width() && control->height() >= geometry.height());
    } else {
        QCOMPARE(control->geometry(), geometry);
    }
    // As shown: a mnemonic's ampersand only underlines the letter after it.
    const QString shown = control->property("text").toString().remove(u'&');
    QCOMPARE(shown, text);
    // The count label is the only one sized to its text.
    QVERIFY(f.count->pos() == QPoint(24, 128));
    // The count changes its number of digits at run time, so its width has to follow the size hint
    // instead of a stored value.
    QCOMPARE(f.count->width(), f.count->sizeHint().width());
}

void TestTForm1::windowStartsAtItsStoredSizeCentredAndWhite() {
    ShownForm f;
    QCOMPARE(f.form.windowTitle(), QStringLiteral("Trassola"));
    // The stored 784 × 600 lie whole below the menu bar.
    QWidget *central = f.form.centralWidget();
    // 784 is the 184 of the panel plus the 600 of the drawing area beside it.
    QCOMPARE(central->size(), QSize(784, 600));
    QCOMPARE(central->pos(), QPoint(0, f.form.menuBar()->height()));
    // The menu bar's height is added to the window instead of being taken from the stored 600, so
    // the controls keep their stored positions inside the central widget.
    QCOMPARE(f.form.size(), QSize(784, 600 + f.form.menuBar()->height()));
    // It starts at its stored size, and grows and shrinks from there (maximised on a
    // projector, smaller on a small screen).
    QVERIFY(f.form.minimumWidth() < f.form.width() && f.form.minimumHeight() < f.form.height());
    QVERIFY(f.form.maximumWidth() > 4000 && f.form.maximumHeight() > 4000);
    const Qt::WindowFlags flags = f.form.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(flags & Qt::WindowMaximizeButtonHint);
    QCOMPARE(f.form.font().pixelSize(), 13);
    // Verdana, or where it is not installed the font Verdana stands for (DejaVu Sans),
    // asked for by that name so that Qt searches no fallbacks at start-up.
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPixelSize(13);
    QCOMPARE(QFontInfo(f.form.font()).family(), QFontInfo(verdana).family());
    QVERIFY(QFontInfo(f.form.font()).exactMatch());
    const QRect screen = f.form.screen()->availableGeometry();
    // geometry() leaves out the window frame and availableGeometry() leaves out areas such as a
    // task bar, so it is the frameless window that is centred in the usable part of the screen.
    QCOMPARE(f.form.geometry().center(), screen.center());
    // The panel shows the form's white background.
    const QImage panel = central->grab(QRect(2, 400, 180, 190)).toImage();
    // The pixel lies at (92, 500) of the central widget, well below RadioButton2, which ends at
    // 344 + 17 = 361. No control covers the background there.
    QCOMPARE(panel.pixelColor(90, 100), QColor(Qt::white));

    // Tab walks the panel in the stored order.
    f.spinX->setFocus(Qt::TabFocusReason);
    for (const char *next : {"SpinEdit2", "Button2", "RadioButton1"}) {
        // The key goes to whichever widget has the focus now, so each round continues from where
        // the last Tab landed. A wrong stop therefore shows up at the first name that differs.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(next));
    }
}

void TestTForm1::familySwitchesRecountAtOnce() {
    ShownForm f;
    ShownForm::Select(f.schroeder);
    QVERIFY(f.schroeder->isChecked());
    // 90 is the Schröder number for 4 x 4 (the series runs 1, 2, 6, 22, 90): the Delannoy paths
    // that do not cross the diagonal, which is what Bounded() reports.
    QCOMPARE(f.count->text(), QStringLiteral("90"));
    QVERIFY(f.form.LatticeState().Bounded());
    ShownForm::Select(f.delannoy);
    QCOMPARE(f.count->text(), QStringLiteral("321"));
    QVERIFY(!f.form.LatticeState().Bounded());
    // Selecting the button that is already checked changes nothing: no undo step, no
    // change of the model, no refresh.
    const QUndoStack *undo = f.form.Model().UndoStack();
    // The undo values, the spy and the paint counter are set up after the two real switches, so
    // they measure the repeated selection alone.
    const int steps = undo->count();
    const int index = undo->index();
    QSignalSpy changes(&f.form.Model(), &GridModel::changed);
    PaintCounter paints(f.area);
    ShownForm::Select(f.delannoy);
    // A repaint is normally queued, not done at once. Without running the event loop here, a paint
    // count of 0 would prove nothing.
    QCoreApplication::processEvents();
    QVERIFY(f.delannoy->isChecked());
    QCOMPARE(undo->count(), steps);
    QCOMPARE(undo->index(), index);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(paints.count, 0);
    QCOMPARE(f.count->text(), QStringLiteral("321"));
}

void TestTForm1::sizeChangeRecountsAndMovesTheGoal() {
    ShownForm f;
    ShownForm::Type(f.spinX, QStringLiteral("5"));
    // For 5 x 4 the sum of C(5,k) * C(4,k) * 2^k is 1 + 40 + 240 + 320 + 80 = 681.
    QCOMPARE(f.count->text(), QStringLiteral("681"));
    QCOMPARE(f.form.LatticeState().Goal(), (trassola::GoalPoint{5, 4}));
    ShownForm::Select(f.schroeder);
    ShownForm::Type(f.spinY, QStringLiteral("6"));
    QCOMPARE(f.count->text(), QStringLiteral("0")); // the goal lies above the diagonal
    // X is raised before Y, so the goal at (25, 6) is back below the diagonal before Y reaches 25.
    ShownForm::Type(f.spinX, QStringLiteral("25"));
    ShownForm::Type(f.spinY, QStringLiteral("25"));
    QCOMPARE(f.count->text(), QStringLiteral("85249942588971314"));
    ShownForm::Select(f.delannoy);
    // The largest count the range allows. It fits a signed 64-bit integer (about 9.22e18), but is
    // far beyond 2^53, so passing it through a double could lose its last digits.
    QCOMPARE(f.count->text(), QStringLiteral("1569245074591690083"));
    // right() is the last pixel inside the rectangle, so 183 still lies within the panel of width
    // 184. This is the longest number the label has to show.
    QVERIFY(f.count->geometry().right() < 184);
}

void TestTForm1::arrowsNeverLeaveTheRange() {
    ShownForm f;
    f.spinX->setFocus();
    QSignalSpy changes(f.spinX, &SpinEdit::changed);
    // Starting at 4, 21 presses reach 25 and the remaining 9 must do nothing, neither wrap round
    // nor report a change.
    for (int i = 0; i < 30; ++i) {
        QTest::keyClick(f.spinX, Qt::Key_Up);
    }
    QCOMPARE(f.spinX->text(), QStringLiteral("25"));
    QCOMPARE(changes.count(), 21); // 5..25, then nothing more
    QCOMPARE(f.form.LatticeState().SizeX(), 25);

    // The arrow buttons, clicked near the spinner's right edge.
    const QPoint up(f.spinY->width() - 6, 5);
    const QPoint down(f.spinY->width() - 6, f.spinY->height() - 5);
    QTest::mouseClick(f.spinY, Qt::LeftButton, {}, up);
    QCOMPARE(f.spinY->text(), QStringLiteral("5"));
    // Four clicks go from 5 down to 1, and the other four press against the lower limit.
    for (int i = 0; i < 8; ++i) {
        QTest::mouseClick(f.spinY, Qt::LeftButton, {}, down);
    }
    QCOMPARE(f.spinY->text(), QStringLiteral("1"));
    QCOMPARE(f.form.LatticeState().SizeY(), 1);
    // With one side 1 the sum has two terms: 1 + 25 * 1 * 2 = 51.
    QCOMPARE(f.count->text(), QStringLiteral("51")); // 25 x 1
}

// Each row gives the size in use while the raw text is still in the field, then the text after the
// spinner has lost the focus. Text that does not read as a number counts as 1.
void TestTForm1::typedTextNeverPutsABadSizeIntoTheTable_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("sizeWhileTyping");
    QTest::addColumn<QString>("textAfterLeaving");

    QTest::newRow("in range") << "7" << 7 << "7";
    QTest::newRow("empty") << "" << 1 << "1";
    QTest::newRow("only a plus") << "+" << 1 << "1";
    QTest::newRow("only a minus") << "-" << 1 << "1";
    QTest::newRow("signed") << "+12" << 12 << "12";
    QTest::newRow("above the range") << "30" << 25 << "25";
    QTest::newRow("zero") << "0" << 1 << "1";
    QTest::newRow("negative") << "-7" << 1 << "1";
    QTest::newRow("beyond 32 bits") << "99999999999" << 25 << "25";
    // 2147483648 is 2^31, one more than a 32-bit int holds. Wrapped, it would turn negative and
    // clamp to 1 instead of 25. The 99999999999 row would miss that, since its low 32 bits happen
    // to be positive.
    QTest::newRow("just beyond 32 bits") << "2147483648" << 25 << "25";
    // Twenty nines exceed even an unsigned 64-bit integer, so this row fails if the text is merely
    // parsed into a wider type and clamped.
    QTest::newRow("20 digits") << "99999999999999999999" << 25 << "25";
    QTest::newRow("signed beyond 32 bits") << "+99999999999" << 25 << "25";
    QTest::newRow("negative beyond 32 bits") << "-99999999999" << 1 << "1";
    QTest::newRow("largest int") << "2147483647" << 25 << "25";
    // The point may be typed, but the text as a whole is no integer, so the size becomes 1 and not
    // the leading 4.
    QTest::newRow("decimal") << "4.5" << 1 << "1";
}

void TestTForm1::typedTextNeverPutsABadSizeIntoTheTable() {
    QFETCH(QString, typed);
    QFETCH(int, sizeWhileTyping);
    QFETCH(QString, textAfterLeaving);

    ShownForm f;
    // Every intermediate text, keystroke by keystroke, must leave the size in 1..25.
    QObject::connect(f.spinX, &SpinEdit::changed, &f.form, [&f] {
        const int sizeX = f.form.LatticeState().SizeX();
        // A failing QVERIFY2 returns from the lambda alone. The failure is still recorded against
        // the test, while the typing goes on.
        QVERIFY2(sizeX >= 1 && sizeX <= 25, qPrintable(QString::number(sizeX)));
    });
    ShownForm::Type(f.spinX, typed, false);
    // The field keeps what was typed while the model already uses the clamped value: "30" stays
    // visible with a size of 25. Rewriting the text this early would disturb further typing.
    QCOMPARE(f.spinX->text(), typed);
    QCOMPARE(f.form.LatticeState().SizeX(), sizeWhileTyping);

    QTest::keyClick(f.spinX, Qt::Key_Tab);
    QVERIFY(!f.spinX->hasFocus());
    QCOMPARE(f.spinX->text(), textAfterLeaving);
    // After leaving, text and size must agree again, and the other dimension must not have been
    // touched.
    QCOMPARE(f.form.LatticeState().SizeX(), textAfterLeaving.toInt());
    QCOMPARE(f.form.LatticeState().SizeY(), 4);
}

void TestTForm1::refusedCharactersBeepAndLeaveTheText() {
    ShownForm f;
    QSignalSpy refused(f.spinX, &SpinEdit::inputRefused);
    QSignalSpy changes(f.spinX, &SpinEdit::changed);
    f.spinX->setFocus();
    QTest::keyClicks(f.spinX, QStringLiteral("a x!"));
    // Four characters, the space included, give four refusals, one for each keystroke.
    QCOMPARE(refused.count(), 4);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(f.spinX->text(), QStringLiteral("4"));
    QCOMPARE(f.count->text(), QStringLiteral("321"));
}

void TestTForm1::restoreFromMinimisedKeepsTheState() {
    ShownForm f;
    ShownForm::Type(f.spinX, QStringLiteral("5"));
    // A window system reports a restored window with a spontaneous show event, while show() sends
    // one that is not spontaneous. The form has to tell them apart: the first keeps the size of 5,
    // the second starts again at 4.
    QShowEvent restored;
    QSpontaneKeyEvent::setSpontaneous(&restored);
    // notify() delivers the event as it is; sendEvent() would clear the spontaneous flag.
    qApp->notify(&f.form, &restored);
    QCOMPARE(f.form.LatticeState().SizeX(), 5);
    QCOMPARE(f.count->text(), QStringLiteral("681"));
}

void TestTForm1::showingAgainAfterAHideStartsAfresh() {
    ShownForm f;
    ShownForm::Type(f.spinX, QStringLiteral("5"));
    f.form.hide();
    f.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form));
    QCOMPARE(f.form.LatticeState().SizeX(), 4);
    QCOMPARE(f.spinX->text(), QStringLiteral("4"));
    // grab() renders the form at once, so the count can be read on the next line without waiting
    // for the event loop.
    QCOMPARE(f.form.grab().isNull(), false); // a paint runs the refresh
    QCOMPARE(f.count->text(), QStringLiteral("321"));
}

// The window is destroyed while shown and a spinner still holds a typed value out of
// range: hiding it takes the focus from the spinner, which sets its text back into range.
// That change must not reach the half-destroyed window (the sanitizer build catches it).
void TestTForm1::closingWhileEditingASpinnerIsSafe() {
    // Allocated on the heap so that the destruction happens at a chosen point, with the spinner
    // still focused and its text "30" differing from the size of 25. Surviving the delete is the
    // result tested.
    auto *f = new ShownForm;
    ShownForm::Type(f->spinX, QStringLiteral("30"), false);
    QVERIFY(f->spinX->hasFocus());
    QCOMPARE(f->form.LatticeState().SizeX(), 25);
    delete f;
}

void TestTForm1::otherScriptsDigitsAreRefusedTypedOrPasted_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("kept");

    QTest::newRow("Arabic-Indic typed") << QStringLiteral("\u0663") << false << "";
    QTest::newRow("fullwidth typed") << QStringLiteral("\uff13") << false << "";
    QTest::newRow("Devanagari typed") << QStringLiteral("\u096d") << false << "";
    // A mixed paste is refused whole; the valid 1 in front is not kept.
    QTest::newRow("Arabic-Indic pasted") << QStringLiteral("1\u0662") << true << "";
    QTest::newRow("letters pasted") << QStringLiteral("7a") << true << "";
    QTest::newRow("digits pasted") << QStringLiteral("12") << true << "12";
    // "huge" is a marker, not the expected text: the checks skip comparing the field for this row
    // and expect the size to clamp to 25.
    QTest::newRow("50,000 digits pasted") << QString(50000, u'9') << true << "huge";
}

void TestTForm1::otherScriptsDigitsAreRefusedTypedOrPasted() {
    QFETCH(QString, input);
    QFETCH(bool, paste);
    QFETCH(QString, kept);

    ShownForm f;
    // Starting from an empty field makes an accepted input the whole text, so it can be compared
    // with the kept column directly.
    ShownForm::Type(f.spinX, QString(), false); // empty: reads as 1
    QSignalSpy refused(f.spinX, &SpinEdit::inputRefused);
    if (paste) {
        QGuiApplication::clipboard()->setText(input);
        QTest::keyClick(f.spinX, Qt::Key_V, Qt::ControlModifier);
    } else {
        // QTest types only Latin-1; a keyboard layout of another script sends this.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, input);
        QCoreApplication::sendEvent(f.spinX, &press);
    }
    if (kept.isEmpty()) {
        // One refusal for the whole input, however many characters a paste holds.
        QCOMPARE(refused.count(), 1);
        QCOMPARE(f.spinX->text(), QString());
        QCOMPARE(f.form.LatticeState().SizeX(), 1);
    } else {
        QCOMPARE(refused.count(), 0);
        // What the field shows and the size in use agree.
        QVERIFY(kept == u"huge" || f.spinX->text() == kept);
        QCOMPARE(f.form.LatticeState().SizeX(), kept == u"huge" ? 25 : kept.toInt());
    }
}

void TestTForm1::enterCommitsATypedSize_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("committed");

    // The key is cast to int because the type streamed into a row must match the type declared for
    // its column.
    QTest::newRow("26, Return") << "26" << int(Qt::Key_Return) << "25";
    QTest::newRow("0, keypad Enter") << "0" << int(Qt::Key_Enter) << "1";
    QTest::newRow("+7, Return") << "+7" << int(Qt::Key_Return) << "7";
}

void TestTForm1::enterCommitsATypedSize() {
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, committed);

    ShownForm f;
    ShownForm::Type(f.spinY, typed, false);
    // The spy starts after the typing, so it sees the commit alone. One change is expected even
    // where the size stays the same: "26" already counted as 25, and Return merely turns the text
    // into "25".
    QSignalSpy changes(f.spinY, &SpinEdit::changed);
    QTest::keyClick(f.spinY, Qt::Key(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    // Unlike Tab, Enter commits and leaves the focus in the spinner.
    QVERIFY(f.spinY->hasFocus());
    QCOMPARE(f.spinY->text(), committed);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(f.form.LatticeState().SizeY(), committed.toInt());
    // The label is compared with the model's own count, so the rows need no path numbers of their
    // own.
    QCOMPARE(f.count->text(), QString::number(f.form.LatticeState().GoalPaths()));
}

// Measured, not assumed: with every font family installed here as the form's font, every
// fixed label of the panel is at least as large as its text needs.
void TestTForm1::labelsShowTheirWholeTextInEveryFont() {
    ShownForm f;
    const QStringList families = QFontDatabase::families(QFontDatabase::Latin);
    // With no families the loop below would not run and the test would pass without measuring
    // anything.
    QVERIFY(!families.isEmpty());
    for (const QString &family : families) {
        QFont font(family);
        font.setPixelSize(13);
        // A font set on the form is passed on to its child widgets, so the labels have to adapt
        // their size on each round.
        f.form.setFont(font);
        for (const char *name : {"Label2", "Label3", "Label4", "Label7"}) {
            auto *label = f.form.findChild<QLabel *>(QLatin1String(name));
            // The 1000 x 1000 rectangle is far larger than the text, so it does not limit the
            // measurement. The mnemonic flag leaves the ampersand out of the width, as it is when
            // drawn.
            const QRect needed = label->fontMetrics().boundingRect(
                QRect(0, 0, 1000, 1000), int(label->alignment()) | Qt::TextShowMnemonic,
                label->text());
            QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                     qPrintable(QStringLiteral("%1 in %2: needs %3 x %4, has %5 x %6")
                                    .arg(QLatin1String(name), family)
                                    .arg(needed.width())
                                    .arg(needed.height())
                                    .arg(label->width())
                                    .arg(label->height())));
            // Never into a neighbour.
            QVERIFY(label->geometry().right() < 184 && label->geometry().bottom() < 280);
        }
        // Label2 has a nearer neighbour than the panel's edge: SpinEdit1 starts at 104. From its
        // left edge at 24, the label may be at most 80 pixels wide.
        QVERIFY(f.form.findChild<QLabel *>(QStringLiteral("Label2"))->geometry().right() < 104);
    }
}

void TestTForm1::controlsAreNamedForScreenReaders() {
    ShownForm f;
    // Asks through the accessibility interface, as a screen reader would, so a name taken from a
    // neighbouring label is found as well as one set directly.
    const auto nameOf = [](QWidget *widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    QCOMPARE(nameOf(f.spinX), QStringLiteral("Größe X ="));
    QCOMPARE(nameOf(f.spinY), QStringLiteral("Größe Y ="));
    QCOMPARE(nameOf(f.count), QStringLiteral("Mögliche Wege: 321"));
    QCOMPARE(nameOf(f.area), QStringLiteral("Gitter"));
    QCOMPARE(QAccessible::queryAccessibleInterface(f.area)->role(), QAccessible::Canvas);
    ShownForm::Select(f.schroeder);
    // The spoken name carries the number itself, so it has to be renewed with each recount and not
    // just once at start-up.
    QCOMPARE(nameOf(f.count), QStringLiteral("Mögliche Wege: 90"));
    // Alt and the underlined letter reach the spinner.
    f.reset->setFocus();
    // The focus was moved to the reset button first, so finding it on the spinner afterwards can
    // be put down to the shortcut. The key goes to the form, not to the spinner.
    QTest::keyClick(&f.form, Qt::Key_Y, Qt::AltModifier);
    QVERIFY(f.spinY->hasFocus());
}

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestTForm1)
#include "tst_tform1.moc"
