// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the window with long random sequences of user events (clicks with any button and
// any modifiers anywhere on the drawing area, spinner arrows and keys, typed text with and
// without leaving the field, the family, diagonal steps on and off, "Zurücksetzen", undo
// and redo, hide and show, resize attempts, the keyboard in the drawing area with the
// street and waypoint keys, "Zufälliger Weg" and pointer moves) and compares it after every
// event with a small reference model of its own: its own table of blocks, closed streets and
// waypoints, its own reading of the spinners' texts, its own mapping of clicks to crossings
// and to segments' middles, its own count (backwards, from the goal to the start, in all
// four families, a waypoint checked on its diagonal x + y) and its own record of the states
// that undo and redo go back and forth through.
//
//   TRASSOLA_SEED=n      the seed (default 20261215)
//   TRASSOLA_EVENTS=n    events to run (default 20000; a soak: make soak)
//
// On a mismatch it prints the seed, the event number and the last events, and writes the
// whole sequence to a file.

#include "formfixture.h"
#include "layers.h"

#include <QAction>
#include <QFile>
#include <QStyle>
#include <QUndoStack>
#include <QtTest>

#include <array>
#include <cmath>
#include <random>
#include <vector>

namespace {

// What undo and redo restore: the blocks, the closed streets, the waypoints, the size and
// the family.
struct Snapshot {
    std::array<std::array<bool, 26>, 26> blocked{};
    // Bit s of [x][y]: the street from (x, y) by step s (east, north, diagonal) is closed.
    std::array<std::array<std::uint8_t, 26>, 26> closed{};
    std::array<std::array<bool, 26>, 26> waypoint{};
    int sizeX = 4;
    int sizeY = 4;
    bool diagonals = true; // steps north-east too (Delannoy, Schröder)
    bool bounded = false;  // never above the diagonal (Schröder, Dyck)
    friend bool operator==(const Snapshot &, const Snapshot &) = default;
};

// The history keeps this many steps; the oldest go first.
constexpr std::size_t UndoLimit = 1000;

struct Model : Snapshot {
    std::array<QString, 2> text{QStringLiteral("4"), QStringLiteral("4")};
    int focus = 0;   // 0 or 1: that spinner has the focus; -1: another control
    int cursorX = 0; // the keyboard's crossing, kept inside the grid when used
    int cursorY = 0;
    // The drawing area: all of the window's client area right of the panel, which is 184
    // wide, or a scroll bar wider while the window is lower than the panel's 600.
    int areaW = 600;
    int areaH = 600;
    void Resized(QSize client, int scrollBar) {
        areaW = client.width() - 184 - (client.height() < 600 ? scrollBar : 0);
        areaH = client.height();
    }
    // The digits typed into one spinner between its gaining the focus and its leaving,
    // committing or stepping make one step of the history.
    std::array<quint64, 2> session{};

    // The history: the state before the first step, each step's state after it and the
    // typing that made it (0: none, which never merges); done steps are in effect.
    struct Step {
        Snapshot after;
        quint64 typing = 0;
    };
    Snapshot base;
    std::vector<Step> steps;
    std::size_t done = 0;

    // A spinner's text as a number: an optional sign and digits; beyond 32 bits the
    // nearest 32-bit bound; anything else 1.
    static int Read(const QString &text) {
        int i = 0;
        bool negative = false;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
            negative = text[i] == u'-';
            ++i;
        }
        if (i == text.size()) {
            return 1;
        }
        long long value = 0;
        for (; i < text.size(); ++i) {
            if (text[i] < u'0' || text[i] > u'9') {
                return 1;
            }
            value = std::min(value * 10 + (text[i].unicode() - u'0'), 1LL << 40);
        }
        value = negative ? -value : value;
        return static_cast<int>(std::clamp(value, -2147483648LL, 2147483647LL));
    }

    static int Clamp(long long v) { return static_cast<int>(std::min(25LL, std::max(1LL, v))); }

    void ApplySizes() {
        sizeX = Clamp(Read(text[0]));
        sizeY = Clamp(Read(text[1]));
    }

    void SetText(int spinner, const QString &t) {
        text[static_cast<std::size_t>(spinner)] = t;
        ApplySizes();
    }

    // Leaving a spinner sets its text back into 1..25.
    void Leave(int spinner) {
        ++session[static_cast<std::size_t>(spinner)];
        SetText(spinner, QString::number(Clamp(Read(text[static_cast<std::size_t>(spinner)]))));
    }

    void MoveFocus(int to) {
        if (focus == to) {
            return;
        }
        if (focus >= 0) {
            Leave(focus);
        }
        if (to >= 0) {
            ++session[static_cast<std::size_t>(to)];
        }
        focus = to;
    }

    void StepBy(int spinner, int by) {
        ++session[static_cast<std::size_t>(spinner)];
        SetText(spinner,
                QString::number(Clamp(1LL * Read(text[static_cast<std::size_t>(spinner)]) + by)));
    }

    // What a change typed into the spinner with the focus merges by.
    quint64 Typing(int spinner) const {
        return (quint64(spinner + 1) << 32) | session[static_cast<std::size_t>(spinner)];
    }

    const Snapshot &Current() const { return done == 0 ? base : steps[done - 1].after; }
    const Snapshot &Before(std::size_t step) const {
        return step == 0 ? base : steps[step - 1].after;
    }

    // Enters the state now in effect into the history, if it changed: a step after the
    // last one done (those undone go), or, typed on in the same spinner, the last step
    // extended, which leaves the history when it ends where it began.
    void Record(quint64 typing = 0) {
        const Snapshot now = *this;
        if (now == Current()) {
            return;
        }
        steps.resize(done);
        if (typing != 0 && done > 0 && steps[done - 1].typing == typing) {
            steps[done - 1].after = now;
            if (now == Before(done - 1)) {
                steps.pop_back();
                --done;
            }
            return;
        }
        steps.push_back({now, typing});
        ++done;
        if (steps.size() > UndoLimit) {
            base = steps.front().after;
            steps.erase(steps.begin());
            --done;
        }
    }

    // Puts a state of the history in effect; a spinner shows the new size unless its
    // text already reads as it.
    void Restore(const Snapshot &state) {
        static_cast<Snapshot &>(*this) = state;
        for (std::size_t s = 0; s < 2; ++s) {
            const int size = s == 0 ? sizeX : sizeY;
            if (Clamp(Read(text[s])) != size) {
                text[s] = QString::number(size);
            }
        }
    }

    void Undo() {
        if (done > 0) {
            --done;
            Restore(Current());
        }
    }

    void Redo() {
        if (done < steps.size()) {
            ++done;
            Restore(Current());
        }
    }

    // A plain click (any button; Alt and Meta alike, and Shift with Ctrl) toggles the
    // crossing nearest to it; with Shift it closes or opens the street of the drawn segment
    // whose middle lies within a quarter of a cell, with Ctrl it marks or unmarks a waypoint.
    void Click(int px, int py, Qt::KeyboardModifiers modifiers) {
        const int cellW = areaW / (sizeX + 2);
        const int cellH = areaH / (sizeY + 2);
        if (cellW < 1 || cellH < 1) {
            return; // cells under a pixel take no clicks
        }
        const bool shift = (modifiers & Qt::ShiftModifier) && !(modifiers & Qt::ControlModifier);
        const bool ctrl = (modifiers & Qt::ControlModifier) && !(modifiers & Qt::ShiftModifier);
        const int rem = areaH - (sizeY + 2) * cellH; // rows are drawn from the bottom
        if (shift) {
            // In cells from the start, y upwards; the middles of the cells around.
            const double u = px / static_cast<double>(cellW) - 1.0;
            const double v = sizeY - ((py - rem) / static_cast<double>(cellH) - 1.0);
            for (int i = static_cast<int>(std::floor(u)) - 1; i <= std::floor(u) + 1; ++i) {
                for (int j = static_cast<int>(std::floor(v)) - 1; j <= std::floor(v) + 1; ++j) {
                    for (int step = 0; step < 3; ++step) {
                        const double mx = i + (step == 1 ? 0.0 : 0.5);
                        const double my = j + (step == 0 ? 0.0 : 0.5);
                        if (std::hypot(u - mx, v - my) < 0.25) {
                            FlipStreet(i, j, step);
                            return;
                        }
                    }
                }
            }
            return;
        }
        const long x = std::lrint(px / static_cast<double>(cellW) - 1.0); // halves to even
        const long y = sizeY - std::lrint((py - rem) / static_cast<double>(cellH) - 1.0);
        if (x >= 0 && x <= 25 && y >= 0 && y <= 25) {
            if (ctrl) {
                FlipWaypoint(static_cast<int>(x), static_cast<int>(y));
            } else {
                Toggle(static_cast<int>(x), static_cast<int>(y));
            }
        }
    }

    // Where the family's paths may be: the grid, and on or below the diagonal if bounded.
    bool Drawn(int x, int y) const {
        return x >= 0 && y >= 0 && x <= sizeX && y <= sizeY && !(bounded && x < y);
    }

    // Closes or opens the street from (x, y) by step 0 (east), 1 (north) or 2 (diagonal),
    // where the window draws it.
    void FlipStreet(int x, int y, int step) {
        const int tx = x + (step == 1 ? 0 : 1);
        const int ty = y + (step == 0 ? 0 : 1);
        if (!Drawn(x, y) || !Drawn(tx, ty) || (step == 2 && !diagonals)) {
            return;
        }
        closed[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] ^=
            static_cast<std::uint8_t>(1U << step);
    }

    // Neither the start nor the goal can be a waypoint.
    void FlipWaypoint(int x, int y) {
        if ((x == 0 && y == 0) || (x == sizeX && y == sizeY)) {
            return;
        }
        auto &w = waypoint[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
        w = !w;
        if (x <= sizeX && y <= sizeY) { // the keyboard goes on from there
            cursorX = x;
            cursorY = y;
        }
    }

    // Shift with a key at the keyboard's crossing: the street leaving it that way.
    void StreetKey(Qt::Key key) {
        const int x = CursorX();
        const int y = CursorY();
        switch (key) {
        case Qt::Key_Right:
            return FlipStreet(x, y, 0);
        case Qt::Key_Up:
            return FlipStreet(x, y, 1);
        case Qt::Key_PageUp:
            return FlipStreet(x, y, 2);
        case Qt::Key_Left:
            return FlipStreet(x - 1, y, 0);
        case Qt::Key_Down:
            return FlipStreet(x, y - 1, 1);
        default:
            return FlipStreet(x - 1, y - 1, 2);
        }
    }

    void Toggle(int x, int y) {
        auto &b = blocked[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
        b = !b;
        if (x <= sizeX && y <= sizeY) { // the keyboard goes on from there
            cursorX = x;
            cursorY = y;
        }
    }

    int CursorX() const { return std::min(cursorX, sizeX); }
    // In Schröder mode the keyboard stays on or below the diagonal.
    int CursorY() const { return std::min({cursorY, sizeY, bounded ? CursorX() : 25}); }

    // A step off the grid, or above the diagonal in Schröder mode, is not taken.
    void MoveCursor(int dx, int dy) {
        const int x = CursorX() + dx;
        const int y = CursorY() + dy;
        if (x >= 0 && y >= 0 && x <= sizeX && y <= sizeY && !(bounded && x < y)) {
            cursorX = x;
            cursorY = y;
        } else {
            cursorX = CursorX();
            cursorY = CursorY();
        }
    }

    // A new showing starts afresh in the same family, with an empty history.
    void Show() {
        blocked = {};
        closed = {};
        waypoint = {};
        text = {QStringLiteral("4"), QStringLiteral("4")};
        ApplySizes();
        base = *this;
        steps.clear();
        done = 0;
    }

    long long Count() const {
        // A path passes each diagonal x + y once, a diagonal step leaps over one: a path that
        // passes every waypoint meets each diagonal holding one at that waypoint, and never
        // leaps over such a diagonal.
        std::array<int, 52> waypointsOn{};
        std::array<std::array<bool, 27>, 27> isWaypoint{};
        for (int x = 0; x <= sizeX; ++x) {
            for (int y = 0; y <= sizeY; ++y) {
                const bool end = (x == 0 && y == 0) || (x == sizeX && y == sizeY);
                if (waypoint[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] && !end) {
                    ++waypointsOn[static_cast<std::size_t>(x + y)];
                    isWaypoint[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = true;
                }
            }
        }
        // Paths from each crossing to the goal, filled from the goal backwards.
        std::array<std::array<long long, 27>, 27> toGoal{};
        for (int x = sizeX; x >= 0; --x) {
            for (int y = sizeY; y >= 0; --y) {
                const bool start = x == 0 && y == 0;
                const bool passable =
                    start || (!blocked[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] &&
                              !(bounded && x < y));
                auto at = [&](int i, int j) {
                    return toGoal[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
                };
                long long &here = toGoal[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
                const auto open = [&](int step) {
                    return (closed[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] >>
                                step &
                            1) == 0;
                };
                const bool missesAWaypoint =
                    waypointsOn[static_cast<std::size_t>(x + y)] >
                    (isWaypoint[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] ? 1 : 0);
                if (!passable || missesAWaypoint) {
                    here = 0;
                } else if (x == sizeX && y == sizeY) {
                    here = 1;
                } else {
                    const bool leapsOverAWaypoint =
                        waypointsOn[static_cast<std::size_t>(x + y + 1)] > 0;
                    here = (open(0) ? at(x + 1, y) : 0) + (open(1) ? at(x, y + 1) : 0) +
                           (diagonals && open(2) && !leapsOverAWaypoint ? at(x + 1, y + 1) : 0);
                }
            }
        }
        return toGoal[0][0];
    }
};

// The window's menu command with that shortcut.
QAction *CommandFor(TForm1 &form, const QKeySequence &keys) {
    for (QAction *action : form.findChildren<QAction *>()) {
        if (action->shortcuts().contains(keys)) {
            return action;
        }
    }
    return nullptr;
}

int EnvOr(const char *name, int fallback) {
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok ? v : fallback;
}

} // namespace

class TestModelCheck : public QObject {
    Q_OBJECT

private slots:
    void randomEventsAgreeWithTheModel();
};

void TestModelCheck::randomEventsAgreeWithTheModel() {
    const auto seed = static_cast<unsigned>(EnvOr("TRASSOLA_SEED", 20261215));
    const int events = EnvOr("TRASSOLA_EVENTS", 20000);
    qInfo("seed %u, %d events", seed, events);
    std::mt19937 random(seed);
    const auto pick = [&random](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(random);
    };

    ShownForm f;
    Model model;
    std::array<SpinEdit *, 2> spinners{f.spinX, f.spinY};
    QStringList log;
    QAction *const undo = CommandFor(f.form, QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction *const redo = CommandFor(f.form, QKeySequence(Qt::CTRL | Qt::Key_Y));
    QAction *const diagonals = CommandFor(f.form, QKeySequence(Qt::CTRL | Qt::Key_D));
    QVERIFY(undo != nullptr && redo != nullptr && diagonals != nullptr);
    const QUndoStack *history = f.form.Model().UndoStack();

    const auto fail = [&](int n, const QString &what) {
        const QString path =
            QDir::temp().filePath(QStringLiteral("trassola-modelcheck-%1.log").arg(seed));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
            file.write(log.join(u'\n').toUtf8());
        }
        const QString message =
            QStringLiteral("seed %1, after event %2: %3\nlast events:\n  %4\nall events: %5")
                .arg(seed)
                .arg(n)
                .arg(what, log.mid(std::max<qsizetype>(0, log.size() - 40)).join(u"\n  "), path);
        QFAIL(qPrintable(message));
    };

    static const QString Alphabet = QStringLiteral("0123456789012345+-.aZ x");
    static const std::array<Qt::MouseButton, 5> Buttons{
        Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton};
    const int scrollBar = f.form.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int n = 1; n <= events; ++n) {
        // The window's size is the window system's (a resize, a showing that fits the window
        // to the screen); the area's, and so where a click lands, follows from it.
        model.Resized(f.form.centralWidget()->size(), scrollBar);
        const int kind = pick(0, 269);
        quint64 typing = 0; // the typing that this event's change merges by
        if (kind < 80) {
            QPoint at(pick(0, model.areaW - 1), pick(0, model.areaH - 1));
            while (at.isNull()) { // QTest reads (0, 0) as "the widget's centre"
                at = QPoint(pick(0, model.areaW - 1), pick(0, model.areaH - 1));
            }
            const Qt::MouseButton button = Buttons[static_cast<std::size_t>(pick(0, 4))];
            const Qt::KeyboardModifiers modifiers(pick(0, 15) << 25); // Shift, Ctrl, Alt, Meta
            log << QStringLiteral("mouse-down %1 at (%2, %3) modifiers %4")
                       .arg(int(button))
                       .arg(at.x())
                       .arg(at.y())
                       .arg(int(modifiers));
            QTest::mouseClick(f.area, button, modifiers, at);
            model.MoveFocus(-1); // the area takes the focus first
            model.Click(at.x(), at.y(), modifiers);
        } else if (kind < 110) {
            const int s = pick(0, 1);
            const bool up = pick(0, 1) == 1;
            SpinEdit *spin = spinners[static_cast<std::size_t>(s)];
            log << QStringLiteral("arrow button %1 of spinner %2")
                       .arg(up ? "up" : "down")
                       .arg(s + 1);
            const QPoint at(spin->width() - 6, up ? 5 : spin->height() - 5);
            QTest::mouseClick(spin, Qt::LeftButton, {}, at);
            model.MoveFocus(s);
            model.StepBy(s, up ? 1 : -1);
        } else if (kind < 135) {
            const int s = pick(0, 1);
            static const std::array<std::pair<Qt::Key, int>, 4> Keys{{{Qt::Key_Up, 1},
                                                                      {Qt::Key_Down, -1},
                                                                      {Qt::Key_PageUp, 10},
                                                                      {Qt::Key_PageDown, -10}}};
            const auto [key, steps] = Keys[static_cast<std::size_t>(pick(0, 3))];
            SpinEdit *spin = spinners[static_cast<std::size_t>(s)];
            log << QStringLiteral("key %1 in spinner %2").arg(steps).arg(s + 1);
            spin->setFocus(Qt::OtherFocusReason);
            model.MoveFocus(s);
            QTest::keyClick(spin, key);
            model.StepBy(s, steps);
        } else if (kind < 175) {
            const int s = pick(0, 1);
            QString typed;
            for (int i = pick(0, 6); i > 0; --i) {
                typed += Alphabet[pick(0, static_cast<int>(Alphabet.size()) - 1)];
            }
            if (pick(0, 9) == 0) {
                typed = QString::number(pick(-100000, 100000) * 100000LL);
            }
            const int leave = pick(0, 3); // stay, Tab, click a radio button, or Enter
            SpinEdit *spin = spinners[static_cast<std::size_t>(s)];
            log << QStringLiteral("type \"%1\" into spinner %2, then %3")
                       .arg(typed)
                       .arg(s + 1)
                       .arg(leave == 0   ? "stay"
                            : leave == 1 ? "Tab"
                            : leave == 2 ? "click a radio button"
                                         : "Enter");
            spin->setFocus(Qt::OtherFocusReason);
            model.MoveFocus(s);
            typing = model.Typing(s);
            QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(spin, Qt::Key_Delete);
            // Each change of the text is entered into the history as it comes: one that
            // is merged away later still drops the steps undone before.
            model.SetText(s, QString());
            model.Record(typing);
            QString kept;
            for (const QChar c : typed) {
                QTest::keyClick(spin, c.toLatin1());
                if (c.isDigit() || c == u'+' || c == u'-' || c == u'.') {
                    kept += c;
                    model.SetText(s, kept);
                    model.Record(typing);
                }
            }
            if (leave == 1) {
                QTest::keyClick(spin, Qt::Key_Tab);
                model.MoveFocus(s == 0 ? 1 : -1);
            } else if (leave == 2) {
                QRadioButton *radio = model.bounded ? f.schroeder : f.delannoy;
                ShownForm::Select(radio); // already checked: only the focus moves
                model.MoveFocus(-1);
            } else if (leave == 3) {
                QTest::keyClick(spin, Qt::Key_Return);
                model.Leave(s); // committed; the focus stays
            }
        } else if (kind < 188) {
            const bool bounded = pick(0, 1) == 1;
            log << QStringLiteral("select %1").arg(bounded ? "below the diagonal" : "every path");
            ShownForm::Select(bounded ? f.schroeder : f.delannoy);
            model.MoveFocus(-1);
            model.bounded = bounded;
        } else if (kind < 195) {
            log << QStringLiteral("Zurücksetzen");
            QTest::mouseClick(f.reset, Qt::LeftButton);
            model.MoveFocus(-1);
            model.blocked = {};
            model.closed = {};
            model.waypoint = {};
        } else if (kind < 197) {
            log << QStringLiteral("hide and show");
            f.form.hide();
            // Let the hidden window lose the activation before it is shown again.
            (void)QTest::qWaitFor([&] { return !f.form.isActiveWindow(); });
            // The hidden window takes the focus from its spinner, which keeps it for later.
            if (model.focus >= 0) {
                model.Leave(model.focus);
            }
            f.form.show();
            // The offscreen platform keeps the window as its focus window across the hide,
            // so the application is never told that it became active again.
            QApplication::setActiveWindow(&f.form);
            if (!QTest::qWaitForWindowExposed(&f.form) ||
                !QTest::qWaitFor([&] { return f.form.isActiveWindow(); })) {
                fail(n, QStringLiteral("the window did not come back"));
                return;
            }
            model.Show();
            // The shown window refreshes with its first paint.
            const QString settled = QString::number(model.Count());
            (void)QTest::qWaitFor([&] { return f.count->text() == settled; });
        } else if (kind < 200) {
            const QSize attempt(pick(0, 2000), pick(0, 2000));
            log << QStringLiteral("resize to %1 x %2").arg(attempt.width()).arg(attempt.height());
            f.form.resize(attempt);
            QCoreApplication::processEvents();
            // The window takes any size from its minimum up (the screen does not limit a
            // resize by the program); the area follows.
            model.Resized(f.form.centralWidget()->size(), scrollBar);
        } else if (kind < 215) {
            static const std::array<Qt::Key, 8> Keys{
                Qt::Key_Left,  Qt::Key_Right,  Qt::Key_Up,     Qt::Key_Down,
                Qt::Key_Space, Qt::Key_Return, Qt::Key_PageUp, Qt::Key_PageDown};
            const Qt::Key key = Keys[static_cast<std::size_t>(pick(0, 7))];
            // Shift with an arrow or Page Up/Down: a street; Ctrl+Space: a waypoint.
            const int with = pick(0, 3);
            const Qt::KeyboardModifiers modifiers = with == 0   ? Qt::ShiftModifier
                                                    : with == 1 ? Qt::ControlModifier
                                                                : Qt::NoModifier;
            log << QStringLiteral("Tab into the drawing area, key %1 modifiers %2")
                       .arg(int(key))
                       .arg(int(modifiers));
            f.area->setFocus(Qt::TabFocusReason);
            model.MoveFocus(-1);
            QTest::keyClick(f.area, key, modifiers);
            const bool picks = key == Qt::Key_Space || key == Qt::Key_Return;
            if (modifiers == Qt::ShiftModifier && !picks) {
                model.StreetKey(key);
            } else if (modifiers == Qt::ControlModifier) {
                if (key == Qt::Key_Space) {
                    model.FlipWaypoint(model.CursorX(), model.CursorY());
                }
            } else if (picks) {
                model.Toggle(model.CursorX(), model.CursorY());
            } else if (key == Qt::Key_Left || key == Qt::Key_Right) {
                model.MoveCursor(key == Qt::Key_Left ? -1 : 1, 0);
            } else if (key == Qt::Key_Up || key == Qt::Key_Down) {
                model.MoveCursor(0, key == Qt::Key_Down ? -1 : 1);
            } // Page Up and Page Down alone are not the lattice's
        } else if (kind < 222) {
            log << QStringLiteral("Zufälliger Weg");
            QTest::mouseClick(f.form.findChild<QPushButton *>(QStringLiteral("Button3")),
                              Qt::LeftButton);
            model.MoveFocus(-1);
        } else if (kind < 240) {
            const QPoint at(pick(-20, 619), pick(-20, 619));
            log << QStringLiteral("pointer to (%1, %2)").arg(at.x()).arg(at.y());
            QTest::mouseMove(f.area, at);
        } else if (kind < 250) {
            // By the key in the drawing area, or by the menu wherever the focus is.
            const bool byKey = pick(0, 1) == 1;
            log << QStringLiteral("diagonal steps by %1").arg(byKey ? "Ctrl+D" : "the menu");
            if (byKey) {
                f.area->setFocus(Qt::TabFocusReason);
                model.MoveFocus(-1);
                QTest::keyClick(f.area, Qt::Key_D, Qt::ControlModifier);
            } else {
                diagonals->trigger();
            }
            model.diagonals = !model.diagonals;
        } else {
            // Undo (Ctrl+Z) or redo (Ctrl+Y, Ctrl+Shift+Z) by keys in the drawing area, or
            // by the menu wherever the focus is; also when there is nothing to undo or redo.
            const bool back = pick(0, 1) == 0;
            const int way = pick(0, 2); // 0: the menu; 1, 2: keys (for redo, either shortcut)
            const QKeyCombination keys = back       ? Qt::CTRL | Qt::Key_Z
                                         : way == 1 ? Qt::CTRL | Qt::Key_Y
                                                    : Qt::CTRL | Qt::SHIFT | Qt::Key_Z;
            log << QStringLiteral("%1 by %2")
                       .arg(back ? "undo" : "redo",
                            way == 0 ? QStringLiteral("the menu") : QKeySequence(keys).toString());
            if (way == 0) {
                (back ? undo : redo)->trigger();
            } else {
                f.area->setFocus(Qt::TabFocusReason);
                model.MoveFocus(-1);
                QTest::keyClick(f.area, keys.key(), keys.keyboardModifiers());
            }
            if (back) {
                model.Undo();
            } else {
                model.Redo();
            }
        }
        model.Record(typing);

        const trassola::Lattice &state = f.form.LatticeState();
        const QString expected = QString::number(model.Count());
        if (f.count->text() != expected) {
            fail(n, QStringLiteral("count %1, model %2").arg(f.count->text(), expected));
            return;
        }
        if (state.SizeX() < 1 || state.SizeX() > 25 || state.SizeY() < 1 || state.SizeY() > 25 ||
            state.SizeX() != model.sizeX || state.SizeY() != model.sizeY) {
            fail(n, QStringLiteral("size %1 x %2, model %3 x %4")
                        .arg(state.SizeX())
                        .arg(state.SizeY())
                        .arg(model.sizeX)
                        .arg(model.sizeY));
            return;
        }
        if (f.form.Model().State().blocked != model.blocked ||
            f.form.Model().State().closed != model.closed ||
            f.form.Model().State().waypoints != model.waypoint ||
            state.Diagonals() != model.diagonals || state.Bounded() != model.bounded) {
            fail(n, QStringLiteral("blocks or family differ from the model's (diagonal steps %1, "
                                   "model %2; below the diagonal %3, model %4)")
                        .arg(state.Diagonals())
                        .arg(model.diagonals)
                        .arg(state.Bounded())
                        .arg(model.bounded));
            return;
        }
        if (history->count() != static_cast<int>(model.steps.size()) ||
            history->index() != static_cast<int>(model.done)) {
            fail(n, QStringLiteral("history of %1 steps, %2 done; model %3, %4")
                        .arg(history->count())
                        .arg(history->index())
                        .arg(model.steps.size())
                        .arg(model.done));
            return;
        }
        if (f.spinX->text() != model.text[0] || f.spinY->text() != model.text[1]) {
            fail(n, QStringLiteral("spinners \"%1\", \"%2\", model \"%3\", \"%4\"")
                        .arg(f.spinX->text(), f.spinY->text(), model.text[0], model.text[1]));
            return;
        }
        if (f.form.CursorCrossing() != trassola::CrossingIndex{model.CursorX(), model.CursorY()}) {
            fail(n, QStringLiteral("cursor (%1, %2), model (%3, %4)")
                        .arg(f.form.CursorCrossing().x)
                        .arg(f.form.CursorCrossing().y)
                        .arg(model.CursorX())
                        .arg(model.CursorY()));
            return;
        }
        model.Resized(f.form.centralWidget()->size(), scrollBar);
        if (f.area->size() != QSize(model.areaW, model.areaH)) {
            fail(n, QStringLiteral("the drawing area is %1 x %2, the model's %3 x %4")
                        .arg(f.area->width())
                        .arg(f.area->height())
                        .arg(model.areaW)
                        .arg(model.areaH));
            return;
        }
    }
}

QTEST_MAIN(TestModelCheck)
#include "tst_modelcheck.moc"
