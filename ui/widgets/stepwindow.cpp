// SPDX-License-Identifier: GPL-3.0-or-later
#include "stepwindow.h"

#include "numbertexts.h"

#include <QGridLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>

#include <cmath>

namespace trassola::ui {

namespace {

// The slider runs 0..100 on a logarithmic scale of steps per second.
constexpr double SlowestPerSecond = 0.5;
constexpr double FastestPerSecond = 250.0;

} // namespace

StepWindow::StepWindow(QWidget *parent)
    : QDialog(parent, Qt::Tool) {
    setObjectName(QStringLiteral("StepWindow"));
    product_ = new QLabel(this);
    product_->setObjectName(QStringLiteral("StepProduct"));
    product_->setWordWrap(true);
    product_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    product_->hide();
    sum_ = new QLabel(this);
    sum_->setObjectName(QStringLiteral("StepSum"));
    sum_->setMinimumWidth(260);
    // A long sum (up to 16 digits a term) wraps rather than widening the panel.
    sum_->setWordWrap(true);
    sum_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    position_ = new QLabel(this);
    first_ = new QPushButton(this);
    back_ = new QPushButton(this);
    next_ = new QPushButton(this);
    play_ = new QPushButton(this);
    last_ = new QPushButton(this);
    end_ = new QPushButton(this);
    speed_ = new QSlider(Qt::Horizontal, this);
    speed_->setRange(0, 100);
    speed_->setValue(50);
    // The arrow keys, Home and End step; + and − set the speed.
    speed_->setFocusPolicy(Qt::NoFocus);
    speedLabel_ = new QLabel(this);
    speedLabel_->setBuddy(speed_);
    for (QPushButton *button : {first_, back_, next_, play_, last_, end_}) {
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::TabFocus);
    }

    // Three buttons a row, narrow enough for a panel beside the lattice.
    auto *layout = new QGridLayout(this);
    layout->addWidget(product_, 0, 0, 1, 3);
    layout->addWidget(sum_, 1, 0, 1, 3);
    layout->addWidget(position_, 2, 0, 1, 3);
    layout->addWidget(first_, 3, 0);
    layout->addWidget(back_, 3, 1);
    layout->addWidget(next_, 3, 2);
    layout->addWidget(play_, 4, 0);
    layout->addWidget(last_, 4, 1);
    layout->addWidget(end_, 4, 2);
    layout->addWidget(speedLabel_, 5, 0);
    layout->addWidget(speed_, 5, 1, 1, 2);

    connect(first_, &QPushButton::clicked, this, [this] { GoTo(0); });
    connect(back_, &QPushButton::clicked, this, [this] { StepBy(-1); });
    connect(next_, &QPushButton::clicked, this, [this] { StepBy(+1); });
    connect(last_, &QPushButton::clicked, this, [this] { GoToLast(); });
    connect(play_, &QPushButton::clicked, this, [this] { SetPlaying(!Playing()); });
    connect(end_, &QPushButton::clicked, this, &QDialog::close);
    for (const auto &[sequence, button] :
         {std::pair{Qt::Key_Home, first_}, std::pair{Qt::Key_Left, back_},
          std::pair{Qt::Key_Right, next_}, std::pair{Qt::Key_Space, next_},
          std::pair{Qt::Key_P, play_}, std::pair{Qt::Key_End, last_}}) {
        keys_.push_back({QKeySequence(sequence), [button = button] { button->click(); }});
    }
    for (const auto &[sequence, delta] :
         {std::pair{Qt::Key_Plus, 10}, std::pair{Qt::Key_Minus, -10}}) {
        keys_.push_back({QKeySequence(sequence),
                         [this, delta = delta] { speed_->setValue(speed_->value() + delta); }});
    }
    // While the keyboard is in the view (its panel docked in the main window or floating):
    // as shortcuts they come before a focused button's own use of the arrows and Space, and
    // the main window's lattice keeps the same keys while it has the keyboard.
    for (const auto &[sequence, act] : keys_) {
        auto *shortcut = new QShortcut(sequence, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, act);
    }
    // Esc closes the dialog by itself.

    connect(&timer_, &QTimer::timeout, this, [this] {
        if (index_ + 1 >= steps_.size()) {
            SetPlaying(false);
            return;
        }
        GoTo(index_ + 1);
    });
    connect(speed_, &QSlider::valueChanged, this,
            [this] { timer_.setInterval(static_cast<int>(std::lround(1000.0 / Speed()))); });
    timer_.setInterval(static_cast<int>(std::lround(1000.0 / Speed())));
    Retranslate();
}

double StepWindow::Speed() const {
    const double t = speed_->value() / 100.0;
    return SlowestPerSecond * std::pow(FastestPerSecond / SlowestPerSecond, t);
}

void StepWindow::SetSteps(std::vector<trassola::CountStep> steps) {
    steps_ = std::move(steps);
    index_ = 0;
    Update();
}

void StepWindow::GoTo(std::size_t index) {
    if (steps_.empty()) {
        return;
    }
    index_ = std::min(index, steps_.size() - 1);
    Update();
    emit stepChanged();
}

void StepWindow::StepBy(int by) {
    if (by >= 0 || index_ > 0) {
        GoTo(by < 0 ? index_ - 1 : index_ + 1);
    }
}

void StepWindow::GoToLast() {
    GoTo(steps_.empty() ? 0 : steps_.size() - 1);
}

void StepWindow::SetPlaying(bool playing) {
    if (playing && index_ + 1 >= steps_.size()) {
        GoTo(0); // playing from the end starts again
    }
    if (playing) {
        timer_.start();
    } else {
        timer_.stop();
    }
    Update();
}

void StepWindow::SetAnswerHidden(bool hidden) {
    if (hidden != answerHidden_) {
        answerHidden_ = hidden;
        Update();
    }
}

void StepWindow::SetNumberStyle(const trassola::NumberStyle &numbers) {
    if (numbers != numbers_) {
        numbers_ = numbers;
        Update();
    }
}

void StepWindow::SetProduct(const QString &product) {
    if (product != product_->text()) {
        product_->setText(product);
    }
    product_->setVisible(!product.isEmpty());
}

QString StepWindow::Product() const {
    return product_->text();
}

QString StepWindow::SumText() const {
    if (index_ >= steps_.size()) {
        return {};
    }
    const trassola::CountStep &s = steps_[index_];
    const QString at = QStringLiteral("(%1, %2)").arg(s.at.x).arg(s.at.y);
    if (s.start) {
        return tr("%1: Start = 1").arg(at);
    }
    if (s.blocked) {
        return tr("%1 gesperrt: 0").arg(at);
    }
    const auto shown = [this](std::int64_t value) {
        return answerHidden_ ? QStringLiteral("?") : model::GroupedText(value, numbers_);
    };
    QStringList terms;
    for (int i = 0; i < s.summands; ++i) {
        terms << shown(s.values[static_cast<std::size_t>(i)]);
    }
    return QStringLiteral("%1: %2 = %3").arg(at, terms.join(QStringLiteral(" + ")), shown(s.value));
}

void StepWindow::Retranslate() {
    setWindowTitle(tr("Schritt für Schritt"));
    first_->setText(tr("Zum Anfang"));
    back_->setText(tr("Zurück"));
    next_->setText(tr("Weiter"));
    last_->setText(tr("Zum Ende"));
    end_->setText(tr("Schließen"));
    speedLabel_->setText(tr("Tempo (+/−)"));
    first_->setToolTip(tr("Pos1"));
    back_->setToolTip(QStringLiteral("←"));
    next_->setToolTip(tr("→ oder Leertaste"));
    play_->setToolTip(QStringLiteral("P"));
    last_->setToolTip(tr("Ende"));
    end_->setToolTip(tr("Esc"));
    Update();
}

void StepWindow::Update() {
    play_->setText(Playing() ? tr("Anhalten") : tr("Abspielen"));
    sum_->setText(SumText());
    position_->setText(
        tr("Schritt %1 von %2").arg(steps_.empty() ? 0 : index_ + 1).arg(steps_.size()));
}

void StepWindow::keyPressEvent(QKeyEvent *event) {
    // The same keys when they are sent to the view itself; Shift as "+" needs it on many
    // keyboards, the keypad's keys as the others.
    const bool plain =
        (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
    for (const auto &[sequence, act] : keys_) {
        if (plain && sequence == QKeySequence(event->key())) {
            event->accept();
            act();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void StepWindow::hideEvent(QHideEvent *event) {
    // However it goes (Schließen, Esc, the frame's close button, the main window closing),
    // the animation stops with it.
    timer_.stop();
    QDialog::hideEvent(event);
}

} // namespace trassola::ui
