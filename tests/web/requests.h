// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The page's requests ({"edit": …}, as the page hands them to its module, see
// web/module/pagelesson.h) applied to the window's model, so that one sequence of edits
// drives both editions. Undo and redo go through the model's QUndoStack, as the Edit menu's.

#include "gridfileformat.h"
#include "gridmodel.h"
#include "lessonfields.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace trassola::testing {

inline void Apply(model::GridModel &model, const QJsonObject &request) {
    const QString edit = request.value(QStringLiteral("edit")).toString();
    const auto at = [&request](const char *name) {
        const QJsonArray pair = request.value(QLatin1String(name)).toArray();
        return CrossingIndex{pair.at(0).toInt(), pair.at(1).toInt()};
    };
    if (edit == u"toggle") {
        model.Toggle(at("at"));
    } else if (edit == u"waypoint") {
        model.ToggleWaypoint(at("at"));
    } else if (edit == u"street") {
        const QString step = request.value(QStringLiteral("step")).toString();
        model.ToggleStreet({at("from"), step == u"N"   ? Step::North
                                        : step == u"D" ? Step::Diagonal
                                                       : Step::East});
    } else if (edit == u"reset") {
        model.Reset();
    } else if (edit == u"size") {
        model.SetSize(request.value(QStringLiteral("x")).toInt(),
                      request.value(QStringLiteral("y")).toInt());
    } else if (edit == u"family") {
        if (const auto family = gridfile::FamilyNamed(
                request.value(QStringLiteral("family")).toString().toStdString())) {
            model.SetFamily(*family);
        }
    } else if (edit == u"set") {
        const std::string key = request.value(QStringLiteral("field")).toString().toStdString();
        for (const LessonField &field : LessonFields()) {
            if (field.fileKey == key) {
                model.Set(field.field, request.value(QStringLiteral("value")).toInt());
            }
        }
    } else if (edit == u"undo") {
        model.UndoStack()->undo();
    } else if (edit == u"redo") {
        model.UndoStack()->redo();
    }
}

} // namespace trassola::testing
