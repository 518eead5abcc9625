// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "numberstyle.h"
#include "teaching.h"

#include <QDialog>
#include <QKeySequence>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

class QLabel;
class QPushButton;
class QSlider;

namespace trassola::ui {

// The controls of the step-by-step view, in a small tool window (a panel of the main window):
// the current step's sum, Anfang (Home), Zurück (←), Weiter (→ or Space),
// Abspielen/Anhalten (P) with a speed, Ende (End), Beenden (Esc). It holds the steps of
// the last count and which one is shown; stepChanged() asks the window to refresh, and
// finished() (QDialog's) says the stepping has ended.
class StepWindow : public QDialog {
    Q_OBJECT

public:
    explicit StepWindow(QWidget *parent = nullptr);

    // The steps of a new count; the stepping starts again at the first.
    void SetSteps(std::vector<trassola::CountStep> steps);
    const std::vector<trassola::CountStep> &Steps() const { return steps_; }
    std::size_t Index() const { return index_; }
    void GoTo(std::size_t index);
    // One step on (+1) or back (-1, none before the first), as Weiter and Zurück step.
    void StepBy(int by);
    void GoToLast();
    bool Playing() const { return timer_.isActive(); }
    void SetPlaying(bool playing);
    // Steps per second while playing: from 0.5 (one every 2 s) to 250 (a whole 25 × 25
    // grid in under 3 s).
    double Speed() const;
    // While the answer is hidden every sum writes "?" for its summands and its value (the
    // goal's summands add up to the count): "(3, 1): ? + ? + ? = ?". The start's 1 and a
    // blocked crossing's 0 stay.
    void SetAnswerHidden(bool hidden);
    // How the sums write their numbers (the interface language's style).
    void SetNumberStyle(const trassola::NumberStyle &numbers);
    // The count as the product over the waypoints' legs, shown above the sum while there
    // are waypoints (see model::LatticeTexts::WaypointProduct); empty: none shown.
    void SetProduct(const QString &product);
    QString Product() const;
    // The sum of the step shown: "(3, 2): 25 + 13 + 7 = 45", "(2, 2) gesperrt: 0", its
    // numbers grouped ("(7, 7): 19.825 + 19.825 + 8.989 = 48.639").
    QString SumText() const;
    void Retranslate();

signals:
    void stepChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void Update();

    std::vector<trassola::CountStep> steps_;
    std::size_t index_ = 0;
    bool answerHidden_ = false;
    trassola::NumberStyle numbers_ = trassola::NumberStyle::German();
    QTimer timer_;
    // The view's keys and what each does.
    std::vector<std::pair<QKeySequence, std::function<void()>>> keys_;
    QLabel *product_ = nullptr;
    QLabel *sum_ = nullptr;
    QLabel *position_ = nullptr;
    QLabel *speedLabel_ = nullptr;
    QSlider *speed_ = nullptr;
    QPushButton *first_ = nullptr;
    QPushButton *back_ = nullptr;
    QPushButton *next_ = nullptr;
    QPushButton *play_ = nullptr;
    QPushButton *last_ = nullptr;
    QPushButton *end_ = nullptr;
};

} // namespace trassola::ui
