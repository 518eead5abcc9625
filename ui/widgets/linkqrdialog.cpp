// SPDX-License-Identifier: GPL-3.0-or-later
#include "linkqrdialog.h"

#include "lessonlink.h"
#include "qrcode.h"
#include "qrcodeview.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace trassola::ui {

// Turns a typed page address and a lesson into one link, shown both as text and as a QR code. The
// constructor builds the widgets and then runs Check, which runs again on every change of the
// address. Check either finds a reason to refuse or builds the link and its code, and writes the
// outcome to the code view, the refusal label and the link field together. The accessors read
// those widgets back, so they match what is on show. The dialog keeps its own lesson member, and
// every link is made from it.
LinkQrDialog::LinkQrDialog(const trassola::LessonState &lesson, const QString &address,
                           const QLocale &locale, QWidget *parent)
    : QDialog(parent)
    , lesson_(lesson)
    , locale_(locale) {
    setWindowTitle(tr("Link als QR-Code"));
    address_ = new QLineEdit(address, this);
    address_->setObjectName(QStringLiteral("Address"));
    address_->setPlaceholderText(QStringLiteral("https://schule.example/trassola.html"));
    code_ = new QrCodeView(this);
    code_->setObjectName(QStringLiteral("Code"));
    code_->setAccessibleName(tr("QR-Code des Links"));
    refusal_ = new QLabel(this);
    refusal_->setObjectName(QStringLiteral("Refusal"));
    refusal_->setWordWrap(true);
    refusal_->setStyleSheet(QStringLiteral("color: #b00000"));
    link_ = new QPlainTextEdit(this);
    link_->setObjectName(QStringLiteral("Link"));
    link_->setReadOnly(true);
    link_->setAccessibleName(tr("Link"));
    // A link has no spaces to break at, so it may wrap between any two characters.
    link_->setWordWrapMode(QTextOption::WrapAnywhere);
    link_->setMaximumHeight(link_->fontMetrics().lineSpacing() * 4);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(tr("Schließen"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected only after the address was set, so Check does not run before the widgets it writes
    // to exist. The starting address therefore needs the explicit call at the end.
    connect(address_, &QLineEdit::textChanged, this, &LinkQrDialog::Check);

    auto *form = new QFormLayout;
    form->addRow(tr("&Adresse der Seite:"), address_);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(code_, 1);
    layout->addWidget(refusal_);
    layout->addWidget(link_);
    layout->addWidget(buttons);
    resize(520, 640);
    address_->selectAll();
    Check();
}

QString LinkQrDialog::Address() const {
    return address_->text().trimmed();
}

QString LinkQrDialog::Link() const {
    // A link too long for a code still stands in the text field, so the code decides whether there
    // is a link to return.
    return code_->Code() ? link_->toPlainText() : QString();
}

QString LinkQrDialog::Refusal() const {
    return refusal_->text();
}

// The address as a browser would send it: percent-encoded, so that a phone opens what was
// typed (a space or an umlaut in a folder's name included).
void LinkQrDialog::Check() {
    const QString typed = Address();
    const QUrl url(typed, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    QString refusal;
    std::optional<trassola::QrCode> code;
    QString link;
    if (typed.isEmpty()) {
        refusal = tr("Geben Sie die Adresse ein, unter der die Schüler die Seite öffnen.");
    } else if (!url.isValid() || (scheme != u"http" && scheme != u"https" && scheme != u"file")) {
        refusal = tr("„%1“ ist keine Adresse einer Seite: Sie beginnt nicht mit http://, "
                     "https:// oder file://.")
                      .arg(typed);
    } else if (scheme != u"file" && url.host().isEmpty()) {
        refusal = tr("„%1“ ist keine Adresse einer Seite: Der Name des Servers fehlt.").arg(typed);
    } else {
        // A fragment typed along is dropped, because the lesson takes the place after "#".
        // Encoding turns a space into %20 and "ü" into %C3%BC.
        const std::string address = url.toEncoded(QUrl::RemoveFragment).toStdString();
        const std::string whole = trassola::gridfile::WriteAddress(address, lesson_);
        link = QString::fromStdString(whole);
        code = trassola::QrCode::OfLink(whole);
        // The link stays set here, so the user still sees the text that did not fit, next to the
        // reason.
        if (!code) {
            refusal =
                tr("Der Link ist mit %1 Zeichen zu lang für einen QR-Code; höchstens %2 "
                   "passen hinein.")
                    .arg(locale_.toString(static_cast<qlonglong>(whole.size())),
                         locale_.toString(static_cast<qlonglong>(trassola::QrCode::MaxLinkBytes)));
        }
    }
    // Reached on every path, so a refused address replaces the previous code with none instead of
    // leaving it on show. The code is moved from and must not be read afterwards.
    code_->SetCode(std::move(code));
    refusal_->setText(refusal);
    refusal_->setVisible(!refusal.isEmpty());
    link_->setPlainText(link);
}

} // namespace trassola::ui
