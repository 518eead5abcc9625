// SPDX-License-Identifier: GPL-3.0-or-later
#include "gridmodel.h"

#include <QCoreApplication>
#include <QUndoCommand>

#include <algorithm>

using trassola::GridState;

// One step: the whole state before and after. A state is 700 bytes, so even a long
// history stays small, and undo restores exactly what was there, blocks outside the
// grid included.
class StateCommand : public QUndoCommand {
public:
    // Makes each edit of the grid an undo step of two whole states. The GridModel setters change a
    // copy of State() and give it to Push, which drops edits that change nothing. QUndoStack::push
    // calls redo at once, so Set applies a new step just as it applies undo and redo later. Only
    // Restart goes past the stack.
    StateCommand(GridModel &model, GridState before, GridState after, const QString &text,
                 quint64 mergeKey)
        : QUndoCommand(text)
        , model_(model)
        , before_(before)
        , after_(after)
        , mergeKey_(mergeKey) {}

    void undo() override { model_.Set(before_); }
    void redo() override { model_.Set(after_); }

    // Only steps with a merge key merge, and only with one of the same key.
    int id() const override { return mergeKey_ != 0 ? 1 : -1; }
    bool mergeWith(const QUndoCommand *other) override {
        // The stack offers only commands with the same id, so this cast holds as long as no other
        // command class on it uses id 1.
        const auto *next = static_cast<const StateCommand *>(other);
        if (next->mergeKey_ != mergeKey_) {
            return false;
        }
        // before_ stays, so sizes 5, 6 and 7 set in turn with one key become a single step from 5
        // to 7.
        after_ = next->after_;
        setText(next->text());
        // A merged run that ends where it began, such as 5, 6, 5, changes nothing, and the stack
        // then removes the step.
        setObsolete(after_ == before_);
        return true;
    }

private:
    GridModel &model_;
    GridState before_;
    GridState after_;
    quint64 mergeKey_;
};

GridModel::GridModel(QObject *parent)
    : QObject(parent) {}

bool GridModel::Push(const GridState &after, const QString &text, quint64 mergeKey) {
    const GridState before = State();
    if (after == before) {
        return false;
    }
    undo_.push(new StateCommand(*this, before, after, text, mergeKey));
    return true;
}

void GridModel::Set(const GridState &state) {
    // Must be read before Apply overwrites the lattice, or no difference would be found.
    const GridState before = State();
    trassola::Apply(state, lattice_);
    Changes what;
    if (before.blocked != state.blocked) {
        what |= Blocks;
    }
    if (before.sizeX != lattice_.SizeX() || before.sizeY != lattice_.SizeY()) {
        what |= Size;
    }
    if (before.schroeder != state.schroeder) {
        what |= Family;
    }
    emit changed(what);
}

bool GridModel::Toggle(trassola::CrossingIndex c) {
    // Keeps the indices below within the array. Crossings of the table outside the grid in use are
    // allowed.
    if (!trassola::Lattice::InTable(c.x, c.y)) {
        return false;
    }
    GridState after = State();
    bool &blocked = after.blocked[static_cast<std::size_t>(c.x)][static_cast<std::size_t>(c.y)];
    blocked = !blocked;
    const QString text =
        blocked ? QCoreApplication::translate("GridModel", "Kreuzung (%1, %2) sperren")
                : QCoreApplication::translate("GridModel", "Kreuzung (%1, %2) freigeben");
    return Push(after, text.arg(c.x).arg(c.y));
}

bool GridModel::Reset() {
    GridState after = State();
    // Clears the whole table, also outside the grid in use; size and family stay.
    after.blocked = {};
    return Push(after, QCoreApplication::translate("GridModel", "Zurücksetzen"));
}

bool GridModel::SetSize(int sizeX, int sizeY, quint64 mergeKey) {
    GridState after = State();
    // Clamped before the comparison in Push: asking for 30 at size 25 gives 25 again, so no step
    // is made and the result is false.
    after.sizeX = std::clamp(sizeX, trassola::MinSize, trassola::MaxSize);
    after.sizeY = std::clamp(sizeY, trassola::MinSize, trassola::MaxSize);
    const QString text =
        QCoreApplication::translate("GridModel", "Größe %1 × %2").arg(after.sizeX).arg(after.sizeY);
    return Push(after, text, mergeKey);
}

bool GridModel::SetSchroeder(bool schroeder) {
    GridState after = State();
    after.schroeder = schroeder;
    return Push(after, schroeder ? QCoreApplication::translate("GridModel", "Schröder-Wege")
                                 : QCoreApplication::translate("GridModel", "Delannoy-Wege"));
}

void GridModel::Restart(const GridState &state) {
    // The old steps hold states of the former grid, and undoing one would bring that grid back.
    undo_.clear();
    trassola::Apply(state, lattice_);
    emit changed(Blocks | Size | Family);
}
