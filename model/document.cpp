// SPDX-License-Identifier: GPL-3.0-or-later
#include "document.h"

#include "gridfile.h"
#include "gridmodel.h"

#include <QFileInfo>

namespace trassola::model {

// Keeps a lesson's path and modified mark in step with the model: Open and Save record the file,
// mark the model saved and announce; edits in between arrive through Follow, which announces once
// the mark flips.
Document::Document(GridModel &model, QObject *parent)
    : QObject(parent)
    , model_(model) {
    connect(&model, &GridModel::changed, this, &Document::Follow);
}

bool Document::Modified() const {
    return !path_.isEmpty() && model_.Modified();
}

void Document::Follow() {
    if (Modified() != announcedModified_) {
        Announce();
    }
}

void Document::Announce() {
    announcedModified_ = Modified();
    emit changed();
}

bool Document::Open(const QString &path, QString *reason) {
    const std::optional<trassola::LessonState> lesson = GridFile::LoadLesson(path, reason);
    if (!lesson) {
        return false;
    }
    // The path comes before model_.Open, whose changed signal runs Follow, and Modified reads
    // path_ there.
    path_ = QFileInfo(path).absoluteFilePath();
    model_.Open(*lesson);
    // Opening is itself an edit, so the saved mark has to come after it.
    model_.MarkSaved();
    Announce();
    return true;
}

bool Document::Save(const QString &path, QString *reason) {
    if (!GridFile::Save(path, model_.Whole(), reason)) {
        return false;
    }
    path_ = QFileInfo(path).absoluteFilePath();
    model_.MarkSaved();
    Announce();
    return true;
}

void Document::Forget() {
    path_.clear();
    Announce();
}

} // namespace trassola::model
