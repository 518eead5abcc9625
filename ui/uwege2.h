// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document.h"
#include "geometry.h"
#include "gridmodel.h"
#include "languages.h"
#include "latticeinput.h"
#include "scene.h"

#include <QMainWindow>

#include <memory>
#include <optional>
#include <vector>

class QKeyEvent;
class QLabel;
class QPrinter;

namespace Ui {
class TForm1;
}

namespace trassola::ui {

class CountPanel;
class DistributionWindow;
class FileCommands;
class FormLayout;
class InclusionWindow;
class LatticeCommands;
class MainActions;
class OutputCommands;
class PathWindow;
class Presenter;
class PresentationView;
class RandomSource;
class StepWindow;
class ToolWindows;

// The program's one window: size spinners, path family, reset, the count and the lattice
// below a menu bar. It is the form and its wiring: the grid's state, its counts and its
// history live in a GridModel, the file in a Document; the menus are MainActions, the
// outputs OutputCommands, the grid file's commands FileCommands, the teaching views' tool
// windows ToolWindows, the ring and the pointer a LatticeInput, what a press or a key on
// the lattice does LatticeCommands, what the panel shows CountPanel and the classroom's
// full-screen view a Presenter. The window turns the user's actions into the model's edits
// and shows what the model holds.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    const trassola::Lattice &LatticeState() const { return model_.Lattice(); }
    model::GridModel &Model() { return model_; }
    // The path on show (the lesson's, or the one being drawn), start first; empty when
    // there is none.
    const std::vector<trassola::CrossingIndex> &RandomPathShown() const { return shownPath_; }
    // The crossing that the keyboard moves and toggles, always inside the grid in use.
    trassola::CrossingIndex CursorCrossing() const;
    // The grid file in use; empty for a grid never saved or opened.
    QString FilePath() const { return document_.Path(); }
    // The crossings the bottleneck view marks; empty while it is off or there is no cut.
    const std::vector<trassola::CrossingIndex> &BottleneckShown() const;
    // The full-screen view for the classroom, while it is open.
    PresentationView *Presentation() const;
    StepWindow *Stepping() const;
    InclusionWindow *Inclusion() const;
    PathWindow *Paths() const;
    DistributionWindow *Distribution() const;

    // Reads a grid file and shows it, clearing the undo history; refuses a file that
    // cannot be read or is not a valid grid file with a message naming it and the reason,
    // and then changes nothing.
    bool OpenFile(const QString &path);
    // Writes the grid to path atomically; on failure says why and keeps the grid unsaved.
    bool SaveFile(const QString &path);
    // German (the default) or English, for the whole window at once.
    void SetLanguage(const QString &language);
    // The outputs (see OutputCommands), with the picture the window shows.
    bool ExportPicture(const QString &path, int pngSide);
    bool ExportWorksheet(const QString &path);
    bool PrintTo(QPrinter &printer);
    void PrintAccepted(QPrinter &printer);
    QString DefaultFileName() const;
    // The picture to export, print or copy: the current scene without the ring.
    scene::Scene ExportScene() const;

public slots:
    // Handlers, each named after the control and event it serves.
    void FormShow();
    void SpinEdit1Change();
    void Button2Click();
    // The refresh after every change: the count, the views, the picture, the figures.
    void PaintBox1Paint();
    void Button1Click();
    // Also where the pointer is: a touch has no moves before it.
    void PaintBox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                            QPoint position);
    // Accepts the keys it uses; the others go on to the window.
    void PaintBox1KeyDown(QKeyEvent *event);
    // "Zufälliger Weg": shows a new path drawn uniformly among those counted.
    void Button3Click();
    // "Link als QR-Code": the dialog over the window, or full screen over the presentation
    // while it is open; it starts with the page's address typed last in this run.
    void ShowLinkQr();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    // A click on the hidden count ("?") reveals it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void WireActions();
    // The radio buttons name the families of the current step set.
    void UpdateFamilyCaptions();
    void UpdateTitle();
    // After every change of the model: the controls follow it, then the refresh.
    void ModelChanged(model::GridModel::Changes what);
    void SetFamily();
    void DrawLattice();
    void FitLabels();
    void BlockBottleneck();
    // The picture's scene: the lesson's (scene::SceneOf), the path being drawn, the ring if
    // given and the term chosen.
    scene::Scene ViewScene(std::optional<trassola::CrossingIndex> ring) const;
    // A path chosen in a tool window: a whole one becomes the lesson's, a partial one is
    // the path being drawn.
    void ChoosePath(const std::vector<trassola::CrossingIndex> &crossings);

    std::unique_ptr<Ui::TForm1> ui;
    Languages languages_;
    model::GridModel model_;
    model::Document document_{model_};
    MainActions *actions_ = nullptr;
    FormLayout *layout_ = nullptr;
    OutputCommands *outputs_ = nullptr;
    FileCommands *files_ = nullptr;
    ToolWindows *tools_ = nullptr;
    LatticeInput input_;
    std::unique_ptr<LatticeCommands> lattice_;
    std::unique_ptr<Presenter> presenter_;
    std::unique_ptr<CountPanel> panel_;
    // The path on show as the last refresh found it: the one being drawn while a drawing
    // has a point, else the lesson's.
    std::vector<trassola::CrossingIndex> shownPath_;
    // The points of a path being drawn that is not yet whole (a whole one is the lesson's).
    std::vector<trassola::CrossingIndex> drawnSoFar_;
    std::unique_ptr<RandomSource> random_;
    // The program keeps no settings between runs.
    QString pageAddress_;
};

} // namespace trassola::ui
