// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "numberstyle.h"
#include "scene.h"

#include <QLocale>
#include <QObject>
#include <QSize>

#include <functional>

namespace trassola::model {
class GridModel;
}
class QFileDialog;
class QPrinter;
class QWidget;

namespace trassola::ui {

// What leaves the program: the picture exported (PNG, SVG, PDF), printed, copied as an image
// or as TikZ, and the worksheet. Every file is written atomically; a failure is said in a
// message over the window and loses nothing.
//
// The picture is always the one the window shows, without the keyboard's ring (on paper,
// printed or as the worksheet, always with the markers' signs); the window hands it in
// through scene, with the language's locale for the dialogs through locale, the counts'
// style for the captions and the worksheet through numbers, and the drawing area's size
// (for the clipboard's image) through pictureSize.
class OutputCommands : public QObject {
    Q_OBJECT

public:
    struct Sources {
        std::function<scene::Scene()> scene;
        std::function<QLocale()> locale;
        std::function<trassola::NumberStyle()> numbers;
        std::function<QSize()> pictureSize;
        // While the answer is hidden, captions write "?" for the count.
        std::function<bool()> answerHidden;
    };
    OutputCommands(QWidget *window, const model::GridModel &model, Sources sources);

    // Writes the picture to path in the format its extension names (.png at pngSide pixels
    // square, .svg, .pdf); says why on failure.
    bool ExportPicture(const QString &path, int pngSide);
    void ExportWithDialog();
    // The two-page worksheet (task and answer key) as a PDF; says why on failure.
    bool ExportWorksheet(const QString &path);
    void WorksheetWithDialog();
    void Print();
    void PrintPreview();
    // What the print dialog's OK does with the printer it set up: print, or write a PDF
    // file atomically when the printer prints to a file. Says why on failure.
    void PrintAccepted(QPrinter &printer);
    // Prints the picture on one page; false when the printer refuses the page.
    bool PrintTo(QPrinter &printer);
    void CopyPicture();
    void CopyTikZ();

    // "Delannoy-Wege, 4 × 4: 321 Wege" ("? Wege" while the answer is hidden), for captions;
    // the count grouped ("25 × 25: 1.569.245.074.591.690.083 Wege").
    QString Caption() const;
    // The name offered for files of the picture: family and size, in characters that every
    // file system takes ("Delannoy-Wege_4x4"), without an extension.
    QString DefaultFileName() const;

private:
    // The window's picture with the markers' signs, for paper.
    scene::Scene PrintedScene() const;
    // A save dialog for the picture's files, offering DefaultFileName() with suffix.
    void OfferDefaultName(QFileDialog &dialog, const QString &suffix) const;
    void SayNotWritten(const QString &title, const QString &path, const QString &reason);

    QWidget *window_;
    const model::GridModel &model_;
    Sources sources_;
};

} // namespace trassola::ui
