// SPDX-License-Identifier: GPL-3.0-or-later
#include "outputcommands.h"

#include "exporter.h"
#include "filenames.h"
#include "gridmodel.h"
#include "latticepicture.h"
#include "markerletters.h"
#include "numbertexts.h"
#include "pngsizedialog.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace trassola::ui {

// Sends the current grid out as a picture file, a worksheet, a printed page or the clipboard's
// content. The functions in Sources are asked anew for each output, so it shows the scene, number
// style and answer setting of that moment. The commands with a file dialog obtain a path and hand
// it to a function that writes without asking, and a failed write is reported through
// SayNotWritten(). The model is used by reference and must outlive this object, whose parent is
// the window.
OutputCommands::OutputCommands(QWidget *window, const model::GridModel &model, Sources sources)
    : QObject(window)
    , window_(window)
    , model_(model)
    , sources_(std::move(sources)) {}

void OutputCommands::SayNotWritten(const QString &title, const QString &path,
                                   const QString &reason) {
    // Both values go into one arg() call, which replaces the places in a single pass: a file named
    // "50%2.png" keeps its %2, where chained calls would put the reason into the name.
    QMessageBox::warning(window_, title,
                         tr("Die Datei „%1“ lässt sich nicht schreiben.\n%2")
                             .arg(model::FileNames::Shown(path), reason));
}

// The suffix is added to a name typed without one, so "grid" is saved as "grid.png" when the
// suffix is png.
void OutputCommands::OfferDefaultName(QFileDialog &dialog, const QString &suffix) const {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(DefaultFileName() + u'.' + suffix);
}

// Used wherever a picture carries a line of text, so the hidden answer has to be respected here:
// the count then reads "?" in the PDF, in print and in the TikZ text alike.
QString OutputCommands::Caption() const {
    const trassola::Lattice &lattice = model_.Lattice();
    return tr("%1, %2 × %3: %4 Wege")
        .arg(model::FamilyName(lattice.family))
        .arg(lattice.SizeX())
        .arg(lattice.SizeY())
        .arg(sources_.answerHidden() ? QStringLiteral("?")
                                     : model::GroupedText(lattice.GoalPaths(), sources_.numbers()));
}

// Changes its own copy of the scene, so the window's signs stay as the View menu has them.
scene::Scene OutputCommands::PrintedScene() const {
    scene::Scene scene = sources_.scene();
    scene.signs = MarkerLetters();
    return scene;
}

QString OutputCommands::DefaultFileName() const {
    const trassola::Lattice &lattice = model_.Lattice();
    const QString name = model::FileNames::Safe(QStringLiteral("%1 %2x%3")
                                                    .arg(model::FamilyName(lattice.family))
                                                    .arg(lattice.SizeX())
                                                    .arg(lattice.SizeY()));
    // Should nothing usable be left of the name, the dialogs and the printer still get one.
    return name.isEmpty() ? QStringLiteral("Trassola") : name;
}

// The ending of the path decides the format, and pngSide counts for PNG alone. The reason comes
// either from here, for an unknown ending, or from the writer, so that one message at the end
// serves every case.
bool OutputCommands::ExportPicture(const QString &path, int pngSide) {
    const std::optional<render::exporter::Format> format = render::exporter::FormatOf(path);
    QString reason;
    bool written = false;
    if (!format) {
        reason = tr("Die Endung muss .png, .svg oder .pdf sein.");
    } else if (*format == render::exporter::Format::Png) {
        written = render::exporter::WritePng(sources_.scene(), path, pngSide, &reason);
    } else if (*format == render::exporter::Format::Svg) {
        written = render::exporter::WriteSvg(sources_.scene(), path, &reason);
    } else {
        written = render::exporter::WritePdf(sources_.scene(), path, Caption(), &reason);
    }
    if (!written) {
        SayNotWritten(tr("Bild exportieren"), path, reason);
    }
    return written;
}

void OutputCommands::ExportWithDialog() {
    QFileDialog dialog(window_, tr("Bild exportieren"), QString(),
                       tr("PNG-Bild (*.png);;SVG-Grafik (*.svg);;PDF-Dokument (*.pdf)"));
    OfferDefaultName(dialog, QStringLiteral("png"));
    // Keeps the default suffix in step with the chosen filter: "PNG-Bild (*.png)" is cut after
    // "*." to "png)" and then to "png". This relies on suffixes of three letters.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &filter) {
        dialog.setDefaultSuffix(filter.section(QStringLiteral("*."), 1).left(3));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = dialog.selectedFiles().constFirst();
    int side = render::exporter::DefaultPngSide;
    // An unknown ending gives an empty optional, which equals no format. No size is asked for
    // then, and ExportPicture() reports the ending.
    if (render::exporter::FormatOf(path) == render::exporter::Format::Png) {
        PngSizeDialog ask(render::exporter::DefaultPngSide, sources_.locale(), window_);
        if (ask.exec() != QDialog::Accepted || !ask.Side()) {
            return;
        }
        side = *ask.Side();
    }
    ExportPicture(path, side);
}

bool OutputCommands::ExportWorksheet(const QString &path) {
    const trassola::Lattice &lattice = model_.Lattice();
    // Built from the lattice instead of the window's scene, so the views switched on there do not
    // reach the sheet; the number style is the one thing taken over.
    scene::Scene task = scene::Build(lattice);
    // On paper a step is a step: square cells, as large as the page allows.
    task.squareCells = true;
    // Paper is copied in greyscale and read by colour-blind eyes: the markers carry their
    // signs, and the rule names them.
    const scene::MarkerSigns letters = MarkerLetters();
    task.signs = letters;
    task.numberStyle = sources_.numbers();
    // Copied once the shared settings are in place and before the counts are added, so task and
    // solution look alike but the task shows no numbers.
    scene::Scene answer = task;
    scene::AddCounts(lattice, answer);
    render::exporter::WorksheetTexts texts;
    texts.heading = tr("Wie viele Wege führen vom Start zum Ziel?");
    // There is no default, so a further family needs its own case, or its rule stays empty. Every
    // text must hold %1 and %2 for the letters filled in below.
    switch (lattice.family) {
    case trassola::Family::Delannoy:
        texts.rule = tr("Gezählt werden die Wege vom Start %1 (gelb) zum Ziel %2 (grün) in "
                        "Schritten nach rechts, nach oben und schräg nach rechts oben, die keine "
                        "gesperrte "
                        "Kreuzung (rot, mit Kreuz) betreten.");
        break;
    case trassola::Family::Schroeder:
        texts.rule = tr("Gezählt werden die Wege vom Start %1 (gelb) zum Ziel %2 (grün) in "
                        "Schritten nach rechts, nach oben und schräg nach rechts oben, die keine "
                        "gesperrte "
                        "Kreuzung (rot, mit Kreuz) betreten und nie über die Diagonale steigen.");
        break;
    case trassola::Family::Grid:
        texts.rule =
            tr("Gezählt werden die Wege vom Start %1 (gelb) zum Ziel %2 (grün) in "
               "Schritten nach rechts und nach oben, die keine gesperrte Kreuzung (rot, mit "
               "Kreuz) betreten.");
        break;
    case trassola::Family::Dyck:
        texts.rule =
            tr("Gezählt werden die Wege vom Start %1 (gelb) zum Ziel %2 (grün) in "
               "Schritten nach rechts und nach oben, die keine gesperrte Kreuzung (rot, mit "
               "Kreuz) betreten und nie über die Diagonale steigen.");
        break;
    }
    // The same letters that were put into the markers, so text and picture cannot differ.
    texts.rule =
        texts.rule.arg(QString::fromStdString(letters.start), QString::fromStdString(letters.goal));
    // The count is given even while the window hides the answer, because this line belongs to the
    // solution.
    texts.answer =
        tr("Lösung: %1 Wege").arg(model::GroupedText(lattice.GoalPaths(), sources_.numbers()));
    texts.nameLine = tr("Name: ____________________    Datum: ____________");
    texts.answerLine = tr("Anzahl der Wege: ____________");
    texts.caption = tr("%1 × %2 Quadrate, %3")
                        .arg(lattice.SizeX())
                        .arg(lattice.SizeY())
                        .arg(model::FamilyName(lattice.family));
    QString reason;
    if (!render::exporter::WriteWorksheet(task, answer, texts, path, &reason)) {
        SayNotWritten(tr("Arbeitsblatt"), path, reason);
        return false;
    }
    return true;
}

void OutputCommands::WorksheetWithDialog() {
    QFileDialog dialog(window_, tr("Arbeitsblatt speichern"), QString(),
                       tr("PDF-Dokument (*.pdf)"));
    OfferDefaultName(dialog, QStringLiteral("pdf"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        ExportWorksheet(dialog.selectedFiles().constFirst());
    }
}

void OutputCommands::Print() {
    QPrinter printer(QPrinter::HighResolution);
    // The print dialog offers the document's name as the file name for printing to a file.
    printer.setDocName(DefaultFileName());
    QPrintDialog dialog(&printer, window_);
    if (dialog.exec() == QDialog::Accepted) {
        PrintAccepted(printer);
    }
}

// Serves both the print dialog and the preview. With a PDF file as target the printer is never
// painted on and lends just its page layout and resolution; otherwise PrintTo() draws on it.
void OutputCommands::PrintAccepted(QPrinter &printer) {
    // Printing to a file goes through the same atomic write as every export; the printer
    // would write the file itself, losing an older one on a full disk.
    if (const QString path = printer.outputFileName();
        printer.outputFormat() == QPrinter::PdfFormat && !path.isEmpty()) {
        QString reason;
        if (!render::exporter::WritePdf(PrintedScene(), path, Caption(), printer.pageLayout(),
                                        printer.resolution(), &reason)) {
            SayNotWritten(tr("Drucken"), path, reason);
        }
        return;
    }
    if (!PrintTo(printer)) {
        QMessageBox::warning(window_, tr("Drucken"),
                             tr("Der Drucker nimmt die Seite nicht an. Ist er bereit?"));
    }
}

// False if the printer cannot be started or the painting cannot be ended properly; the caller
// shows the message.
bool OutputCommands::PrintTo(QPrinter &printer) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    // A painter on a QPrinter has its origin at the corner of the printable area by default. The
    // rectangle takes its size from pageRect() but starts at (0, 0), or the margins would be
    // counted twice.
    render::exporter::PaintPage(
        PrintedScene(), painter,
        QRectF(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size()), Caption());
    return painter.end();
}

void OutputCommands::PrintPreview() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(DefaultFileName());
    QPrintPreviewDialog preview(&printer, window_);
    // The preview's own print button may print to a file as well.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter *target) { PrintAccepted(*target); });
    preview.exec();
}

// Takes the scene as the window has it, at the size sources_ gives, without the signs that
// PrintedScene() adds.
void OutputCommands::CopyPicture() {
    QGuiApplication::clipboard()->setImage(
        render::PaintScene(sources_.scene(), sources_.pictureSize()));
}

void OutputCommands::CopyTikZ() {
    QGuiApplication::clipboard()->setText(render::exporter::TikZ(sources_.scene(), Caption()));
}

} // namespace trassola::ui
