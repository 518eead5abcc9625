// SPDX-License-Identifier: GPL-3.0-or-later
#include "pathwindow.h"

#include "numbertexts.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace trassola::ui {

namespace {

// Lets the user reach a lattice path by number, by typed step word or by drawing, and shows its
// number and word. ShowNumber turns an index into steps, ShowWord turns letters into steps, and
// both end in Show, which stores the result and emits pathChosen. Drawing keeps its points in
// drawn_ and emits the path so far after each accepted change. Follow takes in the lattice and the
// path on show and works out steps_ and number_ afresh. Refused input goes through Refuse, which
// keeps a function instead of a text, so the message can be rebuilt when the language, number
// style or hidden state changes.
QString Named(trassola::CrossingIndex c) {
    return QStringLiteral("(%1, %2)").arg(c.x).arg(c.y);
}

} // namespace

PathWindow::PathWindow(QWidget *parent)
    : QDialog(parent, Qt::Tool) {
    setObjectName(QStringLiteral("PathWindow"));
    numberLabel_ = new QLabel(this);
    numberField_ = new QLineEdit(this);
    numberField_->setObjectName(QStringLiteral("PathNumber"));
    numberLabel_->setBuddy(numberField_);
    total_ = new QLabel(this);
    total_->setObjectName(QStringLiteral("PathTotal"));
    first_ = new QPushButton(this);
    previous_ = new QPushButton(this);
    next_ = new QPushButton(this);
    last_ = new QPushButton(this);
    wordLabel_ = new QLabel(this);
    word_ = new QPlainTextEdit(this);
    word_->setObjectName(QStringLiteral("StepWord"));
    word_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    word_->setTabChangesFocus(true);
    // Room for four lines of text, plus 12 pixels for what surrounds them.
    word_->setFixedHeight(word_->fontMetrics().lineSpacing() * 4 + 12);
    wordLabel_->setBuddy(word_);
    showWord_ = new QPushButton(this);
    copy_ = new QPushButton(this);
    draw_ = new QPushButton(this);
    draw_->setObjectName(QStringLiteral("DrawPath"));
    draw_->setCheckable(true);
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("PathMessage"));
    message_->setWordWrap(true);
    // Push buttons in a QDialog are auto-default, so Enter in the number field would also click
    // one of them. Turning that off leaves Enter to returnPressed alone.
    for (QPushButton *button : {first_, previous_, next_, last_, showWord_, copy_, draw_}) {
        button->setAutoDefault(false);
    }

    auto *layout = new QGridLayout(this);
    layout->addWidget(numberLabel_, 0, 0);
    layout->addWidget(numberField_, 0, 1, 1, 2);
    layout->addWidget(total_, 0, 3);
    layout->addWidget(first_, 1, 0);
    layout->addWidget(previous_, 1, 1);
    layout->addWidget(next_, 1, 2);
    layout->addWidget(last_, 1, 3);
    layout->addWidget(wordLabel_, 2, 0, 1, 4);
    layout->addWidget(word_, 3, 0, 1, 4);
    layout->addWidget(showWord_, 4, 0, 1, 2);
    layout->addWidget(copy_, 4, 2, 1, 2);
    layout->addWidget(draw_, 5, 0, 1, 2);
    layout->addWidget(message_, 6, 0, 1, 4);
    setMinimumWidth(380);

    connect(first_, &QPushButton::clicked, this, [this] { ShowNumber(0); });
    // With no number on show, both Vorheriger and Nächster go to the first path. Stepping past
    // either end needs no check here, because ShowNumber clamps the index.
    connect(previous_, &QPushButton::clicked, this,
            [this] { ShowNumber(number_ ? *number_ - 1 : 0); });
    connect(next_, &QPushButton::clicked, this, [this] { ShowNumber(number_ ? *number_ + 1 : 0); });
    // A lattice without paths gives -1 here, which ShowNumber refuses before it looks at the
    // index.
    connect(last_, &QPushButton::clicked, this,
            [this] { ShowNumber(lattice_ != nullptr ? lattice_->GoalPaths() - 1 : 0); });
    connect(numberField_, &QLineEdit::returnPressed, this, [this] {
        // Only the digits 0 to 9, plain or grouped as the window writes them, and a number
        // from 1 to N; anything else says why.
        const std::optional<std::int64_t> k =
            trassola::ReadCount(numberField_->text().trimmed().toStdString(), numbers_);
        // Without a lattice n is 0, so whatever was typed fails the range test and the reason
        // becomes that there is no path.
        const std::int64_t n = lattice_ != nullptr ? lattice_->GoalPaths() : 0;
        if (!k || *k < 1 || *k > n) {
            Refuse([this, n] {
                return n == 0 ? tr("Es gibt keinen Weg.")
                              : tr("Die Nummer muss eine ganze Zahl von 1 bis %1 sein.")
                                    .arg(answerHidden_ ? QStringLiteral("?")
                                                       : model::GroupedText(n, numbers_));
            });
            return;
        }
        // The field counts from 1 and the index from 0: a typed 1 shows index 0.
        ShowNumber(*k - 1);
    });
    connect(showWord_, &QPushButton::clicked, this, [this] { ShowWord(word_->toPlainText()); });
    // Copies the word of the path on show, not what may have been typed into the field since.
    connect(copy_, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(WordText()); });
    // Uses toggled, not clicked, so that unchecking the button from code, as the finished handler
    // does, also stops the drawing. EndDrawing blocks the signal where that is not wanted.
    connect(draw_, &QPushButton::toggled, this, [this](bool on) {
        if (on) {
            StartDrawing();
        } else {
            StopDrawing();
        }
    });
    // Esc and the window's close button both end in finished().
    connect(this, &QDialog::finished, this, [this] { draw_->setChecked(false); });
    // Comes last because it sets texts on the widgets created above and calls Update, which uses
    // them too.
    Retranslate();
}

void PathWindow::Follow(const trassola::Lattice *lattice,
                        const std::vector<trassola::CrossingIndex> &crossings) {
    lattice_ = lattice;
    // The crossings emitted while drawing are expected back here unchanged. Different ones mean
    // another path is on show, so drawing ends without emitting pathChosen again.
    if (drawn_ && crossings != drawn_->Crossings()) {
        EndDrawing();
    }
    const std::vector<trassola::Step> before = steps_;
    // Crossings that do not form a step sequence count as no path.
    steps_ = trassola::StepsOf(crossings).value_or(std::vector<trassola::Step>{});
    number_.reset();
    // A missing lattice is treated as NotAtGoal, which keeps the Rank call below from
    // dereferencing a null pointer.
    const trassola::WordCheck::Problem problem =
        lattice_ != nullptr ? trassola::CheckWord(*lattice_, steps_).problem
                            : trassola::WordCheck::NotAtGoal;
    if (!steps_.empty() && problem == trassola::WordCheck::None) {
        number_ = trassola::Rank(*lattice_, steps_);
    } else if (!(drawn_ && problem == trassola::WordCheck::NotAtGoal)) {
        // A path being drawn shows its word so far; no other unfinished path shows one.
        steps_.clear();
    }
    // A refusal stays in view until the path on show changes.
    if (steps_ != before) {
        ClearMessage();
    }
    Update();
}

bool PathWindow::ShowNumber(std::int64_t index) {
    if (lattice_ == nullptr || lattice_->GoalPaths() == 0) {
        Refuse([] { return tr("Es gibt keinen Weg."); });
        return false;
    }
    // With 321 paths, -1 becomes 0 and 321 becomes 320. The zero count has to be turned away
    // first, since the upper bound would then be -1, below the lower one, which std::clamp does
    // not allow.
    index = std::clamp<std::int64_t>(index, 0, lattice_->GoalPaths() - 1);
    const auto steps = trassola::Unrank(*lattice_, index);
    if (!steps) {
        return false;
    }
    Show(*steps);
    return true;
}

// Reads the whole word into a local list and checks it before touching steps_, so a refused word
// leaves the path on show as it was. Case, spaces and commas do not matter: "o, N d" gives East,
// North, Diagonal.
bool PathWindow::ShowWord(const QString &word) {
    if (lattice_ == nullptr) {
        return false;
    }
    std::vector<trassola::Step> steps;
    for (const QChar c : word) {
        if (c.isSpace() || c == u',') {
            continue;
        }
        const QChar letter = c.toUpper();
        if (letter == u'O' || letter == u'E') {
            steps.push_back(trassola::Step::East);
        } else if (letter == u'N') {
            steps.push_back(trassola::Step::North);
        } else if (letter == u'D') {
            steps.push_back(trassola::Step::Diagonal);
        } else {
            Refuse([c] {
                return tr("„%1“ ist kein Schritt: erlaubt sind O (Ost), N (Nord) und D (Diagonal).")
                    .arg(c);
            });
            return false;
        }
    }
    const trassola::WordCheck check = trassola::CheckWord(*lattice_, steps);
    if (check.problem != trassola::WordCheck::None) {
        // The check is captured by value because the reason may be built again long after this
        // call has returned.
        Refuse([this, check] { return Reason(check); });
        return false;
    }
    Show(steps);
    return true;
}

QString PathWindow::Reason(const trassola::WordCheck &check) const {
    const QString at = Named(check.at);
    switch (check.problem) {
    case trassola::WordCheck::None:
        break;
    case trassola::WordCheck::NoDiagonalSteps:
        return tr("Schritt %1 ist diagonal, aber Diagonalschritte sind ausgeschaltet.")
            .arg(check.step);
    case trassola::WordCheck::LeavesGrid:
        return tr("Schritt %1 verlässt das Gitter bei %2.").arg(check.step).arg(at);
    case trassola::WordCheck::Blocked:
        return tr("Schritt %1 führt auf die gesperrte Kreuzung %2.").arg(check.step).arg(at);
    case trassola::WordCheck::AboveDiagonal:
        return tr("Schritt %1 steigt über die Diagonale, nach %2.").arg(check.step).arg(at);
    case trassola::WordCheck::ClosedStreet:
        return tr("Schritt %1 führt über eine gesperrte Straße, nach %2.").arg(check.step).arg(at);
    case trassola::WordCheck::MissesWaypoint:
        return tr("Schritt %1 lässt einen Wegpunkt aus, nach %2.").arg(check.step).arg(at);
    case trassola::WordCheck::NotAtGoal:
        return tr("Der Weg endet bei %1, nicht am Ziel.").arg(at);
    }
    // Reached for None, which has no reason to give.
    return {};
}

// Needs a lattice and steps that passed CheckWord or came from Unrank, since Rank is called
// without a further test. The signal goes out last, so a slot that calls back into the window
// finds the new path, number and cleared message in place.
void PathWindow::Show(const std::vector<trassola::Step> &steps) {
    EndDrawing();
    steps_ = steps;
    number_ = trassola::Rank(*lattice_, steps_);
    ClearMessage();
    Update();
    emit pathChosen(trassola::CrossingsOf(steps_));
}

// Starts a fresh DrawnPath, whose crossings replace the path on show. drawn_ is set before the
// signal so that a Follow made in response keeps the unfinished word visible.
void PathWindow::StartDrawing() {
    drawn_.emplace();
    ClearMessage();
    emit pathChosen(drawn_->Crossings());
}

void PathWindow::StopDrawing() {
    // Has to be worked out before the reset discards the path. Without a lattice the goal cannot
    // be tested, and the path counts as unfinished.
    const bool unfinished = drawn_ && (lattice_ == nullptr || !drawn_->AtGoal(*lattice_));
    drawn_.reset();
    if (unfinished) {
        emit pathChosen({});
    }
}

void PathWindow::EndDrawing() {
    drawn_.reset();
    // Keeps setChecked from reaching the toggled handler and so StopDrawing, whose job includes
    // taking an unfinished path from view.
    const QSignalBlocker quiet(draw_);
    draw_->setChecked(false);
}

// Leaves the decision to DrawnPath::Add and turns its answer into a new path or a refusal. An
// accepted point is passed on through pathChosen; steps_ and number_ are not touched here but
// follow in Follow.
bool PathWindow::Extend(trassola::CrossingIndex crossing) {
    if (!drawn_ || lattice_ == nullptr) {
        return false;
    }
    const trassola::DrawnPath::Next next = drawn_->Add(*lattice_, crossing);
    switch (next.problem) {
    case trassola::DrawnPath::Next::None:
        ClearMessage();
        emit pathChosen(drawn_->Crossings());
        return true;
    case trassola::DrawnPath::Next::AtGoal:
        Refuse([] {
            return tr("Der Weg ist am Ziel; die Rücktaste nimmt den letzten Schritt zurück.");
        });
        return false;
    case trassola::DrawnPath::Next::NotOneStep:
        Refuse([crossing, from = next.from] {
            return tr("%1 ist kein Schritt von %2 aus.").arg(Named(crossing), Named(from));
        });
        return false;
    case trassola::DrawnPath::Next::Word:
        Refuse([this, word = next.word] { return Reason(word); });
        return false;
    }
    return false;
}

bool PathWindow::TakeBack() {
    if (!drawn_ || !drawn_->TakeBack()) {
        return false;
    }
    ClearMessage();
    emit pathChosen(drawn_->Crossings());
    return true;
}

QString PathWindow::Letters(const std::vector<trassola::Step> &steps) const {
    // The letters of the interface language: O, N, D in German, E, N, D in English. A
    // typed word may use either language's letters.
    const QString east = tr("O", "Schritt nach Osten");
    const QString north = tr("N", "Schritt nach Norden");
    const QString diagonal = tr("D", "Schritt diagonal");
    QStringList letters;
    for (const trassola::Step s : steps) {
        letters << (s == trassola::Step::East    ? east
                    : s == trassola::Step::North ? north
                                                 : diagonal);
    }
    return letters.join(u' ');
}

QString PathWindow::WordText() const {
    return Letters(steps_);
}

QString PathWindow::Message() const {
    return message_->text();
}

void PathWindow::Refuse(std::function<QString()> reason) {
    // Stored before ShowRefusal, which reads it.
    refusal_ = std::move(reason);
    ShowRefusal();
    QApplication::beep();
}

void PathWindow::ClearMessage() {
    // The function must go along with the text, or the next Retranslate or style change would
    // bring the old refusal back.
    refusal_ = nullptr;
    message_->clear();
}

void PathWindow::ShowRefusal() {
    if (refusal_) {
        message_->setText(refusal_());
    }
}

void PathWindow::Retranslate() {
    setWindowTitle(tr("Weg Nr."));
    numberLabel_->setText(tr("Weg &Nr."));
    first_->setText(tr("Erster"));
    previous_->setText(tr("Vorheriger"));
    next_->setText(tr("Nächster"));
    last_->setText(tr("Letzter"));
    wordLabel_->setText(tr("&Schritte (O = Ost, N = Nord, D = Diagonal):"));
    showWord_->setText(tr("Schritte &zeigen"));
    copy_->setText(tr("Schritte &kopieren"));
    draw_->setText(tr("&Weg zeichnen"));
    // The refusal and the total also hold translated text, so they are rebuilt along with the
    // labels.
    ShowRefusal();
    Update();
}

void PathWindow::SetAnswerHidden(bool hidden) {
    if (hidden != answerHidden_) {
        answerHidden_ = hidden;
        ShowRefusal();
        Update();
    }
}

void PathWindow::SetNumberStyle(const trassola::NumberStyle &numbers) {
    if (numbers != numbers_) {
        numbers_ = numbers;
        ShowRefusal();
        Update();
    }
}

// Brings the fields and buttons in line with the lattice, number_, steps_ and answerHidden_. It
// overwrites whatever was typed in both fields; Refuse does not call it, so a refused entry stays
// there to be corrected.
void PathWindow::Update() {
    const std::int64_t n = lattice_ != nullptr ? lattice_->GoalPaths() : 0;
    total_->setText(
        tr("von %1").arg(answerHidden_ ? QStringLiteral("?") : model::GroupedText(n, numbers_)));
    // Hidden, the path on show keeps its number to itself, and none can be typed: the last
    // path's number is the count, and a number refused as too large would tell it as well.
    numberField_->setEnabled(!answerHidden_);
    numberField_->setText(!number_        ? QString()
                          : answerHidden_ ? QStringLiteral("?")
                                          : model::GroupedText(*number_ + 1, numbers_));
    const QSignalBlocker quiet(word_);
    word_->setPlainText(WordText());
    const bool any = n > 0;
    first_->setEnabled(any);
    // While the answer is hidden, neither the last path nor the end of Nächster tells N.
    last_->setEnabled(any && !answerHidden_);
    previous_->setEnabled(any && number_ && *number_ > 0);
    // With 321 paths, index 320 turns Nächster off, as 320 + 1 is not below 321. While the answer
    // is hidden it stays on, and pressing it at the last path shows that path again through the
    // clamp in ShowNumber.
    next_->setEnabled(any && (answerHidden_ || !number_ || *number_ + 1 < n));
}

} // namespace trassola::ui
