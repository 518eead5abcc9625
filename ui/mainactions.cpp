// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainactions.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QUndoStack>

namespace trassola::ui {

// Builds the window's menus and keeps the actions' check marks and texts up to date. The
// constructor creates most entries without text and ends with Retranslate(), which fills them in.
// A choice made in a view action leaves through triggered as fieldChosen() or languageChosen(). Qt
// raises triggered for a use of the action or trigger(), but not for setChecked(), so Show() and
// ShowLanguage() can set the marks without sending a choice back. The number kinds and the moduli
// are told apart by their position, which the constructor and Show() have to count alike.
MainActions::MainActions(QMenuBar *bar, QUndoStack *history, QObject *parent)
    : QObject(parent)
    , history_(history) {
    file_ = bar->addMenu(QString());
    open = file_->addAction(QString());
    open->setShortcut(QKeySequence::Open);
    save = file_->addAction(QString());
    save->setShortcut(QKeySequence::Save);
    saveAs = file_->addAction(QString());
    saveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    file_->addSeparator();
    exportPicture = file_->addAction(QString());
    exportPicture->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    worksheet = file_->addAction(QString());
    tikz = file_->addAction(QString());
    linkQr = file_->addAction(QString());
    linkQr->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    print = file_->addAction(QString());
    print->setShortcut(QKeySequence::Print);
    preview = file_->addAction(QString());
    file_->addSeparator();
    quit = file_->addAction(QString());
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    edit_ = bar->addMenu(QString());
    // The history's own actions: enabled while there is a step, triggering undo and redo.
    // Their texts are ours (RetranslateHistory), set after Qt's on every change.
    undo = history->createUndoAction(edit_);
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo = history->createRedoAction(edit_);
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // Qt calls slots in the order of their connection, so these two come after createUndoAction()
    // and createRedoAction(), which connect Qt's own texts. Connected earlier, ours would be
    // overwritten at each step.
    connect(history, &QUndoStack::undoTextChanged, this, &MainActions::RetranslateHistory);
    connect(history, &QUndoStack::redoTextChanged, this, &MainActions::RetranslateHistory);
    // Being the parent of undo and redo does not put them in the menu; they appear where they are
    // added here.
    edit_->addAction(undo);
    edit_->addAction(redo);
    edit_->addSeparator();
    // A focused spinner takes Ctrl+C for its own text first.
    copy = edit_->addAction(QString());
    copy->setShortcut(QKeySequence::Copy);
    reset = edit_->addAction(QString());
    blockBottleneck = edit_->addAction(QString());
    blockBottleneck->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B));
    edit_->addSeparator();
    diagonals = Checkable(edit_, "diagonalAction", QKeySequence(Qt::CTRL | Qt::Key_D));
    // Not in flags_, so Show() leaves this mark alone and using the action raises no
    // fieldChosen().
    diagonals->setChecked(true);

    view_ = bar->addMenu(QString());
    presentation = view_->addAction(QString());
    presentation->setShortcut(QKeySequence(Qt::Key_F11));
    view_->addSeparator();
    numbers = Checkable(view_, "numbersAction", QKeySequence(Qt::CTRL | Qt::Key_N));
    numberKinds_ = view_->addMenu(QString());
    // The group is exclusive: checking one kind by hand unchecks the one before.
    auto *kinds = new QActionGroup(this);
    fromStart_ = numberKinds_->addAction(QString());
    toGoal_ = numberKinds_->addAction(QString());
    through_ = numberKinds_->addAction(QString());
    int kind = 0;
    // The order of this list gives the values: 0 from the start, 1 to the goal, 2 through. Show()
    // compares numberKind with the same numbers.
    for (QAction *action : {fromStart_, toGoal_, through_}) {
        action->setCheckable(true);
        kinds->addAction(action);
        // kind is captured by value, since the loop goes on counting. Choosing the kind already
        // checked raises triggered again, so a receiver may get the value it already has.
        connect(action, &QAction::triggered, this,
                [this, kind] { emit fieldChosen(trassola::Field::NumberKind, kind); });
        ++kind;
    }
    fromStart_->setChecked(true);
    stepping = view_->addAction(QString());
    stepping->setShortcut(QKeySequence(Qt::Key_F5));
    remainders = Checkable(view_, "remaindersAction", QKeySequence(Qt::CTRL | Qt::Key_M));
    moduli_ = view_->addMenu(QString());
    auto *moduli = new QActionGroup(this);
    // The digit is its own mnemonic and needs no translation, so Retranslate() leaves these
    // entries out.
    for (int k = 2; k <= 9; ++k) {
        QAction *action = moduli_->addAction(QStringLiteral("&%1").arg(k));
        action->setCheckable(true);
        action->setChecked(k == 2);
        moduli->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, k] { emit fieldChosen(trassola::Field::Modulus, k); });
        // Pushed in ascending order without gaps: the entry at index i stands for modulus i + 2,
        // which Show() relies on.
        modulusActions_.push_back(action);
    }
    heat = Checkable(view_, "heatAction", QKeySequence(Qt::CTRL | Qt::Key_H));
    inclusion = view_->addAction(QString());
    inclusion->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    paths = view_->addAction(QString());
    paths->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    distribution = Checkable(view_, "distributionAction", QKeySequence(Qt::CTRL | Qt::Key_J));
    bottleneck = Checkable(view_, "bottleneckAction", QKeySequence(Qt::CTRL | Qt::Key_B));
    view_->addSeparator();
    squareCells = Checkable(view_, "squareCellsAction", QKeySequence());
    coordinates = Checkable(view_, "coordinatesAction", QKeySequence());
    signs = Checkable(view_, "signsAction", QKeySequence());
    hideAnswer = Checkable(view_, "hideAnswerAction", QKeySequence(Qt::CTRL | Qt::Key_L));
    // The lesson's settings that one checkable action turns on and off, each by its field.
    flags_ = {{trassola::Field::Numbers, numbers},         {trassola::Field::Remainders, remainders},
              {trassola::Field::Heat, heat},               {trassola::Field::Bottleneck, bottleneck},
              {trassola::Field::SquareCells, squareCells}, {trassola::Field::Coordinates, coordinates},
              {trassola::Field::Signs, signs},             {trassola::Field::AnswerHidden, hideAnswer},
              {trassola::Field::Distribution, distribution}};
    // triggered carries the state after the click, so switching the numbers on sends
    // Field::Numbers with 1 and switching them off sends 0. A new on/off setting needs only its
    // action and a line in flags_ to be both sent and shown.
    for (const auto &[field, action] : flags_) {
        connect(action, &QAction::triggered, this,
                [this, field = field](bool on) { emit fieldChosen(field, on ? 1 : 0); });
    }
    view_->addSeparator();
    languages_ = view_->addMenu(QString());
    auto *languages = new QActionGroup(this);
    // Each language by its own name, the same in either interface.
    german_ = languages_->addAction(QStringLiteral("&Deutsch"));
    english_ = languages_->addAction(QStringLiteral("&English"));
    for (QAction *action : {german_, english_}) {
        action->setCheckable(true);
        languages->addAction(action);
    }
    // Only the mark is set: languageChosen() hangs on triggered and stays quiet.
    german_->setChecked(true);
    connect(german_, &QAction::triggered, this,
            [this] { emit languageChosen(QStringLiteral("de")); });
    connect(english_, &QAction::triggered, this,
            [this] { emit languageChosen(QStringLiteral("en")); });

    help_ = bar->addMenu(QString());
    howTo = help_->addAction(QString());
    howTo->setShortcut(QKeySequence::HelpContents);
    about = help_->addAction(QString());
    // Has to come last, because it uses nearly every action and menu made above.
    Retranslate();
}

// The menu owns the action it returns. The object name lets the action be found with findChild()
// whatever the language, and an empty sequence leaves it without a shortcut.
QAction *MainActions::Checkable(QMenu *menu, const char *objectName, QKeySequence shortcut) {
    QAction *action = menu->addAction(QString());
    action->setObjectName(QString::fromLatin1(objectName));
    action->setCheckable(true);
    action->setShortcut(shortcut);
    return action;
}

void MainActions::Show(const trassola::LessonState &lesson) {
    const auto set = [](QAction *action, bool checked) {
        if (action->isChecked() != checked) {
            // Keeps toggled from receivers while the mark follows the lesson. The action group
            // listens to the action's signals too, so it does not uncheck the others here; that is
            // why Show() sets every member of a group itself, the unchecked ones included.
            const QSignalBlocker quiet(action);
            action->setChecked(checked);
        }
    };
    // Reads each setting through its field's getter; any value but 0 counts as on.
    for (const auto &[field, action] : flags_) {
        set(action, trassola::FieldOf(field).get(lesson) != 0);
    }
    // Relies on the enumeration's values running 0, 1, 2 in the order of the constructor's list.
    const int kind = static_cast<int>(lesson.views.numberKind);
    set(fromStart_, kind == 0);
    set(toGoal_, kind == 1);
    set(through_, kind == 2);
    // Modulus 5 checks index 3, as 3 + 2 == 5, and unchecks the other seven. A modulus outside 2
    // to 9 would leave none checked.
    for (std::size_t i = 0; i < modulusActions_.size(); ++i) {
        set(modulusActions_[i], static_cast<int>(i) + 2 == lesson.views.modulus);
    }
}

// Any language but "de" checks English. The signals are not blocked here, so the exclusive group
// unchecks the other entry by itself.
void MainActions::ShowLanguage(const QString &language) {
    (language == u"de" ? german_ : english_)->setChecked(true);
}

// tr() looks a text up at the moment of the call, so this has to run again after the translator
// changes. The German texts are the keys of the translations and are shown where there is none.
// The languages' own names stay as the constructor set them.
void MainActions::Retranslate() {
    file_->setTitle(tr("&Datei"));
    open->setText(tr("Ö&ffnen …"));
    save->setText(tr("&Speichern"));
    saveAs->setText(tr("Speichern &unter …"));
    quit->setText(tr("&Beenden"));
    exportPicture->setText(tr("Bild &exportieren …"));
    tikz->setText(tr("Als &TikZ kopieren"));
    linkQr->setText(tr("&Link als QR-Code …"));
    worksheet->setText(tr("&Arbeitsblatt (PDF) …"));
    print->setText(tr("&Drucken …"));
    preview->setText(tr("Druck&vorschau …"));
    edit_->setTitle(tr("&Bearbeiten"));
    copy->setText(tr("Bild &kopieren"));
    reset->setText(tr("&Alle Sperren aufheben"));
    diagonals->setText(tr("&Diagonalschritte"));
    view_->setTitle(tr("&Ansicht"));
    languages_->setTitle(tr("&Sprache"));
    presentation->setText(tr("&Präsentation"));
    numbers->setText(tr("&Zahlen anzeigen"));
    // The mnemonic is h because the entry above has Z. Within each menu the German letters differ,
    // so that Alt with a letter picks one entry; a new text needs a letter still free in its menu.
    numberKinds_->setTitle(tr("Za&hlen"));
    fromStart_->setText(tr("Wege vom &Start"));
    toGoal_->setText(tr("Wege zum &Ziel"));
    through_->setText(tr("Wege &hindurch"));
    stepping->setText(tr("Schritt für Schri&tt"));
    remainders->setText(tr("&Reste modulo k"));
    moduli_->setTitle(tr("&Modul k"));
    heat->setText(tr("&Wärmebild"));
    inclusion->setText(tr("&Ein- und Ausschluss"));
    paths->setText(tr("Weg &Nr. …"));
    distribution->setText(tr("&Verteilung"));
    bottleneck->setText(tr("En&gpass zeigen"));
    blockBottleneck->setText(tr("Eng&pass sperren"));
    squareCells->setText(tr("&Quadratische Zellen"));
    coordinates->setText(tr("&Koordinaten"));
    signs->setText(tr("Zei&chen in den Markierungen"));
    hideAnswer->setText(tr("&Lösung verbergen"));
    help_->setTitle(tr("&Hilfe"));
    howTo->setText(tr("&Bedienung"));
    about->setText(tr("Über &Trassola"));
    // The texts of undo and redo depend on the history as well as on the language, so they have
    // their own method.
    RetranslateHistory();
}

// Runs when the history's texts change and when the language does. It writes the whole text each
// time, so nothing is left of the one Qt composed.
void MainActions::RetranslateHistory() {
    // With a step named "X" to take back the entry reads "Rückgängig: X"; with none, the bare word
    // without a colon.
    undo->setText(history_->canUndo() ? tr("&Rückgängig: %1").arg(history_->undoText())
                                      : tr("&Rückgängig"));
    redo->setText(history_->canRedo() ? tr("&Wiederholen: %1").arg(history_->redoText())
                                      : tr("&Wiederholen"));
}

} // namespace trassola::ui
