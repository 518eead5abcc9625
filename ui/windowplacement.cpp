// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowplacement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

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
        window->resize(window->size().boundedTo(fits).expandedTo(window->minimumSize()));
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

void Beside(QWidget *tool, const QWidget *window) {
    tool->adjustSize();
    const QRect frame = window->frameGeometry();
    const QScreen *screen = window->screen();
    const QRect available = screen != nullptr ? screen->availableGeometry() : QRect();
    QPoint at(frame.right() + 8, frame.top());
    if (available.isValid() && at.x() + tool->width() > available.right()) {
        at.setX(std::max(available.left(), frame.left() - tool->width() - 8));
    }
    tool->move(at);
}

} // namespace WindowPlacement

} // namespace trassola::ui
