// SPDX-License-Identifier: GPL-3.0-or-later
#include "gridmodel.h"

#include <QCoreApplication>
#include <QUndoCommand>

namespace trassola::model {

using trassola::GridState;

// Puts a trassola::Lesson behind Qt's signals and undo stack. An edit goes to lesson_ first;
// Mirror then repeats its outcome on undo_ as a HistoryStep, and Tell compares the states before
// and after to emit changed with the parts that differ. Undo and redo run the other way, from the
// stack through HistoryStep into lesson_. The two histories have to match step for step, so limit,
// merging, clearing and the saved mark are handled on both. Names of steps are built from the
// edits and can be rebuilt in another language.
QString FamilyName(trassola::Family family) {
    switch (family) {
    case trassola::Family::Schroeder:
        return QCoreApplication::translate("GridModel", "Schröder-Wege");
    case trassola::Family::Grid:
        return QCoreApplication::translate("GridModel", "Gitterwege");
    case trassola::Family::Dyck:
        return QCoreApplication::translate("GridModel", "Dyck-Wege");
    case trassola::Family::Delannoy:
        break;
    }
    return QCoreApplication::translate("GridModel", "Delannoy-Wege");
}

namespace {

// Looks up a text at run time that QT_TRANSLATE_NOOP has marked where it is written; the
// translation tools cannot find a text passed in a variable.
QString Tr(const char *text) {
    return QCoreApplication::translate("GridModel", text);
}

// A view's name in the history: "Zahlen einschalten".
QString ViewEditName(trassola::Field field, int value) {
    // Whole phrases with a placeholder leave the word order to the translation. Heat with value 0
    // gives "Wärmebild ausschalten"; any value but 0 counts as on.
    const auto onOff = [value](const char *view) {
        return (value != 0 ? QCoreApplication::translate("GridModel", "%1 einschalten")
                           : QCoreApplication::translate("GridModel", "%1 ausschalten"))
            .arg(Tr(view));
    };
    switch (field) {
    case trassola::Field::Numbers:
        return onOff(QT_TRANSLATE_NOOP("GridModel", "Zahlen"));
    // 1 and 2 have names of their own; any other value is named as counting from the start.
    case trassola::Field::NumberKind:
        return QCoreApplication::translate("GridModel", "Zahlen: %1")
            .arg(value == 1   ? QCoreApplication::translate("GridModel", "Wege zum Ziel")
                 : value == 2 ? QCoreApplication::translate("GridModel", "Wege hindurch")
                              : QCoreApplication::translate("GridModel", "Wege vom Start"));
    case trassola::Field::Remainders:
        return onOff(QT_TRANSLATE_NOOP("GridModel", "Reste modulo k"));
    case trassola::Field::Modulus:
        return QCoreApplication::translate("GridModel", "Modul %1").arg(value);
    case trassola::Field::Heat:
        return onOff(QT_TRANSLATE_NOOP("GridModel", "Wärmebild"));
    case trassola::Field::Bottleneck:
        return onOff(QT_TRANSLATE_NOOP("GridModel", "Engpass"));
    // On means hidden here, so the switch is named by what the user sees instead of through onOff.
    case trassola::Field::AnswerHidden:
        return value != 0 ? QCoreApplication::translate("GridModel", "Lösung verbergen")
                          : QCoreApplication::translate("GridModel", "Lösung zeigen");
    case trassola::Field::SquareCells:
        return onOff(QT_TRANSLATE_NOOP("GridModel", "Quadratische Zellen"));
    case trassola::Field::Coordinates:
        return onOff(QT_TRANSLATE_NOOP("GridModel", "Koordinaten"));
    case trassola::Field::Signs:
        return onOff(QT_TRANSLATE_NOOP("GridModel", "Zeichen in den Markierungen"));
    case trassola::Field::Steps:
    case trassola::Field::StepShown:
        return onOff(QT_TRANSLATE_NOOP("GridModel", "Schritt für Schritt"));
    case trassola::Field::Inclusion:
        return onOff(QT_TRANSLATE_NOOP("GridModel", "Ein- und Ausschluss"));
    case trassola::Field::Distribution:
        return onOff(QT_TRANSLATE_NOOP("GridModel", "Verteilung"));
    case trassola::Field::Statistic:
        return QCoreApplication::translate("GridModel", "Aufgeteilt nach %1")
            .arg(value == 1   ? QCoreApplication::translate("GridModel", "Richtungswechseln")
                 : value == 2 ? QCoreApplication::translate("GridModel", "Gipfeln")
                              : QCoreApplication::translate("GridModel", "Diagonalschritten"));
    }
    return {};
}

} // namespace

// Builds the name from the edit alone, so calling it again after a change of language gives the
// same step's new name.
QString EditName(const trassola::Edit &edit) {
    using Kind = trassola::Edit::Kind;
    // Fills the crossing into a text whose two placeholders come in the order x, y; meant for the
    // kinds of edit that are about one crossing.
    const auto at = [&edit](QString text) { return text.arg(edit.at.x).arg(edit.at.y); };
    switch (edit.kind) {
    case Kind::Block:
        return at(QCoreApplication::translate("GridModel", "Kreuzung (%1, %2) sperren"));
    case Kind::Free:
        return at(QCoreApplication::translate("GridModel", "Kreuzung (%1, %2) freigeben"));
    case Kind::CloseStreet:
    // The edit holds the street by its start and step; the end is derived for the name.
    case Kind::OpenStreet: {
        const trassola::CrossingIndex to = edit.street.To();
        return (edit.kind == Kind::CloseStreet
                    ? QCoreApplication::translate("GridModel", "Straße (%1, %2)–(%3, %4) sperren")
                    : QCoreApplication::translate("GridModel",
                                                  "Straße (%1, %2)–(%3, %4) freigeben"))
            .arg(edit.street.from.x)
            .arg(edit.street.from.y)
            .arg(to.x)
            .arg(to.y);
    }
    case Kind::MarkWaypoint:
        return at(QCoreApplication::translate("GridModel", "Wegpunkt (%1, %2) setzen"));
    case Kind::RemoveWaypoint:
        return at(QCoreApplication::translate("GridModel", "Wegpunkt (%1, %2) entfernen"));
    case Kind::Reset:
        return QCoreApplication::translate("GridModel", "Zurücksetzen");
    case Kind::Cut:
        return QCoreApplication::translate("GridModel", "Engpass sperren");
    case Kind::Size:
        return QCoreApplication::translate("GridModel", "Größe %1 × %2")
            .arg(edit.sizeX)
            .arg(edit.sizeY);
    case Kind::Family:
        return FamilyName(edit.family);
    case Kind::View:
        return ViewEditName(edit.field, edit.value);
    case Kind::Open:
        return QCoreApplication::translate("GridModel", "Öffnen");
    }
    return {};
}

// One step of the lesson's history on the stack. It holds no state of the lesson: undo
// and redo ask the lesson, and its name is the lesson's edit.
class HistoryStep : public QUndoCommand {
public:
    HistoryStep(GridModel &model, const trassola::Edit &edit, quint64 mergeKey, bool merged)
        : QUndoCommand(EditName(edit))
        , model_(model)
        , edit_(edit)
        , mergeKey_(mergeKey)
        , merged_(merged) {}

    // Also called after a merge, when edit_ has been replaced and the old name no longer fits.
    void Retranslate() { setText(EditName(edit_)); }

    void undo() override {
        // A copy, taken before the lesson moves, since Tell needs both states to find the
        // difference.
        const trassola::LessonState before = model_.lesson_.State();
        model_.lesson_.Undo();
        model_.Tell(before);
    }
    void redo() override {
        // The lesson has made the step already when it is pushed.
        if (!pushed_) {
            // QUndoStack::push calls redo at once. Without this flag the lesson would be asked to
            // redo a step it has just made; later calls are real redos.
            pushed_ = true;
            return;
        }
        const trassola::LessonState before = model_.lesson_.State();
        model_.lesson_.Redo();
        model_.Tell(before);
    }

    // The stack tries to merge where the lesson may have: steps of one typing. Whether the
    // lesson did is known when the step is made.
    int id() const override { return mergeKey_ != 0 ? 1 : -1; }
    // Called on the last step with the one just pushed. The cast holds because ids match only
    // between HistorySteps; the stack deletes other after a merge.
    bool mergeWith(const QUndoCommand *other) override {
        const auto *next = static_cast<const HistoryStep *>(other);
        // A shared id only makes the stack ask. If the lesson made a step of its own, both must
        // stay, or the stack would have one step fewer than the lesson.
        if (!next->merged_) {
            return false;
        }
        // The newer edit gives the name: typing 1 and then 12 as the width leaves one step named
        // after 12.
        edit_ = next->edit_;
        Retranslate();
        // A merged step that ends where it began has left the lesson's history.
        setObsolete(next->dropped_);
        return true;
    }

    // Set when the lesson has merged the edit away: the step that takes this one in must then
    // leave the stack as well.
    bool dropped_ = false;

private:
    GridModel &model_;
    trassola::Edit edit_;
    // 0 for an edit that never merges; id then returns -1.
    quint64 mergeKey_;
    // Whether the lesson has folded this edit into its previous step.
    bool merged_;
    // True once push has made its own call of redo.
    bool pushed_ = false;
};

GridModel::GridModel(QObject *parent)
    : QObject(parent) {
    // Both histories drop their oldest step at the same length. Qt accepts a limit only while the
    // stack is empty, so it belongs here.
    undo_.setUndoLimit(static_cast<int>(trassola::Lesson::HistoryLimit));
}

// Expects lesson_ to be in its new state already. The flags add up, so an undone Open can report
// several parts at once; the signal goes out even when no flag is set.
void GridModel::Tell(const trassola::LessonState &before) {
    const trassola::LessonState &after = lesson_.State();
    Changes what;
    // Streets and waypoints change what paths may do, as blocks do.
    if (before.grid.blocked != after.grid.blocked || before.grid.closed != after.grid.closed ||
        before.grid.waypoints != after.grid.waypoints) {
        what |= Blocks;
    }
    if (before.grid.sizeX != after.grid.sizeX || before.grid.sizeY != after.grid.sizeY) {
        what |= Size;
    }
    if (before.grid.family != after.grid.family) {
        what |= Family;
    }
    // Names and task have no flag of their own and are reported with the views.
    if (before.views != after.views || before.answerHidden != after.answerHidden ||
        before.names != after.names || before.task != after.task) {
        what |= Views;
    }
    if (before.path != after.path) {
        what |= Path;
    }
    emit changed(what);
}

// Takes the result of a lesson call that has already run, so before must have been copied ahead of
// that call. Returns false, with no step and no signal, where the lesson changed nothing.
bool GridModel::Mirror(bool changed, const trassola::LessonState &before, quint64 mergeKey) {
    if (!changed) {
        return false;
    }
    // The lesson's last step after the edit. It may be missing when a merge has just removed the
    // only one, hence the value_or below.
    const std::optional<trassola::Edit> edit = lesson_.UndoEdit();
    using Outcome = trassola::Lesson::Outcome;
    const Outcome outcome = lesson_.LastOutcome();
    if (outcome == Outcome::NewStep) {
        // The oldest step goes at the limit, on the stack as in the lesson.
        undo_.push(new HistoryStep(*this, *lesson_.UndoEdit(), mergeKey, false));
    } else if (outcome != Outcome::None) {
        // Merged into the last step, or, back where that began, taken out with it.
        auto *step = new HistoryStep(*this, edit.value_or(trassola::Edit{}), mergeKey, true);
        // Must be set before push, which runs mergeWith and may delete the step before it returns.
        step->dropped_ = outcome == Outcome::MergedAway;
        undo_.push(step);
    }
    // Told after the push, so that whoever handles changed finds the stack and the lesson in step.
    Tell(before);
    return true;
}

// Each edit: the lesson before, the edit, then the mirror.
#define TRASSOLA_EDIT(call, ...)                                                                   \
    const trassola::LessonState before = lesson_.State();                                        \
    return Mirror(lesson_.call, before __VA_OPT__(, ) __VA_ARGS__)

bool GridModel::Toggle(trassola::CrossingIndex crossing) {
    TRASSOLA_EDIT(Toggle(crossing));
}

bool GridModel::ToggleStreet(trassola::Street street) {
    TRASSOLA_EDIT(ToggleStreet(street));
}

bool GridModel::ToggleWaypoint(trassola::CrossingIndex crossing) {
    TRASSOLA_EDIT(ToggleWaypoint(crossing));
}

// One call to the lesson and one Mirror, so the whole set is undone together.
bool GridModel::BlockAll(std::span<const trassola::CrossingIndex> crossings,
                         std::span<const trassola::Street> streets) {
    TRASSOLA_EDIT(BlockAll(crossings, streets));
}

bool GridModel::Reset() {
    TRASSOLA_EDIT(Reset());
}

bool GridModel::SetSize(int sizeX, int sizeY, quint64 mergeKey) {
    // The key goes to the lesson and, through Mirror, to the stack, since both have to merge the
    // same edits. Key 0 gives a default Merge and an id of -1, so each change stays a step of its
    // own.
    const trassola::Merge merge = mergeKey != 0
                                      ? trassola::Merge{trassola::Merge::Kind::TypedSize, mergeKey}
                                      : trassola::Merge{};
    TRASSOLA_EDIT(SetSize(sizeX, sizeY, merge), mergeKey);
}

bool GridModel::SetFamily(trassola::Family family) {
    TRASSOLA_EDIT(SetFamily(family));
}

bool GridModel::Set(trassola::Field field, int value) {
    // Moving the step on show bypasses Mirror: handlers are told, but nothing goes on the undo
    // stack.
    if (field == trassola::Field::StepShown) {
        const trassola::LessonState before = lesson_.State();
        if (!lesson_.Set(field, value)) {
            return false;
        }
        Tell(before);
        return true;
    }
    TRASSOLA_EDIT(Set(field, value));
}

// Returns true in either case, as the lesson is on show afterwards even if it equalled the one
// before.
bool GridModel::Open(const trassola::LessonState &state) {
    const trassola::LessonState before = lesson_.State();
    if (!Mirror(lesson_.Open(state), before)) {
        // The same lesson again: no step, but everything on show starts afresh from it.
        emit changed(Blocks | Size | Family | Views | Path);
    }
    return true;
}

#undef TRASSOLA_EDIT

// Like the step on show, a path is told to handlers without a step on the stack.
bool GridModel::ShowPath(const std::vector<trassola::Step> &path) {
    const trassola::LessonState before = lesson_.State();
    if (!lesson_.ShowPath(path)) {
        return false;
    }
    Tell(before);
    return true;
}

void GridModel::Retranslate() {
    // The stack hands out its steps as const; their names are all that changes here.
    for (int i = 0; i < undo_.count(); ++i) {
        // The cast to HistoryStep relies on Mirror being the place that pushes; another kind of
        // command on undo_ would break it.
        static_cast<HistoryStep *>(const_cast<QUndoCommand *>(undo_.command(i)))->Retranslate();
    }
}

// Replaces the grid but keeps views, names and task. The path is cleared because it was drawn for
// the old grid.
void GridModel::Restart(const GridState &state) {
    trassola::LessonState whole = lesson_.State();
    whole.grid = state;
    whole.path.clear();
    Restart(whole);
}

// Empties the stack along with the lesson's restart, as its steps would otherwise ask the lesson
// to undo edits from before it. All flags are sent without comparing, so everything on show is
// rebuilt.
void GridModel::Restart(const trassola::LessonState &state) {
    undo_.clear();
    lesson_.Restart(state);
    emit changed(Blocks | Size | Family | Views | Path);
}

// Marks both histories at the same point. QUndoStack merges nothing into the step at its clean
// mark, so the next edit there stays a separate step on the stack.
void GridModel::MarkSaved() {
    lesson_.MarkSaved();
    undo_.setClean();
}

} // namespace trassola::model
