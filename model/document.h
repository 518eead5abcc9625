// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gridfileformat.h"

#include <QObject>
#include <QString>


namespace trassola::model {

class GridModel;

// The lesson as a document: the file it was opened from or saved to, and whether it has
// changes that file does not hold (anything the file keeps, as the lesson compares it; the
// step on show does not count). A lesson never saved or opened has no file and counts as
// unmodified, since closing it loses nothing the user saved.
//
// changed() follows every change of the path or of the modified mark.
class Document : public QObject {
    Q_OBJECT

public:
    Document(GridModel &model, QObject *parent = nullptr);

    // The file's absolute path; empty without one.
    QString Path() const { return path_; }
    bool Modified() const;

    // Reads a grid file into the model as one step that undo takes back. On failure says
    // why in *reason and changes nothing.
    bool Open(const QString &path, QString *reason);
    // Writes the whole lesson to path atomically and makes it the document's file. On
    // failure says why in *reason and keeps the path and the modified mark as they were.
    bool Save(const QString &path, QString *reason);
    // Forgets the file: the lesson is a new one.
    void Forget();

signals:
    void changed();

private:
    // Emits changed() where the mark differs from the one announced last.
    void Follow();
    void Announce();

    GridModel &model_;
    QString path_;
    bool announcedModified_ = false;
};

} // namespace trassola::model
