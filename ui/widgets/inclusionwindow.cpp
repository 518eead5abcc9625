// SPDX-License-Identifier: GPL-3.0-or-later
#include "inclusionwindow.h"

#include "latticetexts.h"
#include "numbertexts.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include <string>

namespace trassola::ui {

namespace {

// Shows a path count as a signed sum: one list row per term, then a bold total. SetExpansion,
// SetAnswerHidden, SetNumberStyle and Retranslate update the stored state and hand over to Fill,
// which rebuilds the heading and the list from it. Row i of the list is term i of the stored
// expansion, and SelectedTerm relies on that order to turn the current row back into a term. A
// rebuild drops the selection without raising termSelected.
constexpr int MaxBlocks = 8;

// 2^exponent in decimal digits, exactly: the number of terms, for up to 676 blocks.
std::string PowerOfTwo(int exponent) {
    std::string digits = "1"; // least significant first while doubling
    for (int i = 0; i < exponent; ++i) {
        // The carry is never more than 1, since 9 * 2 + 1 = 19, so one extra digit after the loop
        // is enough. For exponent 4 the string goes 1, 2, 4, 8, then "61" (6 with carry 1, which
        // is appended), and reversed it reads "16".
        int carry = 0;
        for (char &d : digits) {
            const int twice = (d - '0') * 2 + carry;
            d = static_cast<char>('0' + twice % 10);
            carry = twice / 10;
        }
        if (carry > 0) {
            digits += static_cast<char>('0' + carry);
        }
    }
    return {digits.rbegin(), digits.rend()};
}

} // namespace

InclusionWindow::InclusionWindow(QWidget *parent)
    : QDialog(parent, Qt::Tool) {
    setObjectName(QStringLiteral("InclusionWindow"));
    heading_ = new QLabel(this);
    heading_->setWordWrap(true);
    terms_ = new QListWidget(this);
    terms_->setObjectName(QStringLiteral("Terms"));
    heading_->setBuddy(terms_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(terms_);
    resize(340, 420);
    // The row number is dropped on the way; the receiver asks SelectedTerm or SelectedBlocks,
    // which read the list afresh. The signal also comes for the total's row, where there is no
    // term.
    connect(terms_, &QListWidget::currentRowChanged, this, &InclusionWindow::termSelected);
    Retranslate();
}

void InclusionWindow::SetExpansion(const trassola::InclusionExclusion &expansion,
                                   std::int64_t count) {
    // A refresh that changes nothing keeps the selection.
    if (expansion == expansion_ && count == count_ && terms_->count() > 0) {
        return;
    }
    expansion_ = expansion;
    count_ = count;
    Fill();
}

void InclusionWindow::SetAnswerHidden(bool hidden) {
    // Fill clears the list, so an unchanged value must not reach it or the user's selection would
    // be lost.
    if (hidden != answerHidden_) {
        answerHidden_ = hidden;
        Fill();
    }
}

const trassola::InclusionExclusion::Term *InclusionWindow::SelectedTerm() const {
    const int row = terms_->currentRow();
    // The total stands at row terms.size(), just past the last term, so the upper bound makes it
    // count as no term. The pointer leads into expansion_ and does not outlive the next
    // SetExpansion that replaces it.
    if (row < 0 || expansion_.tooMany || row >= static_cast<int>(expansion_.terms.size())) {
        return nullptr;
    }
    return &expansion_.terms[static_cast<std::size_t>(row)];
}

std::vector<trassola::CrossingIndex> InclusionWindow::SelectedBlocks() const {
    // Closed streets are not part of the result: a term that runs only along streets gives an
    // empty list, just as no selection does.
    const trassola::InclusionExclusion::Term *term = SelectedTerm();
    return term != nullptr ? term->through : std::vector<trassola::CrossingIndex>{};
}

QString InclusionWindow::Heading() const {
    return heading_->text();
}

void InclusionWindow::SetNumberStyle(const trassola::NumberStyle &numbers) {
    if (numbers != numbers_) {
        numbers_ = numbers;
        Fill();
    }
}

void InclusionWindow::Retranslate() {
    setWindowTitle(tr("Ein- und Ausschluss"));
    Fill();
}

void InclusionWindow::Fill() {
    // Clearing and refilling would otherwise raise currentRowChanged, and with it termSelected,
    // while the list is half built.
    const QSignalBlocker quiet(terms_);
    terms_->clear();
    // Blocked crossings and closed streets alike are blocks of the expansion.
    const int blocks = static_cast<int>(expansion_.blocks.size() + expansion_.streets.size());
    if (expansion_.tooMany) {
        // MaxBlocks only supplies the number in this text; whether to stop is decided by
        // expansion_.tooMany, so the two must agree. The first arg fills both places of %1: 9
        // blocks give "2^9 = 512". The list stays empty, without a total.
        heading_->setText(
            tr("%1 Sperren: Die Zerlegung hält bei %2 Sperren an, denn sie "
               "hätte 2^%1 = %3 Terme.")
                .arg(blocks)
                .arg(MaxBlocks)
                .arg(QString::fromStdString(trassola::GroupDigits(PowerOfTwo(blocks), numbers_))));
        return;
    }
    if (blocks == 0) {
        heading_->setText(tr("Keine Sperre: Die Wege des offenen Gitters sind alle Wege."));
    } else if (expansion_.streets.empty()) {
        heading_->setText(tr("Wege des offenen Gitters, abzüglich der Wege durch jede Sperre, "
                             "zuzüglich der Wege durch je zwei, und so fort (%n Sperren, %1 "
                             "Terme):",
                             nullptr, blocks)
                              .arg(expansion_.terms.size()));
    } else {
        heading_->setText(tr("Wege des offenen Gitters, abzüglich der Wege durch jede gesperrte "
                             "Kreuzung und entlang jeder gesperrten Straße, zuzüglich der Wege "
                             "durch oder entlang je zwei, und so fort (%n Sperren, %1 Terme):",
                             nullptr, blocks)
                              .arg(expansion_.terms.size()));
    }
    // Hidden, every term's paths are "?": the terms add up to the count.
    const auto shown = [this](std::int64_t paths) {
        return answerHidden_ ? QStringLiteral("?") : model::GroupedText(paths, numbers_);
    };
    for (const trassola::InclusionExclusion::Term &term : expansion_.terms) {
        QString text;
        // The term without blocks or streets is the open grid, the starting value of the sum, and
        // is written without a sign.
        if (term.through.empty() && term.along.empty()) {
            text = tr("offenes Gitter: %1").arg(shown(term.paths));
        } else {
            QStringList at;
            for (const trassola::CrossingIndex c : term.through) {
                at << QStringLiteral("(%1, %2)").arg(c.x).arg(c.y);
            }
            QStringList along;
            for (const trassola::Street &street : term.along) {
                along << model::LatticeTexts::StreetEnds(street);
            }
            const QString sign = term.sign > 0 ? QStringLiteral("+") : QStringLiteral("−");
            const QString paths = shown(term.paths);
            const QString comma = QStringLiteral(", ");
            if (along.isEmpty()) {
                text = tr("%1 durch %2: %3").arg(sign, at.join(comma), paths);
            } else if (at.isEmpty()) {
                text = tr("%1 entlang %2: %3").arg(sign, along.join(comma), paths);
            } else {
                text = tr("%1 durch %2, entlang %3: %4")
                           .arg(sign, at.join(comma), along.join(comma), paths);
            }
        }
        terms_->addItem(text);
    }
    // Constructing the item with the list as parent appends it and gives the list ownership. It
    // has to come after all terms to keep rows and term indices equal.
    auto *sum = new QListWidgetItem(tr("= %1 Wege").arg(shown(expansion_.Sum())), terms_);
    QFont bold = sum->font();
    bold.setBold(true);
    sum->setFont(bold);
    // Checked in debug builds only: the expansion and the count given to SetExpansion must belong
    // together.
    Q_ASSERT(expansion_.Sum() == count_);
}

} // namespace trassola::ui
