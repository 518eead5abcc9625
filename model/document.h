// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

namespace trassola::model {

class GridModel;

// The grid as a document: the file it was opened from or saved to, and whether it has
// changes that file does not hold. A grid never saved or opened has no file and counts as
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

    // Reads a grid file into the model, which starts a new history. On failure says why in
    // *reason and changes nothing.
    bool Open(const QString &path, QString *reason);
    // Writes the grid to path atomically and makes it the document's file. On failure says
    // why in *reason and keeps the path and the modified mark as they were.
    bool Save(const QString &path, QString *reason);
    // Forgets the file: the grid is a new one.
    void Forget();

signals:
    void changed();

private:
    GridModel &model_;
    QString path_;
};

} // namespace trassola::model
