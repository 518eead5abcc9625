// SPDX-License-Identifier: GPL-3.0-or-later
#include "uwege2.h"

#include "ui_uwege2.h"

#include "bottleneck.h"
#include "bottleneckview.h"
#include "filecommands.h"
#include "filenames.h"
#include "formlayout.h"
#include "helpdialogs.h"
#include "labelfit.h"
#include "lessonscene.h"
#include "markerletters.h"
#include "latticepicture.h"
#include "latticetexts.h"
#include "legend.h"
#include "mainactions.h"
#include "numbertexts.h"
#include "outputcommands.h"
#include "pathrank.h"
#include "pathwindow.h"
#include "presentationview.h"
#include "randompath.h"
#include "stepwindow.h"
#include "toolwindows.h"
#include "viewscene.h"
#include "waypointview.h"
#include "windowplacement.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>
#include <random>

namespace trassola::ui {

// The random paths' generator, seeded afresh for every window.
class RandomSource : public std::mt19937_64 {
public:
    RandomSource()
        : std::mt19937_64(std::random_device{}()) {}
};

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
    WireActions();
    // The views' key sits in the panel's free strip below the figures.
    legend_ = new Legend(ui->Panel1);
    legend_->setGeometry(8, 562, 168, 34);
    // The bottleneck's size, in the free space between the count and the instructions.
    bottleneck_ = new BottleneckView(ui->Panel1);
    bottleneck_->setGeometry(16, 160, 160, 38);
    // The waypoints' product, over the instructions (hidden without waypoints).
    waypoints_ = new WaypointView(ui->Panel1);
    waypoints_->setGeometry(16, 200, 160, 78);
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
        ShowCrossingInfo();
    });
    connect(ui->PaintBox1, &PaintBox::mouseLeave, this, [this] {
        input_.PointerLeft();
        ShowCrossingInfo();
    });
    ui->PaintBox1->SetKeyHandler([this](QKeyEvent *event) { PaintBox1KeyDown(event); });
    // The area's own requests draw afresh what it shows; none of them counts or changes
    // the panel, except that the ring appearing hands the figures to the keyboard.
    connect(ui->PaintBox1, &PaintBox::resized, this, &TForm1::DrawLattice);
    connect(ui->PaintBox1, &PaintBox::focusVisibleChanged, this, [this](bool ring) {
        if (ring) {
            input_.SetKeyboardDrives();
            ShowCrossingInfo();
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
        input_.PlaceRing(crossings.back(), Grid());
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
    connect(a.print, &QAction::triggered, outputs_, &OutputCommands::Print);
    connect(a.preview, &QAction::triggered, outputs_, &OutputCommands::PrintPreview);
    connect(a.quit, &QAction::triggered, this, &QWidget::close);
    connect(a.copy, &QAction::triggered, outputs_, &OutputCommands::CopyPicture);
    connect(a.reset, &QAction::triggered, this, &TForm1::Button2Click);
    connect(a.blockBottleneck, &QAction::triggered, this, &TForm1::BlockBottleneck);
    connect(a.diagonals, &QAction::toggled, this, &TForm1::SetFamily);
    connect(a.presentation, &QAction::triggered, this, &TForm1::StartPresentation);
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
    return bottleneck_->Cut();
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
    const bool cutShown = actions_->bottleneck->isChecked();
    bottleneck_->Follow(model_.Lattice(), cutShown);
    waypoints_->Follow(model_.Lattice(), languages_.Numbers(), actions_->hideAnswer->isChecked());
    // The instructions give way to the waypoints' line, which stands where they stand.
    ui->Label7->setHidden(!waypoints_->isHidden());
    actions_->blockBottleneck->setEnabled(!cutShown || !bottleneck_->Cut().empty());
    const scene::ViewOptions views = scene::OptionsOf(model_.Whole(), {});
    legend_->SetModulus(views.modulus);
    legend_->SetHeatTotal(views.heat ? model_.Lattice().GoalPaths() : -1);
    legend_->SetTotalHidden(views.answerHidden);
    legend_->SetNumberStyle(languages_.Numbers());
    DrawLattice();
    ShowCrossingInfo();
    DescribeForAccessibility();
    UpdatePresentation();
}

void TForm1::Button1Click() {
    // The model has counted already: it counts after every change. A hidden answer shows
    // "?", which a click reveals. The count stands in plain digits, ungrouped: the one
    // count the program writes so.
    if (const QString count = actions_->hideAnswer->isChecked()
                                  ? QStringLiteral("?")
                                  : QString::number(model_.Lattice().GoalPaths());
        count != ui->Label1->text()) {
        ui->Label1->setText(count);
        ui->Label1->adjustSize();
    }
    const bool hidden = actions_->hideAnswer->isChecked();
    if (hidden != ui->Label1->testAttribute(Qt::WA_SetCursor)) {
        if (hidden) {
            ui->Label1->setCursor(Qt::PointingHandCursor);
        } else {
            ui->Label1->unsetCursor();
        }
    }
    if (const QString tip = hidden ? tr("Ein Klick zeigt die Lösung.") : QString();
        tip != ui->Label1->toolTip()) {
        ui->Label1->setToolTip(tip);
    }
}

void TForm1::BlockBottleneck() {
    const trassola::Bottleneck cut = trassola::FindBottleneck(model_.Lattice());
    if (cut.kind == trassola::Bottleneck::Cut) {
        model_.BlockAll(cut.crossings, cut.streets);
    } else {
        QApplication::beep();
    }
}

void TForm1::StartPresentation() {
    if (presentation_ == nullptr) {
        presentation_ = new PresentationView(this);
        presentation_->setAttribute(Qt::WA_DeleteOnClose);
        presentation_->setWindowTitle(QStringLiteral("Trassola"));
        connect(presentation_, &PresentationView::crossingPicked, this, &TForm1::PickCrossing);
        connect(presentation_, &PresentationView::streetPicked, &model_,
                &model::GridModel::ToggleStreet);
        connect(presentation_, &PresentationView::waypointPicked, this, &TForm1::ToggleWaypoint);
        connect(presentation_, &PresentationView::takeBackRequested, this, &TForm1::TakeBackPoint);
        // Every shortcut of the window works in the view as well.
        for (QAction *action : menuBar()->findChildren<QAction *>()) {
            if (!action->shortcut().isEmpty()) {
                presentation_->addAction(action);
            }
        }
        connect(presentation_, &PresentationView::countClicked, this, [this] {
            if (actions_->hideAnswer->isChecked()) {
                actions_->hideAnswer->trigger();
            }
        });
        // Stepping through the count from the view: its keys drive the step window.
        const auto stepping = [this](auto act) {
            return [this, act](auto... arguments) {
                if (StepWindow *steps = tools_->Stepping();
                    steps != nullptr && steps->isVisible()) {
                    act(*steps, arguments...);
                }
            };
        };
        connect(presentation_, &PresentationView::stepRequested, this,
                stepping([](StepWindow &steps, int by) { steps.StepBy(by); }));
        connect(presentation_, &PresentationView::stepEndsRequested, this,
                stepping([](StepWindow &steps, bool last) {
                    if (last) {
                        steps.GoToLast();
                    } else {
                        steps.GoTo(0);
                    }
                }));
        connect(presentation_, &PresentationView::playRequested, this,
                stepping([](StepWindow &steps) { steps.SetPlaying(!steps.Playing()); }));
        connect(presentation_, &PresentationView::steppingEnded, this,
                stepping([](StepWindow &steps) { steps.close(); }));
        connect(presentation_, &PresentationView::closed, this, [this] {
            presentation_ = nullptr;
            tools_->SetStage(nullptr);
            // Also once the panels that floated over it have docked again, which some window
            // managers answer by focusing one of them.
            activateWindow();
            QTimer::singleShot(0, this, [this] {
                raise();
                activateWindow();
            });
        });
        UpdatePresentation();
    }
    tools_->SetStage(presentation_);
    presentation_->showFullScreen();
    presentation_->activateWindow();
    presentation_->setFocus();
}

void TForm1::UpdatePresentation() {
    if (presentation_ != nullptr) {
        std::optional<QString> sum;
        if (model_.Whole().views.steps && tools_->Stepping() != nullptr) {
            sum = tools_->Stepping()->SumText();
        }
        const QString count =
            actions_->hideAnswer->isChecked()
                ? QStringLiteral("?")
                : model::GroupedText(model_.Lattice().GoalPaths(), languages_.Numbers());
        presentation_->SetScene(ExportScene(),
                                QStringLiteral("%1: %2").arg(ui->Label4->text(), count), sum);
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

LatticeInput::Grid TForm1::Grid() const {
    const trassola::Lattice &lattice = model_.Lattice();
    return {lattice.SizeX(), lattice.SizeY(), lattice.Bounded(), lattice.Diagonals()};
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
    if (!Act(input_.Press(position, modifiers, geometry.Cells(), Grid()))) {
        ShowCrossingInfo();
    }
}

bool TForm1::Act(const LatticeInput::Action &action) {
    switch (action.use) {
    case LatticeInput::Use::Pick:
        PickCrossing(action.crossing);
        return true;
    case LatticeInput::Use::Street:
        model_.ToggleStreet(action.street);
        return true;
    case LatticeInput::Use::Waypoint:
        ToggleWaypoint(action.crossing);
        return true;
    case LatticeInput::Use::Refused:
        QApplication::beep();
        return true;
    case LatticeInput::Use::None:
    case LatticeInput::Use::Moved:
    case LatticeInput::Use::TakeBack:
        break;
    }
    return false;
}

void TForm1::ToggleWaypoint(trassola::CrossingIndex crossing) {
    if (!model_.Lattice().CanMarkWaypoint(crossing)) {
        QApplication::beep();
        return;
    }
    input_.PlaceRing(crossing, Grid());
    model_.ToggleWaypoint(crossing);
}

void TForm1::PickCrossing(trassola::CrossingIndex crossing) {
    if (PathWindow *paths = tools_->DrawingPath()) {
        // A refused point changes nothing; the path window says why.
        if (!paths->Extend(crossing)) {
            ShowCrossingInfo();
        }
        return;
    }
    ToggleCrossing(crossing);
}

bool TForm1::TakeBackPoint() {
    PathWindow *paths = tools_->DrawingPath();
    return paths != nullptr && paths->TakeBack();
}

void TForm1::ToggleCrossing(trassola::CrossingIndex crossing) {
    // The keyboard goes on from the crossing last toggled.
    input_.PlaceRing(crossing, Grid());
    model_.Toggle(crossing);
}

trassola::CrossingIndex TForm1::CursorCrossing() const {
    return input_.Ring(Grid());
}

void TForm1::PaintBox1KeyDown(QKeyEvent *event) {
    const LatticeInput::Action action = input_.Key(event->key(), event->modifiers(), Grid());
    switch (action.use) {
    case LatticeInput::Use::None:
        return;
    case LatticeInput::Use::TakeBack:
        // Not the lattice's key unless a path is drawn.
        if (tools_->DrawingPath() != nullptr) {
            event->accept();
            TakeBackPoint();
        }
        return;
    case LatticeInput::Use::Moved:
        event->accept();
        PaintBox1Paint();
        return;
    default:
        event->accept();
        Act(action);
        return;
    }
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

void TForm1::ShowCrossingInfo() {
    const trassola::Lattice &lattice = model_.Lattice();
    const QSize area = ui->PaintBox1->size();
    const trassola::Placement cells =
        trassola::Geometry(area.width(), area.height(), lattice.SizeX(), lattice.SizeY(),
                           actions_->squareCells->isChecked())
            .Cells();
    const std::optional<QPointF> pointer = input_.Pointer();
    std::optional<trassola::CrossingIndex> shown;
    if (input_.KeyboardDrives() && ui->PaintBox1->FocusVisible()) {
        shown = CursorCrossing();
    } else if (pointer) {
        shown = cells.CrossingAt(pointer->x(), pointer->y());
    }
    QString info;
    if (shown) {
        info = model::LatticeTexts::CrossingFigures(lattice, *shown, languages_.Numbers(),
                                                    actions_->hideAnswer->isChecked());
    }
    // With the heat map, a pointer near a segment (not near a crossing) names its figure.
    if (actions_->heat->isChecked() && pointer && !input_.KeyboardDrives()) {
        if (const auto segment =
                model::LatticeTexts::SegmentNear(lattice, cells, pointer->x(), pointer->y())) {
            info = model::LatticeTexts::SegmentFigures(lattice, segment->first, segment->second,
                                                       languages_.Numbers(),
                                                       actions_->hideAnswer->isChecked());
        }
    }
    ui->Label5->setText(info);
}

void TForm1::DescribeForAccessibility() {
    // Qt tells assistive technology of every change, even to the same text.
    const QString name = model::LatticeTexts::CountDescription(
        model_.Lattice(), languages_.Numbers(), actions_->hideAnswer->isChecked());
    if (name != ui->Label1->accessibleName()) {
        ui->Label1->setAccessibleName(name);
    }
    const QString description =
        model::LatticeTexts::AreaDescription(model_.Lattice(), CursorCrossing());
    if (description != ui->PaintBox1->accessibleDescription()) {
        ui->PaintBox1->setAccessibleDescription(description);
    }
}

} // namespace trassola::ui
