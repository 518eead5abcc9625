// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of a lesson that travels between the window and the page, for the
// browser module's tests to compare with:
//     window_lesson save FILE de|en < requests
// shows the window, applies each request of stdin (one a line, as the page hands them to
// its module) to its model and saves the lesson to FILE with the window's own Save;
//     window_lesson open FILE de|en
// shows the window and opens FILE with the window's own Open. Either writes one line:
// {"link": the lesson's link, "scene": the picture the window exports (as the page's
// SceneJson writes a scene), "step": the step window's sum or ""}.
#include "gridmodel.h"
#include "lessonlink.h"
#include "requests.h"
#include "scenejson.h"
#include "stepwindow.h"
#include "uwege2.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <iostream>
#include <string>

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    if (argc != 4) {
        std::cerr << "window_lesson save|open FILE de|en\n";
        return 2;
    }
    const std::string command = argv[1];
    const QString path = QString::fromLocal8Bit(argv[2]);
    trassola::ui::TForm1 form;
    form.SetLanguage(QString::fromLocal8Bit(argv[3]));
    form.show();
    if (command == "save") {
        std::string line;
        while (std::getline(std::cin, line)) {
            trassola::testing::Apply(form.Model(),
                                     QJsonDocument::fromJson(QByteArray::fromStdString(line)).object());
        }
        if (!form.SaveFile(path)) {
            return 1;
        }
    } else if (!form.OpenFile(path)) {
        return 1;
    }
    QJsonObject answer;
    answer.insert(QStringLiteral("link"), QString::fromStdString(trassola::gridfile::WriteLink(
                                              form.Model().Whole())));
    answer.insert(QStringLiteral("scene"),
                  QJsonDocument::fromJson(QByteArray::fromStdString(
                                              trassola::web::SceneJson(form.ExportScene(), 600)))
                      .object());
    const trassola::ui::StepWindow *steps = form.Stepping();
    answer.insert(QStringLiteral("step"), form.Model().Whole().views.steps && steps != nullptr
                                              ? steps->SumText()
                                              : QString());
    std::cout << QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString() << '\n';
    return 0;
}
