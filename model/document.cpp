// SPDX-License-Identifier: GPL-3.0-or-later
#include "document.h"

#include "gridfile.h"
#include "gridmodel.h"

#include <QFileInfo>

namespace trassola::model {

// Ties a file path to the undo stack, whose clean mark stands for the state the file holds.
// Undoing or redoing back to that mark therefore makes the document unmodified again, without a
// saved copy to compare.
Document::Document(GridModel &model, QObject *parent)
    : QObject(parent)
    , model_(model) {
    connect(model.UndoStack(), &QUndoStack::cleanChanged, this, &Document::changed);
}

bool Document::Modified() const {
    return !path_.isEmpty() && !model_.UndoStack()->isClean();
}

bool Document::Open(const QString &path, QString *reason) {
    trassola::gridfile::Lesson lesson;
    const std::optional<trassola::GridState> state = GridFile::Load(path, reason, &lesson);
    if (!state) {
        return false;
    }
    // Set before Restart, because clearing a history that was not clean already emits changed(),
    // and listeners should then see the new path.
    path_ = QFileInfo(path).absoluteFilePath();
    model_.Restart(*state);
    model_.UndoStack()->setClean();
    emit lessonOpened(lesson);
    emit changed();
    return true;
}

bool Document::Save(const QString &path, QString *reason) {
    if (!GridFile::Save(path, model_.State(), reason,
                        lessonSource_ ? lessonSource_() : trassola::gridfile::Lesson{})) {
        return false;
    }
    path_ = QFileInfo(path).absoluteFilePath();
    model_.UndoStack()->setClean();
    emit changed();
    return true;
}

void Document::Forget() {
    path_.clear();
    emit changed();
}

} // namespace trassola::model
