// SPDX-License-Identifier: GPL-3.0-or-later
#include "helpdialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QMessageBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace trassola::ui {

// Shows the help texts in modal dialogs that live on the stack, so each function returns only once
// its dialog is closed, and the child widgets go with it. ShowHowTo picks its Markdown resource by
// the language code: "en" reads howto.en.md. ShowAbout fills a message box with rich text and the
// application's version and icon.
void HelpDialogs::ShowHowTo(QWidget *parent, const QString &language) {
    QDialog dialog(parent);
    dialog.setWindowTitle(tr("Bedienung"));
    auto *text = new QTextBrowser(&dialog);
    text->setObjectName(QStringLiteral("HowTo"));
    // A click on a link neither leaves the text nor starts a browser.
    text->setOpenLinks(false);
    QFile source(QStringLiteral(":/help/howto.%1.md").arg(language));
    // If there is no resource for the language, the dialog still opens, with an empty text.
    if (source.open(QIODevice::ReadOnly)) {
        text->setMarkdown(QString::fromUtf8(source.readAll()));
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    // The Close button has the reject role, so it arrives as rejected, not accepted.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(text);
    layout->addWidget(buttons);
    dialog.resize(640, 560);
    dialog.exec();
}

void HelpDialogs::ShowAbout(QWidget *parent) {
    QMessageBox box(parent);
    box.setWindowTitle(tr("Über Trassola"));
    box.setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
    box.setText(tr("<h3>Trassola %1</h3>"
                   "<p>Zählt die Wege vom Start zum Ziel um gesperrte Kreuzungen herum: "
                   "Delannoy- und Schröder-Wege in Schritten nach Osten, Norden und "
                   "Nordosten, Gitterwege und Dyck-Wege ohne Diagonalschritte, nur nach "
                   "Osten und Norden. Schröder- und Dyck-Wege steigen nie über die "
                   "Diagonale.</p>"
                   "<p>Freie Software unter der GNU General Public License, Version 3 "
                   "oder später.</p>")
                    .arg(QCoreApplication::applicationVersion()));
    box.exec();
}

} // namespace trassola::ui
