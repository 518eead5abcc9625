// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowplacement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace trassola::ui {

namespace WindowPlacement {

void OnScreen(QWidget *window) {
    const QScreen *screen = window->screen();
    if (screen == nullptr) {
        return;
    }
    const QRect available = screen->availableGeometry();
    const QRect client = window->geometry();
    const QRect frame = window->frameGeometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    if (window->isVisible() && available.contains(frame)) {
        return;
    }
    // A window larger than the screen shrinks to it (no further than its minimum).
    const QSize fits = available.size().shrunkBy(margins);
    if (window->width() > fits.width() || window->height() > fits.height()) {
        window->resize(window->size().boundedTo(fits).expandedTo(
            window->minimumSize().expandedTo(window->minimumSizeHint())));
    }
    const QSize framed = window->size().grownBy(margins);
    // Along each axis: centred where it fits, else from the available area's start.
    const auto start = [](int from, int length, int room) {
        return length <= room ? from + (room - length) / 2 : from;
    };
    const QPoint frameTopLeft(start(available.left(), framed.width(), available.width()),
                              start(available.top(), framed.height(), available.height()));
    window->setGeometry(
        QRect(frameTopLeft + QPoint(margins.left(), margins.top()), window->size()));
}

namespace {

constexpr int Gap = 8;

// Down a column from (left, top), below the rectangles taken there.
QRect Column(QPoint topLeft, QSize size, const std::vector<QRect> &taken) {
    QRect at(topLeft, size);
    for (bool moved = true; moved;) {
        moved = false;
        for (const QRect &other : taken) {
            if (at.intersects(other)) {
                at.moveTop(other.bottom() + 1 + Gap);
                moved = true;
            }
        }
    }
    return at;
}

} // namespace

void Beside(QWidget *tool, const QWidget *window, const std::vector<QRect> &taken) {
    tool->adjustSize();
    const QRect frame = window->frameGeometry();
    const QScreen *screen = window->screen();
    const QRect available = screen != nullptr ? screen->availableGeometry() : QRect();
    const QSize size = tool->frameGeometry().size();
    // Down a column beside the window from its top, below the rectangles taken there.
    const auto column = [&](int left) { return Column(QPoint(left, frame.top()), size, taken); };
    const QRect right = column(frame.right() + 1 + Gap);
    const QRect left = column(frame.left() - Gap - size.width());
    QRect at = right;
    if (available.isValid() && !available.contains(right)) {
        if (available.contains(left)) {
            at = left;
        } else {
            // No room on either side: on the roomier one, as far out as the screen allows,
            // over the window but still clear of the others.
            const bool rightRoomier =
                available.right() - frame.right() >= frame.left() - available.left();
            const int x = rightRoomier ? available.right() + 1 - size.width() : available.left();
            at = column(std::max(available.left(), x));
        }
    }
    tool->move(at.topLeft());
}

void Over(QWidget *tool, const QWidget *window, const std::vector<QRect> &taken) {
    const QRect frame = window->frameGeometry();
    const QSize size = tool->frameGeometry().size();
    // Column after column from the right, where the ones before are full.
    const QRect first =
        Column(QPoint(frame.right() + 1 - Gap - size.width(), frame.top() + Gap), size, taken);
    QRect at = first;
    for (int left = first.left(); at.bottom() > frame.bottom() && left > frame.left();) {
        left -= Gap + size.width();
        at = Column(QPoint(left, frame.top() + Gap), size, taken);
    }
    if (at.bottom() > frame.bottom() || at.left() < frame.left()) {
        at = first;
    }
    tool->move(at.topLeft());
}

} // namespace WindowPlacement

} // namespace trassola::ui
