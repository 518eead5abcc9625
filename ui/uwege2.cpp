// SPDX-License-Identifier: GPL-3.0-or-later
#include "uwege2.h"

#include "ui_uwege2.h"

#include "bottleneck.h"
#include "exporter.h"
#include "filenames.h"
#include "geometry.h"
#include "gridfile.h"
#include "inclusionwindow.h"
#include "latticepicture.h"
#include "legend.h"
#include "pathwindow.h"
#include "pngsizedialog.h"
#include "presentationview.h"
#include "randompath.h"
#include "ringkeys.h"
#include "stepwindow.h"
#include "teaching.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTextBrowser>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <random>

// The random paths' generator, seeded afresh for every window.
class RandomSource : public std::mt19937_64 {
public:
    RandomSource()
        : std::mt19937_64(std::random_device{}()) {}
};

namespace {

const QString FileFilter = QStringLiteral("*.trassola");

// Installs the translators of an interface language, "de" (the source language) or "en":
// the program's own texts (for German only the plural forms, which the sources cannot
// hold) and Qt's, from Qt's translations folder, for its dialogs, standard buttons and the
// names of keys in shortcuts. Qt's texts are English without a translator.
std::vector<std::unique_ptr<QTranslator>> InstallTranslators(const QString &language) {
    std::vector<std::unique_ptr<QTranslator>> installed;
    const auto install = [&installed](const QString &file, const QString &folder) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(file, folder) &&
            QCoreApplication::installTranslator(translator.get())) {
            installed.push_back(std::move(translator));
        }
    };
    install(QStringLiteral("trassola_%1").arg(language), QStringLiteral(":/i18n"));
    if (language != u"en") {
        install(QStringLiteral("qtbase_%1").arg(language),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    return installed;
}

void RemoveTranslators(std::vector<std::unique_ptr<QTranslator>> &translators) {
    for (const std::unique_ptr<QTranslator> &translator : translators) {
        QCoreApplication::removeTranslator(translator.get());
    }
    translators.clear();
}

} // namespace

// Every change the user makes becomes an edit of the model, and every change of the model
// (an edit, an undo, a redo, an opened file), which the model has counted before it tells,
// ends in one refresh, PaintBox1Paint: it shows the count through Button1Click and draws
// the whole lattice afresh into the drawing area, which keeps the picture and shows it at
// every paint event without asking again. The figures of the crossing under the
// pointer, the random path and the keyboard's cursor follow in the same refresh; a change
// of size, family or blocks drops the random path.

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::TForm1>())
    , random_(std::make_unique<RandomSource>())
    , translators_(InstallTranslators(QStringLiteral("de"))) {
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    // The form's font: Verdana at 13 pixels, DejaVu Sans where Verdana is not installed.
    QFont formFont(QStringList{QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    formFont.setPixelSize(13);
    setFont(formFont);
    // The menus keep the desktop's own font.
    menuBar()->setFont(QApplication::font(menuBar()));

    CreateMenus();
    // The views' key sits in the panel's free strip below the figures.
    legend_ = new Legend(ui->Panel1);
    legend_->setGeometry(8, 562, 168, 34);
    // The bottleneck's size, in the free space between the count and the instructions.
    bottleneckLabel_ = new QLabel(ui->Panel1);
    bottleneckLabel_->setObjectName(QStringLiteral("BottleneckLabel"));
    bottleneckLabel_->setGeometry(16, 160, 160, 38);
    bottleneckLabel_->setWordWrap(true);
    QFont small = font();
    small.setPixelSize(11);
    bottleneckLabel_->setFont(small);
    bottleneckLabel_->hide();
    // The stored layout's 784 × 600 lie below the menu bar.
    ui->CentralWidget->setFixedSize(784, 600);
    setFixedSize(784, 600 + menuBar()->sizeHint().height());
    FitLabels();
    PlaceOnScreen();

    connect(&model_, &GridModel::changed, this, &TForm1::ModelChanged);
    connect(model_.UndoStack(), &QUndoStack::cleanChanged, this, &TForm1::UpdateTitle);

    connect(ui->SpinEdit1, &SpinEdit::changed, this, &TForm1::SpinEdit1Change);
    connect(ui->SpinEdit2, &SpinEdit::changed, this, &TForm1::SpinEdit1Change);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    // A radio button counts as clicked when it becomes the checked one.
    for (QRadioButton *button : {ui->RadioButton1, ui->RadioButton2}) {
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked && !model_.SetFamily(trassola::FamilyOf(diagonalAction_->isChecked(),
                                                                ui->RadioButton2->isChecked()))) {
                PaintBox1Paint();
            }
        });
    }
    connect(ui->Button3, &QPushButton::clicked, this, &TForm1::Button3Click);

    // The area's own requests draw afresh what it shows; none of them counts or changes
    // the panel, except that the ring appearing hands the figures to the keyboard.
    connect(ui->PaintBox1, &PaintBox::resized, this, &TForm1::DrawLattice);
    connect(ui->PaintBox1, &PaintBox::focusVisibleChanged, this, [this](bool ring) {
        if (ring) {
            keyboardDrives_ = true;
            ShowCrossingInfo();
        }
        DrawLattice();
    });
    connect(ui->PaintBox1, &PaintBox::mouseDown, this, &TForm1::PaintBox1MouseDown);
    connect(ui->PaintBox1, &PaintBox::mouseMove, this, [this](QPoint position) {
        pointer_ = position;
        keyboardDrives_ = false;
        ShowCrossingInfo();
    });
    connect(ui->PaintBox1, &PaintBox::mouseLeave, this, [this] {
        pointer_.reset();
        ShowCrossingInfo();
    });
    ui->PaintBox1->SetKeyHandler([this](QKeyEvent *event) { PaintBox1KeyDown(event); });
    UpdateTitle();
}

TForm1::~TForm1() {
    // The controls outlive this destructor: QWidget's deletes them afterwards and, for a
    // window still shown, hides it first, which can take the focus from a spinner and so
    // change its text. Nothing they raise then may reach the handlers of a window whose
    // own members are gone.
    for (QObject *control : findChildren<QObject *>()) {
        control->disconnect(this);
    }
    model_.disconnect(this);
    model_.UndoStack()->disconnect(this);
    RemoveTranslators(translators_);
}

void TForm1::CreateMenus() {
    fileMenu_ = menuBar()->addMenu(QString());
    openAction_ = fileMenu_->addAction(QString(), this, &TForm1::OpenWithDialog);
    openAction_->setShortcut(QKeySequence::Open);
    saveAction_ = fileMenu_->addAction(QString(), this, [this] {
        if (filePath_.isEmpty()) {
            SaveWithDialog();
        } else {
            SaveFile(filePath_);
        }
    });
    saveAction_->setShortcut(QKeySequence::Save);
    saveAsAction_ = fileMenu_->addAction(QString(), this, &TForm1::SaveWithDialog);
    saveAsAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    fileMenu_->addSeparator();
    exportAction_ = fileMenu_->addAction(QString(), this, &TForm1::ExportWithDialog);
    exportAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    worksheetAction_ = fileMenu_->addAction(QString(), this, &TForm1::WorksheetWithDialog);
    tikzAction_ = fileMenu_->addAction(QString(), this, &TForm1::CopyTikZ);
    printAction_ = fileMenu_->addAction(QString(), this, &TForm1::Print);
    printAction_->setShortcut(QKeySequence::Print);
    previewAction_ = fileMenu_->addAction(QString(), this, &TForm1::PrintPreview);
    fileMenu_->addSeparator();
    quitAction_ = fileMenu_->addAction(QString(), this, &QWidget::close);
    quitAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    editMenu_ = menuBar()->addMenu(QString());
    undoAction_ = editMenu_->addAction(QString(), model_.UndoStack(), &QUndoStack::undo);
    undoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redoAction_ = editMenu_->addAction(QString(), model_.UndoStack(), &QUndoStack::redo);
    redoAction_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(model_.UndoStack(), &QUndoStack::canUndoChanged, undoAction_, &QAction::setEnabled);
    connect(model_.UndoStack(), &QUndoStack::canRedoChanged, redoAction_, &QAction::setEnabled);
    connect(model_.UndoStack(), &QUndoStack::undoTextChanged, this, &TForm1::UpdateUndoTexts);
    connect(model_.UndoStack(), &QUndoStack::redoTextChanged, this, &TForm1::UpdateUndoTexts);
    undoAction_->setEnabled(false);
    redoAction_->setEnabled(false);
    editMenu_->addSeparator();
    // A focused spinner takes Ctrl+C for its own text first.
    copyAction_ = editMenu_->addAction(QString(), this, &TForm1::CopyPicture);
    copyAction_->setShortcut(QKeySequence::Copy);
    resetAction_ = editMenu_->addAction(QString(), this, &TForm1::Button2Click);
    blockBottleneckAction_ = editMenu_->addAction(QString(), this, &TForm1::BlockBottleneck);
    blockBottleneckAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B));
    editMenu_->addSeparator();
    // With diagonal steps (the default) the families are Delannoy and Schröder paths,
    // without them lattice paths and Dyck paths.
    diagonalAction_ = editMenu_->addAction(QString());
    diagonalAction_->setObjectName(QStringLiteral("diagonalAction"));
    diagonalAction_->setCheckable(true);
    diagonalAction_->setChecked(true);
    diagonalAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(diagonalAction_, &QAction::toggled, this, [this](bool diagonals) {
        if (!model_.SetFamily(trassola::FamilyOf(diagonals, ui->RadioButton2->isChecked()))) {
            PaintBox1Paint();
        }
    });

    viewMenu_ = menuBar()->addMenu(QString());
    presentationAction_ = viewMenu_->addAction(QString(), this, &TForm1::StartPresentation);
    presentationAction_->setShortcut(QKeySequence(Qt::Key_F11));
    viewMenu_->addSeparator();
    // The teaching views: all off at start; each only adds to the picture.
    const auto refresh = [this] { PaintBox1Paint(); };
    numbersAction_ = viewMenu_->addAction(QString(), this, refresh);
    numbersAction_->setObjectName(QStringLiteral("numbersAction"));
    numbersAction_->setCheckable(true);
    numbersAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    numbersMenu_ = viewMenu_->addMenu(QString());
    auto *kinds = new QActionGroup(this);
    fromStartAction_ = numbersMenu_->addAction(QString());
    toGoalAction_ = numbersMenu_->addAction(QString());
    throughAction_ = numbersMenu_->addAction(QString());
    for (QAction *action : {fromStartAction_, toGoalAction_, throughAction_}) {
        action->setCheckable(true);
        kinds->addAction(action);
        // Choosing what to show shows it.
        connect(action, &QAction::triggered, this, [this] {
            numbersAction_->setChecked(true);
            PaintBox1Paint();
        });
    }
    fromStartAction_->setChecked(true);
    stepAction_ = viewMenu_->addAction(QString(), this, &TForm1::StartStepping);
    stepAction_->setShortcut(QKeySequence(Qt::Key_F5));
    remaindersAction_ = viewMenu_->addAction(QString(), this, refresh);
    remaindersAction_->setObjectName(QStringLiteral("remaindersAction"));
    remaindersAction_->setCheckable(true);
    remaindersAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    modulusMenu_ = viewMenu_->addMenu(QString());
    auto *moduli = new QActionGroup(this);
    for (int k = 2; k <= 9; ++k) {
        QAction *action = modulusMenu_->addAction(QStringLiteral("&%1").arg(k));
        action->setCheckable(true);
        action->setChecked(k == modulus_);
        moduli->addAction(action);
        connect(action, &QAction::triggered, this, [this, k] {
            modulus_ = k;
            remaindersAction_->setChecked(true);
            PaintBox1Paint();
        });
        modulusActions_.push_back(action);
    }
    heatAction_ = viewMenu_->addAction(QString(), this, refresh);
    heatAction_->setObjectName(QStringLiteral("heatAction"));
    heatAction_->setCheckable(true);
    heatAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    inclusionAction_ = viewMenu_->addAction(QString(), this, &TForm1::ShowInclusionExclusion);
    inclusionAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    pathAction_ = viewMenu_->addAction(QString(), this, &TForm1::ShowPathWindow);
    pathAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    bottleneckAction_ = viewMenu_->addAction(QString(), this, refresh);
    bottleneckAction_->setObjectName(QStringLiteral("bottleneckAction"));
    bottleneckAction_->setCheckable(true);
    bottleneckAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    viewMenu_->addSeparator();
    languageMenu_ = viewMenu_->addMenu(QString());
    auto *languages = new QActionGroup(this);
    // Each language by its own name, the same in either interface.
    germanAction_ = languageMenu_->addAction(QStringLiteral("&Deutsch"));
    englishAction_ = languageMenu_->addAction(QStringLiteral("&English"));
    for (QAction *action : {germanAction_, englishAction_}) {
        action->setCheckable(true);
        languages->addAction(action);
    }
    germanAction_->setChecked(true);
    connect(germanAction_, &QAction::triggered, this,
            [this] { SetLanguage(QStringLiteral("de")); });
    connect(englishAction_, &QAction::triggered, this,
            [this] { SetLanguage(QStringLiteral("en")); });

    helpMenu_ = menuBar()->addMenu(QString());
    howToAction_ = helpMenu_->addAction(QString(), this, &TForm1::ShowHowTo);
    howToAction_->setShortcut(QKeySequence::HelpContents);
    aboutAction_ = helpMenu_->addAction(QString(), this, &TForm1::ShowAbout);
    RetranslateMenus();
}

void TForm1::RetranslateMenus() {
    fileMenu_->setTitle(tr("&Datei"));
    openAction_->setText(tr("Ö&ffnen …"));
    saveAction_->setText(tr("&Speichern"));
    saveAsAction_->setText(tr("Speichern &unter …"));
    quitAction_->setText(tr("&Beenden"));
    exportAction_->setText(tr("Bild &exportieren …"));
    tikzAction_->setText(tr("Als &TikZ kopieren"));
    worksheetAction_->setText(tr("&Arbeitsblatt (PDF) …"));
    printAction_->setText(tr("&Drucken …"));
    previewAction_->setText(tr("Druck&vorschau …"));
    editMenu_->setTitle(tr("&Bearbeiten"));
    copyAction_->setText(tr("Bild &kopieren"));
    resetAction_->setText(tr("&Alle Sperren aufheben"));
    diagonalAction_->setText(tr("&Diagonalschritte"));
    viewMenu_->setTitle(tr("&Ansicht"));
    languageMenu_->setTitle(tr("&Sprache"));
    presentationAction_->setText(tr("&Präsentation"));
    numbersAction_->setText(tr("&Zahlen anzeigen"));
    numbersMenu_->setTitle(tr("Za&hlen"));
    fromStartAction_->setText(tr("Wege vom &Start"));
    toGoalAction_->setText(tr("Wege zum &Ziel"));
    throughAction_->setText(tr("Wege &hindurch"));
    stepAction_->setText(tr("Schritt für Schri&tt"));
    remaindersAction_->setText(tr("&Reste modulo k"));
    modulusMenu_->setTitle(tr("&Modul k"));
    heatAction_->setText(tr("&Wärmebild"));
    inclusionAction_->setText(tr("&Ein- und Ausschluss"));
    pathAction_->setText(tr("Weg &Nr. …"));
    bottleneckAction_->setText(tr("En&gpass zeigen"));
    blockBottleneckAction_->setText(tr("Eng&pass sperren"));
    helpMenu_->setTitle(tr("&Hilfe"));
    howToAction_->setText(tr("&Bedienung"));
    aboutAction_->setText(tr("Über &Trassola"));
    UpdateUndoTexts();
}

void TForm1::UpdateFamilyCaptions() {
    const bool diagonals = diagonalAction_->isChecked();
    ui->RadioButton1->setText(FamilyName(trassola::FamilyOf(diagonals, false)));
    ui->RadioButton2->setText(FamilyName(trassola::FamilyOf(diagonals, true)));
}

void TForm1::UpdateUndoTexts() {
    const QUndoStack *stack = model_.UndoStack();
    undoAction_->setText(stack->canUndo() ? tr("&Rückgängig: %1").arg(stack->undoText())
                                          : tr("&Rückgängig"));
    redoAction_->setText(stack->canRedo() ? tr("&Wiederholen: %1").arg(stack->redoText())
                                          : tr("&Wiederholen"));
}

void TForm1::UpdateTitle() {
    setWindowFilePath(filePath_);
    setWindowTitle(filePath_.isEmpty()
                       ? QStringLiteral("Trassola")
                       : QStringLiteral("%1[*] – Trassola")
                             .arg(FileNames::Shown(QFileInfo(filePath_).fileName())));
    // Only a grid with a file shows the mark (the title's placeholder); one without a
    // file closes without asking, so there is nothing to mark.
    setWindowModified(!filePath_.isEmpty() && !model_.UndoStack()->isClean());
}

void TForm1::showEvent(QShowEvent *event) {
    // Qt also sends (spontaneous) show events when the window is restored from being
    // minimised; only a real showing starts afresh.
    if (!event->spontaneous()) {
        FormShow();
        // The window system's frame is known only once the window is shown.
        QTimer::singleShot(0, this, &TForm1::PlaceOnScreen);
    }
    QMainWindow::showEvent(event);
}

void TForm1::closeEvent(QCloseEvent *event) {
    if (MaybeSave()) {
        // The tool windows go with the window; closing stops the stepping's animation.
        for (QDialog *tool :
             std::initializer_list<QDialog *>{stepWindow_, inclusionWindow_, pathWindow_}) {
            if (tool != nullptr) {
                tool->close();
            }
        }
        event->accept();
    } else {
        event->ignore();
    }
}

void TForm1::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange) {
        FitLabels();
    } else if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        model_.Retranslate();
        RetranslateMenus();
        UpdateFamilyCaptions();
        if (stepWindow_ != nullptr) {
            stepWindow_->Retranslate();
        }
        if (inclusionWindow_ != nullptr) {
            inclusionWindow_->Retranslate();
        }
        if (pathWindow_ != nullptr) {
            pathWindow_->Retranslate();
        }
        UpdateTitle();
        FitLabels();
        PaintBox1Paint();
    }
    QMainWindow::changeEvent(event);
}

void TForm1::SetLanguage(const QString &language) {
    if (language == language_) {
        return;
    }
    RemoveTranslators(translators_);
    language_ = language;
    translators_ = InstallTranslators(language);
    (language == u"de" ? germanAction_ : englishAction_)->setChecked(true);
    // Removing or installing a translator posts every widget a LanguageChange; the whole
    // window shows the new language when this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void TForm1::PlaceOnScreen() {
    const QScreen *screen = this->screen();
    if (screen == nullptr) {
        return;
    }
    const QRect available = screen->availableGeometry();
    const QRect client = geometry();
    const QRect frame = frameGeometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    if (isVisible() && available.contains(frame)) {
        return; // shown where it fits: the user may have moved it
    }
    const QSize framed = size().grownBy(margins);
    // Along each axis: centred where it fits, else from the available area's start.
    const auto start = [](int from, int length, int room) {
        return length <= room ? from + (room - length) / 2 : from;
    };
    const QPoint frameTopLeft(start(available.left(), framed.width(), available.width()),
                              start(available.top(), framed.height(), available.height()));
    setGeometry(QRect(frameTopLeft + QPoint(margins.left(), margins.top()), size()));
}

void TForm1::FitLabels() {
    // Each fixed label may grow right and down up to its neighbours: the spinners at
    // x = 104, the panel's edge, "Zurücksetzen" at y = 280. A font whose text needs more
    // than that (wide line spacing) is set smaller for that label alone.
    struct Room {
        QLabel *label;
        QRect stored;
        int right;
        int bottom;
    };
    static const QRect Label2Stored(24, 28, 66, 16), Label3Stored(24, 60, 66, 16),
        Label4Stored(16, 104, 98, 16), Label7Stored(24, 200, 139, 64);
    constexpr int SmallestPixelSize = 9;
    for (const Room &room :
         {Room{ui->Label2, Label2Stored, 102, 50}, Room{ui->Label3, Label3Stored, 102, 82},
          Room{ui->Label4, Label4Stored, 182, 126}, Room{ui->Label7, Label7Stored, 182, 278}}) {
        QLabel *label = room.label;
        const QSize space(room.right - room.stored.left(), room.bottom - room.stored.top());
        label->setFont(QFont()); // the form's font again
        QFont font = label->font();
        QSize needed;
        for (;;) {
            needed =
                QFontMetrics(font)
                    .boundingRect(QRect(QPoint(0, 0), space),
                                  int(label->alignment()) | Qt::TextShowMnemonic, label->text())
                    .size();
            const int pixelSize =
                font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
            if ((needed.width() <= space.width() && needed.height() <= space.height()) ||
                pixelSize <= SmallestPixelSize) {
                break;
            }
            font.setPixelSize(pixelSize - 1);
        }
        if (font != label->font()) {
            label->setFont(font);
        }
        label->setGeometry(
            QRect(room.stored.topLeft(), room.stored.size().expandedTo(needed).boundedTo(space)));
    }
}

void TForm1::FormShow() {
    trassola::GridState start;
    start.family = trassola::FamilyOf(diagonalAction_->isChecked(), ui->RadioButton2->isChecked());
    // Show the size that is in use, also when the window is shown again after a hide.
    for (SpinEdit *spinner : {ui->SpinEdit1, ui->SpinEdit2}) {
        const QSignalBlocker quiet(spinner);
        spinner->setMaximum(trassola::MaxSize);
        spinner->setValue(4);
    }
    const QSignalBlocker quiet(&model_);
    model_.Restart(start);
    randomPath_.clear();
    filePath_.clear();
    UpdateTitle();
    PaintBox1Paint();
}

void TForm1::ModelChanged(GridModel::Changes what) {
    const trassola::Lattice &lattice = model_.Lattice();
    // The controls show the model; their own signals stay quiet, since the change is done.
    // A spinner whose text already reads as the size in use (a typed 30 at 25) keeps it.
    if (what & GridModel::Size) {
        for (auto [spinner, size] : {std::pair{ui->SpinEdit1, lattice.SizeX()},
                                     std::pair{ui->SpinEdit2, lattice.SizeY()}}) {
            if (std::clamp(spinner->value(), trassola::MinSize, trassola::MaxSize) != size) {
                const QSignalBlocker quiet(spinner);
                spinner->setValue(size);
            }
        }
    }
    if (what & GridModel::Family) {
        QRadioButton *checked = lattice.Bounded() ? ui->RadioButton2 : ui->RadioButton1;
        const QSignalBlocker quiet1(ui->RadioButton1);
        const QSignalBlocker quiet2(ui->RadioButton2);
        checked->setChecked(true);
        (lattice.Bounded() ? ui->RadioButton1 : ui->RadioButton2)->setChecked(false);
        const QSignalBlocker quiet3(diagonalAction_);
        diagonalAction_->setChecked(lattice.Diagonals());
        UpdateFamilyCaptions();
    }
    randomPath_.clear();
    // Stepping starts again on the changed grid.
    stepsStale_ = true;
    PaintBox1Paint();
}

void TForm1::SpinEdit1Change() {
    // A typed value outside 1..25 is clamped at once; the spinner itself sets it back
    // when it loses the focus. The digits of one typed number make one undo step.
    const auto *spinner = qobject_cast<const SpinEdit *>(sender());
    quint64 mergeKey = 0;
    if (spinner != nullptr && spinner->hasFocus()) {
        mergeKey = (quint64{spinner == ui->SpinEdit1 ? 1u : 2u} << 32) | spinner->EditSession();
    }
    if (!model_.SetSize(ui->SpinEdit1->value(), ui->SpinEdit2->value(), mergeKey)) {
        PaintBox1Paint();
    }
}

void TForm1::Button2Click() {
    if (!model_.Reset()) {
        randomPath_.clear();
        PaintBox1Paint();
    }
}

void TForm1::PaintBox1Paint() {
    Button1Click();
    UpdateViews();
    DrawLattice();
    ShowCrossingInfo();
    DescribeForAccessibility();
    UpdatePresentation();
}

void TForm1::StartPresentation() {
    if (presentation_ == nullptr) {
        presentation_ = new PresentationView(this);
        presentation_->setAttribute(Qt::WA_DeleteOnClose);
        presentation_->setWindowTitle(QStringLiteral("Trassola"));
        connect(presentation_, &PresentationView::toggleRequested, this, &TForm1::ToggleCrossing);
        connect(presentation_, &PresentationView::closed, this, [this] {
            presentation_ = nullptr;
            activateWindow();
        });
        UpdatePresentation();
    }
    presentation_->showFullScreen();
    presentation_->activateWindow();
    presentation_->setFocus();
}

void TForm1::UpdatePresentation() {
    if (presentation_ != nullptr) {
        presentation_->SetScene(ExportScene(), ui->Label1->text());
    }
}

void TForm1::Button1Click() {
    // The model has counted already: it counts after every change.
    ui->Label1->setText(QString::number(model_.Lattice().GoalPaths()));
    ui->Label1->adjustSize();
}

void TForm1::DrawLattice() {
    std::optional<trassola::CrossingIndex> ring;
    if (ui->PaintBox1->FocusVisible()) {
        ring = CursorCrossing();
    }
    const scene::Scene scene = ViewScene(ring);
    ui->PaintBox1->Draw([&scene](QImage &surface) { DrawScene(scene, surface); });
}

scene::Scene TForm1::ViewScene(std::optional<trassola::CrossingIndex> ring) const {
    const trassola::Lattice &lattice = model_.Lattice();
    scene::Scene scene = scene::Build(lattice, scene::Overlay{randomPath_, ring});
    if (remaindersAction_->isChecked()) {
        scene::AddRemainders(lattice, scene, modulus_);
    }
    if (heatAction_->isChecked()) {
        scene::AddHeat(lattice, scene);
    }
    if (inclusionWindow_ != nullptr && inclusionWindow_->isVisible()) {
        for (const trassola::CrossingIndex c : inclusionWindow_->SelectedBlocks()) {
            scene.highlights.push_back(scene::Highlight{c, scene::TermColour});
        }
    }
    for (const trassola::CrossingIndex c : bottleneck_) {
        scene.highlights.push_back(scene::Highlight{c, scene::CutColour});
    }
    if (stepWindow_ != nullptr && stepWindow_->isVisible()) {
        scene::AddStep(scene, stepWindow_->Steps(), stepWindow_->Index());
    } else if (numbersAction_->isChecked()) {
        scene::AddNumbers(lattice, scene,
                          toGoalAction_->isChecked()    ? scene::NumberKind::ToGoal
                          : throughAction_->isChecked() ? scene::NumberKind::Through
                                                        : scene::NumberKind::FromStart);
    }
    return scene;
}

void TForm1::UpdateViews() {
    const trassola::Lattice &lattice = model_.Lattice();
    if (stepWindow_ != nullptr && stepWindow_->isVisible() && stepsStale_) {
        stepWindow_->SetSteps(trassola::CountingSteps(lattice));
    }
    stepsStale_ = false;
    if (inclusionWindow_ != nullptr && inclusionWindow_->isVisible()) {
        inclusionWindow_->SetExpansion(trassola::ExpandBlocks(lattice), lattice.GoalPaths());
    }
    if (pathWindow_ != nullptr && pathWindow_->isVisible()) {
        pathWindow_->Follow(&lattice, randomPath_);
    }
    bottleneck_.clear();
    bool cuttable = false;
    if (bottleneckAction_->isChecked()) {
        const trassola::Bottleneck cut = trassola::FindBottleneck(lattice);
        switch (cut.kind) {
        case trassola::Bottleneck::Cut:
            bottleneck_ = cut.crossings;
            cuttable = true;
            bottleneckLabel_->setText(
                bottleneck_.size() == 1
                    ? tr("Engpass: mindestens 1 Sperre nötig")
                    : tr("Engpass: mindestens %1 Sperren nötig").arg(bottleneck_.size()));
            break;
        case trassola::Bottleneck::Adjacent:
            bottleneckLabel_->setText(
                tr("Engpass: Start und Ziel liegen einen Schritt auseinander; keine Sperre "
                   "trennt sie."));
            break;
        case trassola::Bottleneck::NoPaths:
            bottleneckLabel_->setText(tr("Engpass: Es gibt keinen Weg mehr."));
            break;
        }
    }
    bottleneckLabel_->setVisible(bottleneckAction_->isChecked());
    blockBottleneckAction_->setEnabled(cuttable || !bottleneckAction_->isChecked());
    legend_->SetModulus(remaindersAction_->isChecked() ? modulus_ : 0);
    legend_->SetHeatTotal(heatAction_->isChecked() ? lattice.GoalPaths() : -1);
}

namespace {

// A tool window opens beside the main window, to its right where the screen has room,
// else to its left, when it is first made.
void PlaceBeside(QWidget *tool, const QWidget *window) {
    tool->adjustSize();
    const QRect frame = window->frameGeometry();
    const QScreen *screen = window->screen();
    const QRect available = screen != nullptr ? screen->availableGeometry() : QRect();
    QPoint at(frame.right() + 8, frame.top());
    if (available.isValid() && at.x() + tool->width() > available.right()) {
        at.setX(std::max(available.left(), frame.left() - tool->width() - 8));
    }
    tool->move(at);
}

} // namespace

void TForm1::Present(QDialog *tool) {
    tool->show();
    tool->raise();
    tool->activateWindow();
    PaintBox1Paint();
}

void TForm1::StartStepping() {
    if (stepWindow_ == nullptr) {
        stepWindow_ = new StepWindow(this);
        connect(stepWindow_, &StepWindow::stepChanged, this, &TForm1::PaintBox1Paint);
        connect(stepWindow_, &QDialog::finished, this, &TForm1::PaintBox1Paint);
        PlaceBeside(stepWindow_, this);
    }
    stepWindow_->SetSteps(trassola::CountingSteps(model_.Lattice()));
    Present(stepWindow_);
}

void TForm1::ShowPathWindow() {
    if (pathWindow_ == nullptr) {
        pathWindow_ = new PathWindow(this);
        connect(pathWindow_, &PathWindow::pathChosen, this,
                [this](const std::vector<trassola::CrossingIndex> &crossings) {
                    randomPath_ = crossings;
                    PaintBox1Paint();
                });
        PlaceBeside(pathWindow_, this);
    }
    Present(pathWindow_);
}

void TForm1::BlockBottleneck() {
    const trassola::Bottleneck cut = trassola::FindBottleneck(model_.Lattice());
    if (cut.kind == trassola::Bottleneck::Cut) {
        model_.BlockAll(cut.crossings);
    } else {
        QApplication::beep();
    }
}

void TForm1::ShowInclusionExclusion() {
    if (inclusionWindow_ == nullptr) {
        inclusionWindow_ = new InclusionWindow(this);
        connect(inclusionWindow_, &InclusionWindow::termSelected, this, &TForm1::PaintBox1Paint);
        connect(inclusionWindow_, &QDialog::finished, this, &TForm1::PaintBox1Paint);
        PlaceBeside(inclusionWindow_, this);
    }
    Present(inclusionWindow_);
}

QString TForm1::SegmentInfo(QPoint position) const {
    const trassola::Lattice &lattice = model_.Lattice();
    const QSize area = ui->PaintBox1->size();
    const trassola::Geometry geometry(area.width(), area.height(), lattice.SizeX(),
                                      lattice.SizeY());
    const trassola::PixelPoint origin = geometry.CrossingPixel(0, 0);
    const double cellWidth = geometry.CellWidth();
    const double cellHeight = geometry.CellHeight();
    if (cellWidth <= 0 || cellHeight <= 0) {
        return {};
    }
    // In cells from the start, y upwards.
    const double u = (position.x() - origin.x) / cellWidth;
    const double v = (origin.y - position.y()) / cellHeight;
    const auto distanceToSegment = [u, v](double ax, double ay, double bx, double by) {
        const double dx = bx - ax;
        const double dy = by - ay;
        const double t =
            std::clamp(((u - ax) * dx + (v - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        return std::hypot(u - ax - t * dx, v - ay - t * dy);
    };
    if (std::hypot(u - std::round(u), v - std::round(v)) < 0.3) {
        return {}; // near a crossing
    }
    const int x = static_cast<int>(std::floor(u));
    const int y = static_cast<int>(std::floor(v));
    double best = 0.2; // farther than this from every segment: none
    std::optional<std::pair<trassola::CrossingIndex, trassola::CrossingIndex>> found;
    for (const auto &[a, b] :
         {std::pair{trassola::CrossingIndex{x, y}, trassola::CrossingIndex{x + 1, y}},
          std::pair{trassola::CrossingIndex{x, y}, trassola::CrossingIndex{x, y + 1}},
          std::pair{trassola::CrossingIndex{x, y}, trassola::CrossingIndex{x + 1, y + 1}},
          std::pair{trassola::CrossingIndex{x + 1, y}, trassola::CrossingIndex{x + 1, y + 1}},
          std::pair{trassola::CrossingIndex{x, y + 1}, trassola::CrossingIndex{x + 1, y + 1}}}) {
        const bool diagonal = a.x != b.x && a.y != b.y;
        if (!lattice.InFamily(a.x, a.y) || !lattice.InFamily(b.x, b.y) ||
            (diagonal && !lattice.Diagonals())) {
            continue;
        }
        const double d = distanceToSegment(a.x, a.y, b.x, b.y);
        if (d < best) {
            best = d;
            found = std::pair{a, b};
        }
    }
    if (!found) {
        return {};
    }
    const auto [a, b] = *found;
    const QLocale locale = Locale();
    return tr("Strecke (%1, %2)–(%3, %4): %5 von %6 Wegen")
        .arg(a.x)
        .arg(a.y)
        .arg(b.x)
        .arg(b.y)
        .arg(locale.toString(static_cast<qlonglong>(trassola::PathsAlong(lattice, a, b))),
             locale.toString(static_cast<qlonglong>(lattice.GoalPaths())));
}

void TForm1::PaintBox1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPoint position) {
    pointer_ = position;
    keyboardDrives_ = false;
    // Every button and modifier toggles alike. A click that maps outside the table (in
    // the outer margins) is ignored; one inside the table but outside the grid flips that
    // hidden crossing, which shows once the grid grows over it.
    const std::optional<trassola::CrossingIndex> crossing = CrossingUnder(position);
    if (!crossing) {
        ShowCrossingInfo();
        return;
    }
    ToggleCrossing(*crossing);
}

void TForm1::ToggleCrossing(trassola::CrossingIndex crossing) {
    // The keyboard goes on from the crossing last toggled.
    if (model_.Lattice().InGrid(crossing.x, crossing.y)) {
        cursor_ = crossing;
    }
    model_.Toggle(crossing);
}

trassola::CrossingIndex TForm1::CursorCrossing() const {
    const trassola::Lattice &lattice = model_.Lattice();
    return trassola::RingWithin(cursor_, lattice.SizeX(), lattice.SizeY(), lattice.Bounded());
}

void TForm1::PaintBox1KeyDown(QKeyEvent *event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return;
    }
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept();
        keyboardDrives_ = true;
        ToggleCrossing(CursorCrossing());
        return;
    }
    const std::optional<QPoint> step = RingStep(key);
    if (!step) {
        return;
    }
    event->accept();
    keyboardDrives_ = true;
    const trassola::Lattice &lattice = model_.Lattice();
    cursor_ = trassola::RingStepped(cursor_, step->x(), step->y(), lattice.SizeX(), lattice.SizeY(),
                                    lattice.Bounded());
    PaintBox1Paint();
}

void TForm1::Button3Click() {
    // The count is current: the model counts after every change.
    if (model_.Lattice().GoalPaths() == 0) {
        return;
    }
    randomPath_ = trassola::RandomPath(model_.Lattice(), *random_);
    PaintBox1Paint();
}

void TForm1::CopyPicture() {
    QGuiApplication::clipboard()->setImage(PaintScene(ExportScene(), ui->PaintBox1->size()));
}

scene::Scene TForm1::ExportScene() const {
    return ViewScene(std::nullopt);
}

QString TForm1::Caption() const {
    const trassola::Lattice &lattice = model_.Lattice();
    return tr("%1, %2 × %3: %4 Wege")
        .arg(FamilyName(lattice.family))
        .arg(lattice.SizeX())
        .arg(lattice.SizeY())
        .arg(lattice.GoalPaths());
}

bool TForm1::ExportPicture(const QString &path, int pngSide) {
    const std::optional<exporter::Format> format = exporter::FormatOf(path);
    QString reason;
    bool written = false;
    if (!format) {
        reason = tr("Die Endung muss .png, .svg oder .pdf sein.");
    } else if (*format == exporter::Format::Png) {
        written = exporter::WritePng(ExportScene(), path, pngSide, &reason);
    } else if (*format == exporter::Format::Svg) {
        written = exporter::WriteSvg(ExportScene(), path, &reason);
    } else {
        written = exporter::WritePdf(ExportScene(), path, Caption(), &reason);
    }
    if (!written) {
        QMessageBox::warning(this, tr("Bild exportieren"),
                             tr("Die Datei „%1“ lässt sich nicht schreiben.\n%2")
                                 .arg(FileNames::Shown(path), reason));
    }
    return written;
}

void TForm1::ExportWithDialog() {
    QFileDialog dialog(this, tr("Bild exportieren"), QString(),
                       tr("PNG-Bild (*.png);;SVG-Grafik (*.svg);;PDF-Dokument (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.selectFile(DefaultFileName() + QStringLiteral(".png"));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &filter) {
        dialog.setDefaultSuffix(filter.section(QStringLiteral("*."), 1).left(3));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = dialog.selectedFiles().constFirst();
    int side = exporter::DefaultPngSide;
    if (exporter::FormatOf(path) == exporter::Format::Png) {
        PngSizeDialog ask(exporter::DefaultPngSide, Locale(), this);
        if (ask.exec() != QDialog::Accepted || !ask.Side()) {
            return;
        }
        side = *ask.Side();
    }
    ExportPicture(path, side);
}

QString TForm1::DefaultFileName() const {
    const trassola::Lattice &lattice = model_.Lattice();
    const QString name = FileNames::Safe(QStringLiteral("%1 %2x%3")
                                             .arg(FamilyName(lattice.family))
                                             .arg(lattice.SizeX())
                                             .arg(lattice.SizeY()));
    return name.isEmpty() ? QStringLiteral("Trassola") : name;
}

QLocale TForm1::Locale() const {
    return QLocale(language_ == u"de" ? QLocale::German : QLocale::English);
}

void TForm1::Print() {
    QPrinter printer(QPrinter::HighResolution);
    // The print dialog offers the document's name as the file name for printing to a file.
    printer.setDocName(DefaultFileName());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    PrintAccepted(printer);
}

void TForm1::PrintAccepted(QPrinter &printer) {
    // Printing to a file goes through the same atomic write as every export; the printer
    // would write the file itself, losing an older one on a full disk.
    if (const QString path = printer.outputFileName();
        printer.outputFormat() == QPrinter::PdfFormat && !path.isEmpty()) {
        QString reason;
        if (!exporter::WritePdf(ExportScene(), path, Caption(), printer.pageLayout(),
                                printer.resolution(), &reason)) {
            QMessageBox::warning(this, tr("Drucken"),
                                 tr("Die Datei „%1“ lässt sich nicht schreiben.\n%2")
                                     .arg(FileNames::Shown(path), reason));
        }
        return;
    }
    if (!PrintTo(printer)) {
        QMessageBox::warning(this, tr("Drucken"),
                             tr("Der Drucker nimmt die Seite nicht an. Ist er bereit?"));
    }
}

bool TForm1::PrintTo(QPrinter &printer) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    exporter::PaintPage(ExportScene(), painter,
                        QRectF(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size()),
                        Caption());
    return painter.end();
}

void TForm1::PrintPreview() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(DefaultFileName());
    QPrintPreviewDialog preview(&printer, this);
    // The preview's own print button may print to a file as well.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter *target) { PrintAccepted(*target); });
    preview.exec();
}

bool TForm1::ExportWorksheet(const QString &path) {
    const trassola::Lattice &lattice = model_.Lattice();
    const scene::Scene task = scene::Build(lattice);
    scene::Scene answer = task;
    scene::AddCounts(lattice, answer);
    exporter::WorksheetTexts texts;
    texts.heading = tr("Wie viele Wege führen vom Start zum Ziel?");
    switch (lattice.family) {
    case trassola::Family::Delannoy:
        texts.rule = tr("Gezählt werden die Wege vom gelben Start zum grünen Ziel in Schritten "
                        "nach Osten, Norden und Nordosten, die keine rote Kreuzung betreten.");
        break;
    case trassola::Family::Schroeder:
        texts.rule = tr("Gezählt werden die Wege vom gelben Start zum grünen Ziel in Schritten "
                        "nach Osten, Norden und Nordosten, die keine rote Kreuzung betreten und "
                        "nie über die Diagonale steigen.");
        break;
    case trassola::Family::Grid:
        texts.rule = tr("Gezählt werden die Wege vom gelben Start zum grünen Ziel in Schritten "
                        "nach Osten und Norden, die keine rote Kreuzung betreten.");
        break;
    case trassola::Family::Dyck:
        texts.rule = tr("Gezählt werden die Wege vom gelben Start zum grünen Ziel in Schritten "
                        "nach Osten und Norden, die keine rote Kreuzung betreten und nie über "
                        "die Diagonale steigen.");
        break;
    }
    texts.answer = tr("Lösung: %1 Wege").arg(lattice.GoalPaths());
    texts.caption = tr("%1 × %2 Quadrate, %3")
                        .arg(lattice.SizeX())
                        .arg(lattice.SizeY())
                        .arg(FamilyName(lattice.family));
    QString reason;
    if (!exporter::WriteWorksheet(task, answer, texts, path, &reason)) {
        QMessageBox::warning(this, tr("Arbeitsblatt"),
                             tr("Die Datei „%1“ lässt sich nicht schreiben.\n%2")
                                 .arg(FileNames::Shown(path), reason));
        return false;
    }
    return true;
}

void TForm1::WorksheetWithDialog() {
    QFileDialog dialog(this, tr("Arbeitsblatt speichern"), QString(), tr("PDF-Dokument (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(DefaultFileName() + QStringLiteral(".pdf"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        ExportWorksheet(dialog.selectedFiles().constFirst());
    }
}

void TForm1::CopyTikZ() {
    QGuiApplication::clipboard()->setText(exporter::TikZ(ExportScene(), Caption()));
}

std::optional<trassola::CrossingIndex> TForm1::CrossingUnder(QPoint position) const {
    const QSize area = ui->PaintBox1->size();
    const trassola::Geometry geometry(area.width(), area.height(), model_.Lattice().SizeX(),
                                      model_.Lattice().SizeY());
    return geometry.CrossingAt(position.x(), position.y());
}

void TForm1::ShowCrossingInfo() {
    std::optional<trassola::CrossingIndex> shown;
    if (keyboardDrives_ && ui->PaintBox1->FocusVisible()) {
        shown = CursorCrossing();
    } else if (pointer_) {
        shown = CrossingUnder(*pointer_);
    }
    // The onward counts are current: the model makes them with the count.
    const trassola::Lattice &lattice = model_.Lattice();
    QString info;
    if (shown && lattice.InFamily(shown->x, shown->y)) {
        const int x = shown->x;
        const int y = shown->y;
        info = tr("Kreuzung (%1, %2)").arg(x).arg(y) + u'\n';
        if (!lattice.At(x, y).Open && !(x == 0 && y == 0)) {
            info +=
                tr("gesperrt") + u'\n' + tr("Freigeben: +%1 Wege").arg(lattice.GainIfFreed(x, y));
        } else {
            const qint64 through = lattice.PathsThrough(x, y);
            const qint64 total = lattice.GoalPaths();
            info += tr("Wege bis hierher: %1").arg(lattice.At(x, y).Paths) + u'\n' +
                    tr("Wege hindurch: %1 von %2").arg(through).arg(total);
            if (total > 0) {
                const QString share = Locale().toString(
                    100.0 * static_cast<double>(through) / static_cast<double>(total), 'f', 1);
                info += QStringLiteral(" (%1 %)").arg(share);
            }
        }
    }
    // With the heat map, a pointer near a segment (not near a crossing) names its figure.
    if (heatAction_->isChecked() && pointer_ && !keyboardDrives_) {
        if (const QString segment = SegmentInfo(*pointer_); !segment.isEmpty()) {
            info = segment;
        }
    }
    ui->Label5->setText(info);
}

void TForm1::DescribeForAccessibility() {
    const trassola::Lattice &lattice = model_.Lattice();
    ui->Label1->setAccessibleName(tr("Mögliche Wege: %1").arg(lattice.GoalPaths()));
    const trassola::CrossingIndex ring = CursorCrossing();
    ui->PaintBox1->setAccessibleDescription(
        tr("%1 × %2 Quadrate, %3; Auswahl (%4, %5)%6")
            .arg(lattice.SizeX())
            .arg(lattice.SizeY())
            .arg(FamilyName(lattice.family))
            .arg(ring.x)
            .arg(ring.y)
            .arg(lattice.At(ring.x, ring.y).Open ? QString() : tr(", gesperrt")));
}

bool TForm1::OpenFile(const QString &path) {
    QString reason;
    const std::optional<trassola::GridState> state = GridFile::Load(path, &reason);
    if (!state) {
        QMessageBox::warning(
            this, tr("Öffnen"),
            tr("Die Datei „%1“ lässt sich nicht öffnen.\n%2").arg(FileNames::Shown(path), reason));
        return false;
    }
    filePath_ = QFileInfo(path).absoluteFilePath();
    // The size first, so that the spinners' own change events find it in use.
    model_.Restart(*state);
    model_.UndoStack()->setClean();
    UpdateTitle();
    return true;
}

bool TForm1::SaveFile(const QString &path) {
    QString reason;
    if (!GridFile::Save(path, model_.State(), &reason)) {
        QMessageBox::warning(this, tr("Speichern"),
                             tr("Die Datei „%1“ lässt sich nicht speichern.\n%2\n"
                                "Das Gitter ist nicht gespeichert.")
                                 .arg(FileNames::Shown(path), reason));
        return false;
    }
    filePath_ = QFileInfo(path).absoluteFilePath();
    model_.UndoStack()->setClean();
    UpdateTitle();
    return true;
}

bool TForm1::MaybeSave() {
    if (filePath_.isEmpty() || model_.UndoStack()->isClean()) {
        return true;
    }
    QMessageBox box(QMessageBox::Question, tr("Trassola"),
                    tr("Das Gitter „%1“ wurde geändert. Änderungen speichern?")
                        .arg(FileNames::Shown(QFileInfo(filePath_).fileName())),
                    QMessageBox::NoButton, this);
    QPushButton *save = box.addButton(tr("&Speichern"), QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(tr("&Verwerfen"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(tr("&Abbrechen"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) {
        return SaveFile(filePath_);
    }
    return box.clickedButton() == discard;
}

void TForm1::OpenWithDialog() {
    if (!MaybeSave()) {
        return;
    }
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Gitter öffnen"), QFileInfo(filePath_).path(),
                                     tr("Trassola-Gitter (%1)").arg(FileFilter));
    if (!path.isEmpty()) {
        OpenFile(path);
    }
}

bool TForm1::SaveWithDialog() {
    QFileDialog dialog(this, tr("Gitter speichern unter"), filePath_,
                       tr("Trassola-Gitter (%1)").arg(FileFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("trassola"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    return SaveFile(dialog.selectedFiles().constFirst());
}

void TForm1::ShowHowTo() {
    QDialog dialog(this);
    dialog.setWindowTitle(tr("Bedienung"));
    auto *text = new QTextBrowser(&dialog);
    text->setObjectName(QStringLiteral("HowTo"));
    text->setOpenLinks(false);
    // The how-to in the interface language, the same Markdown as README.md's usage sections.
    QFile source(QStringLiteral(":/help/howto.%1.md").arg(language_));
    if (source.open(QIODevice::ReadOnly)) {
        text->setMarkdown(QString::fromUtf8(source.readAll()));
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(text);
    layout->addWidget(buttons);
    dialog.resize(640, 560);
    dialog.exec();
}

void TForm1::ShowAbout() {
    QMessageBox box(this);
    box.setWindowTitle(tr("Über Trassola"));
    box.setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
    box.setText(tr("<h3>Trassola %1</h3>"
                   "<p>Zählt die Wege vom Start zum Ziel um gesperrte Kreuzungen herum: "
                   "Delannoy- und Schröder-Wege in Schritten nach Osten, Norden und "
                   "Nordosten, Gitterwege und Dyck-Wege ohne Diagonalschritte, nur nach "
                   "Osten und Norden. Schröder- und Dyck-Wege steigen nie über die "
                   "Diagonale.</p>"
                   "<p>Freie Software unter der GNU General Public License, Version 3 "
                   "oder später.</p>")
                    .arg(QCoreApplication::applicationVersion()));
    box.exec();
}
