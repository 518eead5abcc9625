// SPDX-License-Identifier: GPL-3.0-or-later
#include "pngsizedialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace trassola::ui {

// Builds a small modal form around one number field and keeps its state in step with the text.
// Each change of the text runs Check, which takes its verdict from Side and sets the refusal label
// and the OK button to match. Accepting asks Side again, so the range is tested in one place only.
PngSizeDialog::PngSizeDialog(int side, const QLocale &locale, QWidget *parent)
    : QDialog(parent)
    , locale_(locale) {
    setWindowTitle(tr("Bild exportieren"));
    auto *question = new QLabel(tr("Breite und Höhe in Pixeln (%1 bis %2):")
                                    .arg(locale_.toString(Minimum), locale_.toString(Maximum)),
                                this);
    // Written without group separators (10000, not 10.000), because the validator admits digits
    // alone and toInt would fail on a grouped number.
    field_ = new QLineEdit(QString::number(side), this);
    field_->setObjectName(QStringLiteral("Side"));
    // Digits only, and few enough that the number cannot overflow.
    field_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), this));
    question->setBuddy(field_);
    refusal_ = new QLabel(this);
    refusal_->setObjectName(QStringLiteral("Refusal"));
    refusal_->setStyleSheet(QStringLiteral("color: #b00000"));
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons_, &QDialogButtonBox::accepted, this, &PngSizeDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &PngSizeDialog::reject);
    connect(field_, &QLineEdit::textChanged, this, &PngSizeDialog::Check);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addWidget(field_);
    layout->addWidget(refusal_);
    layout->addWidget(buttons_);
    field_->selectAll();
    // The field got its text before textChanged was connected, so the first state is set here,
    // once refusal_ and buttons_ exist.
    Check();
}

std::optional<int> PngSizeDialog::Side() const {
    bool ok = false;
    // An empty field passes the validator but leaves ok false; 999999 converts and then fails the
    // range.
    const int side = field_->text().toInt(&ok);
    if (!ok || side < Minimum || side > Maximum) {
        return std::nullopt;
    }
    return side;
}

QString PngSizeDialog::Refusal() const {
    return refusal_->text();
}

void PngSizeDialog::Check() {
    const bool allowed = Side().has_value();
    refusal_->setText(allowed ? QString()
                              : tr("Erlaubt sind %1 bis %2 Pixel.")
                                    .arg(locale_.toString(Minimum), locale_.toString(Maximum)));
    refusal_->setVisible(!allowed);
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(allowed);
}

// Tests the side itself, so a call that bypasses the OK button cannot close the dialog with a
// refused number.
void PngSizeDialog::accept() {
    if (Side()) {
        QDialog::accept();
    }
}

} // namespace trassola::ui
