// SPDX-License-Identifier: GPL-3.0-or-later
// The whole refresh of the shown window (read the family, count, set the label, render the
// picture, copy it to the drawing area) and the mouse path from a click to the new picture.
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include "paintbox.h"
#include "spinedit.h"
#include "stepwindow.h"
#include "uwege2.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>

#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace trassola::model;
using namespace trassola::ui;

namespace {

struct Window {
    TForm1 form;
    Window(int size, bool schroeder) {
        form.show();
        (void)QTest::qWaitForWindowExposed(&form);
        form.findChild<QRadioButton *>(QStringLiteral("RadioButton2"))->setChecked(schroeder);
        form.findChild<SpinEdit *>(QStringLiteral("SpinEdit1"))->setValue(size);
        form.findChild<SpinEdit *>(QStringLiteral("SpinEdit2"))->setValue(size);
        QCoreApplication::processEvents();
    }
};

void Refresh(benchmark::State &state) {
    Window w(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        w.form.PaintBox1Paint();
    }
}
BENCHMARK(Refresh)
    ->ArgNames({"size", "schroeder"})
    ->Args({4, 0})
    ->Args({4, 1})
    ->Args({25, 0})
    ->Args({25, 1});

// The floor the refresh is measured against: fill the area's 600 × 600 RGB32 surface
// white and show it, nothing else, by the refresh's own way to the screen (the kept
// surface, the immediate repaint).
void floor_fill_and_copy(benchmark::State &state) {
    Window w(25, false);
    auto *area = w.form.findChild<PaintBox *>(QStringLiteral("PaintBox1"));
    for (auto _ : state) {
        area->Draw([](QImage &surface) { surface.fill(Qt::white); });
    }
}
BENCHMARK(floor_fill_and_copy);

// The refresh with no crossing blocked or every crossing of the table blocked (each a red
// marker on the picture).
void refresh_with_blocks(benchmark::State &state) {
    const int size = static_cast<int>(state.range(0));
    Window w(size, false);
    if (state.range(1) != 0) {
        for (int x = 0; x <= trassola::MaxSize; ++x) {
            for (int y = 0; y <= trassola::MaxSize; ++y) {
                w.form.Model().Toggle({x, y});
            }
        }
    }
    for (auto _ : state) {
        w.form.PaintBox1Paint();
    }
}
BENCHMARK(refresh_with_blocks)->ArgNames({"size", "blocks"})->Args({25, 0})->Args({25, 1});

// One click on the centre crossing, through a real mouse event to the updated picture.
void Click(benchmark::State &state) {
    Window w(static_cast<int>(state.range(0)), false);
    auto *area = w.form.findChild<PaintBox *>(QStringLiteral("PaintBox1"));
    for (auto _ : state) {
        QTest::mousePress(area, Qt::LeftButton, {}, QPoint(300, 300));
        QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(300, 300));
    }
}
BENCHMARK(Click)->ArgName("size")->Arg(4)->Arg(25);

// The outputs at 25 × 25: SVG, PDF, PNG at twice the screen, the two-page worksheet.
void export_25x25(benchmark::State &state) {
    Window w(25, false);
    const QString path = QDir::temp().filePath(
        QStringLiteral("trassola-bench.%1").arg(QStringList{"svg", "pdf", "png"}[state.range(0)]));
    for (auto _ : state) {
        benchmark::DoNotOptimize(w.form.ExportPicture(path, 1200));
    }
    QFile::remove(path);
}
BENCHMARK(export_25x25)
    ->ArgName("svg_pdf_png")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

// The refresh at 25 × 25 with one teaching view on: 0 numbers (paths through, the
// longest), 1 heat map, 2 remainders mod 3, 3 a step in the middle of the step-by-step
// view, 4 the step view advancing one step per iteration as the animation does.
void refresh_with_view(benchmark::State &state) {
    Window w(25, false);
    const auto trigger = [&w](const char *text) {
        for (QAction *action : w.form.findChildren<QAction *>()) {
            if (action->text() == QString::fromUtf8(text)) {
                action->trigger();
                return;
            }
        }
        std::abort();
    };
    switch (state.range(0)) {
    case 0:
        trigger("Wege &hindurch");
        break;
    case 1:
        trigger("&Wärmebild");
        break;
    case 2:
        trigger("&3");
        break;
    default:
        trigger("Schritt für Schri&tt");
        w.form.Stepping()->GoTo(w.form.Stepping()->Steps().size() / 2);
        break;
    }
    for (auto _ : state) {
        if (state.range(0) == 4) {
            StepWindow *steps = w.form.Stepping();
            steps->GoTo(steps->Index() + 1 < steps->Steps().size() ? steps->Index() + 1 : 0);
        } else {
            w.form.PaintBox1Paint();
        }
    }
}
BENCHMARK(refresh_with_view)->ArgName("numbers_heat_mod3_step_next")->DenseRange(0, 4);

void worksheet_25x25(benchmark::State &state) {
    Window w(25, false);
    const QString path = QDir::temp().filePath(QStringLiteral("trassola-bench-sheet.pdf"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(w.form.ExportWorksheet(path));
    }
    QFile::remove(path);
}
BENCHMARK(worksheet_25x25)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
