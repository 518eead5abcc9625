// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QLocale>

#include <optional>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace trassola::ui {

// Asks for the side of a square PNG, Minimum to Maximum pixels. The range stands in the
// question; a number outside it (or no number) is refused where it is typed: OK is off,
// the reason shows in the dialog, and Enter does not close it. Nothing is ever changed to
// a number the user did not type.
class PngSizeDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int Minimum = 100;
    static constexpr int Maximum = 10000;

    // locale writes the numbers (10.000 or 10,000).
    PngSizeDialog(int side, const QLocale &locale, QWidget *parent = nullptr);

    // The side typed, if it lies in the range.
    std::optional<int> Side() const;
    // Empty while the typed side is allowed.
    QString Refusal() const;

    void accept() override;

private:
    void Check();

    QLocale locale_;
    QLineEdit *field_ = nullptr;
    QLabel *refusal_ = nullptr;
    QDialogButtonBox *buttons_ = nullptr;
};

} // namespace trassola::ui
