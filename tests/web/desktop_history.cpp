// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's history, driven by the page's requests, for the browser module's tests to
// compare with: reads one request a line ({"edit": …}, as the page hands them to its
// module) and applies each to the window's model (model::GridModel over the core's lesson),
// undo and redo through its QUndoStack as the Edit menu does; after each writes
// {"undo": name, "redo": name, "link": the lesson's link} with the names as the Edit menu
// gives them in the language asked for.
//     desktop_history de|en < requests
#include "gridmodel.h"
#include "languages.h"
#include "lessonlink.h"
#include "requests.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <iostream>
#include <string>

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    trassola::ui::Languages languages;
    languages.Set(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("de"));
    trassola::model::GridModel model;
    std::string line;
    while (std::getline(std::cin, line)) {
        trassola::testing::Apply(model, QJsonDocument::fromJson(QByteArray::fromStdString(line)).object());
        QJsonObject answer;
        answer.insert(QStringLiteral("undo"), model.UndoStack()->undoText());
        answer.insert(QStringLiteral("redo"), model.UndoStack()->redoText());
        answer.insert(QStringLiteral("link"),
                      QString::fromStdString(trassola::gridfile::WriteLink(model.Whole())));
        std::cout << QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString() << '\n';
    }
    return 0;
}
