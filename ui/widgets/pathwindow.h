// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pathrank.h"

#include <QDialog>

#include <cstdint>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace trassola::ui {

// "Weg Nr. k von N": shows path number k of the N admissible paths, in the order of their
// step words (east O before north N before diagonal D), with Erster / Vorheriger /
// Nächster / Letzter; shows the step word of the path on show (also a random one), which
// can be copied, and takes a typed step word or number, refusing an invalid one with its
// reason. The window asks for the path to show by pathChosen(); it holds no lattice and
// is told the counts by SetLattice.
class PathWindow : public QDialog {
    Q_OBJECT

public:
    explicit PathWindow(QWidget *parent = nullptr);

    // After every refresh: the counted lattice (with its onward counts, kept until the
    // next call) and the path on show in the window (a numbered or random one), or none.
    void Follow(const trassola::Lattice *lattice,
                const std::vector<trassola::CrossingIndex> &crossings);
    // Shows path number index (0 = the first); false and a reason when there is none.
    bool ShowNumber(std::int64_t index);
    // Reads a step word in either language's letters ("O N D …" or "E N D …", spaces
    // optional).
    bool ShowWord(const QString &word);
    // The number (0 = the first) of the path on show.
    std::optional<std::int64_t> Number() const { return number_; }
    // The step word of the path on show, in the interface language's letters.
    QString WordText() const;
    QString Message() const;
    void Retranslate();

signals:
    void pathChosen(const std::vector<trassola::CrossingIndex> &crossings);

private:
    void Update();
    void Refuse(const QString &reason);
    QString Letters(const std::vector<trassola::Step> &steps) const;

    const trassola::Lattice *lattice_ = nullptr;
    std::optional<std::int64_t> number_;
    std::vector<trassola::Step> steps_;
    QLabel *numberLabel_ = nullptr;
    QLineEdit *numberField_ = nullptr;
    QLabel *total_ = nullptr;
    QPushButton *first_ = nullptr;
    QPushButton *previous_ = nullptr;
    QPushButton *next_ = nullptr;
    QPushButton *last_ = nullptr;
    QLabel *wordLabel_ = nullptr;
    QPlainTextEdit *word_ = nullptr;
    QPushButton *showWord_ = nullptr;
    QPushButton *copy_ = nullptr;
    QLabel *message_ = nullptr;
};

} // namespace trassola::ui
