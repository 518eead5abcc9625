// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry.h"
#include "gridmodel.h"
#include "lattice.h"
#include "scene.h"

#include <QLocale>
#include <QMainWindow>

#include <memory>
#include <optional>
#include <vector>

class QAction;
class QDialog;
class QActionGroup;
class QKeyEvent;
class QMenu;
class QPrinter;
class QTranslator;
class PresentationView;
class RandomSource;
class StepWindow;
class InclusionWindow;
class Legend;
class PathWindow;
class QLabel;

namespace Ui {
class TForm1;
}

// The program's one window: size spinners, path family, reset, the count and the
// lattice below a menu bar. The grid's state and its undo history live in a GridModel;
// the window shows it and turns the user's actions into its edits.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    const trassola::Lattice &LatticeState() const { return model_.Lattice(); }
    GridModel &Model() { return model_; }
    // The random path on show, start first; empty when there is none.
    const std::vector<trassola::CrossingIndex> &RandomPathShown() const { return randomPath_; }
    // The crossing that the keyboard moves and toggles, always inside the grid in use.
    trassola::CrossingIndex CursorCrossing() const;
    // The grid file in use; empty for a grid never saved or opened.
    QString FilePath() const { return filePath_; }

    // Reads a grid file and shows it, clearing the undo history. A file that cannot be
    // read or is not a valid grid file is refused with a message naming it and the
    // reason; then nothing changes. Returns whether the grid was opened.
    bool OpenFile(const QString &path);
    // Writes the grid to path atomically; on failure says why and keeps the grid unsaved.
    bool SaveFile(const QString &path);
    // German (the default) or English, for the whole window at once, Qt's own dialogs,
    // buttons and shortcut names included.
    void SetLanguage(const QString &language);
    // Writes the picture (with a random path on show, without the keyboard's ring) to
    // path in the format its extension names (.png at pngSide pixels square, .svg, .pdf).
    // Says why on failure; returns whether the file was written.
    bool ExportPicture(const QString &path, int pngSide);
    // Prints the picture on one page of printer (with a random path, without the ring,
    // with the teaching views that are on); false when the printer refuses the page.
    bool PrintTo(QPrinter &printer);
    // What the print dialog's OK does with the printer it set up: print, or write a PDF
    // file atomically when the printer prints to a file. Says why on failure.
    void PrintAccepted(QPrinter &printer);
    // The name offered for files of the picture: family and size, in characters that every
    // file system takes ("Delannoy-Wege_4x4"), without an extension.
    QString DefaultFileName() const;
    // The full-screen view for the classroom, while it is open.
    PresentationView *Presentation() const { return presentation_; }
    // The two-page worksheet (task and answer key) as a PDF; says why on failure.
    bool ExportWorksheet(const QString &path);
    // The picture to export, print or copy: the current scene without the ring.
    scene::Scene ExportScene() const;
    // "Delannoy-Wege, 4 × 4: 321 Wege", for captions.
    QString Caption() const;
    // Numbers as the interface language writes them.
    QLocale Locale() const;
    // The step-by-step view's and the inclusion-exclusion view's tool windows, while they
    // exist (they are made when first asked for).
    StepWindow *Stepping() const { return stepWindow_; }
    InclusionWindow *Inclusion() const { return inclusionWindow_; }
    PathWindow *Paths() const { return pathWindow_; }
    void ShowPathWindow();
    // The crossings the bottleneck view marks; empty while it is off or there is no cut.
    const std::vector<trassola::CrossingIndex> &BottleneckShown() const { return bottleneck_; }
    // Blocks the fewest crossings that cut all paths, in one undoable step.
    void BlockBottleneck();
    // Starts the step-by-step view at the first step of the current count.
    void StartStepping();
    void ShowInclusionExclusion();

public slots:
    // Handlers, each named after the control and event it serves.
    void FormShow();
    void SpinEdit1Change();
    void Button2Click();
    void PaintBox1Paint();
    void Button1Click();
    // Also where the pointer is: a touch has no moves before it.
    void PaintBox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                            QPoint position);
    // Accepts the keys it uses; the others go on to the window.
    void PaintBox1KeyDown(QKeyEvent *event);
    // "Zufälliger Weg": shows a new path drawn uniformly among those counted.
    void Button3Click();
    // Copies the picture of the drawing area to the clipboard as it shows at a device
    // pixel ratio of 1, with a random path on show but without the keyboard's ring.
    void CopyPicture();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void CreateMenus();
    void RetranslateMenus();
    void UpdateUndoTexts();
    // The radio buttons name the families of the current step set.
    void UpdateFamilyCaptions();
    void UpdateTitle();
    // After every change of the model: the controls follow it, then the refresh.
    void ModelChanged(GridModel::Changes what);
    void DrawLattice();
    // Centres the window on its screen, or puts it at the available area's top-left
    // corner along an axis where it does not fit, frame included.
    void PlaceOnScreen();
    // Grows the panel's fixed labels where the font needs more room than the stored
    // layout gives, so no text is cut off whatever sans font is installed.
    void FitLabels();
    std::optional<trassola::CrossingIndex> CrossingUnder(QPoint position) const;
    // Flips one crossing, as a click on it does, and refreshes.
    void ToggleCrossing(trassola::CrossingIndex crossing);
    // The figures in Label5 of the crossing under the pointer, or of the ring's crossing
    // while the keyboard drives the area; empty without one.
    void ShowCrossingInfo();
    // The accessible texts that follow the state.
    void DescribeForAccessibility();
    // Asks whether to save unsaved changes of a grid that has a file; false to cancel.
    bool MaybeSave();
    void OpenWithDialog();
    bool SaveWithDialog();
    void ShowHowTo();
    void ShowAbout();
    void ExportWithDialog();
    void Print();
    void PrintPreview();
    void CopyTikZ();
    void WorksheetWithDialog();
    void StartPresentation();
    void UpdatePresentation();
    // The picture's scene: the lattice, the random path, the ring if given, and the
    // teaching views that are on.
    scene::Scene ViewScene(std::optional<trassola::CrossingIndex> ring) const;
    // Shows one of the teaching views' tool windows, gives it the keyboard and refreshes.
    void Present(QDialog *tool);
    // The teaching views' tool windows and legend follow the count just made.
    void UpdateViews();
    // The figure of the heat map's segment under the pointer; empty when it is not near
    // one (or near a crossing, whose figures come first).
    QString SegmentInfo(QPoint position) const;

    std::unique_ptr<Ui::TForm1> ui;
    GridModel model_;
    QString filePath_;
    // Where the pointer is over the area, in logical pixels; mapped afresh at every
    // refresh, since the grid under it may have changed.
    std::optional<QPoint> pointer_;
    // Whether the keyboard or the pointer last worked the area.
    bool keyboardDrives_ = false;
    // Shown until the next change of size, family or blocks.
    std::vector<trassola::CrossingIndex> randomPath_;
    trassola::CrossingIndex cursor_{0, 0};
    std::unique_ptr<RandomSource> random_;
    // The interface language's translators: the program's own texts and Qt's dialogs.
    std::vector<std::unique_ptr<QTranslator>> translators_;
    QString language_ = QStringLiteral("de");

    QMenu *fileMenu_ = nullptr;
    QMenu *editMenu_ = nullptr;
    QMenu *viewMenu_ = nullptr;
    QMenu *languageMenu_ = nullptr;
    QMenu *helpMenu_ = nullptr;
    QAction *openAction_ = nullptr;
    QAction *saveAction_ = nullptr;
    QAction *saveAsAction_ = nullptr;
    QAction *quitAction_ = nullptr;
    QAction *exportAction_ = nullptr;
    QAction *printAction_ = nullptr;
    QAction *previewAction_ = nullptr;
    QAction *tikzAction_ = nullptr;
    QAction *worksheetAction_ = nullptr;
    QAction *presentationAction_ = nullptr;
    PresentationView *presentation_ = nullptr;
    QMenu *numbersMenu_ = nullptr;
    QAction *numbersAction_ = nullptr;
    QAction *fromStartAction_ = nullptr;
    QAction *toGoalAction_ = nullptr;
    QAction *throughAction_ = nullptr;
    QAction *stepAction_ = nullptr;
    QAction *remaindersAction_ = nullptr;
    QMenu *modulusMenu_ = nullptr;
    std::vector<QAction *> modulusActions_;
    int modulus_ = 2;
    QAction *heatAction_ = nullptr;
    QAction *inclusionAction_ = nullptr;
    StepWindow *stepWindow_ = nullptr;
    // The count changed since the step window took its steps.
    bool stepsStale_ = false;
    InclusionWindow *inclusionWindow_ = nullptr;
    PathWindow *pathWindow_ = nullptr;
    QAction *pathAction_ = nullptr;
    QAction *bottleneckAction_ = nullptr;
    QAction *blockBottleneckAction_ = nullptr;
    std::vector<trassola::CrossingIndex> bottleneck_;
    QLabel *bottleneckLabel_ = nullptr;
    Legend *legend_ = nullptr;
    QAction *undoAction_ = nullptr;
    QAction *redoAction_ = nullptr;
    QAction *copyAction_ = nullptr;
    QAction *resetAction_ = nullptr;
    QAction *diagonalAction_ = nullptr;
    QAction *germanAction_ = nullptr;
    QAction *englishAction_ = nullptr;
    QAction *howToAction_ = nullptr;
    QAction *aboutAction_ = nullptr;
};
