// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gridfileformat.h"

#include <QObject>
#include <QString>

#include <functional>

namespace trassola::model {

class GridModel;

// The grid as a document: the file it was opened from or saved to, and whether it has
// changes that file does not hold: in the grid (its history away from the saved step) or
// in the lesson (the views and the path on show, as the lesson source gives them). A grid
// never saved or opened has no file and counts as unmodified, since closing it loses
// nothing the user saved.
//
// changed() follows every change of the path or of the modified mark; the lesson's
// changes reach it through LessonChanged().
class Document : public QObject {
    Q_OBJECT

public:
    Document(GridModel &model, QObject *parent = nullptr);

    // The file's absolute path; empty without one.
    QString Path() const { return path_; }
    bool Modified() const;

    // What the window shows besides the grid, saved with it (the default lesson without).
    void SetLessonSource(std::function<trassola::gridfile::Lesson()> source) {
        lessonSource_ = std::move(source);
    }
    // To be called after anything the lesson source reads may have changed: sets the mark
    // when the lesson now differs from the file's, and clears it when it is back.
    void LessonChanged();

    // Reads a grid file into the model, which starts a new history, then hands its lesson
    // to lessonOpened(). On failure says why in *reason and changes nothing.
    bool Open(const QString &path, QString *reason);
    // Writes the grid to path atomically and makes it the document's file. On failure says
    // why in *reason and keeps the path and the modified mark as they were.
    bool Save(const QString &path, QString *reason);
    // Forgets the file: the grid is a new one.
    void Forget();

signals:
    void changed();
    void lessonOpened(const trassola::gridfile::Lesson &lesson);

private:
    trassola::gridfile::Lesson CurrentLesson() const;
    // Emits changed() and remembers the mark it announced.
    void Announce();

    GridModel &model_;
    QString path_;
    std::function<trassola::gridfile::Lesson()> lessonSource_;
    // The lesson as the file holds it, since the last open or save.
    trassola::gridfile::Lesson savedLesson_;
    bool announcedModified_ = false;
};

} // namespace trassola::model
