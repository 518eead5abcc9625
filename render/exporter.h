// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scene.h"

#include <QPageLayout>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;
class QPagedPaintDevice;

namespace trassola::render {

// The picture's outputs: PNG at any size, SVG, PDF, print pages and TikZ, all drawn from
// a scene. Every file is made in memory and written atomically (AtomicFile): a failed
// write leaves an older file of that name as it was and hands back the reason.
namespace exporter {

enum class Format { Png, Svg, Pdf };

// By the file name's extension (.png, .svg, .pdf, any case); none for others.
std::optional<Format> FormatOf(const QString &path);

// The side of the square PNG by default: twice the screen's picture.
inline constexpr int DefaultPngSide = 1200;

// Anti-aliased lines, round markers, on white.
bool WritePng(const scene::Scene &scene, const QString &path, int side, QString *reason);
// Real vector lines: one element per segment, marker and path; 600 × 600 user units.
bool WriteSvg(const scene::Scene &scene, const QString &path, QString *reason);
// One A4 page: the caption line at the top, the lattice centred below it.
bool WritePdf(const scene::Scene &scene, const QString &path, const QString &caption,
              QString *reason);
// The same page in a given layout and resolution (dots per inch), as a printer set up.
bool WritePdf(const scene::Scene &scene, const QString &path, const QString &caption,
              const QPageLayout &layout, int resolution, QString *reason);

// Paints one page of the picture in the page's rectangle (device units): the caption at
// the top, the lattice square and centred in the rest. For PDF and print alike.
void PaintPage(const scene::Scene &scene, QPainter &painter, QRectF page, const QString &caption);

// The texts of a worksheet, in the user's language.
struct WorksheetTexts {
    QString nameLine;   // the line for the student's name and the date, atop the task page
    QString heading;    // the question, on the task page
    QString rule;       // the family's rule in one sentence, in the students' words
    QString answerLine; // the line to write the answer on, below the task's grid
    QString answer;     // the answer page's heading, with the count
    QString caption;    // size and family, on both pages
};

// Two A4 pages: the task (a line for name and date, the question and the rule, the grid with
// its blocks, start and goal as large as the page allows, and a line for the answer) and
// the answer key (the same grid with the count at every crossing, the goal's count
// highlighted). task is the picture; answer the same with its numbers.
bool WriteWorksheet(const scene::Scene &task, const scene::Scene &answer,
                    const WorksheetTexts &texts, const QString &path, QString *reason);

// A tikzpicture of the scene, one unit per cell: one \draw per segment colour, a closed
// street's bar, the path, the markers as filled circles (with their signs where the scene
// has them), the waypoints as diamonds with their letters, the numbers in
// the scene's number style (shortened as "$1{,}6 \cdot 10^{18}$" where in full they would
// not fit beside their crossing); colours
// defined by name; a comment line first.
QString TikZ(const scene::Scene &scene, const QString &comment);

} // namespace exporter

} // namespace trassola::render
