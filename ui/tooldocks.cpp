// SPDX-License-Identifier: GPL-3.0-or-later
#include "tooldocks.h"

#include "windowplacement.h"

#include <QAction>
#include <QDialog>
#include <QDockWidget>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace trassola::ui {

ToolDocks::ToolDocks(QMainWindow *window)
    : QObject(window)
    , window_(window) {}

QDockWidget *ToolDocks::DockOf(const QDialog *tool) const {
    const auto found = std::find_if(docks_.begin(), docks_.end(), [tool](const QDockWidget *dock) {
        return dock->widget() == tool;
    });
    return found != docks_.end() ? *found : nullptr;
}

QDockWidget *ToolDocks::Make(QDialog *tool) {
    auto *dock = new QDockWidget(tool->windowTitle(), window_);
    dock->setObjectName(tool->objectName() + QStringLiteral("Dock"));
    dock->setAllowedAreas(Qt::RightDockWidgetArea);
    dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                      QDockWidget::DockWidgetFloatable);
    dock->hide();
    // The tool window becomes the panel's content, a widget without a window of its own; it
    // keeps the place the panel gives it (a dialog shown unmoved would centre itself).
    dock->setWidget(tool);
    tool->setAttribute(Qt::WA_Moved);
    connect(tool, &QWidget::windowTitleChanged, dock, &QWidget::setWindowTitle);
    connect(tool, &QDialog::finished, dock, &QWidget::close);
    connect(dock, &QDockWidget::topLevelChanged, this, [this, dock](bool floating) {
        // After the window's layout has taken the change. A panel dragged out stays where it
        // is dropped (a button is still down); one floated by its button goes beside.
        QTimer::singleShot(0, this, [this, dock, floating] {
            Fit();
            const bool staged = std::find(onStage_.begin(), onStage_.end(), dock) != onStage_.end();
            if (floating && !staged && dock->isVisible() &&
                QGuiApplication::mouseButtons() == Qt::NoButton) {
                PlaceFloating(dock);
            }
        });
    });
    // Closed by its button or hidden by the window's menu of panels; hidden alone, as when it
    // floats or docks again, it goes on.
    connect(dock->toggleViewAction(), &QAction::triggered, this, [this, dock](bool on) {
        if (!on) {
            End(dock);
        }
    });
    dock->installEventFilter(this);
    docks_.push_back(dock);
    return dock;
}

void ToolDocks::Open(QDialog *tool, bool onStage) {
    QDockWidget *dock = DockOf(tool);
    if (dock == nullptr) {
        dock = Make(tool);
    }
    docks_.erase(std::find(docks_.begin(), docks_.end(), dock));
    docks_.push_back(dock);
    tool->show();
    if (StageInFront()) {
        if (onStage) {
            PutOnStage(dock);
        } else if (dock->isHidden()) {
            if (dock->isFloating()) {
                dock->setFloating(false);
            }
            Dock(dock);
            Fit();
        }
        // The keyboard stays with the stage, and the stage in front: now, and once the
        // window system has shown the panel (some activate every window they show).
        const auto keep = [stage = stage_] {
            if (stage != nullptr && stage->isVisible()) {
                stage->raise();
                stage->activateWindow();
                stage->setFocus(Qt::OtherFocusReason);
            }
        };
        keep();
        QTimer::singleShot(0, stage_, keep);
        return;
    }
    if (dock->isHidden()) {
        if (dock->isFloating()) {
            dock->show();
            PlaceFloating(dock);
        } else {
            Dock(dock);
        }
    }
    // A panel behind a tab comes to the front.
    dock->raise();
    Fit();
    dock->activateWindow();
    // The keyboard goes to the control of the tool that last had it, else to its first.
    QWidget *focus = tool->focusWidget();
    for (QWidget *next = tool->nextInFocusChain(); focus == nullptr && next != tool;
         next = next->nextInFocusChain()) {
        if (tool->isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
            next->isVisibleTo(tool) && next->isEnabled()) {
            focus = next;
        }
    }
    (focus != nullptr ? focus : tool)->setFocus(Qt::OtherFocusReason);
}

void ToolDocks::SetStage(QWidget *stage) {
    if (stage == stage_) {
        return;
    }
    stage_ = stage;
    if (stage != nullptr) {
        return;
    }
    for (QDockWidget *dock : onStage_) {
        dock->setAttribute(Qt::WA_ShowWithoutActivating, false);
        if (dock->isFloating()) {
            // Back where it was docked; a panel closed over the stage docks when it opens.
            const bool shown = dock->isVisible();
            dock->hide();
            dock->setFloating(false);
            if (shown) {
                Dock(dock);
            }
        }
    }
    onStage_.clear();
    Fit();
}

bool ToolDocks::StageInFront() const {
    return stage_ != nullptr && stage_->isVisible() && stage_->isActiveWindow();
}

void ToolDocks::PutOnStage(QDockWidget *dock) {
    std::vector<QRect> taken;
    for (const QDockWidget *other : onStage_) {
        if (other != dock && other->isFloating() && other->isVisible()) {
            taken.push_back(other->frameGeometry());
        }
    }
    if (std::find(onStage_.begin(), onStage_.end(), dock) == onStage_.end()) {
        onStage_.push_back(dock);
    }
    // A window of its own whose transient parent is the stage, so that the window system
    // keeps it above the stage, even a full-screen one; made anew, and so hidden first.
    dock->hide();
    if (window_->dockWidgetArea(dock) == Qt::NoDockWidgetArea) {
        window_->addDockWidget(Qt::RightDockWidgetArea, dock, Qt::Vertical);
    }
    dock->setFloating(true);
    dock->setAttribute(Qt::WA_ShowWithoutActivating);
    dock->winId();
    if (QWindow *handle = dock->windowHandle()) {
        handle->setTransientParent(stage_->windowHandle());
    }
    dock->adjustSize();
    WindowPlacement::Over(dock, stage_, taken);
    dock->show();
    dock->raise();
}

void ToolDocks::Dock(QDockWidget *dock) {
    const std::vector<QDockWidget *> docked = Docked();
    // Wherever it was before, it goes below the panels open now.
    window_->removeDockWidget(dock);
    // Docked, it would take the window past the screen's edge, or the drawing area below its
    // least size: it floats beside the window instead.
    int widest = dock->minimumSizeHint().width();
    for (const QDockWidget *other : docked) {
        widest = std::max(widest, other->minimumSizeHint().width());
    }
    const int separator =
        window_->style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, window_);
    const int room = RoomToTheRight();
    const bool maximised =
        (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0;
    const int least = window_->centralWidget()->minimumWidth() + widest + separator;
    if (room > 0 && least > (maximised ? window_->width() : room)) {
        window_->addDockWidget(Qt::RightDockWidgetArea, dock, Qt::Vertical);
        dock->setFloating(true);
        dock->show();
        PlaceFloating(dock);
        return;
    }
    if (docked.empty()) {
        window_->addDockWidget(Qt::RightDockWidgetArea, dock, Qt::Vertical);
    } else {
        int height = dock->minimumSizeHint().height();
        for (const QDockWidget *other : docked) {
            height += other->minimumSizeHint().height() + separator;
        }
        // Stacked, all of them stay readable at once; tabs only where the window is too low
        // for that, since squeezed below their least heights their controls would overlap.
        if (height <= window_->centralWidget()->height()) {
            window_->splitDockWidget(docked.back(), dock, Qt::Vertical);
        } else {
            window_->tabifyDockWidget(docked.back(), dock);
        }
    }
    dock->show();
}

std::vector<QDockWidget *> ToolDocks::Docked() const {
    std::vector<QDockWidget *> docked;
    std::copy_if(docks_.begin(), docks_.end(), std::back_inserter(docked),
                 [](const QDockWidget *dock) { return !dock->isHidden() && !dock->isFloating(); });
    return docked;
}

void ToolDocks::Fit() {
    // A maximised or full-screen window has the size the screen gives it.
    if (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        return;
    }
    if (QLayout *layout = window_->layout()) {
        layout->activate();
    }
    // The docked panels take from the central widget what the window adds.
    const int panels = Docked().empty() ? 0 : window_->width() - window_->centralWidget()->width();
    const int base = window_->width() - grown_;
    int width = base + panels;
    // The frame stays where it is: the window widens to the right, as far as the screen goes.
    if (const int room = RoomToTheRight(); room > 0) {
        width = std::max(base, std::min(width, room));
    }
    if (width != window_->width()) {
        window_->resize(width, window_->height());
    }
    grown_ = width - base;
}

int ToolDocks::RoomToTheRight() const {
    const QScreen *screen = window_->screen();
    if (screen == nullptr || !screen->availableGeometry().isValid()) {
        return 0;
    }
    const QRect frame = window_->frameGeometry();
    return screen->availableGeometry().right() + 1 - frame.left() -
           (frame.width() - window_->width());
}

void ToolDocks::PlaceFloating(QDockWidget *dock) {
    std::vector<QRect> taken;
    for (const QDockWidget *other : docks_) {
        if (other != dock && other->isFloating() && other->isVisible()) {
            taken.push_back(other->frameGeometry());
        }
    }
    WindowPlacement::Beside(dock, window_, taken);
}

bool ToolDocks::eventFilter(QObject *watched, QEvent *event) {
    auto *dock = qobject_cast<QDockWidget *>(watched);
    if (dock != nullptr && event->type() == QEvent::Close) {
        // Its close button: the tool ends as by Esc.
        End(dock);
    } else if (dock != nullptr && event->type() == QEvent::Hide && dock->isHidden()) {
        QTimer::singleShot(0, this, &ToolDocks::Fit);
    } else if (dock != nullptr && event->type() == QEvent::LanguageChange) {
        // Qt names the title bar's float and close buttons (for screen readers) in the
        // language of the moment whenever the panel's features change, but not when the
        // language does: a change of them and back names the buttons anew.
        const QDockWidget::DockWidgetFeatures features = dock->features();
        dock->setFeatures(features ^ QDockWidget::DockWidgetMovable);
        dock->setFeatures(features);
    }
    return QObject::eventFilter(watched, event);
}

void ToolDocks::End(QDockWidget *dock) {
    if (auto *tool = qobject_cast<QDialog *>(dock->widget());
        tool != nullptr && !tool->isHidden()) {
        tool->reject();
    }
}

} // namespace trassola::ui
