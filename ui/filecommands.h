// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace trassola::model {
class Document;
}
class QWidget;

namespace trassola::ui {

// The grid file's commands as the user meets them: open, save, save as, and the question
// before unsaved changes would be lost. A file that cannot be read or written is named in
// a message with the reason; then the grid and its document stay as they were.
class FileCommands : public QObject {
    Q_OBJECT

public:
    FileCommands(QWidget *window, model::Document &document);

    bool Open(const QString &path);
    bool Save(const QString &path);
    // Saves to the document's file, or asks for one when there is none.
    bool Save();
    void OpenWithDialog();
    bool SaveWithDialog();
    // Asks whether to save unsaved changes of a grid that has a file; false to cancel.
    bool MaybeSave();

private:
    QWidget *window_;
    model::Document &document_;
};

} // namespace trassola::ui
