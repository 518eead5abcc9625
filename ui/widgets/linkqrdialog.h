// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lessonstate.h"

#include <QDialog>
#include <QLocale>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace trassola::ui {

class QrCodeView;

// The lesson's link as a QR code for students' phones: the page's address (where the
// browser edition is handed out: a school server, a learning platform), typed or kept from
// the last time in this run, with the lesson after "#". The code follows the address as it
// is typed; an address that is no page's address, or a link too long for a QR code, is
// refused there, with the reason instead of the code. Esc or Schließen closes it.
class LinkQrDialog : public QDialog {
    Q_OBJECT

public:
    // locale writes the numbers of a refusal.
    LinkQrDialog(const trassola::LessonState &lesson, const QString &address, const QLocale &locale,
                 QWidget *parent = nullptr);

    QString Address() const;
    // The link the code holds; empty while refused.
    QString Link() const;
    // Empty while the code shows.
    QString Refusal() const;
    QrCodeView *CodeView() const { return code_; }

private:
    void Check();

    trassola::LessonState lesson_;
    QLocale locale_;
    QLineEdit *address_ = nullptr;
    QrCodeView *code_ = nullptr;
    QLabel *refusal_ = nullptr;
    QPlainTextEdit *link_ = nullptr;
};

} // namespace trassola::ui
