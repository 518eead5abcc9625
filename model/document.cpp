// SPDX-License-Identifier: GPL-3.0-or-later
#include "document.h"

#include "gridfile.h"
#include "gridmodel.h"

#include <QFileInfo>

namespace trassola::model {

Document::Document(GridModel &model, QObject *parent)
    : QObject(parent)
    , model_(model) {
    connect(model.UndoStack(), &QUndoStack::cleanChanged, this, &Document::Announce);
}

bool Document::Modified() const {
    return !path_.isEmpty() && (!model_.UndoStack()->isClean() || CurrentLesson() != savedLesson_);
}

void Document::LessonChanged() {
    if (Modified() != announcedModified_) {
        Announce();
    }
}

trassola::gridfile::Lesson Document::CurrentLesson() const {
    return lessonSource_ ? lessonSource_() : trassola::gridfile::Lesson{};
}

void Document::Announce() {
    announcedModified_ = Modified();
    emit changed();
}

bool Document::Open(const QString &path, QString *reason) {
    trassola::gridfile::Lesson lesson;
    const std::optional<trassola::GridState> state = GridFile::Load(path, reason, &lesson);
    if (!state) {
        return false;
    }
    path_ = QFileInfo(path).absoluteFilePath();
    model_.Restart(*state);
    model_.UndoStack()->setClean();
    emit lessonOpened(lesson);
    // As the window shows it: the file's lesson, with a path that is one of its grid.
    savedLesson_ = CurrentLesson();
    Announce();
    return true;
}

bool Document::Save(const QString &path, QString *reason) {
    const trassola::gridfile::Lesson lesson = CurrentLesson();
    if (!GridFile::Save(path, model_.State(), reason, lesson)) {
        return false;
    }
    path_ = QFileInfo(path).absoluteFilePath();
    savedLesson_ = lesson;
    model_.UndoStack()->setClean();
    Announce();
    return true;
}

void Document::Forget() {
    path_.clear();
    Announce();
}

} // namespace trassola::model
