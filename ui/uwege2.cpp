// SPDX-License-Identifier: GPL-3.0-or-later
#include "uwege2.h"

#include "ui_uwege2.h"

#include "bottleneck.h"
#include "countpanel.h"
#include "filecommands.h"
#include "filenames.h"
#include "formlayout.h"
#include "helpdialogs.h"
#include "labelfit.h"
#include "latticecommands.h"
#include "latticepicture.h"
#include "lessonscene.h"
#include "linkqrdialog.h"
#include "mainactions.h"
#include "markerletters.h"
#include "outputcommands.h"
#include "pathrank.h"
#include "presentationview.h"
#include "presenter.h"
#include "randompath.h"
#include "randomsource.h"
#include "toolwindows.h"
#include "windowplacement.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QMenuBar>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>

namespace trassola::ui {

namespace {

// The form's font families: Verdana, and DejaVu Sans where Verdana is not installed (what
// fontconfig gives for Verdana too). A first family that is not installed would make Qt
// search fontconfig's fallbacks for it at start-up, before the first frame.
QStringList FormFamilies() {
    const QString verdana = QStringLiteral("Verdana");
    const QStringList installed = QFontDatabase::families();
    // A family installed from several foundries is listed as "Verdana [Foundry]".
    const bool hasVerdana =
        std::any_of(installed.begin(), installed.end(), [&](const QString &name) {
            return name.compare(verdana, Qt::CaseInsensitive) == 0 ||
                   name.startsWith(verdana + QStringLiteral(" ["), Qt::CaseInsensitive);
        });
    const QString dejaVu = QStringLiteral("DejaVu Sans");
    return hasVerdana ? QStringList{verdana, dejaVu} : QStringList{dejaVu};
}

} // namespace

// Every change the user makes becomes an edit of the model, and every change of the model
// (an edit, an undo, a redo, an opened file), which the model has counted before it tells,
// ends in one refresh, PaintBox1Paint: it shows the count through Button1Click and draws
// the whole lattice afresh into the drawing area, which keeps the picture and shows it at
// every paint event without asking again. The figures of the crossing under the pointer,
// the random path and the keyboard's ring follow in the same refresh; a change of size,
// family or blocks drops the random path.

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::TForm1>())
    , random_(std::make_unique<RandomSource>()) {
    ui->setupUi(this);
    // Closed by its close button, and maximised for a projector by its maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMaximizeButtonHint);

    // The form's font: Verdana at 13 pixels, DejaVu Sans where Verdana is not installed.
    QFont formFont(FormFamilies());
    formFont.setPixelSize(13);
    setFont(formFont);
    // The menus keep the desktop's own font.
    menuBar()->setFont(QApplication::font(menuBar()));

    actions_ = new MainActions(menuBar(), model_.UndoStack(), this);
    files_ = new FileCommands(this, document_);
    outputs_ = new OutputCommands(
        this, model_,
        {[this] { return ExportScene(); }, [this] { return languages_.Locale(); },
         [this] { return languages_.Numbers(); }, [this] { return ui->PaintBox1->size(); },
         [this] { return actions_->hideAnswer->isChecked(); }});
    tools_ = new ToolWindows(this);
    lattice_ = std::make_unique<LatticeCommands>(
        model_, *tools_, input_,
        LatticeCommands::Window{[this] { PaintBox1Paint(); },
                                [this] { panel_->ShowCrossingInfo(); }});
    presenter_ = std::make_unique<Presenter>(
        this, model_, *tools_, *actions_, *lattice_,
        Presenter::Sources{[this] { return ExportScene(); }, [this] { return ui->Label4->text(); },
                           [this] { return languages_.Numbers(); }});
    WireActions();
    panel_ = std::make_unique<CountPanel>(
        CountPanel::Controls{ui->Panel1, ui->Label1, ui->Label7, ui->Label5, ui->PaintBox1}, model_,
        *actions_, languages_, input_, *lattice_);
    // The stored layout's 784 × 600 lie below the menu bar.
    // The stored size; the window grows from it, and shrinks to a small screen with the
    // panel scrolling (FormLayout).
    layout_ = new FormLayout(ui->CentralWidget, ui->Panel1, ui->PaintBox1);
    resize(784, 600 + menuBar()->sizeHint().height());
    // Its minimum follows from the central widget's (FormLayout) and the panels docked.
    FitLabels();
    WindowPlacement::OnScreen(this);

    connect(&model_, &model::GridModel::changed, this, &TForm1::ModelChanged);
    connect(&document_, &model::Document::changed, this, &TForm1::UpdateTitle);
    connect(ui->SpinEdit1, &SpinEdit::changed, this, &TForm1::SpinEdit1Change);
    connect(ui->SpinEdit2, &SpinEdit::changed, this, &TForm1::SpinEdit1Change);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    // A radio button counts as clicked when it becomes the checked one.
    for (QRadioButton *button : {ui->RadioButton1, ui->RadioButton2}) {
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) {
                SetFamily();
            }
        });
    }
    connect(ui->Button3, &QPushButton::clicked, this, &TForm1::Button3Click);

    connect(ui->PaintBox1, &PaintBox::mouseDown, this, &TForm1::PaintBox1MouseDown);
    connect(ui->PaintBox1, &PaintBox::mouseMove, this, [this](QPoint position) {
        input_.PointerAt(position);
        panel_->ShowCrossingInfo();
    });
    connect(ui->PaintBox1, &PaintBox::mouseLeave, this, [this] {
        input_.PointerLeft();
        panel_->ShowCrossingInfo();
    });
    ui->PaintBox1->SetKeyHandler([this](QKeyEvent *event) { PaintBox1KeyDown(event); });
    // The area's own requests draw afresh what it shows; none of them counts or changes
    // the panel, except that the ring appearing hands the figures to the keyboard.
    connect(ui->PaintBox1, &PaintBox::resized, this, &TForm1::DrawLattice);
    connect(ui->PaintBox1, &PaintBox::focusVisibleChanged, this, [this](bool ring) {
        if (ring) {
            input_.SetKeyboardDrives();
            panel_->ShowCrossingInfo();
        }
        DrawLattice();
    });
    connect(tools_, &ToolWindows::changed, this, &TForm1::PaintBox1Paint);
    connect(tools_, &ToolWindows::pathChosen, this, &TForm1::ChoosePath);
    connect(tools_, &ToolWindows::fieldAsked, &model_, &model::GridModel::Set);
    ui->Label1->installEventFilter(this);
    UpdateTitle();
}

void TForm1::ChoosePath(const std::vector<trassola::CrossingIndex> &crossings) {
    const std::optional<std::vector<trassola::Step>> steps = trassola::StepsOf(crossings);
    const bool whole =
        steps && trassola::CheckWord(model_.Lattice(), *steps).problem == trassola::WordCheck::None;
    drawnSoFar_ = whole ? std::vector<trassola::CrossingIndex>{} : crossings;
    // The keyboard goes on from the end of the path being drawn.
    if (tools_->DrawingPath() != nullptr && !crossings.empty()) {
        input_.PlaceRing(crossings.back(), lattice_->Grid());
    }
    if (!model_.ShowPath(whole ? *steps : std::vector<trassola::Step>{})) {
        PaintBox1Paint();
    }
}

bool TForm1::eventFilter(QObject *watched, QEvent *event) {
    if (watched == ui->Label1 && event->type() == QEvent::MouseButtonPress &&
        actions_->hideAnswer->isChecked()) {
        actions_->hideAnswer->trigger();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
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
    document_.disconnect(this);
}

void TForm1::WireActions() {
    const MainActions &a = *actions_;
    connect(a.open, &QAction::triggered, files_, &FileCommands::OpenWithDialog);
    connect(a.save, &QAction::triggered, files_, qOverload<>(&FileCommands::Save));
    connect(a.saveAs, &QAction::triggered, files_, &FileCommands::SaveWithDialog);
    connect(a.exportPicture, &QAction::triggered, outputs_, &OutputCommands::ExportWithDialog);
    connect(a.worksheet, &QAction::triggered, outputs_, &OutputCommands::WorksheetWithDialog);
    connect(a.tikz, &QAction::triggered, outputs_, &OutputCommands::CopyTikZ);
    connect(a.linkQr, &QAction::triggered, this, &TForm1::ShowLinkQr);
    connect(a.print, &QAction::triggered, outputs_, &OutputCommands::Print);
    connect(a.preview, &QAction::triggered, outputs_, &OutputCommands::PrintPreview);
    connect(a.quit, &QAction::triggered, this, &QWidget::close);
    connect(a.copy, &QAction::triggered, outputs_, &OutputCommands::CopyPicture);
    connect(a.reset, &QAction::triggered, this, &TForm1::Button2Click);
    connect(a.blockBottleneck, &QAction::triggered, this, &TForm1::BlockBottleneck);
    connect(a.diagonals, &QAction::toggled, this, &TForm1::SetFamily);
    connect(a.presentation, &QAction::triggered, this, [this] { presenter_->Start(); });
    // In the presentation the step window waits behind it, which stays in front and steps by
    // its keys; the other tools open over it (ToolWindows::SetStage).
    // Asked for again, step by step starts at its first step; each takes the keyboard.
    connect(a.stepping, &QAction::triggered, this, [this] {
        if (!model_.Set(trassola::Field::Steps, 1)) {
            model_.Set(trassola::Field::StepShown, 0);
            tools_->Raise(trassola::Field::Steps);
        }
    });
    connect(a.inclusion, &QAction::triggered, this, [this] {
        if (!model_.Set(trassola::Field::Inclusion, 1)) {
            tools_->Raise(trassola::Field::Inclusion);
        }
    });
    connect(a.paths, &QAction::triggered, tools_, &ToolWindows::ShowPaths);
    connect(a.howTo, &QAction::triggered, this,
            [this] { HelpDialogs::ShowHowTo(this, languages_.Current()); });
    connect(a.about, &QAction::triggered, this, [this] { HelpDialogs::ShowAbout(this); });
    connect(actions_, &MainActions::fieldChosen, &model_, &model::GridModel::Set);
    connect(actions_, &MainActions::languageChosen, this, &TForm1::SetLanguage);
}

const std::vector<trassola::CrossingIndex> &TForm1::BottleneckShown() const {
    return panel_->Cut();
}
PresentationView *TForm1::Presentation() const {
    return presenter_->View();
}
StepWindow *TForm1::Stepping() const {
    return tools_->Stepping();
}
InclusionWindow *TForm1::Inclusion() const {
    return tools_->Inclusion();
}
PathWindow *TForm1::Paths() const {
    return tools_->Paths();
}
DistributionWindow *TForm1::Distribution() const {
    return tools_->Distribution();
}
bool TForm1::OpenFile(const QString &path) {
    return files_->Open(path);
}
bool TForm1::SaveFile(const QString &path) {
    return files_->Save(path);
}
bool TForm1::ExportPicture(const QString &path, int pngSide) {
    return outputs_->ExportPicture(path, pngSide);
}
bool TForm1::ExportWorksheet(const QString &path) {
    return outputs_->ExportWorksheet(path);
}
bool TForm1::PrintTo(QPrinter &printer) {
    return outputs_->PrintTo(printer);
}
void TForm1::PrintAccepted(QPrinter &printer) {
    outputs_->PrintAccepted(printer);
}
QString TForm1::DefaultFileName() const {
    return outputs_->DefaultFileName();
}

void TForm1::UpdateFamilyCaptions() {
    const bool diagonals = actions_->diagonals->isChecked();
    ui->RadioButton1->setText(model::FamilyName(trassola::FamilyOf(diagonals, false)));
    ui->RadioButton2->setText(model::FamilyName(trassola::FamilyOf(diagonals, true)));
}

void TForm1::UpdateTitle() {
    const QString path = document_.Path();
    setWindowFilePath(path);
    setWindowTitle(path.isEmpty() ? QStringLiteral("Trassola")
                                  : QStringLiteral("%1[*] – Trassola")
                                        .arg(model::FileNames::Shown(QFileInfo(path).fileName())));
    // Only a grid with a file shows the mark (the title's placeholder).
    setWindowModified(document_.Modified());
}

void TForm1::showEvent(QShowEvent *event) {
    // Qt also sends (spontaneous) show events when the window is restored from being
    // minimised; only a real showing starts afresh.
    if (!event->spontaneous()) {
        FormShow();
        // The window system's frame is known only once the window is shown.
        QTimer::singleShot(0, this, [this] { WindowPlacement::OnScreen(this); });
    }
    QMainWindow::showEvent(event);
}

void TForm1::closeEvent(QCloseEvent *event) {
    if (files_->MaybeSave()) {
        tools_->CloseAll();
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
        actions_->Retranslate();
        tools_->Retranslate();
        UpdateFamilyCaptions();
        UpdateTitle();
        FitLabels();
        PaintBox1Paint();
    }
    QMainWindow::changeEvent(event);
}

void TForm1::SetLanguage(const QString &language) {
    actions_->ShowLanguage(language);
    languages_.Set(language);
}

void TForm1::FitLabels() {
    // Each fixed label may grow up to its neighbours: the spinners at x = 104, the panel's
    // edge, "Zurücksetzen" at y = 280.
    FitLabel(ui->Label2, QRect(24, 28, 66, 16), 102, 50);
    FitLabel(ui->Label3, QRect(24, 60, 66, 16), 102, 82);
    FitLabel(ui->Label4, QRect(16, 104, 98, 16), 182, 126);
    FitLabel(ui->Label7, QRect(24, 200, 139, 64), 182, 278);
}

void TForm1::FormShow() {
    trassola::GridState start;
    start.family =
        trassola::FamilyOf(actions_->diagonals->isChecked(), ui->RadioButton2->isChecked());
    // Show the size that is in use, also when the window is shown again after a hide.
    for (SpinEdit *spinner : {ui->SpinEdit1, ui->SpinEdit2}) {
        const QSignalBlocker quiet(spinner);
        spinner->setMaximum(trassola::MaxSize);
        spinner->setValue(4);
    }
    {
        const QSignalBlocker quiet(&model_);
        model_.Restart(start);
        model_.MarkSaved();
    }
    actions_->Show(model_.Whole());
    document_.Forget();
    PaintBox1Paint();
}

void TForm1::ModelChanged(model::GridModel::Changes what) {
    const trassola::Lattice &lattice = model_.Lattice();
    // The controls show the model; their own signals stay quiet, since the change is done.
    // A spinner whose text already reads as the size in use (a typed 30 at 25) keeps it.
    if (what & model::GridModel::Size) {
        for (auto [spinner, size] : {std::pair{ui->SpinEdit1, lattice.SizeX()},
                                     std::pair{ui->SpinEdit2, lattice.SizeY()}}) {
            if (std::clamp(spinner->value(), trassola::MinSize, trassola::MaxSize) != size) {
                const QSignalBlocker quiet(spinner);
                spinner->setValue(size);
            }
        }
    }
    if (what & model::GridModel::Family) {
        QRadioButton *checked = lattice.Bounded() ? ui->RadioButton2 : ui->RadioButton1;
        const QSignalBlocker quiet1(ui->RadioButton1);
        const QSignalBlocker quiet2(ui->RadioButton2);
        checked->setChecked(true);
        (lattice.Bounded() ? ui->RadioButton1 : ui->RadioButton2)->setChecked(false);
        const QSignalBlocker quiet3(actions_->diagonals);
        actions_->diagonals->setChecked(lattice.Diagonals());
        UpdateFamilyCaptions();
    }
    if (what & model::GridModel::Views) {
        actions_->Show(model_.Whole());
    }
    // A path being drawn goes with a change of the grid, as the lesson's path does.
    if (what & (model::GridModel::Blocks | model::GridModel::Size | model::GridModel::Family)) {
        drawnSoFar_.clear();
    }
    PaintBox1Paint();
}

void TForm1::SetFamily() {
    if (!model_.SetFamily(
            trassola::FamilyOf(actions_->diagonals->isChecked(), ui->RadioButton2->isChecked()))) {
        PaintBox1Paint();
    }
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
    // On an open grid it takes the path on show away.
    if (!model_.Reset() && !model_.ShowPath({})) {
        PaintBox1Paint();
    }
}

void TForm1::PaintBox1Paint() {
    Button1Click();
    tools_->SetAnswerHidden(actions_->hideAnswer->isChecked());
    tools_->SetNumberStyle(languages_.Numbers());
    shownPath_ = !drawnSoFar_.empty()        ? drawnSoFar_
                 : model_.Whole().path.empty() ? std::vector<trassola::CrossingIndex>{}
                                               : trassola::CrossingsOf(model_.Whole().path);
    tools_->Follow(model_.Lesson(), shownPath_);
    panel_->Follow();
    DrawLattice();
    panel_->ShowCrossingInfo();
    panel_->DescribeForAccessibility();
    presenter_->Update();
}

void TForm1::Button1Click() {
    panel_->ShowCount();
}

void TForm1::ShowLinkQr() {
    QWidget *stage = presenter_->View();
    const bool presenting = stage != nullptr && stage->isVisible();
    auto *dialog = new LinkQrDialog(model_.Whole(), pageAddress_, languages_.Locale(),
                                    presenting ? stage : this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &QDialog::finished, this, [this, dialog] { pageAddress_ = dialog->Address(); });
    if (presenting) {
        dialog->showFullScreen();
    } else {
        dialog->show();
    }
    dialog->activateWindow();
}

void TForm1::BlockBottleneck() {
    const trassola::Bottleneck cut = trassola::FindBottleneck(model_.Lattice());
    if (cut.kind == trassola::Bottleneck::Cut) {
        model_.BlockAll(cut.crossings, cut.streets);
    } else {
        QApplication::beep();
    }
}

void TForm1::DrawLattice() {
    std::optional<trassola::CrossingIndex> ring;
    if (ui->PaintBox1->FocusVisible()) {
        ring = CursorCrossing();
    }
    const scene::Scene scene = ViewScene(ring);
    ui->PaintBox1->Draw([&scene](QImage &surface) { render::DrawScene(scene, surface); });
}

scene::Scene TForm1::ViewScene(std::optional<trassola::CrossingIndex> ring) const {
    scene::Extras extras;
    extras.ring = ring;
    extras.drawing = drawnSoFar_;
    extras.term = tools_->Term();
    extras.numbers = languages_.Numbers();
    extras.letters = MarkerLetters();
    return scene::SceneOf(model_.Lesson(), extras);
}

scene::Scene TForm1::ExportScene() const {
    return ViewScene(std::nullopt);
}

void TForm1::PaintBox1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers modifiers, QPoint position) {
    // Every button toggles alike, and so do Alt and Meta. A click that maps outside the
    // table (in the outer margins) is ignored; one inside the table but outside the grid
    // flips that hidden crossing, which shows once the grid grows over it. While a path is
    // drawn the click is its next point instead. With Shift the click closes or opens the
    // street whose middle is under it, with Ctrl it marks or unmarks a waypoint.
    const QSize area = ui->PaintBox1->size();
    const trassola::Geometry geometry(area.width(), area.height(), model_.Lattice().SizeX(),
                                      model_.Lattice().SizeY(), actions_->squareCells->isChecked());
    lattice_->Press(position, modifiers, geometry.Cells());
}

trassola::CrossingIndex TForm1::CursorCrossing() const {
    return lattice_->Ring();
}

void TForm1::PaintBox1KeyDown(QKeyEvent *event) {
    lattice_->Key(event);
}

void TForm1::Button3Click() {
    // The count is current: the model counts after every change.
    if (model_.Lattice().GoalPaths() == 0) {
        return;
    }
    drawnSoFar_.clear();
    if (!model_.ShowPath(*trassola::StepsOf(trassola::RandomPath(model_.Lattice(), *random_)))) {
        PaintBox1Paint();
    }
}

} // namespace trassola::ui
