// SPDX-License-Identifier: GPL-3.0-or-later
#include "filecommands.h"

#include "document.h"
#include "filenames.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace trassola::ui {

namespace {

// Puts the document's open and save behind dialogs: a failure becomes a warning with the reason
// the document gave, and the bool result tells the caller whether to go on. Saving ends in
// Save(path) and opening in Open(path), which itself asks nothing about unsaved changes.
// OpenWithDialog therefore calls MaybeSave first and stops when that returns false.
const QString FileFilter = QStringLiteral("*.trassola");

} // namespace

// The window is both the QObject parent, which deletes this object, and the parent of the dialogs.
// The document is held by reference and must outlive this object.
FileCommands::FileCommands(QWidget *window, model::Document &document)
    : QObject(window)
    , window_(window)
    , document_(document) {}

bool FileCommands::Open(const QString &path) {
    QString reason;
    if (!document_.Open(path, &reason)) {
        QMessageBox::warning(window_, tr("Öffnen"),
                             tr("Die Datei „%1“ lässt sich nicht öffnen.\n%2")
                                 .arg(model::FileNames::Shown(path), reason));
        return false;
    }
    return true;
}

bool FileCommands::Save(const QString &path) {
    QString reason;
    if (!document_.Save(path, &reason)) {
        QMessageBox::warning(window_, tr("Speichern"),
                             tr("Die Datei „%1“ lässt sich nicht speichern.\n%2\n"
                                "Das Gitter ist nicht gespeichert.")
                                 .arg(model::FileNames::Shown(path), reason));
        return false;
    }
    return true;
}

bool FileCommands::Save() {
    return document_.Path().isEmpty() ? SaveWithDialog() : Save(document_.Path());
}

bool FileCommands::MaybeSave() {
    if (!document_.Modified()) {
        return true;
    }
    QMessageBox box(QMessageBox::Question, tr("Trassola"),
                    tr("Das Gitter „%1“ wurde geändert. Änderungen speichern?")
                        .arg(model::FileNames::Shown(QFileInfo(document_.Path()).fileName())),
                    QMessageBox::NoButton, window_);
    QPushButton *save = box.addButton(tr("&Speichern"), QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(tr("&Verwerfen"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(tr("&Abbrechen"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    // Escape and closing the box count as this button, so neither can be taken for a discard.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) {
        // A failed save gives false just as cancelling does, so OpenWithDialog does not go on to
        // replace the unsaved grid.
        return Save(document_.Path());
    }
    return box.clickedButton() == discard;
}

void FileCommands::OpenWithDialog() {
    if (!MaybeSave()) {
        return;
    }
    const QString path = QFileDialog::getOpenFileName(window_, tr("Gitter öffnen"),
                                                      QFileInfo(document_.Path()).path(),
                                                      tr("Trassola-Gitter (%1)").arg(FileFilter));
    // The path is empty when the user cancels; the current grid then stays.
    if (!path.isEmpty()) {
        Open(path);
    }
}

bool FileCommands::SaveWithDialog() {
    QFileDialog dialog(window_, tr("Gitter speichern unter"), document_.Path(),
                       tr("Trassola-Gitter (%1)").arg(FileFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added only when the typed name has no suffix: "maze" becomes "maze.trassola".
    dialog.setDefaultSuffix(QStringLiteral("trassola"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    return Save(dialog.selectedFiles().constFirst());
}

} // namespace trassola::ui
